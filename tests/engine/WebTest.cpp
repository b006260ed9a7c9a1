/*
 * Tests the web client against a local handler, which answers without a network, and against real
 * servers on the loopback address. A server listens on a thread of its own, while requests advance
 * on the test's thread through Web::Poll, which Finished calls until the request is done. TearDown
 * closes the client, stops the servers and then joins the thread, in that order.
 */
#include "engine/net/Web.h"
#include "engine/io/Files.h"

#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

namespace qv {
namespace {

using testing::HasSubstr;

class WebTest : public testing::Test {
protected:
    void TearDown() override
    {
        // The listening call returns only after its server has been stopped, so joining earlier
        // would wait forever, and a thread still joinable at destruction would terminate the
        // program.
        Web::Close();
        server.stop();
        if (secure)
            secure->stop();
        if (listener.joinable())
            listener.join();
    }

    /// The server's address, without a scheme.
    std::string Listen() { return Listen(server); }

    // Binding comes before the thread starts, so the port is already known here. The thread holds
    // `other` by reference, so the server must live until TearDown has joined it.
    std::string Listen(httplib::Server& other)
    {
        const int port = other.bind_to_any_port("127.0.0.1");
        listener = std::thread([&other] { other.listen_after_bind(); });
        // Returning only once the server runs means that requests, and the stop() in TearDown,
        // meet a server already listening.
        while (!other.is_running())
            std::this_thread::yield();
        return "127.0.0.1:" + std::to_string(port);
    }

    // Blocks the test until the request succeeds or fails; the short sleep leaves the transfer
    // time between polls.
    static WebRequest Finished(WebRequest request)
    {
        while (!request.IsDone()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Web::Poll();
        }
        return request;
    }

    httplib::Server server;
    std::optional<httplib::SSLServer> secure;
    std::thread listener;
};

TEST(Http, FormsSurviveEncoding)
{
    const Form form{{"Action", ""}, {"name", "a&b=c +ệ~%"}};
    // The letter ệ is three bytes in UTF-8 and so becomes three escapes. A space becomes %20, not
    // a plus.
    EXPECT_EQ(EncodeForm(form), "Action=&name=a%26b%3Dc%20%2B%E1%BB%87%7E%25");
    EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
    // A name without "=" gets an empty value, the empty piece between the ampersands is dropped, a
    // plus is a space, and escapes that are malformed or cut short stay as they are.
    EXPECT_EQ(DecodeForm("Action&&a=1+%zz%4"), (Form{{"Action", ""}, {"a", "1 %zz%4"}}));
}

TEST_F(WebTest, TheLocalHandlerAnswersAtTheNextPollAndOnlyForItsHost)
{
    Web::SetLocalHandler([](const HttpRequest& request) {
        return HttpReply{request.path == "/gone" ? 404 : 200,
                         request.method + " " + request.path + " " + request.query + " " + request.body};
    });
    const WebRequest get = Web::Get("stand-in.invalid/a?b=1");
    const WebRequest post = Web::Post("http://stand-in.invalid/c", {{"d", "e"}});
    const WebRequest gone = Web::Get("http://stand-in.invalid/gone");
    // Even a local answer waits for a poll, so callers never see a request finished as soon as it
    // is made.
    EXPECT_FALSE(get.IsDone());
    Web::Poll();
    EXPECT_EQ(get.Text(), "GET /a b=1 ");
    EXPECT_EQ(post.Text(), "POST /c  d=e");
    EXPECT_TRUE(gone.Failed());
    // The handler did send a body with the 404, but a failed request gives no text.
    EXPECT_EQ(gone.Text(), "");
    EXPECT_TRUE(Finished(Web::Get("http://stand-in.invalid@127.0.0.1:1/")).Failed());
}

TEST_F(WebTest, SpeaksHttpWithinItsLimits)
{
    using httplib::Request;
    using httplib::Response;
    server.Post("/echo", [](const Request& request, Response& reply) {
        reply.body = request.get_header_value("Content-Type") + " " + request.body;
    });
    // The explicit length keeps the zero byte, which would otherwise end the string after "a".
    server.Get("/bytes", [](const Request&, Response& reply) { reply.body = std::string("a\0b", 3); });
    server.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/bytes"); });
    server.Get("/to-file", [](const Request&, Response& reply) { reply.set_redirect("file:///proc/version"); });
    server.Get("/stale", [](const Request&, Response& reply) { reply.status = 304; });
    // 9 MiB, which is past the client's size limit.
    server.Get("/huge", [](const Request&, Response& reply) { reply.body.assign(size_t{9} << 20, 'x'); });
    const std::string host = Listen();

    EXPECT_EQ(Finished(Web::Post(host + "/echo", {{"a", "b c"}})).Text(), "application/x-www-form-urlencoded a=b%20c");
    EXPECT_EQ(Finished(Web::Get("http://" + host + "/moved")).Text(), std::string("a\0b", 3));
    // The exact match also shows that the query, with its user ID, stays out of the error text.
    EXPECT_EQ(Finished(Web::Get(host + "/absent?userID=secret")).Error(), "HTTP status 404");
    EXPECT_EQ(Finished(Web::Get(host + "/stale")).Error(), "HTTP status 304");
    EXPECT_THAT(Finished(Web::Get(host + "/huge")).Error(), HasSubstr("too large"));
    EXPECT_THAT(Finished(Web::Get(host + "/to-file")).Error(), HasSubstr("protocol"));
    EXPECT_THAT(Finished(Web::Get("file:///proc/version")).Error(), HasSubstr("protocol"));
}

TEST_F(WebTest, AnHttpsServerThatNoAuthorityVouchesForIsATransportError)
{
    // A certificate made for this test alone, right for the address but signed by nobody that the system trusts.
    const TemporaryFolder folder;
    const std::string certificate = (folder.Path() / "certificate.pem").string();
    const std::string key = (folder.Path() / "key.pem").string();
    // The subjectAltName makes the certificate match the address, and -nodes leaves the key
    // without a passphrase, so the server can load it unattended.
    const std::string make = fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                                         "-days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
                                         "-keyout '{}' -out '{}' 2>/dev/null",
                                         key, certificate);
    ASSERT_EQ(std::system(make.c_str()), 0) << "the openssl command is needed";

    // Held by the fixture, not by the test, because the listening thread uses it until TearDown.
    secure.emplace(certificate.c_str(), key.c_str());
    ASSERT_TRUE(secure->is_valid());
    secure->Get("/", [](const httplib::Request&, httplib::Response& reply) { reply.body = "secret"; });
    const std::string host = Listen(*secure);

    // The server answers one that trusts its certificate, so it is only the trust that the client lacks.
    httplib::SSLClient trusting("127.0.0.1", std::stoi(host.substr(host.find(':') + 1)));
    trusting.set_ca_cert_path(certificate.c_str());
    trusting.set_connection_timeout(5);
    trusting.set_read_timeout(5);
    const httplib::Result answer = trusting.Get("/");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->body, "secret");

    const WebRequest request = Finished(Web::Get("https://" + host + "/"));
    EXPECT_TRUE(request.Failed());
    EXPECT_THAT(request.Error(), HasSubstr("certificate"));
    EXPECT_EQ(request.Text(), "");
}

} // namespace
} // namespace qv

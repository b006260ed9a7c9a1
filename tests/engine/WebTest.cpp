#include "engine/net/Web.h"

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
        Web::Close();
        server.stop();
        if (listener.joinable())
            listener.join();
    }

    /// The server's address, without a scheme.
    std::string Listen()
    {
        const int port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
        return "127.0.0.1:" + std::to_string(port);
    }

    static WebRequest Finished(WebRequest request)
    {
        while (!request.IsDone()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Web::Poll();
        }
        return request;
    }

    httplib::Server server;
    std::thread listener;
};

TEST(Http, FormsSurviveEncoding)
{
    const Form form{{"Action", ""}, {"name", "a&b=c +ệ~%"}};
    EXPECT_EQ(EncodeForm(form), "Action=&name=a%26b%3Dc%20%2B%E1%BB%87%7E%25");
    EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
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
    EXPECT_FALSE(get.IsDone());
    Web::Poll();
    EXPECT_EQ(get.Text(), "GET /a b=1 ");
    EXPECT_EQ(post.Text(), "POST /c  d=e");
    EXPECT_TRUE(gone.Failed());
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
    server.Get("/bytes", [](const Request&, Response& reply) { reply.body = std::string("a\0b", 3); });
    server.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/bytes"); });
    server.Get("/to-file", [](const Request&, Response& reply) { reply.set_redirect("file:///proc/version"); });
    server.Get("/stale", [](const Request&, Response& reply) { reply.status = 304; });
    server.Get("/huge", [](const Request&, Response& reply) { reply.body.assign(size_t{9} << 20, 'x'); });
    const std::string host = Listen();

    EXPECT_EQ(Finished(Web::Post(host + "/echo", {{"a", "b c"}})).Text(), "application/x-www-form-urlencoded a=b%20c");
    EXPECT_EQ(Finished(Web::Get("http://" + host + "/moved")).Text(), std::string("a\0b", 3));
    EXPECT_EQ(Finished(Web::Get(host + "/absent?userID=secret")).Error(), "HTTP status 404");
    EXPECT_EQ(Finished(Web::Get(host + "/stale")).Error(), "HTTP status 304");
    EXPECT_THAT(Finished(Web::Get(host + "/huge")).Error(), HasSubstr("too large"));
    EXPECT_THAT(Finished(Web::Get(host + "/to-file")).Error(), HasSubstr("protocol"));
    EXPECT_THAT(Finished(Web::Get("file:///proc/version")).Error(), HasSubstr("protocol"));
}

} // namespace
} // namespace qv

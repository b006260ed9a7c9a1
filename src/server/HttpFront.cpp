#include "server/HttpFront.h"

#include "server/StandInServer.h"

#include <csignal>
#include <future>

#include <fmt/format.h>
#include <httplib.h>

namespace qv::server {
namespace {

/// Requests are served one at a time anyway; these are so that slow clients do not hold up the others.
constexpr size_t kConnectionThreads = 64;

void Answer(StandInServer& standIn, const httplib::Request& request, std::string body, httplib::Response& response)
{
    const size_t mark = request.target.find('?');
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    const HttpReply reply = standIn.Handle({request.method, request.path, query, std::move(body)});
    response.status = reply.status;
    response.set_content(reply.body, reply.body.starts_with("\x89PNG") ? "image/png" : "text/plain; charset=utf-8");
}

void AddRoutes(httplib::Server& http, StandInServer& standIn)
{
    // Whatever the path, so that the library's regular expression, which recurses, gives up on a long one early.
    const std::string anyPath = ".{0,255}";
    http.set_payload_max_length(StandInServer::kLargestRequest);
    http.Get(anyPath, [&standIn](const httplib::Request& request, httplib::Response& response) {
        Answer(standIn, request, "", response);
    });
    // The body is read here because the library refuses forms above 8 KB, and a save is larger.
    http.Post(anyPath, [&standIn](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* bytes, size_t count) {
            return body.append(bytes, count).size() <= StandInServer::kLargestRequest;
        };
        if (request.is_multipart_form_data())
            response.status = 415;
        else if (read(append))
            Answer(standIn, request, std::move(body), response);
    });
}

int Bind(httplib::Server& http, const std::string& host, int port)
{
    // The library's own options would let a second server share the port unnoticed.
    int listener = -1;
    http.set_socket_options([&listener](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listener = socket;
    });
    const int bound = port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
    http.set_socket_options(nullptr);
    // Its queue of five connections drops clients that come together.
    if (bound < 0 || listen(listener, SOMAXCONN) != 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    return bound;
}

} // namespace

void ServeOverHttp(StandInServer& standIn, const std::string& host, int port)
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    httplib::Server http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kConnectionThreads); };
    http.set_keep_alive_max_count(1);
    AddRoutes(http, standIn);
    fmt::print("listening on http://{}:{}\n", host, Bind(http, host, port));
    std::fflush(stdout);

    std::future<bool> serving = std::async(std::launch::async, [&http] { return http.listen_after_bind(); });
    const timespec patience{0, 100'000'000};
    bool stopping = false;
    while (serving.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        stopping |= sigtimedwait(&stopSignals, nullptr, &patience) > 0;
        if (stopping && http.is_running())
            http.stop();
    }
    if (!serving.get())
        throw std::runtime_error("the listening socket has failed");
}

} // namespace qv::server

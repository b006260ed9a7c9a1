#include "server/HttpFront.h"

#include "server/StandInServer.h"

#include <condition_variable>
#include <csignal>
#include <deque>
#include <future>
#include <mutex>

#include <fmt/format.h>
#include <httplib.h>

namespace qv::server {
namespace {

/// Requests are served one at a time anyway; the threads are so that slow clients do not hold up the others. Each
/// connection holds one from when it is taken until it is answered, or until its read times out.
constexpr size_t kMostThreads = 1024;
constexpr size_t kLeastThreads = 8;
/// How long a thread beyond the least waits for work before it ends.
constexpr std::chrono::seconds kIdleThreadLife{30};

/// Runs the work of a connection as soon as it comes, on a thread that waits for work or else on a new one, so that
/// connections that say nothing, however many, hold up no other while there are threads to spare.
class GrowingPool final : public httplib::TaskQueue {
public:
    GrowingPool() = default;
    GrowingPool(const GrowingPool&) = delete;
    GrowingPool& operator=(const GrowingPool&) = delete;
    ~GrowingPool() override { shutdown(); }

    void enqueue(std::function<void()> work) override
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(work));
        if (jobs.size() > idle && threads < kMostThreads) {
            try {
                std::thread([this] { Work(); }).detach();
                ++threads;
                return;
            } catch (const std::system_error&) {
                // The system has no thread to spare: a thread that is there takes it when it can.
            }
        }
        workToDo.notify_one();
    }

    /// Finishes the work that has come, and waits for every thread to end.
    void shutdown() override
    {
        std::unique_lock lock(mutex);
        stopping = true;
        workToDo.notify_all();
        threadEnded.wait(lock, [this] { return threads == 0; });
    }

private:
    void Work()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            ++idle;
            const bool woken = workToDo.wait_for(lock, kIdleThreadLife, [this] { return !jobs.empty() || stopping; });
            --idle;
            if (jobs.empty()) {
                if (stopping || (!woken && threads > kLeastThreads))
                    break;
                continue;
            }
            std::function<void()> work = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
        --threads;
        threadEnded.notify_all();
    }

    std::mutex mutex;
    std::condition_variable workToDo;
    std::condition_variable threadEnded;
    std::deque<std::function<void()>> jobs;
    size_t threads = 0;
    size_t idle = 0;
    bool stopping = false;
};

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
    http.new_task_queue = [] { return new GrowingPool; };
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

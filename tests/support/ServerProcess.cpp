/*
 * Runs the server as a child process and learns its address from the first line that it prints
 * into a pipe. The constructor returns only after that line has come, and otherwise kills the
 * child and throws. The process id is the shared state: Stop clears it, which makes a later Stop
 * or the destructor do nothing.
 */
#include "support/ServerProcess.h"

#include "engine/io/Files.h"

#include <chrono>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv {
namespace {

constexpr size_t kLongestLine = 200;
constexpr std::chrono::seconds kLongestStart{30};

/// Reads one byte, unless none comes before the deadline.
bool ReadBefore(int descriptor, char& byte, std::chrono::steady_clock::time_point deadline)
{
    // Rounded up, so that a last 0.4 ms waits 1 ms. The check for more than 0 matters because poll
    // takes a negative time as no limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd readable{.fd = descriptor, .events = POLLIN, .revents = 0};
    return left.count() > 0 && poll(&readable, 1, static_cast<int>(left.count())) == 1 &&
           read(descriptor, &byte, 1) == 1;
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder)
{
    std::array<int, 2> output{};
    if (pipe2(output.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");

    std::string program = Files::ProgramFolder() / "qelvarn-server";
    std::string port = "--port=0";
    std::string folder = "--data-dir=" + dataFolder.string();
    std::array<char*, 4> arguments{program.data(), port.data(), folder.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn(&process, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, a server that died early would not show as the end of the
    // pipe.
    close(output[1]);

    // A server that hangs before it listens must not hang the test with it.
    const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
    std::string line;
    for (char letter = 0; line.size() < kLongestLine && ReadBefore(output[0], letter, deadline) && letter != '\n';)
        line += letter;
    close(output[0]);
    if (!line.starts_with("listening on ")) {
        // A constructor that throws gets no destructor call, so the child is ended here.
        Stop(SIGKILL);
        throw std::runtime_error(program + " has not started");
    }
    address = line.substr(line.rfind(' ') + 1);
}

ServerProcess::~ServerProcess()
{
    // SIGKILL ends even a frozen process, where SIGTERM would stay pending until Thaw.
    Stop(SIGKILL);
}

void ServerProcess::Freeze() const
{
    kill(process, SIGSTOP);
}

void ServerProcess::Thaw() const
{
    kill(process, SIGCONT);
}

bool ServerProcess::Stop(int signal)
{
    if (process <= 0)
        return false;
    kill(process, signal);
    int status = -1;
    waitpid(std::exchange(process, 0), &status, 0);
    return status == 0;
}

} // namespace qv

#pragma once

#include <filesystem>
#include <string>

namespace qv {

/// A real qelvarn-server on a free port. It is listening once this is constructed.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// Such as "http://127.0.0.1:40123".
    const std::string& Address() const { return address; }
    /// From now on it takes connections but answers none.
    void Freeze() const;
    void Thaw() const;
    /// Sends the signal and waits for the end. True when it exited with 0.
    bool Stop(int signal);

private:
    int process = 0;
    std::string address;
};

} // namespace qv

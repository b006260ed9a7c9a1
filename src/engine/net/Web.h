#pragma once

#include "engine/net/Http.h"
#include "engine/time/Routine.h"

#include <memory>

namespace qv {

/// A request that has been sent. It never ends in the step that sent it, and goes on even if nobody keeps it:
///
///     const WebRequest request = Web::Get(address);
///     co_await request.Done();
///     if (request.Failed()) ...
class WebRequest {
public:
    struct State {
        bool done = false;
        std::string error;
        std::string text;
        bool tooLarge = false;
    };

    explicit WebRequest(std::shared_ptr<const State> shared) : state(std::move(shared)) {}

    Wait Done() const& { return Until(state->done); }
    Wait Done() && = delete;
    bool IsDone() const { return state->done; }

    /// A transport error, a time-out, an oversized reply or a status outside 2xx.
    bool Failed() const { return !state->error.empty(); }
    /// The reply came, but past the size that the client takes, so it was dropped.
    bool TooLarge() const { return state->tooLarge; }
    /// Never holds the address, so it is safe to log.
    const std::string& Error() const { return state->error; }
    /// The bytes of the reply; none after a failure.
    const std::string& Text() const { return state->text; }

private:
    std::shared_ptr<const State> state;
};

/// The web client. It speaks http and https only, and takes an address without a scheme for http.
namespace Web {

/// Requests to this made-up host are answered inside the process.
inline constexpr std::string_view kLocalHost = "stand-in.invalid";

WebRequest Get(std::string_view address);
WebRequest Post(std::string_view address, const Form& form);

/// The address in a setting or, while that is empty, `localPath` (such as "/date") on the local host.
std::string AddressOf(std::string_view setting, std::string_view localPath = {});
/// Sets what answers for the local host, and returns what did. Without a handler such requests fail.
HttpHandler SetLocalHandler(HttpHandler handler);

/// Ends the requests whose replies have come; the engine calls it before each step.
void Poll();
/// Whether a request is out on the real network.
bool IsWaitingForNetwork();
/// Gives requests that are still out a moment to arrive, then drops them and the handler.
void Close();

} // namespace Web
} // namespace qv

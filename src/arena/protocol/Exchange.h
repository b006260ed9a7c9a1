#pragma once

#include "engine/base/Log.h"
#include "engine/net/Web.h"

#include <optional>

namespace qv {

/// What a server answered: a value, a bare code that stands for "nothing", or a failure.
template <class T>
class Reply {
public:
    Reply() = default;
    static Reply Of(T answer) { return Reply(std::move(answer), false); }
    static Reply Nothing() { return Reply(std::nullopt, false); }

    /// A transport error, a bad status or a malformed reply. It has been logged, and has changed nothing.
    bool Failed() const { return failed; }
    bool IsNothing() const { return !failed && !value; }

    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return value.value(); }
    const T* operator->() const { return &value.value(); }

private:
    Reply(std::optional<T> answer, bool failure) : value(std::move(answer)), failed(failure) {}

    std::optional<T> value;
    bool failed = true;
};

/// A request that has been sent, and then its reply. Name it, await it once, and read it:
///
///     auto version = GameServer::GetVersion();
///     co_await version;
///     if (version) ... version->isOpen ...
///
/// The reply is read, logged and applied as the routine resumes, and never if the routine ends before that.
template <class T>
class [[nodiscard]] Exchange : public Reply<T> {
public:
    /// Gives a failed reply for a text that it cannot read.
    using Reader = std::function<Reply<T>(const std::string& text)>;

    struct Awaiter : Wait {
        Exchange* exchange = nullptr;

        void await_resume() const { exchange->Finish(); }
    };

    /// `name` stands for the request in the log.
    Exchange(std::string_view name, WebRequest sent, Reader read)
        : action(name), request(std::move(sent)), reader(std::move(read))
    {
    }

    Awaiter operator co_await() & { return {request.Done(), this}; }
    Awaiter operator co_await() && = delete;

    /// Failed because the server's answer could not be read, rather than for want of one: it was malformed, or too
    /// large to be taken.
    bool Malformed() const { return malformed; }

private:
    void Finish()
    {
        if (request.Failed()) {
            Log::Error("{}: {}", action, request.Error());
            malformed = request.TooLarge();
            return;
        }
        static_cast<Reply<T>&>(*this) = reader(request.Text());
        malformed = this->Failed();
        if (malformed)
            Log::Error("{}: the reply is malformed", action);
    }

    std::string action;
    bool malformed = false;
    WebRequest request;
    Reader reader;
};

/// For a request whose outcome only goes to the log: `StartRoutine(Logged(GameServer::MakeBattle(id)));`.
template <class T>
Routine Logged(Exchange<T> exchange)
{
    co_await exchange;
}

} // namespace qv

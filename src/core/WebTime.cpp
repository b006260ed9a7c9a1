/*
 * Fetches the date from a web address and reports it to a callback. One shared routine does the
 * request and the parsing, and hands an optional time to a lambda from the caller, which records
 * it in GameStatic or in EZ_Time, or just passes it on.
 */
#include "core/WebTime.h"

#include "engine/base/Log.h"
#include "engine/net/Web.h"
#include "engine/time/Time.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

constexpr double kTimeout = 5;

using Reading = std::optional<DateTime>;

// Text and callback are taken by value, since the routine still needs them after its first wait.
Routine ReadServerTime(std::string url, bool verbose, std::function<void(Reading)> report)
{
    const WebRequest request = Web::Get(url);
    co_await request.Done();
    const Reading time = DateTime::Parse(request.Text());
    // A parsed time skips this loop; without one, it only delays the report of the failure.
    for (const double start = Time::UnscaledNow(); !time && Time::UnscaledNow() - start <= kTimeout;) {
        if (verbose)
            Log::Debug("!link.isDone..");
        co_await EndOfStep();
    }
    if (!time && verbose)
        Log::Debug("it's taking too long. i am giving up..");
    report(time);
    co_await EndOfStep();
}

std::string TimeAddress()
{
    return Web::AddressOf("dateAddress", "/date");
}

} // namespace

Routine EzTime::GetServerTime(std::function<void(bool)> callback)
{
    return ReadServerTime(TimeAddress(), false, [callback = std::move(callback)](Reading time) {
        GameStatic::isInternetConection = time.has_value();
        GameStatic::myDateTime = time.value_or(DateTime());
        if (callback)
            callback(time.has_value());
    });
}

Routine EzTime::GetServerTime(std::function<void(DateTime)> callback)
{
    return ReadServerTime(TimeAddress(), false, [callback = std::move(callback)](Reading time) {
        if (callback)
            callback(time.value_or(DateTime()));
    });
}

Routine EZ_Time::GetServerTime(std::string url, std::function<void(bool)> callback)
{
    Log::Debug("Getting server time..");
    isReady = false;
    // Capturing callback by reference works because this routine awaits the read, which keeps its
    // own parameters alive.
    Routine read = ReadServerTime(url, true, [&callback](Reading time) {
        const DateTime now = WallClock::Now();
        noInternet = !time;
        myDateTime = time.value_or(now);
        // If the local clock shows 12:00:10 and the server 12:00:00, this is 10 seconds, which
        // ConvertLocalToServerTime takes off. After a failure it is zero.
        LocalTimeMinusServerTime = now - myDateTime;
        isReady = true;
        if (callback)
            callback(!noInternet);
    });
    co_await read;
}

} // namespace qv

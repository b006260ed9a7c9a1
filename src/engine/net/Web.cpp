/*
 * Sends web requests and hands their outcomes over at a fixed point. A request for the local host
 * is answered by the handler during the call itself, while others run in `Fetch` on a thread of
 * their own; both leave their outcome in a future. `Poll` moves it from there into the state that
 * the caller's `WebRequest` shares, so that state changes on the polling thread alone. The list of
 * transfers and the local handler have no lock, so the functions that use them belong on one
 * thread; a fetching thread works on its own copies and a stop token.
 */
#include "engine/net/Web.h"

#include "engine/base/Log.h"
#include "engine/io/Settings.h"

#include <algorithm>
#include <future>
#include <optional>
#include <stop_token>

#include <curl/curl.h>

namespace qv::Web {
namespace {

using namespace std::chrono_literals;
using Outcome = WebRequest::State;

constexpr std::chrono::seconds kTimeOut = 30s;
constexpr std::chrono::seconds kGraceAtClose = 2s;
constexpr size_t kMaxReplySize = size_t{8} << 20;
constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

// A request on its way. The worker never touches `state`; it reports through `outcome` and learns
// through `cancel` that it should give up.
struct Transfer {
    std::shared_ptr<Outcome> state;
    std::future<Outcome> outcome;
    std::stop_source cancel;
};

std::vector<Transfer> transfers;
HttpHandler localHandler;

// The error must not be empty, since `WebRequest::Failed` goes by that alone.
Outcome Failure(std::string error)
{
    return {.done = true, .error = std::move(error), .text = {}, .tooLarge = false};
}

Outcome TooLarge()
{
    Outcome outcome = Failure("The reply is too large");
    outcome.tooLarge = true;
    return outcome;
}

/// The local handler's replies are held to the same limit as those from the network.
Outcome OutcomeOf(HttpReply reply)
{
    if (reply.status < 200 || reply.status > 299)
        return Failure(fmt::format("HTTP status {}", reply.status));
    if (reply.body.size() > kMaxReplySize)
        return TooLarge();
    return {.done = true, .error = {}, .text = std::move(reply.body), .tooLarge = false};
}

// Taking fewer bytes than were offered makes curl end the transfer with CURLE_WRITE_ERROR, which
// `Fetch` reports as too large. The unnamed size is 1 in curl's interface, so `count` is in bytes.
size_t AppendToReply(char* bytes, size_t, size_t count, void* target)
{
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxReplySize)
        return 0;
    body.append(bytes, count);
    return count;
}

int AbortIfCancelled(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::stop_token*>(token)->stop_requested() ? 1 : 0;
}

/// Runs on a thread of its own.
Outcome Fetch(const std::string& address, const std::optional<std::string>& form, const std::stop_token& cancelled)
{
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    // curl reads the address as a C string, so a zero byte inside would cut it short and request
    // something else.
    if (!curl || address.find('\0') != std::string::npos)
        return Failure("The request could not be made");
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(kTimeOut.count()));
    // Keeps curl from using signals for its time-outs, which does not go with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToReply);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // curl calls the progress function only with this switched off, and without it a cancelled
    // transfer would run on until it ended by itself.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortIfCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancelled);
    // This also makes the request a POST. curl keeps the pointer without copying the text, so
    // `form` must outlive the transfer.
    if (form)
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form->c_str());

    if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK)
        return code == CURLE_WRITE_ERROR ? TooLarge() : Failure(curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return OutcomeOf({static_cast<int>(status), std::move(body)});
}

/// What follows the host, if that is the local one.
std::optional<std::string_view> LocalTarget(std::string_view address)
{
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.starts_with(scheme))
            address.remove_prefix(scheme.size());
    }
    if (address.substr(0, address.find_first_of("/?")) != kLocalHost)
        return std::nullopt;
    return address.substr(kLocalHost.size());
}

Outcome AskLocalHandler(std::string_view target, const std::optional<std::string>& form)
{
    if (!localHandler)
        return Failure("Nothing answers at the local address");
    // The target "/date?x=1" gives the path "/date" and the query "x=1". Without a "?", the limit
    // on the next line leaves the query empty.
    const std::string_view path = target.substr(0, target.find('?'));
    const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
    const HttpRequest request{form ? "POST" : "GET", path.empty() ? "/" : UnescapeUrl(path), std::string(query),
                              form.value_or("")};
    try {
        return OutcomeOf(localHandler(request));
    } catch (const std::exception& error) {
        Log::Fault("the local server failed: {}", error.what());
        return Failure("The local server failed");
    }
}

WebRequest Send(std::string_view address, std::optional<std::string> form)
{
    Transfer transfer{std::make_shared<Outcome>()};
    if (const std::optional<std::string_view> target = LocalTarget(address)) {
        std::promise<Outcome> answered;
        // The future is ready from the start, so a local answer also waits for the next `Poll` and
        // the caller sees no difference from the network.
        answered.set_value(AskLocalHandler(*target, form));
        transfer.outcome = answered.get_future();
    } else {
        // A static is initialised once, even if several threads get here, and this one before the
        // first fetching thread starts.
        [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        transfer.outcome =
            std::async(std::launch::async, Fetch, std::string(address), std::move(form), transfer.cancel.get_token());
    }
    return WebRequest(transfers.emplace_back(std::move(transfer)).state);
}

bool HasArrived(const Transfer& transfer)
{
    return transfer.outcome.wait_for(0s) == std::future_status::ready;
}

} // namespace

WebRequest Get(std::string_view address)
{
    return Send(address, std::nullopt);
}

WebRequest Post(std::string_view address, const Form& form)
{
    return Send(address, EncodeForm(form));
}

std::string AddressOf(std::string_view setting, std::string_view localPath)
{
    const std::string& address = Settings::GetString(setting);
    return address.empty() ? fmt::format("http://{}{}", kLocalHost, localPath) : address;
}

HttpHandler SetLocalHandler(HttpHandler handler)
{
    return std::exchange(localHandler, std::move(handler));
}

void Poll()
{
    for (Transfer& transfer : transfers) {
        // `get` leaves the future without a result to ask for, so the transfer has to be erased
        // below before `HasArrived` could see it again. Every outcome made here has `done` set,
        // which is what the erasing goes by.
        if (HasArrived(transfer))
            *transfer.state = transfer.outcome.get();
    }
    std::erase_if(transfers, [](const Transfer& transfer) { return transfer.state->done; });
}

bool IsWaitingForNetwork()
{
    // Local answers are ready at once and do not count, nor do replies that have come but were not
    // yet polled.
    return !std::ranges::all_of(transfers, HasArrived);
}

void Close()
{
    // One deadline for them all, so that three slow requests share the 2 seconds instead of taking
    // 6.
    const auto deadline = std::chrono::steady_clock::now() + kGraceAtClose;
    for (Transfer& transfer : transfers) {
        transfer.outcome.wait_until(deadline);
        // Must come before the list is cleared: the destructor of a future from `std::async`
        // blocks until its thread ends, which without the stop could take until the time-out.
        transfer.cancel.request_stop();
    }
    // Outcomes are not copied to their states here, so a request not polled by now never becomes
    // done.
    transfers.clear();
    localHandler = {};
}

} // namespace qv::Web

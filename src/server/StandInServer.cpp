/*
 * Answers each request under one lock, so requests take turns with the database and the gallery.
 * Route sends script paths to RunScript and serves the date, location and pictures without opening
 * the database. RunScript runs one action inside one transaction, and an exception on the way
 * skips the commit and becomes an error reply in Handle.
 */
#include "server/StandInServer.h"

#include "arena/protocol/Addresses.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "server/Actions.h"
#include "server/Ladder.h"

namespace qv::server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;

/// The stand-in looks nobody up; it guesses from the language of its own system.
std::string Location()
{
    TimeLocalPVP place;
    place.country_code = Localization::SystemLanguage() == Language::Vietnamese ? "VN" : "US";
    return Record::ToText(place);
}

} // namespace

StandInServer::StandInServer(const std::filesystem::path& dataFolder, Founders makeFounders)
    : file(dataFolder / "server.sqlite"), founders(std::move(makeFounders))
{
}

void StandInServer::Open()
{
    if (database)
        return;
    try {
        Database opened(file);
        CreateTables(opened);
        {
            // The inner block ends the transaction and the ladder, which refer to `opened`, before
            // `opened` is moved away.
            Database::Transaction transaction(opened);
            Ladder ladder(opened);
            ladder.HideIdsInPictures();
            ladder.BoundPowers();
            transaction.Commit();
        }
        // Set only after the commit, so a failed opening leaves `database` empty and the next call
        // tries again.
        database = std::move(opened);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

HttpReply StandInServer::Handle(const HttpRequest& request)
{
    if (request.query.size() + request.body.size() > kLargestRequest)
        return {kTooLarge, "the request is too large"};

    const std::lock_guard lock(mutex);
    try {
        return Route(request);
    } catch (const BadRequest& refusal) {
        // A refusal's own text goes to the client. Other errors go to the log, and the client gets
        // a fixed sentence.
        return {kBadRequest, refusal.what()};
    } catch (const std::exception& error) {
        Log::Error("server: {}", error.what());
        return {kServerError, "the server has failed"};
    }
}

HttpReply StandInServer::Route(const HttpRequest& request)
{
    if (IsScript(request.path))
        return {.body = RunScript(request)};
    if (request.path == Addresses::kDatePath)
        return {.body = WallClock::Now().ToText()};
    if (request.path == Addresses::kGeoPath)
        return {.body = Location()};
    if (std::optional<std::string> picture = gallery.Find(request.path))
        return {.body = std::move(*picture)};
    return {kNotFound, "there is nothing at this address"};
}

std::string StandInServer::RunScript(const HttpRequest& request)
{
    const Fields fields(DecodeForm(request.method == "POST" ? request.body : request.query));
    const ScriptAction& action = FindAction(request.path, request.method, fields.Action());

    Open();
    Database::Transaction transaction(*database);
    Ladder ladder(*database);
    // Settling comes before the action, so it sees today's energy and rewards. Founders enter
    // after it, without a reward for a rank they have only just been given; their order makes the
    // first of them rank 1.
    ladder.SettleDay(WallClock::Now());
    if (action.meetsPlayers && founders && ladder.IsEmpty()) {
        for (const ArenaRegistration& founder : founders())
            ladder.Register(founder, std::string(Engine::Version()));
    }
    Battles battles(*database, ladder);
    std::string reply = action.run({fields, *database, ladder, battles});
    transaction.Commit();
    return reply;
}

} // namespace qv::server

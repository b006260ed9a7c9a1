#include "platform/LocalPlatform.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Localization.h"
#include "engine/io/Settings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "platform/LocalAdverts.h"

#include <random>
#include <set>

namespace qv {
namespace {

// Holds just the services set to fail, so an empty set means that all work. It belongs to the
// process and not to a LocalPlatform, which is why the destructor has to clear it before another
// platform starts.
std::set<StandIn> failingServices;
/// The text of the usual button of a popup.
constexpr std::string_view kOkKey = "popup.ok";

/// All that most stand-ins do. False when the service is set to fail. What the player asked for, such as a link, is
/// logged for them; what runs by itself is only the developers' concern.
bool Attempt(StandIn service, std::string_view what, Log::Level level = Log::Level::Info)
{
    const bool works = !LocalPlatform::IsFailing(service);
    // A rating attempt logs "store: rate", or "store: rate: failed" when its switch is set.
    Log::Write(level, fmt::format("{}{}", what, works ? "" : ": failed"));
    return works;
}

bool AttemptQuietly(StandIn service, std::string_view what)
{
    return Attempt(service, what, Log::Level::Debug);
}

/// What a service that would show a screen of its own did instead: the text `key`, or `key` + "Failed".
void Report(const LocalPlatform::Notice& tell, bool worked, std::string_view key)
{
    // A failed "standIn.link" looks up "standIn.linkFailed", so a key passed here needs both texts
    // in the localization.
    tell(Localization::Get(worked ? std::string(key) : fmt::format("{}Failed", key)));
}

std::string_view ErrorOf(StandIn service)
{
    // Empty means success, as AppStore::Completion expects.
    return LocalPlatform::IsFailing(service) ? "unavailable" : "";
}

class LocalGameService final : public GameService {
public:
    LocalGameService(const std::filesystem::path& dataFolder, LocalPlatform::Notice tell)
        : identityFile(dataFolder / "identity.json"), tell(std::move(tell))
    {
    }

    void Authenticate(Component& owner, SignInAnswer answer) override
    {
        // SignIn runs right here, while the capture is built. Only handing over its result is left
        // to the owner's Invoke, so later changes to the settings or the file do not affect this
        // answer.
        owner.Invoke(0, [answer = std::move(answer), player = SignIn()] { answer(player); });
    }

    void ShowLeaderboard(std::string_view id) override
    {
        Report(tell, Attempt(StandIn::Leaderboard, fmt::format("leaderboard: show \"{}\"", id)), "standIn.leaderboard");
    }

private:
    std::optional<Player> SignIn() const
    {
        if (!AttemptQuietly(StandIn::SignIn, "sign-in"))
            return std::nullopt;
        // An id from the settings comes before the kept one. The identity file is then neither
        // read nor created.
        if (const std::string& shared = Settings::GetString("signInId"); !shared.empty())
            return Player{shared};
        // Both kinds of error end in an empty result, which Authenticate passes on as a failed
        // sign-in.
        try {
            return Player{KeptIdentity()};
        } catch (const std::system_error& error) {
            Log::Error("sign-in: {}", error.what());
        } catch (const DataError&) {
            // The file is left alone, since it may be the only key to an account. The parser's message would quote it.
            Log::Error("sign-in: {} is damaged; mend or remove it", identityFile.string());
        }
        return std::nullopt;
    }

    std::string KeptIdentity() const
    {
        // A new identity is made only if there is no text to read. A file with unusable content
        // must not reach that point, or its id would be overwritten.
        if (const auto text = Files::Read(identityFile)) {
            const Json identity = Json::Parse(*text, "identity");
            // Treated as damage, because the server does not store progress under an empty id.
            if (identity.At("id").AsString().empty())
                identity.Fail("the id is empty");
            return identity.At("id").AsString();
        }
        // Not the game's generator: an identity must not follow from the seed.
        std::random_device entropy;
        std::string id;
        // Four words of eight hex digits make 32. The padding keeps the length fixed: 0x1f becomes
        // 0000001f.
        for (int word = 0; word < 4; ++word)
            id += fmt::format("{:08x}", entropy());
        // Stored before it is returned. If this throws, the sign-in fails, and no account is
        // started under an id that the next run would not know.
        Files::Replace(identityFile, Json(Json::Object{{"id", id}}).Dump());
        return id;
    }

    std::filesystem::path identityFile;
    LocalPlatform::Notice tell;
};

class LocalAnalytics final : public Analytics {
public:
    // The app key stays unnamed and is not logged.
    void Start(std::string_view, std::string_view channel) override { Record(fmt::format("start on {}", channel)); }
    void RegisterAnonymousProfile() override { Record("anonymous profile"); }
    void RecordAdvertView(std::string_view id) override { Record(fmt::format("advert view {}", id)); }
    void RecordEvent(std::string_view id, std::string_view key, std::string_view value) override
    {
        Record(fmt::format("{} {}={}", id, key, value));
    }

private:
    // The result is ignored, so a failing service changes nothing but the log entry.
    static void Record(const std::string& what) { AttemptQuietly(StandIn::Analytics, "analytics: " + what); }
};

class LocalSocialNetwork final : public SocialNetwork {
public:
    void Start(Component&, std::function<void(bool)> done) override
    {
        // Called before Start returns, so the caller has to be ready for the answer by then.
        done(!LocalPlatform::IsFailing(StandIn::Social));
    }
    void ActivateApp() override { AttemptQuietly(StandIn::Social, "social network: activate"); }
};

class LocalStore final : public AppStore {
public:
    explicit LocalStore(LocalPlatform::Notice tell) : tell(std::move(tell)) {}

    std::string ChannelName() const override { return "local"; }
    void CheckDependencies(Component&, Completion done) override { done(ErrorOf(StandIn::Dependencies)); }
    void RequestReview(Component&, Completion done) override { done(ErrorOf(StandIn::Review)); }

    void LaunchReview(Component&, Completion done) override
    {
        // Called just for its log entry; the answer comes from ErrorOf, which reads the same
        // switch.
        Attempt(StandIn::Review, "store: review");
        done(ErrorOf(StandIn::Review));
    }

    void RateIfNetworkAvailable() override
    {
        const bool online = Attempt(StandIn::Rating, "store: rate");
        Report(tell, online, "standIn.rating");
        // The signal follows the notice, and is not sent when the attempt failed.
        if (online)
            userAttemptedToRate();
    }

private:
    LocalPlatform::Notice tell;
};

class PopupPanel final : public Component {
public:
    static void Describe(Schema<PopupPanel>& schema)
    {
        schema.Required("title", &PopupPanel::title)
            .Required("message", &PopupPanel::message)
            .Required("button", &PopupPanel::button)
            .Operation("OnClickOk", &PopupPanel::OnClickOk);
    }

    void OnClickOk() { Object().Destroy(); }

    Ref<Text> title;
    Ref<Text> message;
    Ref<Text> button;
};

class LocalShell final : public Shell {
public:
    explicit LocalShell(LocalPlatform::Notice tell) : tell(std::move(tell)) {}

    void ShowPopup(std::string_view title, std::string_view message, std::string_view button) override
    {
        // A failing popup service shows nothing, and the caller is not told.
        if (!AttemptQuietly(StandIn::Popup, fmt::format("popup: {}", title)))
            return;
        const Ref<PopupPanel> panel = Instantiate<PopupPanel>("ui/platform/popup");
        panel->Object().KeepAcrossScenes();
        panel->title->SetText(title);
        panel->message->literal = true;
        panel->message->SetText(message);
        // Callers name the button in English, as the publisher's shell takes it; the one this shell knows is shown in
        // the player's language.
        const bool ok = button == Localization::Get(kOkKey, Language::English);
        panel->button->SetText(ok ? std::string_view(Localization::Get(kOkKey)) : button);
    }

    void OpenLink(std::string_view address) override
    {
        // Handled before Attempt, so the player gets the same notice whether or not links are set
        // to fail.
        if (address.empty()) {
            Log::Info("link: none is set");
            tell(Localization::Get("standIn.noLink"));
            return;
        }
        Report(tell, Attempt(StandIn::Links, fmt::format("link: open {}", address)), "standIn.link");
    }

private:
    LocalPlatform::Notice tell;
};

} // namespace

REGISTER_COMPONENT(PopupPanel);

struct LocalPlatform::Services {
    Services(const std::filesystem::path& dataFolder, const Notice& tell)
        : gameService(dataFolder, tell), store(tell), shell(tell)
    {
    }

    LocalGameService gameService;
    LocalMediation mediation;
    // Has its own switch, apart from the mediation's, so a test can fail one source and keep the
    // other.
    LocalAdvertNetwork secondNetwork{StandIn::SecondNetwork};
    LocalAnalytics analytics;
    LocalSocialNetwork social;
    LocalStore store;
    LocalShell shell;
    // Declared last, since it holds references to the members above: they are built before it and
    // destroyed after it.
    Platform platform{gameService, mediation, secondNetwork, analytics, social, store, shell};
};

LocalPlatform::LocalPlatform(const std::filesystem::path& dataFolder, Notice tell)
    : services(std::make_unique<Services>(dataFolder, tell))
{
    Platform::Install(&services->platform);
}

LocalPlatform::~LocalPlatform()
{
    // Services is destroyed after this body. Uninstalling first makes Platform::Current() throw
    // from here on, instead of returning references to objects that are gone.
    Platform::Install(nullptr);
    failingServices.clear();
}

void LocalPlatform::SetFailing(StandIn service, bool failing)
{
    // Repeating either call changes nothing, as a set keeps one entry per service.
    if (failing)
        failingServices.insert(service);
    else
        failingServices.erase(service);
}

bool LocalPlatform::IsFailing(StandIn service)
{
    return failingServices.contains(service);
}

} // namespace qv

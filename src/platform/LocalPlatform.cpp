#include "platform/LocalPlatform.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "platform/LocalAdverts.h"

#include <random>
#include <set>

namespace qv {
namespace {

std::set<StandIn> failingServices;

/// All that most stand-ins do. False when the service is set to fail.
bool Attempt(StandIn service, std::string_view what)
{
    const bool works = !LocalPlatform::IsFailing(service);
    Log::Info("{}{}", what, works ? "" : ": failed");
    return works;
}

std::string_view ErrorOf(StandIn service)
{
    return LocalPlatform::IsFailing(service) ? "unavailable" : "";
}

class LocalGameService final : public GameService {
public:
    explicit LocalGameService(const std::filesystem::path& dataFolder) : identityFile(dataFolder / "identity.json") {}

    void Authenticate(Component& owner, SignInAnswer answer) override
    {
        owner.Invoke(0, [answer = std::move(answer), player = SignIn()] { answer(player); });
    }

    void ShowLeaderboard(std::string_view id) override
    {
        Attempt(StandIn::Leaderboard, fmt::format("leaderboard: show \"{}\"", id));
    }

private:
    std::optional<Player> SignIn() const
    {
        if (!Attempt(StandIn::SignIn, "sign-in"))
            return std::nullopt;
        if (const std::string& shared = Settings::GetString("signInId"); !shared.empty())
            return Player{shared};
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
        if (const auto text = Files::Read(identityFile)) {
            const Json identity = Json::Parse(*text, "identity");
            if (identity.At("id").AsString().empty())
                identity.Fail("the id is empty");
            return identity.At("id").AsString();
        }
        // Not the game's generator: an identity must not follow from the seed.
        std::random_device entropy;
        std::string id;
        for (int word = 0; word < 4; ++word)
            id += fmt::format("{:08x}", entropy());
        Files::Replace(identityFile, Json(Json::Object{{"id", id}}).Dump());
        return id;
    }

    std::filesystem::path identityFile;
};

class LocalAnalytics final : public Analytics {
public:
    void Start(std::string_view, std::string_view channel) override { Record(fmt::format("start on {}", channel)); }
    void RegisterAnonymousProfile() override { Record("anonymous profile"); }
    void RecordAdvertView(std::string_view id) override { Record(fmt::format("advert view {}", id)); }
    void RecordEvent(std::string_view id, std::string_view key, std::string_view value) override
    {
        Record(fmt::format("{} {}={}", id, key, value));
    }

private:
    static void Record(const std::string& what) { Attempt(StandIn::Analytics, "analytics: " + what); }
};

class LocalSocialNetwork final : public SocialNetwork {
public:
    void Start(Component&, std::function<void(bool)> done) override
    {
        done(!LocalPlatform::IsFailing(StandIn::Social));
    }
    void ActivateApp() override { Attempt(StandIn::Social, "social network: activate"); }
};

class LocalStore final : public AppStore {
public:
    std::string ChannelName() const override { return "local"; }
    void CheckDependencies(Component&, Completion done) override { done(ErrorOf(StandIn::Dependencies)); }
    void RequestReview(Component&, Completion done) override { done(ErrorOf(StandIn::Review)); }

    void LaunchReview(Component&, Completion done) override
    {
        Attempt(StandIn::Review, "store: review");
        done(ErrorOf(StandIn::Review));
    }

    void RateIfNetworkAvailable() override
    {
        if (Attempt(StandIn::Rating, "store: rate"))
            userAttemptedToRate();
    }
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
    void ShowPopup(std::string_view title, std::string_view message, std::string_view button) override
    {
        if (!Attempt(StandIn::Popup, fmt::format("popup: {}", title)))
            return;
        const Ref<PopupPanel> panel = Instantiate<PopupPanel>("ui/platform/popup");
        panel->Object().KeepAcrossScenes();
        panel->title->SetText(title);
        panel->message->literal = true;
        panel->message->SetText(message);
        panel->button->SetText(button);
    }

    void OpenLink(std::string_view address) override
    {
        Attempt(StandIn::Links, address.empty() ? "link: none is set" : fmt::format("link: open {}", address));
    }
};

} // namespace

REGISTER_COMPONENT(PopupPanel);

struct LocalPlatform::Services {
    explicit Services(const std::filesystem::path& dataFolder) : gameService(dataFolder) {}

    LocalGameService gameService;
    LocalMediation mediation;
    LocalAdvertNetwork secondNetwork{StandIn::SecondNetwork};
    LocalAnalytics analytics;
    LocalSocialNetwork social;
    LocalStore store;
    LocalShell shell;
    Platform platform{gameService, mediation, secondNetwork, analytics, social, store, shell};
};

LocalPlatform::LocalPlatform(const std::filesystem::path& dataFolder) : services(std::make_unique<Services>(dataFolder))
{
    Platform::Install(&services->platform);
}

LocalPlatform::~LocalPlatform()
{
    Platform::Install(nullptr);
    failingServices.clear();
}

void LocalPlatform::SetFailing(StandIn service, bool failing)
{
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

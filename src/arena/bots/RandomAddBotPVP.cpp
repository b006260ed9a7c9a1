/*
 * A component with three text fields and one operation, which checks the input and starts a
 * routine. That routine goes through the ranks one by one, asks the server for a picture, makes a
 * bot and sends it off.
 */
#include "arena/bots/BotGenerator.h"
#include "arena/protocol/Addresses.h"
#include "arena/protocol/GameServer.h"
#include "arena/protocol/WaitingOverlay.h"
#include "engine/base/Parse.h"
#include "engine/base/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/TextField.h"

namespace qv {
namespace {

/// The operator's tool that fills the server's arena with bots, one for each of a run of ranks.
class RandomAddBotPVP final : public Component {
public:
    static void Describe(Schema<RandomAddBotPVP>& schema)
    {
        schema.Required("Loading", &RandomAddBotPVP::Loading)
            .Required("_rankCurrent", &RandomAddBotPVP::_rankCurrent)
            .Required("_rankCount", &RandomAddBotPVP::_rankCount)
            .Required("pass", &RandomAddBotPVP::pass)
            .Operation("UploadBot", &RandomAddBotPVP::UploadBot);
    }

private:
    void UploadBot()
    {
        const std::optional<int> rank = ParseInt(_rankCurrent->GetText());
        const std::optional<int> count = ParseInt(_rankCount->GetText());
        // Both numbers must parse and the text must match the setting; otherwise nothing starts
        // and the fields keep their contents.
        if (pass->GetText() == Settings::GetString("botAccessText") && rank && count)
            StartRoutine(UploadBotToServer(*rank, *count));
    }

    Routine UploadBotToServer(int rank, int count)
    {
        const WaitingOverlay overlay(Loading);
        // Rank 5 with a count of 3 makes bots for 5, 6 and 7. A count of zero or less makes none,
        // and only clears the fields.
        for (int made = 0; made < count; ++made) {
            auto pictureId = GameServer::GetAvatarBot();
            co_await pictureId;
            // Without a picture this rank gets no bot, but it still uses up one of the count.
            if (pictureId)
                DemoUploadInfoPVP(rank, *pictureId);
            // At the largest int the rank stays put, since adding one would overflow.
            if (rank < std::numeric_limits<int>::max())
                ++rank;
        }
        _rankCurrent->SetText("");
        _rankCount->SetText("");
    }

    /// `pictureId` is the server's choice of a face. The bot's own id is a credential, so it is drawn apart.
    void DemoUploadInfoPVP(int rank, const std::string& pictureId)
    {
        // Each bot has a generator of its own, so the shared one gives up a single number here for
        // the seed.
        RandomGenerator random(Random::Range(0, std::numeric_limits<int>::max()));
        ArenaRegistration bot = BotGenerator(random, true).MakeBot(rank);
        bot.idUser = Addresses::NewBotId();
        bot.avatar = Addresses::ProfilePicture(pictureId);
        // The upload runs as a separate routine, and the loop moves on to the next bot without
        // waiting for the reply.
        StartRoutine(Logged(GameServer::CreateUserPVPData(bot)));
    }

    TemplateRef Loading;
    Ref<TextField> _rankCurrent;
    Ref<TextField> _rankCount;
    Ref<TextField> pass;
};

} // namespace

REGISTER_COMPONENT(RandomAddBotPVP);

} // namespace qv

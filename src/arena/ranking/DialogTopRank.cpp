/*
 * Loads the leaderboard each time the dialog opens and builds one row from a template for each
 * player in the reply. GetTopRank starts the player's own plate, waits for GetTop behind an
 * overlay, then replaces the old rows. Each TopRankPlayer fills itself from its record: a medal or
 * a number, the plate it inherits, and the team tiles beside it.
 */
#include "arena/lobby/ArenaDialog.h"
#include "arena/lobby/PlayerPlate.h"
#include "arena/protocol/GameServer.h"
#include "arena/protocol/WaitingOverlay.h"
#include "arena/team/UnitTiles.h"
#include "core/ObjectUtils.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace qv {
namespace {

constexpr int kListedPlayers = 20;

/// A row of the leaderboard. The first places have a medal for their number.
class TopRankPlayer final : public PlayerPlate {
public:
    static void Describe(Schema<TopRankPlayer>& schema)
    {
        schema.Base<PlayerPlate>()
            .Required("rankIcon", &TopRankPlayer::rankIcon)
            .Required("spriteRankIcon", &TopRankPlayer::spriteRankIcon)
            .Required("rankText", &TopRankPlayer::rankText);
    }

    void SetupTopRank(const PlayerInfomation& playerInfo)
    {
        const int rank = playerInfo.Rank();
        // With three medal sprites, rank 3 takes the sprite at index 2 and rank 4 shows its
        // number. The lower bound keeps a rank of 0 or less from becoming a negative index.
        const bool hasMedal = rank >= 1 && rank <= std::ssize(spriteRankIcon);
        rankIcon->Object().SetActive(hasMedal);
        rankText->SetActive(!hasMedal);
        if (hasMedal)
            rankIcon->sprite = spriteRankIcon[rank - 1];
        Show(playerInfo);
        GetComponent<TeamTiles>()->Show(playerInfo.Team());
    }

private:
    Ref<Image> rankIcon;
    std::vector<SpriteRef> spriteRankIcon;
    Ref<SceneObject> rankText;
};

/// The best players and their teams, below the player's own record. A failed request keeps the rows that were there.
class DialogTopRank final : public ArenaDialog {
public:
    static void Describe(Schema<DialogTopRank>& schema)
    {
        schema.Base<ArenaDialog>()
            .Required("_loading", &DialogTopRank::_loading)
            .Required("_toprankPlayer", &DialogTopRank::_toprankPlayer)
            .Required("posTopRank", &DialogTopRank::posTopRank)
            .Required("plate", &DialogTopRank::plate)
            .Required("_dialogRewardRank", &DialogTopRank::_dialogRewardRank)
            .Operation("OpenRewardRankDialog", &DialogTopRank::OpenRewardRankDialog);
    }

    void OnEnable() override { StartRoutine(GetTopRank(kListedPlayers)); }

private:
    Routine GetTopRank(int count)
    {
        const WaitingOverlay overlay(_loading);
        plate->SetUpPlayerInfo();
        auto top = GameServer::GetTop(count);
        co_await top;
        if (!top)
            co_return;
        // Rows are added at the end of this object, so without the clearing each opening would put
        // another set under the last. It waits until a list has come, so the old rows stay visible
        // during the request.
        DestroyChildren(*posTopRank);
        for (const PlayerInfomation& player : top->topRank)
            Instantiate(_toprankPlayer, posTopRank)->GetComponent<TopRankPlayer>()->SetupTopRank(player);
    }

    void OpenRewardRankDialog() { SwitchTo(*_dialogRewardRank); }

    TemplateRef _loading;
    TemplateRef _toprankPlayer;
    Ref<SceneObject> posTopRank;
    Ref<PlayerPlate> plate;
    Ref<SceneObject> _dialogRewardRank;
};

} // namespace

REGISTER_COMPONENT(TopRankPlayer);
REGISTER_COMPONENT(DialogTopRank);

} // namespace qv

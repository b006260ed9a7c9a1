/*
 * Builds one row for each battle in the session's history, without a request of its own.
 * HistoryPVPDialog walks the entries and gives each to a PVPHistoryItem, which places the player
 * and the other side in the attacker's or defender's half and shows one of two result marks.
 */
#include "arena/ArenaSession.h"
#include "arena/lobby/ArenaDialog.h"
#include "arena/lobby/PlayerPlate.h"
#include "arena/team/UnitTiles.h"
#include "engine/scene/Schema.h"

namespace qv {
namespace {

/// One past battle: the attacker in its first half, the defender in its second, and how it ended for the player.
class PVPHistoryItem final : public Component {
public:
    static void Describe(Schema<PVPHistoryItem>& schema)
    {
        schema.Required("attacker", &PVPHistoryItem::attacker)
            .Required("defender", &PVPHistoryItem::defender)
            .Required("won", &PVPHistoryItem::won)
            .Required("lost", &PVPHistoryItem::lost);
    }

    void SetUpDialog(const PVPHistory& entry)
    {
        // A copy, so that putting in the rank from the time of the battle does not change the
        // session's record. With no record loaded, the player is blank apart from that rank.
        PlayerInfomation player = ArenaSession::_playerInfoPVP.value_or(PlayerInfomation());
        player.rank = std::to_string(entry.rankUser);
        const PlayerInfomation other{
            .rank = std::to_string(entry.rankComperit), .name = entry.nameComperit, .avatar = entry.avatarComperit};

        // In an entry, myTeam is the player's whichever side attacked. For an isAttack of -1 the
        // player and myTeam go to the defender's half, and the other side to the attacker's.
        const bool attacked = entry.isAttack == 1;
        ShowSide(attacked ? *attacker : *defender, player, entry.myTeam);
        ShowSide(attacked ? *defender : *attacker, other, entry.yourTeam);
        won->SetActive(entry.victory == 1);
        // Anything but 1 counts as lost, so exactly one of the two marks is shown.
        lost->SetActive(entry.victory != 1);
    }

private:
    static void ShowSide(const PlayerPlate& half, const PlayerInfomation& player, const PVPFormationHistory& team)
    {
        half.Show(player);
        half.GetComponent<TeamTiles>()->Show(team);
    }

    Ref<PlayerPlate> attacker;
    Ref<PlayerPlate> defender;
    Ref<SceneObject> won;
    Ref<SceneObject> lost;
};

/// The player's battles, the latest first, as the lobby had loaded them when this was first shown.
class HistoryPVPDialog final : public ArenaDialog {
public:
    static void Describe(Schema<HistoryPVPDialog>& schema)
    {
        schema.Base<ArenaDialog>()
            .Required("_pvpHistoryBattle", &HistoryPVPDialog::_pvpHistoryBattle)
            .Required("_contentTransform", &HistoryPVPDialog::_contentTransform)
            .Required("emptyNote", &HistoryPVPDialog::emptyNote);
    }

    void OnStart() override
    {
        const std::vector<PVPHistory>& battles = ArenaSession::_pvpHistory.PVPHistory;
        emptyNote->SetActive(battles.empty());
        // Walks backwards because new rows go below the earlier ones: entries 1, 2, 3 are listed
        // as 3, 2, 1.
        for (auto battle = battles.rbegin(); battle != battles.rend(); ++battle)
            Instantiate(_pvpHistoryBattle, _contentTransform)->GetComponent<PVPHistoryItem>()->SetUpDialog(*battle);
    }

private:
    TemplateRef _pvpHistoryBattle;
    Ref<SceneObject> _contentTransform;
    Ref<SceneObject> emptyNote;
};

} // namespace

REGISTER_COMPONENT(PVPHistoryItem);
REGISTER_COMPONENT(HistoryPVPDialog);

} // namespace qv

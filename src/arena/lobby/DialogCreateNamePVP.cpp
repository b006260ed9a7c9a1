/*
 * The dialog checks a kingdom's name on the spot, then a routine looks up the player's location
 * and sends the registration with a starter team. Each step waits for the one before it, and the
 * lobby opens at the end. A failed lookup stops the routine early and leaves the dialog open.
 */
#include "arena/lobby/ArenaDialog.h"
#include "arena/protocol/Addresses.h"
#include "arena/protocol/GameServer.h"
#include "arena/protocol/WaitingOverlay.h"
#include "arena/team/TeamPower.h"
#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/TextField.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

// Both bounds are allowed lengths, counted in UTF-16 units: 3 and 25 pass, 2 and 26 do not.
constexpr int kShortestName = 3;
constexpr int kLongestName = 25;
// The space is not among them, so a name may have several words.
constexpr std::string_view kDelimiters = R"([]{}!@#$%^&*()-+_=<>?`~:;,./|"'\)";
constexpr int kToastWidth = 480;

/// A character outside the basic plane counts twice.
int Utf16Length(std::string_view utf8)
{
    int length = 0;
    for (const char letter : utf8) {
        const auto byte = static_cast<uint8_t>(letter);
        // Bytes of the form 10xxxxxx continue a character and are skipped. A lead byte from 0xF0
        // on starts a four-byte character, which takes two units in UTF-16. So a two-byte "é" adds
        // 1, and an emoji of four bytes adds 2.
        if ((byte & 0xC0) != 0x80)
            length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

TeamFormation MakeTeamFormation()
{
    // One hero and one soldier, each given by id alone.
    return {{{kFirstHeroId}}, {{static_cast<int>(EnumID::SoldierID::ID_61001)}}};
}

/// Asks a newcomer for the name of their kingdom, and enters it in the arena with the starter team.
class DialogCreateNamePVP final : public ArenaDialog {
public:
    static void Describe(Schema<DialogCreateNamePVP>& schema)
    {
        schema.Base<ArenaDialog>()
            .Required("nameKingdom", &DialogCreateNamePVP::nameKingdom)
            .Required("Loading", &DialogCreateNamePVP::Loading)
            .Required("dialogPVP", &DialogCreateNamePVP::dialogPVP)
            .Operation("SubmitName", &DialogCreateNamePVP::SubmitName);
    }

    void OnEnable() override
    {
        // Runs each time the dialog is shown, so a name typed earlier does not come back.
        nameKingdom->SetText("");
        nameKingdom->Focus();
    }

private:
    void SubmitName()
    {
        const std::string& name = nameKingdom->GetText();
        // The length is checked first, so a name that breaks both rules gets the message about its
        // length.
        const int length = Utf16Length(name);
        if (length < kShortestName || length > kLongestName)
            Utils::ShowToast(Localization::Get("arenaNameLength"), kToastWidth);
        else if (name.find_first_of(kDelimiters) != std::string::npos)
            Utils::ShowToast(Localization::Get("arenaNameSpecial"), kToastWidth);
        else
            StartRoutine(GetLocalTime(name));
    }

    // The name is taken by value: SubmitName holds only a reference to the field's text, and the
    // routine goes on after that call has returned.
    Routine GetLocalTime(std::string name)
    {
        const WaitingOverlay overlay(Loading);
        auto place = GameServer::LookUpLocation();
        co_await place;
        // Nothing has been stored or sent yet at this point, so the player can simply submit
        // again.
        if (!place) {
            Utils::ShowToast(Localization::Get(GameServer::kNetworkFailureKey), kToastWidth);
            co_return;
        }

        // The avatar is settled and stored first, so that the registration below carries the same
        // one as GameStatic.
        GameStatic::_avatar = Addresses::AvatarForRegistration(GameStatic::_myFile, GameStatic::_avatar);
        // One team serves both as the formation and as the basis of the power, so the two agree.
        const TeamFormation team = MakeTeamFormation();
        auto upload = GameServer::CreateUserPVPData({.idUser = GameStatic::_myFile,
                                                     .name = name,
                                                     .avatar = GameStatic::_avatar,
                                                     .country = place->country_code,
                                                     .power = OwnTeamPower(team),
                                                     .infoPlayer = UserSavePVPData::Capture(),
                                                     .teamFormation = team,
                                                     .timeZone = place->time_zone});
        co_await upload;
        // Whatever the reply was, the lobby's own requests find out whether the record exists.
        GameStatic::refreshPVP = 1;
        SwitchTo(*dialogPVP);
    }

    Ref<TextField> nameKingdom;
    TemplateRef Loading;
    Ref<SceneObject> dialogPVP;
};

} // namespace

REGISTER_COMPONENT(DialogCreateNamePVP);

} // namespace qv

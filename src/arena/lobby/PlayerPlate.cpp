/*
 * Fills a player's plate from a record, either the one passed in or the one in ArenaSession. Show
 * asks for the picture and writes the details without waiting, while SetUpPlayerInfoAfterPicture
 * awaits the picture first; both end in ShowDetails.
 */
#include "arena/lobby/PlayerPlate.h"

#include "arena/ArenaSession.h"
#include "arena/protocol/ArenaRecords.h"
#include "arena/protocol/Pictures.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

// Accepts an empty reference, since a plate may lack a rank or power label. The literal flag is
// set before the text, so that the label never receives the server's text as markup.
void ShowLiterally(Ref<Text> label, const std::string& text)
{
    if (!label)
        return;
    label->literal = true;
    label->SetText(text);
}

} // namespace

void PlayerPlate::Describe(Schema<PlayerPlate>& schema)
{
    schema.Required("_avatar", &PlayerPlate::_avatar)
        .Required("_name", &PlayerPlate::_name)
        .Field("_country", &PlayerPlate::_country)
        .Field("_rank", &PlayerPlate::_rank)
        .Field("_power", &PlayerPlate::_power);
}

void PlayerPlate::Show(const PlayerInfomation& player) const
{
    Pictures::ShowAvatar(_avatar, player.avatar);
    ShowDetails(player);
}

void PlayerPlate::ShowDetails(const PlayerInfomation& player) const
{
    if (_country)
        Pictures::ShowFlag(_country, player.country);
    ShowLiterally(_name, player.name);
    ShowLiterally(_rank, player.rank);
    ShowLiterally(_power, player.power);
}

void PlayerPlate::SetUpPlayerInfo() const
{
    if (ArenaSession::_playerInfoPVP)
        Show(*ArenaSession::_playerInfoPVP);
}

Routine PlayerPlate::SetUpPlayerInfoAfterPicture()
{
    // Looks for the record once; if none is there the routine ends and does not wait for one.
    if (!ArenaSession::_playerInfoPVP)
        co_return;
    // The lobby may load the record afresh in the meantime; this shows one record throughout.
    const PlayerInfomation player = *ArenaSession::_playerInfoPVP;
    Routine picture = Pictures::ShowAvatarAndWait(_avatar, player.avatar);
    co_await picture;
    ShowDetails(player);
}

REGISTER_COMPONENT(PlayerPlate);

} // namespace qv

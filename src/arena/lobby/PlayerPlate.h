#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace qv {

class Image;
class Text;
struct PlayerInfomation;

/// Who an arena player is, as far as it has a place for: picture, flag, name, rank and power. What the server sent is
/// never taken for markup.
class PlayerPlate : public Component {
public:
    static void Describe(Schema<PlayerPlate>& schema);

    void Show(const PlayerInfomation& player) const;
    /// This player's record; nothing while none has arrived.
    void SetUpPlayerInfo() const;
    /// The same, but all besides the picture only once the picture has come or failed to come.
    Routine SetUpPlayerInfoAfterPicture();

private:
    /// All but the picture.
    void ShowDetails(const PlayerInfomation& player) const;

    Ref<Image> _avatar;
    Ref<Image> _country;
    Ref<Text> _name;
    Ref<Text> _rank;
    Ref<Text> _power;
};

} // namespace qv

#pragma once

#include "engine/scene/Component.h"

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

private:
    Ref<Image> _avatar;
    Ref<Image> _country;
    Ref<Text> _name;
    Ref<Text> _rank;
    Ref<Text> _power;
};

} // namespace qv

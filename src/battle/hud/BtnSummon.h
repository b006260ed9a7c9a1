#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"
#include "state/EnumID.h"

namespace qv {

class Image;
class Text;

/// Sells the soldier that a castle upgrade has unlocked. Each one that is alive makes the next dearer.
class BtnSummon final : public Component {
public:
    static void Describe(Schema<BtnSummon>& schema);

    /// Gives it its soldier and shows it; `national` picks the line's portrait.
    void InitView(int national, EnumID::SoldierID summonId);
    /// Has the portrait of that line made with the scene, for a card that may show it.
    void MayShow(int national);
    int Cost() const { return cost; }
    bool IsCooldown() const { return isCooldown; }

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void OnClickSummon();
    void OnGoldValue();
    void SetCost(int value);
    int PriceStep() const;
    void ShowAffordability();

    Ref<Image> icon;
    Ref<Image> mask;
    Ref<Text> txtGold;
    std::vector<SpriteRef> icons;
    /// In seconds.
    int timeCooldown = 0;
    int cost = 0;

    EnumID::SoldierID summonID{};
    int summonNational = 0;
    /// The soldier's rank in its line.
    int type = 0;
    bool isCooldown = false;
    Tween rising;
};

} // namespace qv

#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"

namespace qv {

class Image;
class Text;
struct EventParam;

/// Folds the list of battle items open and shut; the battle's result shuts it.
class BtnBag final : public Component {
public:
    static void Describe(Schema<BtnBag>& schema);

    void OnClickItemBag();
    void Tutorial33();

    void OnLoad() override { openSize = listObject->Size(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();
    void Shut();
    void ShowItems(bool shown);

    /// Shown while the list is shut.
    Ref<SceneObject> tipObject;
    Ref<SceneObject> listObject;
    std::vector<Ref<SceneObject>> listItems;
    Vec2 openSize{};
    Tween folding;
    Tween showingItems;
    bool hasActive = false;
};

/// One item of the bag. A press picks it for the next tap on the field, and first buys one if there is none left; the
/// gold bag is used at once instead.
class BtnItemBag final : public Component {
public:
    static void Describe(Schema<BtnItemBag>& schema);

    void Tutorial34();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickItemBag();
    void OnClickItemBagGold();
    void OnPick(const EventParam& param);
    int& Stock() const;
    bool Buy();
    void SetPicked(bool picked);
    void Withdraw();
    void UpdateUI();

    /// Its record, in the shop's order: gold, thunder, wrath, freeze, speed, poison.
    int index = 0;
    /// In diamonds.
    int cost = 0;
    Ref<BtnBag> bag;
    Ref<Image> imgFrame;
    SpriteRef normalFrame;
    SpriteRef pressFrame;
    Ref<Text> txtQuantity;
    /// The price tag, shown in place of an empty stock.
    Ref<SceneObject> txtDiamond;
    bool isPicked = false;
};

} // namespace qv

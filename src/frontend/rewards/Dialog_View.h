#pragma once

#include "engine/scene/Template.h"
#include "state/GameStruct.h"

#include <functional>
#include <span>

namespace qv {

class Image;
class Text;

/// A window that pops up to show what the player has just been given, and destroys itself when it is closed. One is
/// seen at a time: those asked for meanwhile wait their turn.
class RewardPopup : public Component {
public:
    static void Describe(Schema<RewardPopup>& schema);

    void OpenDialog();
    void CloseDialog();
    void OnClickExit() { CloseDialog(); }

    void OnEnable() override { OpenDialog(); }
    void OnDestroy() override;

protected:
    /// Runs `show` now, or once the popups before it have closed.
    static void ShowInTurn(std::function<void()> show);

    /// Equal cards become one with the sum of their amounts, in the order of their first; empty slots are dropped.
    static std::vector<GameStruct::CardRerward> Grouped(std::span<const GameStruct::CardRerward> cards);

    Ref<SceneObject> PlaceIcon(TemplateRef icon);
    void PlaceText(const std::string& text, Ref<SceneObject> parent);

    virtual void OnOpened() {}
    virtual void OnClosed() {}

private:
    Ref<Image> panel;
    Ref<SceneObject> root;
    Color color{0, 0, 0, 0};
    TemplateRef txtViewBottom;
    Ref<SceneObject> parentGroup;

    Tween motion;
    bool closing = false;
    /// Whether the others wait for it.
    bool inTurn = false;
};

/// A row of icons over one line of text. Its template has a canvas of its own, above the dialogs.
class Dialog_View final : public RewardPopup {
public:
    static void Describe(Schema<Dialog_View>& schema);

    static void Show(const GameStruct::CardRerward& card);
    static void Show(std::span<const GameStruct::CardRerward> cards);

    /// "Hero Soul x1"
    void InitReward(const GameStruct::CardRerward& card);
    /// "Diamond x30. Hero Soul x1. "
    void InitReward(std::span<const GameStruct::CardRerward> cards);
    /// For a template that has the two counters of the arena's rank reward.
    void SettingPVPView(int countDiamond, int countPVP);
    void CreateTextView(const std::string& text) { PlaceText(text, parent); }

private:
    void OnOpened() override;
    void OnClosed() override;

    Ref<SceneObject> tfCloseButton;
    Ref<SceneObject> parent;
    Ref<Text> countDiamondTxt;
    Ref<Text> countPVPTxt;
};

/// Up to twenty icons, each over its own count.
class Dialog_List_View final : public RewardPopup {
public:
    static void Show(std::span<const GameStruct::CardRerward> cards);

    void InitReward(std::span<const GameStruct::CardRerward> cards);
    void CreateTextView(const std::string& text, Ref<SceneObject> parent) { PlaceText(text, parent); }
};

} // namespace qv

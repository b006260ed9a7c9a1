/*
 * Runs loot from its first bob to its payment and return to rest. OnObjectReuse starts an endless
 * bob, and the first tap swaps it for a short jump with the amount shown. The derived class
 * decides what Pay credits. Destroy only deactivates the heap, so each life has to restore what
 * the last one moved.
 */
#include "units/Heaps.h"

#include "core/SoundManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "state/Constant.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

// Heights are in the pixels of the heap's canvas.
constexpr float kBobHeight = 8;
constexpr float kBobTime = 1.5f;
constexpr float kShadowShrink = 0.7f;
constexpr float kPickJump = 25;
constexpr float kPickTime = 0.25f;
constexpr float kLabelStartScale = 0.2f;
constexpr float kExitTime = 0.5f;

} // namespace

REGISTER_COMPONENT(HeapOfGold);
REGISTER_COMPONENT(HeapOfDiamond);

void Heap::Describe(Schema<Heap>& schema)
{
    schema.Required("picture", &Heap::picture)
        .Required("shadow", &Heap::shadow)
        .Required("txtGold", &Heap::txtGold)
        .Operation("OnClickPick", &Heap::OnClickPick);
}

void Heap::OnLoad()
{
    // Recorded once at load, since a life can end with the picture in mid-jump.
    pictureHome = picture->LocalPosition();
}

void Heap::SetGoldToText(int value)
{
    // Reuse does not clear the amount, so it has to be set for each new heap.
    _value = value;
    txtGold->SetText("+" + std::to_string(value));
}

void Heap::OnObjectReuse()
{
    picked = false;
    picture->SetLocalPosition(pictureHome);
    shadow->SetActive(true);
    shadow->SetLocalScale({1, 1});
    // Both tweens take the same time, so the shadow is smallest, at 0.7, just when the picture is
    // highest.
    for (const Tween bob : {Tweens::LocalMoveY(*this, *picture, pictureHome.y + kBobHeight, kBobTime),
                            Tweens::Scale(*this, *shadow, Vec2(kShadowShrink), kBobTime)})
        bob.SetEase(Ease::Linear).Loops(Tween::kForever, Tween::Loop::Yoyo);
}

void Heap::OnClickPick()
{
    if (std::exchange(picked, true))
        return;
    // Ends the bob, which would otherwise compete with the jump for the picture's height. It has
    // to precede the Invoke below, which it would cancel too.
    CancelCallsAndTweens();
    Pay(_value);
    shadow->SetActive(false);
    txtGold->Object().SetActive(true);
    Tweens::Scale(*this, txtGold->Object(), Vec2(kLabelStartScale), kPickTime).From().SetEase(Ease::Linear);
    // The jump starts wherever the bob stopped: 5 above home, it ends 30 above.
    Tweens::LocalMoveY(*this, *picture, picture->LocalPosition().y + kPickJump, kPickTime).SetEase(Ease::Linear);
    Invoke(kExitTime, [this] { Destroy(); });
}

void Heap::Destroy()
{
    CancelCallsAndTweens();
    Object().SetActive(false);
    txtGold->Object().SetActive(false);
    // The pick tween grows the label to the scale it finds, so an interrupted one must not leave
    // it small.
    txtGold->Object().SetLocalScale({1, 1});
}

void HeapOfGold::Pay(int amount)
{
    SoundManager::Play(Constant::SFX_CoinDrop);
    GameStatic::SetCurrentGold(GameStatic::CurrentGold() + amount);
    GameStatic::TrackingGoldEarned += amount;
}

void HeapOfDiamond::Pay(int amount)
{
    SoundManager::Play(Constant::SFX_DiamondDrop);
    GameStatic::SetDiamond(GameStatic::Diamond() + amount);
}

} // namespace qv

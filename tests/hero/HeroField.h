#pragma once

#include "hero/PlayerController.h"
#include "support/TestBattle.h"

namespace qv {

enum class Battle { Campaign, ArenaOwn, ArenaOpponent };

/// A battle with one hero alone in the middle of the lane. It makes no basic attack until its `atkSpeed` is lowered.
class HeroField : public TestBattle {
public:
    static constexpr float kNever = 1000;

    explicit HeroField(int heroId, Battle battle = Battle::Campaign);

    /// A dummy `ahead` of where the hero began, which two of the hero's three rays cross. It too strikes once its
    /// `atkSpeed` is lowered.
    Ref<Fighter> Foe(float ahead) { return Dummy(ahead, true); }
    Ref<Fighter> Ally(float ahead) { return Dummy(ahead, false); }
    static float Lost(const Ref<Fighter>& dummy) { return TestBattle::Lost(*dummy); }

    /// Asks for a skill as its button does; in the arena, lets its countdown run out.
    void Request(int skill);
    /// Places a new hero, as a revival does.
    void SpawnHero(int heroId);

    Ref<PlayerController> hero;
    /// The `atkSpeed` that the hero had from its statistics.
    float ownAtkSpeed = 0;
    /// What the button of the last request was told; 0 until it is.
    int cooldown = 0;

private:
    Ref<Fighter> Dummy(float ahead, bool isFoe);

    Battle kind;
};

} // namespace qv

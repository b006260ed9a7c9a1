#pragma once

#include "engine/scene/Template.h"
#include "state/GameStruct.h"

#include <array>

namespace qv {

/// The numbers are those of `CardRerward::typeReward`. Content writes "diamond", "item", "runes", "potion",
/// "soldier-soul", "hero-soul" or "hero".
enum class RewardKind { Diamond, MapItem, Runes, SkillPotion, SoldierSoul, HeroSoul, Hero };

void ReadValue(const Json& json, RewardKind& kind);

/// The picture of everything that can be won, 96 reference pixels across. The lists are in the order of the records.
struct RewardIcons {
    static void Describe(Schema<RewardIcons>& schema);
    static const RewardIcons& Get();

    TemplateRef diamond;
    TemplateRef potion;
    /// The one hero who is given away whole.
    TemplateRef dragon;
    std::array<TemplateRef, 7> heroSouls;
    std::array<TemplateRef, 15> summonSouls;
    std::array<TemplateRef, 3> jewels;
    std::array<TemplateRef, 6> props;
};

/// Something the player can be given: `Dialog_View::Show(Reward{RewardKind::Runes, 20, 1}.Grant());`
struct Reward {
    static void Describe(Schema<Reward>& schema);

    /// That much for one record of the kind, drawn uniformly. A kind without records draws nothing.
    static Reward ForAnyRecord(RewardKind kind, int amount);

    /// Its name, icon and amount, for the reward views.
    GameStruct::CardRerward Card() const;
    /// Adds it to the progress, without saving, and gives its card.
    GameStruct::CardRerward Grant() const;

    RewardKind kind = RewardKind::Diamond;
    int amount = 0;
    /// Which item, rune, soldier or hero, by the index of its record.
    int record = 0;
};

} // namespace qv

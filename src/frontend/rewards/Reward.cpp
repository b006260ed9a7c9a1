/*
 * Turns a kind of reward, an amount and a record index into a change of the player's progress and
 * a card that shows it. LookOf is the one table behind this: it gives the name and the icons of a
 * kind, and the number of icons also serves as the number of records that can be drawn or
 * accepted. Grant builds its card through Card and then changes the matching entry in GameStatic.
 */
#include "frontend/rewards/Reward.h"

#include "engine/base/Random.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "state/GameStatic.h"

#include <span>

namespace qv {
namespace {

/// The record of the hero whom RewardKind::Hero unlocks.
constexpr int kDragonHero = 6;

/// The key of what a kind of reward is called, and its icons: one for each record that can receive it.
struct Look {
    const char* nameKey;
    std::span<const TemplateRef> icons;
};

// The spans point into the shared icons and copy nothing. A kind with one picture gets a span of
// one, so its only valid record is 0.
Look LookOf(RewardKind kind)
{
    const RewardIcons& icons = RewardIcons::Get();
    // In the order of RewardKind.
    const std::array looks{
        Look{"rewardDiamond", {&icons.diamond, 1}},
        Look{"rewardMapItem", icons.props},
        Look{"rewardRunes", icons.jewels},
        Look{"rewardSkillPotion", {&icons.potion, 1}},
        Look{"rewardSoldierSoul", icons.summonSouls},
        Look{"rewardHeroSoul", icons.heroSouls},
        Look{"rewardHero", {&icons.dragon, 1}},
    };
    return looks.at(static_cast<size_t>(kind));
}

} // namespace

void ReadValue(const Json& json, RewardKind& kind)
{
    // The position of the name becomes the enum value, so both lists must keep the same order:
    // "runes" is third and gives 2, `RewardKind::Runes`.
    kind = static_cast<RewardKind>(
        ReadChoice(json, {"diamond", "item", "runes", "potion", "soldier-soul", "hero-soul", "hero"}));
}

void RewardIcons::Describe(Schema<RewardIcons>& schema)
{
    schema.Required("diamond", &RewardIcons::diamond)
        .Required("potion", &RewardIcons::potion)
        .Required("dragon", &RewardIcons::dragon)
        .Required("heroSouls", &RewardIcons::heroSouls)
        .Required("summonSouls", &RewardIcons::summonSouls)
        .Required("jewels", &RewardIcons::jewels)
        .Required("props", &RewardIcons::props);
}

const RewardIcons& RewardIcons::Get()
{
    return *Asset<RewardIcons>::Load("data/reward-icons");
}

void Reward::Describe(Schema<Reward>& schema)
{
    schema.Required("kind", &Reward::kind).Required("amount", &Reward::amount).Field("record", &Reward::record);
}

Reward Reward::ForAnyRecord(RewardKind kind, int amount)
{
    const int records = static_cast<int>(LookOf(kind).icons.size());
    // Runes has three jewel icons and so draws among three records, while Diamond has one icon and
    // takes record 0.
    return {kind, amount, records > 1 ? Random::Range(0, records) : 0};
}

GameStruct::CardRerward Reward::Card() const
{
    const Look look = LookOf(kind);
    // For Runes, records 0 to 2 pass and 3 throws.
    if (record < 0 || record >= std::ssize(look.icons))
        throw DataError(std::string(look.nameKey) + " has no record " + std::to_string(record));
    return {static_cast<int>(kind), Localization::Get(look.nameKey), look.icons[record], amount};
}

GameStruct::CardRerward Reward::Grant() const
{
    // Comes before the switch because Card throws on a bad record, and then no progress has been
    // changed.
    GameStruct::CardRerward card = Card();
    switch (kind) {
    case RewardKind::Diamond:
        GameStatic::SetDiamond(GameStatic::Diamond() + amount);
        break;
    case RewardKind::MapItem:
        GameStatic::ItemBagPrefs.at(record).m_quantity += amount;
        break;
    case RewardKind::Runes:
        GameStatic::SeedPrefs.at(record).seed += amount;
        break;
    case RewardKind::SkillPotion:
        GameStatic::Potion += amount;
        break;
    case RewardKind::SoldierSoul:
        GameStatic::SoldierPrefs.at(record).m_soul += amount;
        break;
    case RewardKind::HeroSoul:
        GameStatic::HeroPrefs.at(record).m_soul += amount;
        break;
    case RewardKind::Hero:
        // `record` can only be 0 here, as this kind has one icon, so the hero's own index comes
        // from the constant.
        GameStatic::HeroPrefs.at(kDragonHero).m_unlock = 1;
        break;
    }
    return card;
}

} // namespace qv

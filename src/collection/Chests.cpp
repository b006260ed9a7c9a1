/*
 * Reads the chests from one data asset and draws the cards of a chest that is opened. The Describe
 * methods tie the data's keys to the fields, and Open then works on what was loaded. Each card is
 * granted as it is drawn, so the returned list is for showing and must not be granted again.
 */
#include "collection/Chests.h"

#include "engine/base/Random.h"
#include "engine/scene/Schema.h"

namespace qv {

void Chest::Prize::Describe(Schema<Prize>& schema)
{
    schema.Required("from", &Prize::from)
        .Required("kind", &Prize::kind)
        .Required("least", &Prize::least)
        .Required("most", &Prize::most);
}

void Chest::Describe(Schema<Chest>& schema)
{
    schema.Required("price", &Chest::price)
        .Field("cards", &Chest::cards)
        .Field("freeEvery", &Chest::freeEvery)
        .Required("prizes", &Chest::prizes);
}

std::vector<GameStruct::CardRerward> Chest::Open() const
{
    std::vector<GameStruct::CardRerward> drawn;
    while (std::ssize(drawn) < cards) {
        const float luck = Random::Value();
        // The first match wins, so the prizes must run from the highest `from` down to 0. With
        // 0.9, 0.5 and 0, a luck of 0.6 takes the second.
        const auto prize = std::ranges::find_if(prizes, [luck](const Prize& each) { return luck >= each.from; });
        if (prize == prizes.end())
            throw DataError("a chest's last prize must be \"from\" 0");
        Reward reward = Reward::ForAnyRecord(prize->kind, 0);
        // The upper bound is left out of the range, hence the + 1 that lets `most` be drawn.
        reward.amount = Random::Range(prize->least, prize->most + 1);
        drawn.push_back(reward.Grant());
    }
    return drawn;
}

void Chests::Describe(Schema<Chests>& schema)
{
    schema.Required("silver", &Chests::silver)
        .Required("gold", &Chests::gold)
        .Required("big", &Chests::big)
        .Required("silverGift", &Chests::silverGift)
        .Required("goldGift", &Chests::goldGift);
}

const Chests& Chests::Get()
{
    return *Asset<Chests>::Load("data/chests");
}

} // namespace qv

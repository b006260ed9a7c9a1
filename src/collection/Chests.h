#pragma once

#include "frontend/rewards/Reward.h"

namespace qv {

/// What a treasure chest costs and holds.
struct Chest {
    /// One kind of card. A draw from 0 to 1 takes the first whose `from` it reaches.
    struct Prize {
        static void Describe(Schema<Prize>& schema);

        float from = 0;
        RewardKind kind = RewardKind::Diamond;
        int least = 0;
        int most = 0;
    };

    static void Describe(Schema<Chest>& schema);

    /// Draws its cards and adds them to the progress.
    std::vector<GameStruct::CardRerward> Open() const;

    int price = 0;
    int cards = 1;
    /// The seconds between two free openings; 0 for a chest that has none.
    int freeEvery = 0;
    std::vector<Prize> prizes;
};

/// The chests, and what the tutorial finds in the first two.
struct Chests {
    static void Describe(Schema<Chests>& schema);
    static const Chests& Get();

    Chest silver;
    Chest gold;
    Chest big;
    Reward silverGift;
    Reward goldGift;
};

} // namespace qv

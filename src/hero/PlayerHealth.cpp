#include "battle/GameManager.h"
#include "engine/ui/Image.h"
#include "hero/PlayerController.h"
#include "units/HealthBase.h"

namespace qv {
namespace {

/// The hero's damage and healing, and the bar over its head.
class PlayerHealth final : public HealthBase {
public:
    static void Describe(Schema<PlayerHealth>& schema) { schema.Required("fill", &PlayerHealth::fill); }

    void OnLoad() override { player = GetComponent<PlayerController>(); }

    void ApplyDamage(float damage) override
    {
        // Out of the scene it is safe even from a poison that is still running, and nothing hurts once the battle is
        // decided.
        if (!IsAlive() || !IsLive() || GameManager::IsDecided())
            return;
        player->timeWaitAutoHP = 0;
        player->LoseHp(damage);
        Announce();
        player->gameManager->AddBloodEffect({player->centerPoint(), 0});
        if (player->currentHp <= 0)
            player->Dead();
    }

    void ApplyDamage(int /*id*/, float damage) override { ApplyDamage(damage); }

    void ApplyDamageToNeighbourOject(float damage, float radius) override { player->SplashOwnSide({}, damage, radius); }

    void ApplyDamageToNeighbourOject(int /*id*/, float damage, float radius) override
    {
        ApplyDamageToNeighbourOject(damage, radius);
    }

    void AdditionHealth(int hp) override
    {
        if (!IsAlive())
            return;
        player->gameManager->CreateTextHP({player->centerPoint(), 0}, hp);
        player->GainHp(static_cast<float>(hp));
        Announce();
    }

private:
    bool IsAlive() const { return !player->isDead && player->currentHp > 0; }

    void Announce() const
    {
        player->SetCurrentHp(player->currentHp);
        fill->fillAmount = std::max(player->currentHp, 0.0f) / player->hp;
    }

    Ref<PlayerController> player;
    Ref<Image> fill;
};

} // namespace

REGISTER_COMPONENT(PlayerHealth);

} // namespace qv

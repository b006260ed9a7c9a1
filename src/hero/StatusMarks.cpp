/*
 * Pooled marks note their parent when handed out, and go back below it with their first scale when
 * destroyed. Most kinds add no behaviour and exist as types of their own to be registered; the ice
 * also times its cracking.
 */
#include "hero/StatusMarks.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"

namespace qv {
namespace {

class SpeedEffect final : public StatusMark {};
class WrathEffect final : public StatusMark {};
class PoisonEffect final : public StatusMark {};
class SupportRecoveryHpEffect final : public StatusMark {};
class BloodEffect final : public PoolObject {};

/// The ice begins to crack shortly before it lets its prisoner go.
class FreezeEffect final : public StatusMark {
public:
    static void Describe(Schema<FreezeEffect>& schema)
    {
        schema.Base<StatusMark>().Required("animator", &FreezeEffect::animator);
    }

    void OnObjectReuse() override
    {
        constexpr float kSecondsUntilThaw = 3.1f;
        StatusMark::OnObjectReuse();
        Invoke(kSecondsUntilThaw, [this] { animator->SetTrigger("play"); });
    }

private:
    Ref<Animator> animator;
};

} // namespace

REGISTER_COMPONENT(StatusMark);
REGISTER_COMPONENT(SpeedEffect);
REGISTER_COMPONENT(WrathEffect);
REGISTER_COMPONENT(PoisonEffect);
REGISTER_COMPONENT(FreezeEffect);
REGISTER_COMPONENT(SnareEffect);
REGISTER_COMPONENT(SupportRecoveryHpEffect);
REGISTER_COMPONENT(BloodEffect);

void StatusMark::OnObjectReuse()
{
    // Read at the hand-out, before a carrier can take the mark as its child; later the way back to
    // the pool would be lost.
    rootParent = Object().Parent();
}

void StatusMark::Destroy()
{
    // Pending calls must end with this use, or an old timer would take the mark away from its next
    // carrier.
    CancelCallsAndTweens();
    Object().SetActive(false);
    if (rootParent)
        Object().SetParent(rootParent);
    Object().SetLocalScale(templateScale);
}

void StatusMark::ExpireAfter(float seconds)
{
    Invoke(seconds, [this] { Destroy(); });
}

} // namespace qv

#pragma once

#include "core/Reusable.h"

namespace qv {

/// A pooled picture that a unit hangs on itself for a while. Handed back, it returns below its pool with the scale
/// of its template.
class StatusMark : public PoolObject {
public:
    void OnLoad() override { templateScale = Object().LocalScale(); }
    void OnObjectReuse() override;
    void Destroy() override;

protected:
    /// Hands it back after that time, even if its carrier is out of the scene by then.
    void ExpireAfter(float seconds);

private:
    Ref<SceneObject> rootParent;
    Vec2 templateScale{1, 1};
};

/// A mark that hands itself back after a fixed time.
template <int kSeconds>
class TimedMark : public StatusMark {
public:
    void OnObjectReuse() override
    {
        StatusMark::OnObjectReuse();
        ExpireAfter(kSeconds);
    }
};

class SnareEffect final : public StatusMark {
public:
    void MakeTimeLive(float timeLive) { ExpireAfter(timeLive); }
};

} // namespace qv

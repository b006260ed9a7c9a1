#pragma once

#include "engine/scene/Template.h"

namespace qv {

/// Shows a copy of a template while it lives. As a local of a routine it goes however the routine ends, so a request
/// can never leave the screen blocked.
class WaitingOverlay {
public:
    explicit WaitingOverlay(TemplateRef source) : overlay(Instantiate(source)) {}
    WaitingOverlay(const WaitingOverlay&) = delete;
    WaitingOverlay& operator=(const WaitingOverlay&) = delete;
    ~WaitingOverlay()
    {
        if (overlay)
            overlay->Destroy();
    }

private:
    Ref<SceneObject> overlay;
};

} // namespace qv

/*
 * Finds the content folders beside the test program, whatever the working directory, and gives
 * each test an empty trace to start with.
 */
#include "SceneFixture.h"

#include "engine/physics/Collider.h"

namespace qv {

REGISTER_COMPONENT(Probe);

void Probe::OnTriggerEnter(Collider& collider)
{
    Note("touches " + collider.Object().name);
}

SceneFixture::SceneFixture()
{
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Content::SetRoots({folder / "test-content", folder / "content"});
    Trace();
}

} // namespace qv

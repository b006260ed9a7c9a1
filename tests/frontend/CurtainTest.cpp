#include "engine/render/Preload.h"
#include "frontend/Dialog_Loading.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Curtain, OpensOnlyOnceTheScenesPicturesAreMade)
{
    TestGame game;
    // As a window does that has taken what the scene asked for, and is still rasterising some of it.
    TakePreloads(false);
    SetPicturesPending(true);
    const Ref<Dialog_Loading> curtain = Dialog_Loading::Create();
    bool opened = false;
    curtain->DoLoadOut([&opened] { opened = true; });
    game.Seconds(5);
    EXPECT_TRUE(curtain);

    SetPicturesPending(false);
    EXPECT_TRUE(game.Until([&opened] { return opened; }, 2));
    EXPECT_FALSE(curtain);
}

} // namespace
} // namespace qv

#include "engine/render/Preload.h"
#include "frontend/Dialog_Loading.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Curtain, OpensAndGoesOnlyOnceTheScenesPicturesAreMade)
{
    TestGame game;
    // As a window does that has taken what the scene asked for, and is still rasterising some of it.
    TakePreloads(false);
    SetPicturesPending(true);
    const Ref<Dialog_Loading> curtain = Dialog_Loading::Create();
    bool opened = false;
    curtain->DoLoadOut([&opened] { opened = true; });
    game.Seconds(5);
    EXPECT_TRUE(curtain) << "it opened before the pictures were made";

    // What the opening doors uncover asks for more.
    SetPicturesPending(false);
    game.Seconds(0.25f);
    SetPicturesPending(true);
    game.Seconds(3);
    EXPECT_TRUE(curtain) << "it went before the pictures were made";

    SetPicturesPending(false);
    EXPECT_TRUE(game.Until([&opened] { return opened; }, 1));
    EXPECT_FALSE(curtain);
}

} // namespace
} // namespace qv

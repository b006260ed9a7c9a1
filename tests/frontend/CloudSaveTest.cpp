/*
 * Plays on one device, signs in, and checks that a second device with the same account ends up
 * with equal progress. Both games share one server process and one set of options, whose sign-in
 * ID makes them the same account.
 */
#include "dev/Driver.h"
#include "state/GameStatic.h"
#include "state/UserSaveData.h"
#include "support/ServerProcess.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

void SignInFromTheTitle(TestGame& game)
{
    Driver player(game.GetGame());
    player.UntilScene("menu");
    player.Press({.operation = "OnClickLogin", .argument = {}, .under = {}});
    player.Press({.operation = "LoginWithGoogle", .argument = {}, .under = {}});
    player.UntilScene("map");
}

TEST(CloudSave, SigningInBringsTheProgressToASecondDevice)
{
    const TemporaryFolder serverFolder;
    const ServerProcess server(serverFolder.Path());
    EngineOptions options = TestGame::DefaultOptions();
    options.settings = Json::Object{{"serverAddress", server.Address()}, {"signInId", "one-account"}};

    UserSaveData played;
    {
        // The block ends the first game before the second starts.
        TestGame first(options);
        first.GetGame().Start();
        GameStatic::diamond = 4321;
        GameStatic::star = 1;
        GameStatic::StagePrefs[0].level = 1;
        GameStatic::Tutorials[0] = 1;
        SignInFromTheTitle(first);
        played = UserSaveData::Capture();
    }

    TestGame second(options);
    second.GetGame().Start();
    // Without this, equal progress at the end could be mere leftovers.
    ASSERT_NE(GameStatic::Diamond(), played.Diamond);
    SignInFromTheTitle(second);
    // Restarting shows that the progress was stored on the device too.
    second.Restart();
    second.GetGame().Start();
    EXPECT_EQ(UserSaveData::Capture(), played);
}

} // namespace
} // namespace qv

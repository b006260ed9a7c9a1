#pragma once

#include "dev/Driver.h"
#include "engine/net/Web.h"
#include "engine/ui/Text.h"
#include "state/DataManager.h"
#include "state/GameStatic.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace qv {

/// A player who has finished the tutorial, and the real screens to press.
class FrontendFixture : public testing::Test {
protected:
    FrontendFixture()
    {
        std::ranges::fill(GameStatic::Tutorials, 1);
        DataManager::SaveTutorial();
    }

    static void WinStages(int count)
    {
        for (int stage = 0; stage < count; ++stage) {
            GameStatic::StagePrefs[stage].level = 1;
            GameStatic::StagePrefs[stage + 1].unlock = 1;
        }
        GameStatic::star = count;
    }

    void Enter(std::string_view scene)
    {
        game.LoadScene(scene);
        player.UntilScene(scene);
    }

    /// Also waits for the dialog that it opens or closes.
    void Press(std::string operation, std::string under = {})
    {
        player.Press({.operation = std::move(operation), .argument = {}, .under = std::move(under)});
        player.Wait(1.1f);
    }

    static bool Shows(std::string_view part)
    {
        return std::ranges::any_of(Driver::VisibleTexts(), [part](Ref<Text> text) {
            return text->PlainText().find(part) != std::string::npos;
        });
    }

    /// From now on, every request gets this reply.
    static void AnswerWith(HttpReply reply)
    {
        Web::SetLocalHandler([reply = std::move(reply)](const HttpRequest&) { return reply; });
    }

    TestGame game;
    Driver player{game.GetGame()};
};

} // namespace qv

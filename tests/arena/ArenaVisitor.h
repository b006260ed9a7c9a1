#pragma once

#include "arena/ArenaSession.h"
#include "dev/Driver.h"
#include "engine/ui/Text.h"
#include "frontend/title/LoginKind.h"
#include "state/GameStatic.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace qv {

/// A signed-in player on the world map, with every stage won and every unit unlocked at one level.
class ArenaVisitor {
public:
    explicit ArenaVisitor(const std::string& userId = "visitor", int level = 20,
                          const EngineOptions& options = TestGame::DefaultOptions())
        : game(options)
    {
        game.LoadScene(Game::kFirstScene);
        StoreLogin(LoginKind::GameService);
        GameStatic::_myFile = userId;
        std::ranges::fill(GameStatic::Tutorials, 1);
        for (StagePrefs& stage : GameStatic::StagePrefs)
            stage.unlock = stage.level = 1;
        const auto train = [level](auto& records) {
            for (auto& record : records) {
                record.m_unlock = 1;
                record.m_level = level;
            }
        };
        train(GameStatic::HeroPrefs);
        train(GameStatic::SoldierPrefs);
        driver.UntilScene("menu");
        game.LoadScene("map");
        driver.UntilScene("map");
        Settle();
    }

    /// Also while the overlay has not faded in yet.
    static bool IsWaiting()
    {
        return std::ranges::any_of(World::Current().FindAll<Text>(), [](Ref<Text> text) {
            return text->IsLive() && text->GetText() == "Please wait...";
        });
    }

    /// The texts on screen that contain `part`.
    static int Shows(std::string_view part)
    {
        return static_cast<int>(std::ranges::count_if(Driver::VisibleTexts(), [part](Ref<Text> text) {
            return text->PlainText().find(part) != std::string::npos;
        }));
    }

    void Settle()
    {
        driver.Step();
        ASSERT_TRUE(driver.Until([] { return !IsWaiting(); }));
    }

    /// Presses a button, and waits for the requests that this starts.
    void Press(const std::string& operation, const std::string& under = "")
    {
        driver.Press({operation, "", under});
        Settle();
    }

    /// The same if there is such a button in reach.
    bool TryPress(const std::string& operation)
    {
        const bool pressed = driver.TryPress({operation});
        Settle();
        return pressed;
    }

    void Register(std::string_view name)
    {
        Press("OnClickPVP");
        driver.Type(name);
        Press("SubmitName");
    }

    TestGame game;
    Driver driver{game.GetGame()};
};

} // namespace qv

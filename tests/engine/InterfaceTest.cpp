/*
 * Drives the interface as a player would: pointer and text events are fed into Input, and Run
 * turns them into steps in which the widgets react. Clicks reach the page's Probe through onClick
 * and are read back from the trace, as in "page.go". Screen and Input are global state, so the
 * fixture sets both up anew before it builds the page.
 */
#include "SceneFixture.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Markup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Interface : public SceneFixture {
protected:
    Interface()
    {
        // The size comes before the scene, because a running scene keeps its own until
        // Ui::FollowWindow.
        Screen::SetWindowSize({960, 640});
        Screen::BeginScene();
        Input::Reset();
        page = Make(R"({"name": "page", "Canvas": {}, "Probe": {}, "children": {
            "Go": {"extends": "ui/_widgets#button", "onClick": ["Note", "go"], "anchor": "top-left", "position": [100, -50]},
            "Name": {"extends": "ui/_widgets#text-field", "TextField": {"limit": 4}, "position": [0, 250]},
            "List": {"extends": "ui/_widgets#scroll-list", "size": [200, 200], "children": {"Content": {"children": {
                "Row${index}": {"repeat": 10, "extends": "ui/_widgets#button", "onClick": ["Note", "row ${index}"]}}}}},
            "Cover": {"extends": "ui/_widgets#dim", "active": false}}})");
        // One step settles the layout, and reading the trace empties it for the test.
        Run(1);
        Trace();
    }

    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            Ui::ProcessInput();
            world.Step();
        }
    }

    Vec2 PlaceOf(std::string_view name) const { return Screen::FromWorld(page->Find(name)->WorldRect().Center()); }

    void Click(Vec2 point)
    {
        Input::FeedButton(true, point);
        Input::FeedButton(false, point);
        // The press counts in the first step and the release, which makes the click, in the
        // second.
        Run(2);
    }

    Ref<SceneObject> page;
};

TEST_F(Interface, AClickWithinOneStepIsHeldForAStepAndThenCounts)
{
    Input::FeedButton(true, PlaceOf("Go"));
    Input::FeedButton(false, PlaceOf("Go"));
    Run(1);
    EXPECT_TRUE(Input::PointerHeld() && Input::PointerDown());
    EXPECT_THAT(Trace(), IsEmpty());
    Run(1);
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_THAT(Trace(), ElementsAre("page.go"));
}

TEST_F(Interface, AButtonIgnoresPressesWhileCoveredDisabledClippedOrLeft)
{
    page->Find("Cover")->SetActive(true);
    Click(PlaceOf("Go"));
    page->Find("Cover")->SetActive(false);

    Input::FeedButton(true, PlaceOf("Go"));
    Input::FeedButton(false, {900, 10});
    Run(2);

    Click(PlaceOf("Row4"));
    // Rows are 62 apart (56 and a gap of 6) in a list 200 high, so the middle of Row4 lies below
    // the part that shows.
    EXPECT_FALSE(Ui::IsVisible(*page->Find("Row4")));

    page->Find("Go")->GetComponent<Button>()->interactable = false;
    Click(PlaceOf("Go"));
    // A disabled button still catches the ray, so it goes on covering what lies behind it.
    EXPECT_TRUE(Ui::Raycast(PlaceOf("Go")));
    EXPECT_THAT(Trace(), IsEmpty());
}

TEST_F(Interface, ACanvasFollowsTheCameraAtOnce)
{
    const Ref<SceneObject> camera = Make(R"({"tag": "MainCamera", "Camera": {}})");
    camera->SetPosition({7, 0, -10});
    // A hundred units make one world unit. The left edge is the camera's 7 less half the width
    // (4.8), the top is 3.2, and the button lies 1 and 0.5 inside. No step runs between the move
    // and this check.
    EXPECT_NEAR(Distance(page->Find("Go")->Position(), {7 - 4.8f + 1, 3.2f - 0.5f}), 0, 1e-4f);
    Click({100, 590});
    EXPECT_THAT(Trace(), ElementsAre("page.go"));
}

TEST_F(Interface, DraggingAListScrollsItInsteadOfClickingAndGlidesToItsEnd)
{
    const Ref<ScrollView> list = page->GetComponentInChildren<ScrollView>();
    Vec2 point = PlaceOf("Row2");
    Input::FeedButton(true, point);
    for (int step = 0; step < 5; ++step) {
        Run(1);
        Input::FeedMove(point += Vec2(0, 50));
    }
    Input::FeedButton(false, point);
    Run(1);
    // Ten rows take 10 * 56 + 9 * 6 = 614, which is 414 more than the view, so a drag of 250 alone
    // gets to about 0.6 and the glide does the rest.
    EXPECT_LT(list->Progress(), 0.6f);
    Run(90);
    EXPECT_NEAR(list->Progress(), 1, 1e-3f);

    list->Reveal(*page->Find("Row3"));
    Click(PlaceOf("Row3"));
    EXPECT_THAT(Trace(), ElementsAre("page.row 3"));
}

TEST_F(Interface, ALayoutClosesTheGapOfAHiddenChild)
{
    const Vec2 second = PlaceOf("Row1");
    const float height = page->Find("Content")->Size().y;
    page->Find("Row1")->SetActive(false);
    Run(1);
    EXPECT_NEAR(Distance(PlaceOf("Row2"), second), 0, 0.01f);
    EXPECT_EQ(page->Find("Content")->Size().y, height - 56 - 6);
}

TEST_F(Interface, AFieldEditsWholeCharactersOnlyWhileItHasTheKeyboard)
{
    const Ref<TextField> field = page->GetComponentInChildren<TextField>();
    Input::FeedText("lost");
    Click(PlaceOf("Name"));
    // The \b takes back the whole ệ, the tab and the stray byte are dropped, and " Nam" runs past
    // the limit of 4 characters.
    Input::FeedText("Việ\b\t\xffệt Nam");
    Run(1);
    EXPECT_EQ(field->GetText(), "Việt");
    Click({5, 5});
    Input::FeedText("\b");
    Run(1);
    EXPECT_EQ(field->GetText(), "Việt");
}

TEST_F(Interface, MarkupTakesOnlyTheTagsAndTokensItKnows)
{
    const Markup markup = Markup::Parse("a<color=#f00>b(diamond)</color>(x)<color=nope></color>", true);
    EXPECT_EQ(markup.text, "ab(diamond)(x)<color=nope></color>");
    ASSERT_EQ(markup.spans.size(), 4);
    EXPECT_EQ(markup.spans[1].color, Color(1, 0, 0, 1));
    EXPECT_TRUE(markup.spans[2].icon);
    EXPECT_FALSE(markup.spans[3].color);
}

TEST_F(Interface, ATextShrinksToFitAndSaysWhenThatIsNotEnough)
{
    const Ref<Text> label = page->Find("Go/Label")->GetComponent<Text>();
    label->SetText("Nâng cấp tất cả");
    EXPECT_FALSE(label->Overflows() || label->LacksGlyph());
    EXPECT_LE(label->ContentSize().x, label->Object().Size().x + 1);
    label->SetText(std::string(40, 'W'));
    EXPECT_TRUE(label->Overflows());
    label->SetText("\U000F0000");
    EXPECT_TRUE(label->LacksGlyph());

    label->literal = true;
    label->SetText("<color=red>x</color>");
    EXPECT_EQ(label->PlainText(), "<color=red>x</color>");
}

TEST_F(Interface, AResizedWindowScalesTheSceneBetweenBarsUntilTheSceneFollowsIt)
{
    Screen::SetWindowSize({3000, 1280});
    EXPECT_EQ(Screen::Size(), Vec2(960, 640));
    // The smaller ratio, 1280 / 640 = 2, sets the scale: 960 becomes 1920, and (3000 - 1920) / 2 =
    // 540 is left on each side. Window y runs down and screen y runs up.
    EXPECT_EQ(Screen::WindowArea().min, Vec2(540, 0));
    EXPECT_EQ(Screen::FromWindow({540, 0}), Vec2(0, 640));
    const int scene = Screen::SceneSerial();
    Ui::FollowWindow();
    // The width is now 1280 * 16 / 9, rounded, and each bar shrinks to (3000 - 2276) / 2 = 362.
    EXPECT_EQ(Screen::Size(), Vec2(2276, 1280));
    EXPECT_EQ(Screen::WindowArea().min, Vec2(362, 0));
    EXPECT_EQ(page->Size(), Vec2(1138, 640));
    EXPECT_EQ(Screen::SceneSerial(), scene) << "the scene's pictures are kept";
}

} // namespace
} // namespace qv

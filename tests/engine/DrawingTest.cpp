/*
 * Checks the way from art to pixels: sprites that are loaded, cropped and rasterised on their own,
 * a draw list collected from scene objects and sorted, and an offscreen window that makes the
 * pictures a scene needs. The window tests call Prepare frame by frame and learn what was made
 * from its rasterised count or from the global Loads::listener. That listener writes into a local
 * vector, so whoever sets it clears it before the vector goes. Wishes made with Preload belong to
 * a scene and end when BeginScene starts the next, which decides where that call stands in a test.
 */
#include "SceneFixture.h"

#include "engine/base/Loads.h"
#include "engine/render/DrawList.h"
#include "engine/render/Preload.h"
#include "engine/render/Screen.h"
#include "engine/render/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <random>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace qv {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Drawing = SceneFixture;

TEST_F(Drawing, ArtIsInkedShadedAndCroppedAroundItsPivot)
{
    const SpriteRef square = SpriteRef::Load("test/shapes#square");
    // Twice the 40 units, with half the ink and a margin on each side.
    EXPECT_NEAR(Distance(square.Bounds().min, Vec2(-7.5f)), 0, 0.1f);
    EXPECT_NEAR(Distance(square.Bounds().max, Vec2(87.5f)), 0, 0.1f);

    // The bounds run from -7.5 to 87.5, which is 95 units, so this bitmap has one pixel per unit
    // and unit u falls at pixel u + 7.5. Row 0 is margin, row 4 lies in the ink around the edge,
    // row 48 is near the middle (unit 40), and row 84 lies just inside the far edge, where the
    // shade falls.
    const Bitmap bitmap = square.Get()->Rasterise(95, 95, false);
    const auto at = [&bitmap](size_t x, size_t y) { return bitmap.pixels[y * bitmap.width + x]; };
    EXPECT_EQ(at(48, 0), 0) << "clear";
    EXPECT_EQ(at(48, 4), 0xff2a1620) << "ink";
    EXPECT_EQ(at(48, 48), 0xff808080) << "own colour";
    EXPECT_EQ(at(48, 84), 0xff615764) << "shade";
}

TEST_F(Drawing, BrokenArtIsRefusedByName)
{
    // The first message names the component and field that asked for the art, the second the art's
    // own file, so the faulty place can be found in either case.
    EXPECT_THAT([] { Make(R"({"Image": {"sprite": "test/shapes#circle"}})"); },
                ThrowsMessage<DataError>(HasSubstr("Image.sprite: there is no art \"test/shapes#circle\"")));
    EXPECT_THAT([] { SpriteRef::Load("test/dangling"); },
                ThrowsMessage<DataError>(HasSubstr("art/test/dangling.svg: nothing defines \"#nowhere\"")));
}

TEST_F(Drawing, DownloadsAreDecodedOnlyWhenSmallAndWhole)
{
    // The s suffix keeps the zero bytes, where a conversion from a plain literal would stop at the
    // first. The first 33 bytes are the signature (8) and the whole header chunk (25), so the
    // overlong chunk below goes in right behind them. The last 12 are the closing chunk.
    const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
                            "\0\0\0\nIDATx\x9c\x63\0\x01\0\0\x05\0\x01\r\n-\xb4\0\0\0\0IEND\xae\x42`\x82"s;
    EXPECT_EQ(SpriteRef::FromImageBytes(png).Size(), Vec2(1));
    const std::string hugeJpeg = "\xff\xd8\xff\xc0\0\x11\x08\x7f\xff\x7f\xff"s;
    // A chunk that claims more than there is: the decoder went on reading chunks past the end for minutes.
    const std::string overlongChunk = png.substr(0, 33) + "\0\x06\0\0bKGD\0\xff\0\xff\0\xff"s + png.substr(33);
    for (const std::string& bytes :
         {png.substr(0, 40), overlongChunk, png.substr(0, png.size() - 12), hugeJpeg, "\xff\xd8\xff"s, "<html>"s, ""s})
        EXPECT_FALSE(SpriteRef::FromImageBytes(bytes));
}

TEST_F(Drawing, ABoneTurnsClockwiseAboutItsPivotAndFollowsItsParent)
{
    static const auto clip =
        Read<Clip>(Content::Adopt(R"({"length": 1, "tracks": {"bar.rot": [[0, 90]], "root.y": [[0, -5]]}})"));
    const Skeleton& skeleton = Skeleton::Load("test/shapes");
    // The turn alone puts the tip at (20, -40). The parent's track adds the 10: its -5 raises the
    // result by 10, since the clip's y runs the other way and at half the scale.
    const Vec2 tip = skeleton.Solve({&clip})[skeleton.pieces[1].bone].motion(Vec2(60, 0));
    EXPECT_NEAR(Distance(tip, {20, -40 + 10}), 0, 1e-3f);
}

TEST_F(Drawing, TheOrderIsSortingOrderThenDepthThenHierarchy)
{
    Make(R"({"children": {
        "screen": {"Canvas": {}, "children": {
            "lifted": {"Canvas": {"sortingOrder": 1}},
            "label": {"position": [0, 0, 9], "Text": {"sortingOrder": -5}}}},
        "raised": {"position": [0, 0, 9], "SpriteRenderer": {"sortingOrder": 1}},
        "near": {"SpriteRenderer": {}, "children": {"bar": {"Canvas": {"world": true}, "children": {"fill": {"Image": {}}}}}},
        "group": {"position": [0, 0, 1], "SortingGroup": {}, "children": {"mark": {"SpriteRenderer": {"sortingOrder": 7}}}},
        "far": {"position": [0, 0, 2], "SpriteRenderer": {}},
        "hidden": {"active": false, "SpriteRenderer": {}}}})");
    DrawList list;
    list.Collect();
    std::vector<std::string> names;
    for (size_t i = 0; i < list.size(); ++i)
        names.push_back(list[i].visual->Object().name);
    // Order 0 in the world comes first, by falling depth: far (2), group (1), near (0). A sorting
    // group and a canvas in the world keep their children with them, so mark's 7 counts only
    // inside group. Then comes raised, whose order 1 outweighs its depth of 9, and after the whole
    // world the screen canvas. The label's -5 does not take it below its own canvas, while lifted
    // is a canvas of order 1 and ends on top. The inactive object is left out.
    EXPECT_THAT(names,
                ElementsAre("far", "group", "mark", "near", "bar", "fill", "raised", "screen", "label", "lifted"));
}

TEST_F(Drawing, AListKeptFromFrameToFrameSortsAsAFreshOneDoes)
{
    const auto crowd = Make(R"({"children": {"screen": {"Canvas": {}, "children": {"label": {"Text": {}}}}}})");
    std::vector<Ref<SceneObject>> members;
    // Every third member, 14 of the 40, is a group with two children, so whole runs of items have
    // to move together.
    for (int i = 0; i < 40; ++i) {
        members.push_back(Make(i % 3 == 0 ? R"({"SortingGroup": {}, "children": {
                                                "body": {"SpriteRenderer": {}},
                                                "cap": {"position": [0, 0, 1], "SpriteRenderer": {"sortingOrder": 2}}}})"
                                          : R"({"SpriteRenderer": {"sortingOrder": 1}})"));
        members.back()->SetParent(crowd);
    }
    std::mt19937 random(7);
    DrawList kept;
    // A few steps in depth, a crowd turned around, and things that come and go.
    for (int frame = 0; frame < 12; ++frame) {
        for (const Ref<SceneObject>& member : members) {
            // In frame 6 the step is -2z, which takes z to -z and so reverses the depths. In the
            // other frames it is at most 0.2 either way.
            const float step =
                frame == 6 ? -member->Position().z * 2 : std::uniform_real_distribution(-0.2f, 0.2f)(random);
            member->SetPosition(member->Position() + Vec3(0, 0, step));
        }
        // Odd frames take one member out each, six by the end.
        members[static_cast<size_t>(frame)]->SetActive(frame % 2 == 0);
        if (frame == 8)
            Make(R"({"position": [0, 0, 0.5], "SpriteRenderer": {}})")->SetParent(crowd);
        kept.Collect();
        // No two places are equal, so a list in order is the one order there is.
        for (size_t i = 1; i < kept.size(); ++i)
            ASSERT_LT(kept.PlaceAt(i - 1), kept.PlaceAt(i)) << "frame " << frame << ", item " << i;
    }
    // Collected from the scene as the last frame left it, so both lists must hold the same visuals
    // in the same places.
    DrawList fresh;
    fresh.Collect();
    ASSERT_EQ(fresh.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].visual, fresh[i].visual) << "item " << i;
}

TEST_F(Drawing, PreloadingFollowsNamedTemplatesAndEndsWithTheScene)
{
    Screen::BeginScene();
    Preload(
        Read<TemplateRef>(Content::Adopt(R"({"Figure": {"art": "test/shapes"}, "Any": {"of": "ui/_widgets#close"}})")));
    std::vector<std::string_view> names;
    for (const PreloadedSprite& wanted : TakePreloads(false))
        names.push_back(wanted.sprite.Name());
    // Art named without a piece yields its pieces in turn, and the template named by "of" is
    // searched for the sprite it uses.
    EXPECT_THAT(names, ElementsAre("test/shapes#square", "test/shapes#bar", "ui/skin#close"));
    Screen::BeginScene();
    EXPECT_TRUE(TakePreloads(true).empty());
}

/// A small window without a display, and a new scene that has a camera.
struct WindowOnAScene {
#if defined(__SANITIZE_ADDRESS__)
    // The window loads the system's GL driver and unloads it when it closes, after which the leak checker can no
    // longer tell whose the driver's allocations were.
    __lsan::ScopedDisabler driverAllocations;
#endif
    // Members are built in order and destroyed in reverse, so standing after the disabler keeps
    // both the loading and the unloading of the driver within its scope.
    Window window{{.title = "test", .width = 320, .height = 240, .offscreen = true}};

    WindowOnAScene()
    {
        // The scene has to start before the camera is made, so that the camera belongs to it.
        // Wishes made before this point end here.
        Screen::BeginScene();
        Instantiate(Read<TemplateRef>(Content::Adopt(R"({"tag": "MainCamera", "Camera": {}})")));
    }
};

TEST_F(Drawing, PicturesArePendingFromTheirWishUntilTheWindowHasMadeThemAll)
{
    Screen::BeginScene();
    Preload(SpriteRef::Load("ui/skin#close"));
    EXPECT_FALSE(ArePicturesPending()) << "without a window nothing is made, and nothing waits for it";
    WindowOnAScene scene;
    Window& window = scene.window;
    window.Prepare();
    EXPECT_FALSE(ArePicturesPending());

    // Some of these may well still be in the making after the frame that takes them.
    for (const SpriteRef& piece : SpriteRef::LoadPieces("ui/skin"))
        Preload(piece);
    EXPECT_TRUE(ArePicturesPending());
    // The bound turns a picture that never gets done into a failed check below, instead of a test
    // that hangs.
    constexpr int kMostFrames = 100'000;
    for (int frame = 0; frame < kMostFrames && ArePicturesPending(); ++frame)
        window.Prepare();
    EXPECT_FALSE(ArePicturesPending());
    EXPECT_EQ(window.Prepare().rasterised, 0) << "it was no longer pending while pictures were still to come";
}

using Change = std::function<void(SceneObject&)>;

/// What the pictures of a window made of `content` load in the frames after its first, once `change` has been made;
/// `prepare` comes before the first.
std::vector<std::string> LoadsAfterTheFirstFrame(const char* content, const Change& prepare, const Change& change)
{
    WindowOnAScene scene;
    Window& window = scene.window;
    const auto screen = Instantiate(Read<TemplateRef>(Content::Adopt(content)));
    prepare(*screen);
    // Shows that the window does make pictures. Without it, an empty list of loads could also mean
    // that nothing is drawn at all.
    EXPECT_GT(window.Prepare().rasterised, 0);

    std::vector<std::string> loads;
    // Set only after the first frame, so that the loads of that frame are not recorded.
    Loads::listener = [&loads](std::string_view work, std::string_view name) {
        loads.push_back(fmt::format("{} {}", work, name));
    };
    change(*screen);
    for (int frame = 0; frame < 3; ++frame)
        window.Prepare();
    // The listener refers to the local vector and must not be called once this function has
    // returned it.
    Loads::listener = {};
    return loads;
}

void SwitchOff(SceneObject& screen)
{
    screen.Find("Button")->GetComponent<Button>()->interactable = false;
}

// The button is still on in the first frame, so its grey look has to be made ready then, before
// anything asks for it.
TEST_F(Drawing, AButtonSwitchedOffAfterTheFirstFrameRasterisesNothing)
{
    const auto loads = LoadsAfterTheFirstFrame(
        R"({"Canvas": {}, "children": {"Button": {"size": 100, "Button": {}, "children": {
            "Frame": {"size": 100, "Image": {"sprite": "ui/skin#clear"}}}}}})",
        [](SceneObject&) {}, SwitchOff);
    EXPECT_THAT(loads, testing::IsEmpty());
}

// Both runs make the same change, but only the second names the sprite as an alternative before
// the first frame. The Frame is there because the helper demands that the first frame rasterises
// something, which the empty Icon would not.
TEST_F(Drawing, AnImageSwitchedToAnAlternativeRasterisesNothing)
{
    // It shows nothing in the first frame, at a size that is not the picture's, and its button turns grey later.
    const char* content = R"({"Canvas": {}, "children": {"Button": {"size": 100, "Button": {}, "children": {
        "Icon": {"size": [70, 50], "Image": {}}, "Frame": {"size": 100, "Image": {"sprite": "ui/skin#clear"}}}}}})";
    const SpriteRef later = SpriteRef::Load("ui/skin#close");
    const auto icon = [](SceneObject& screen) -> Image& { return *screen.Find("Button/Icon")->GetComponent<Image>(); };
    const auto show = [&](SceneObject& screen) {
        icon(screen).sprite = later;
        SwitchOff(screen);
    };
    // The run for comparison: only the grey picture is made, because the button is already off
    // when the icon is first drawn with its sprite.
    EXPECT_THAT(LoadsAfterTheFirstFrame(
                    content, [](SceneObject&) {}, show),
                ElementsAre("rasterised in grey ui/skin#close"));
    EXPECT_THAT(LoadsAfterTheFirstFrame(
                    content, [&](SceneObject& screen) { icon(screen).alternatives = {later}; }, show),
                testing::IsEmpty());
}

TEST_F(Drawing, APictureStillChangingSizeWhenAnotherIsMadeRasterisesNothing)
{
    // The frame in which the other picture comes is painted again, and the card has not stopped in it: it would need
    // a smaller picture if it had.
    WindowOnAScene scene;
    Window& window = scene.window;
    const auto screen = Instantiate(Read<TemplateRef>(Content::Adopt(R"({"Canvas": {}, "children": {
        "Card": {"Image": {"sprite": "ui/skin#clear"}}, "Later": {"size": 100, "Image": {}}}})")));
    window.Prepare();

    std::vector<std::string> loads;
    Loads::listener = [&loads](std::string_view work, std::string_view name) {
        loads.push_back(fmt::format("{} {}", work, name));
    };
    screen->Find("Later")->GetComponent<Image>()->sprite = SpriteRef::Load("ui/skin#close");
    constexpr int kMostFrames = 100'000;
    // Switching between two scales gives the card a new size in each frame, so it is never at
    // rest, whichever frame the other picture arrives in.
    constexpr std::array kGrowth{0.6f, 0.65f};
    for (int frame = 0; frame < kMostFrames; ++frame) {
        screen->Find("Card")->SetLocalScale(Vec2(kGrowth.at(static_cast<size_t>(frame) % kGrowth.size())));
        if (window.Prepare().rasterised > 0)
            break;
    }
    // The vector is destroyed before the window, so the listener is taken off while both still
    // exist.
    Loads::listener = {};
    EXPECT_THAT(loads, ElementsAre("rasterised ui/skin#close"));
}

} // namespace
} // namespace qv

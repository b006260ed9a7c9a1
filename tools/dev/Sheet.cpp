/*
 * Draws art, the clips of a figure or a template in action into one picture and saves it.
 * DrawSheet starts an engine on a temporary folder, makes the page and then chooses a layout by
 * the form of the name. The layouts fill the current world, mostly through Grid, which finds the
 * page by its name and hands out labelled cells row by row, so the page must exist first. The
 * screenshot comes last, when everything is in place.
 */
#include "dev/Sheet.h"

#include "engine/Engine.h"
#include "engine/render/Figure.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <sstream>

namespace qv {
namespace {

// In pixels, for the engine's screen and the window alike.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// The label in kCell has the same height written into its size, so the two must change together.
constexpr float kLabelHeight = 16;
constexpr float kGap = 6;
// Keeps small pictures from being blown up to fill their cells.
constexpr float kLargestZoom = 2;
// The moments shown of each clip, and the copies made of a filmed template.
constexpr int kFrames = 8;

constexpr std::string_view kPage = R"({"tag": "MainCamera", "Camera": {"background": "#c9b083"},
                                       "children": {"Page": {"Canvas": {}}}})";
constexpr std::string_view kManagers = R"({"EventManager": {}, "PoolManager": {}})";
constexpr std::string_view kCell = R"({"anchor": "top-left", "children": {"Label": {
    "anchor": "bottom", "pivot": "bottom", "stretch": "x", "size": [0, 16],
    "Text": {"style": "paragraph", "size": 11, "wrap": false}}}})";

Ref<SceneObject> Make(std::string_view json, Ref<SceneObject> parent = {})
{
    return Instantiate(Read<TemplateRef>(Content::Adopt(json)), parent);
}

/// The screen, divided into labelled cells.
class Grid {
public:
    // Rows are rounded up so that the last, partly filled one has room too: 10 cells in 4 columns
    // make (10 + 3) / 4 = 3 rows. The column count must not be 0.
    Grid(int cellCount, int columnCount)
        : columns(columnCount),
          cellSize(Screen::ReferenceSize() / Vec2(columnCount, (cellCount + columnCount - 1) / columnCount))
    {
    }

    /// What a cell has for its picture.
    Vec2 Room() const { return cellSize - Vec2(kGap, kGap + kLabelHeight); }

    /// The middle of the next cell's room.
    SceneObject& Add(std::string_view label)
    {
        const Ref<SceneObject> cell = Make(kCell, page);
        const int row = added / columns;
        cell->SetSize(cellSize);
        // Cells hang from the top left corner and y grows upwards, so rows count downwards from 0.
        // With 4 columns the sixth cell has row 1 and column 1, and its middle lies at 1.5 cell
        // widths and -1.5 cell heights.
        cell->SetAnchoredPosition(Vec2(added % columns + 0.5, -row - 0.5) * cellSize);
        cell->GetComponentInChildren<Text>()->SetText(label);
        ++added;
        SceneObject& middle = *World::Current().CreateObject("Picture", cell);
        // The label takes the bottom of the cell, so the middle of what remains is half a label
        // higher.
        middle.SetAnchoredPosition({0, kLabelHeight / 2});
        return middle;
    }

private:
    Ref<SceneObject> page = World::Current().FindNamed("Page");
    int columns;
    Vec2 cellSize;
    int added = 0;
};

// The tighter side decides: a size of 100 by 50 in a room of 150 by 150 gives the smallest of 1.5,
// 3 and 2, which is 1.5.
float ZoomToFit(Vec2 size, Vec2 room)
{
    return std::min({room.x / size.x, room.y / size.y, kLargestZoom});
}

void LayOutPictures(const std::vector<SpriteRef>& sprites)
{
    const auto count = static_cast<int>(sprites.size());
    // Makes the cells roughly square. At an aspect of 1.78, 10 pictures give a root of about 4.2,
    // so 5 columns and 2 rows. A single picture would get 2 columns, hence the cap at the count.
    Grid grid(count, std::min(count, RoundToInt(std::ceil(std::sqrt(static_cast<float>(count) * Screen::Aspect())))));
    for (const SpriteRef& sprite : sprites) {
        const std::string_view name = sprite.Name();
        // Labels show what follows the last "/" or "#". Without either, the search gives npos,
        // which plus 1 is 0, and the whole name stays.
        SceneObject& picture = grid.Add(name.substr(name.find_last_of("/#") + 1));
        picture.SetSize(sprite.Size() * ZoomToFit(sprite.Size(), grid.Room()));
        const Ref<Image> image = picture.AddComponent<Image>();
        image->sprite = sprite;
        image->keepAspect = true;
    }
}

/// Figures whole, and other files piece by piece.
std::vector<SpriteRef> PicturesIn(const std::string& folder)
{
    std::vector<SpriteRef> sprites;
    for (const std::string& path : Content::List("art/" + folder, ".svg")) {
        // Drops the leading "art/", since sprites are named from within that folder.
        const std::string file = path.substr(path.find('/') + 1);
        // A rig attribute in the file's text marks a figure, whose pieces would mean little apart.
        if (Content::ReadFile(path + ".svg").find(" rig=") != std::string::npos)
            sprites.push_back(SpriteRef::Load(file));
        else
            std::ranges::copy(SpriteRef::LoadPieces(file), std::back_inserter(sprites));
    }
    return sprites;
}

void LayOutClips(const std::string& art, const std::string& clipList)
{
    std::vector<std::string> names;
    std::istringstream list(clipList);
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name);
    if (names.empty())
        throw std::runtime_error("name a clip after the @");

    // Room for limbs and weapons to swing.
    constexpr float kReach = 1.35f;
    const Rect rest = SpriteRef::Load(art).Bounds();
    Grid grid(kFrames * static_cast<int>(names.size()), kFrames);
    // One zoom, taken from the figure at rest, serves all frames, so that sizes can be compared
    // between them.
    const float zoom = ZoomToFit(rest.Size() * kReach, grid.Room());
    for (const std::string& name : names) {
        for (int frame = 0; frame < kFrames; ++frame) {
            const Ref<Figure> figure = World::Current().CreateObject("Figure")->AddComponent<Figure>();
            figure->SetArt(art);
            const Rig* rig = figure->GetRig();
            if (!rig || !rig->clips.contains(name))
                throw std::runtime_error(fmt::format("{} has no clip {}", art, name));
            const Clip& clip = rig->clips.at(name);
            // Divides the clip into 8 equal parts and shows the start of each: a clip of 0.8
            // seconds is shown from 0 to 0.7. The end is left out, as in a looping clip it would
            // repeat the start.
            figure->pose = {&clip, clip.length * static_cast<float>(frame) / kFrames};
            SceneObject& object = figure->Object();
            object.SetParent(&grid.Add(fmt::format("{} {:.2f}", name, figure->pose.time)), false);
            object.SetLocalScale(Vec2(zoom));
            // Puts the middle of the resting figure, not its origin, on the middle of the cell.
            // The offset is scaled because the position is counted in the parent's units.
            object.SetAnchoredPosition(-rest.Center() * zoom);
        }
    }
}

void Run(Engine& engine, float seconds)
{
    // Rounds to whole steps, so less than half a step runs nothing.
    for (int step = RoundToInt(seconds * Time::kStepsPerSecond); step > 0; --step)
        engine.Step();
}

/// Whether a stretch of film had figures in it, and whether any of them showed another moment of a clip at its end.
struct Motion {
    bool seen = false;
    bool moved = false;
};

/// Runs, and tells what the figures that there were at the start did meanwhile.
Motion RunAndSeeMotion(Engine& engine, float seconds)
{
    struct Moment {
        Ref<Figure> figure;
        Pose pose;

        // A figure whose reference has become empty in the meantime does not count as moved.
        bool HasPassed() const { return figure && (figure->pose.clip != pose.clip || figure->pose.time != pose.time); }
    };
    std::vector<Moment> before;
    for (const Ref<Figure>& figure : World::Current().FindAll<Figure>())
        before.push_back({figure, figure->pose});
    Run(engine, seconds);
    return {!before.empty(), std::ranges::any_of(before, &Moment::HasPassed)};
}

/// Copies that are started one after another show all the moments in one picture. An interface is shown once. Throws
/// when the figures of anything else stand still.
void Film(Engine& engine, TemplateRef source, float seconds)
{
    // Either member at the top of the template marks an interface, which belongs on the page
    // rather than in the world.
    const bool isInterface = source.Document().Find("Canvas") || source.Document().Find("size");
    // What fights listens on a battle's bus and takes its effects from the battle's pools.
    Make(kManagers);
    if (isInterface) {
        Instantiate(source, World::Current().FindNamed("Page"))->SetActive(true);
        return Run(engine, seconds);
    }
    const float interval = seconds / kFrames;
    Grid grid(kFrames, kFrames / 2);
    std::vector<Vec2> places;
    for (int frame = 1; frame <= kFrames; ++frame)
        places.emplace_back(grid.Add(fmt::format("{:.2f}", static_cast<float>(frame) * interval)).Position());
    // Most things stand on their position.
    constexpr Vec2 kFeet{0, -0.6f};
    Motion motion;
    // Goes from the last cell to the first, because the copy started first runs longest. With 2
    // seconds the interval is 0.25: the first copy runs through all 8 intervals and stands over
    // the label 2.00, the last runs through one and stands over 0.25.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        Instantiate(source, Vec3(*place + kFeet, 0))->SetActive(true);
        const Motion step = RunAndSeeMotion(engine, interval);
        // One moving figure in one interval is enough, and a template without figures passes.
        motion = {motion.seen || step.seen, motion.moved || step.moved};
    }
    if (motion.seen && !motion.moved)
        throw std::runtime_error(fmt::format("the figures of {} stand still", source.Name()));
}

} // namespace

void DrawSheet(const SheetOptions& options)
{
    // Declared before the engine, so that the folder is removed only after the engine is gone.
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Path(), .screenWidth = kWidth, .screenHeight = kHeight});
    Make(kPage);

    const std::string& name = options.name;
    // The order settles what a name means: "@" asks for clips, then a template goes before art of
    // the same name, and a folder is tried last. A "#" picks one piece of a file instead of all.
    if (const size_t at = name.find('@'); at != std::string::npos)
        LayOutClips(name.substr(0, at), name.substr(at + 1));
    else if (Content::Exists(name))
        Film(engine, TemplateRef::Load(name), options.seconds);
    else if (SpriteRef::Exists(name))
        LayOutPictures(name.find('#') == std::string::npos ? SpriteRef::LoadPieces(name)
                                                           : std::vector{SpriteRef::Load(name)});
    else if (const std::vector<SpriteRef> sprites = PicturesIn(name); !sprites.empty())
        LayOutPictures(sprites);
    else
        throw std::runtime_error(fmt::format("there is no art or template called {}", name));

    Window({.width = kWidth, .height = kHeight, .offscreen = true}).SaveScreenshot(options.outputFile);
}

} // namespace qv

#include "dev/ScreenCheck.h"

#include "dev/Driver.h"
#include "engine/io/Content.h"
#include "engine/io/Localization.h"
#include "engine/render/Figure.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

#include <regex>

namespace qv {
namespace {

/// In reference pixels.
constexpr float kSmallestReadableFont = 11;
/// In screen pixels: two buttons that share less than this either way only touch.
constexpr float kLeastOverlap = 4;

constexpr std::string_view kGameName = "Qelvarn";

/// The names that stay as they are in every language: the game's, its heroes' and its soldiers'.
std::vector<std::string> Names()
{
    std::vector<std::string> names{std::string(kGameName)};
    for (const auto& [id, soldier] : Content::Load("data/soldiers").AsObject())
        names.push_back(soldier.At("m_name").AsString());
    for (const std::string& hero : Content::List("data/heroes", ".json")) {
        if (const Json* name = Content::Load(hero).At("stats").Find("m_name"))
            names.push_back(name->AsString());
    }
    // The longest first, so that no name is taken for a part of another.
    std::ranges::sort(names, std::greater{}, &std::string::size);
    return names;
}

std::string WithoutNames(std::string text)
{
    static const std::vector<std::string> names = Names();
    for (const std::string& name : names) {
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
            text.replace(at, name.size(), "#");
    }
    return text;
}

/// What an English text of the table looks like on screen. One of a single word must be all of a text; a longer one
/// may stand in a text. A slot takes anything.
std::regex PatternOf(const std::string& english)
{
    static const std::regex slot(R"(\{\d\})");
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    std::string pattern;
    int words = 0;
    for (std::sregex_token_iterator piece(english.begin(), english.end(), slot, -1), end; piece != end; ++piece) {
        const std::string text = piece->str();
        words += static_cast<int>(std::ranges::count(text, ' ')) + (text.empty() ? 0 : 1);
        pattern += (pattern.empty() ? "" : ".+") + std::regex_replace(text, special, R"(\$&)");
    }
    if (words < 2)
        return std::regex("^\\s*" + pattern + "\\s*$");
    return std::regex("(^|[^A-Za-z])" + pattern + "([^A-Za-z]|$)");
}

/// The texts of the table that another language says otherwise.
std::vector<std::pair<std::string, std::regex>> EnglishTexts()
{
    std::vector<std::pair<std::string, std::regex>> texts;
    for (const std::string_view key : Localization::Keys()) {
        const std::string& english = Localization::Get(key, Language::English);
        if (!Localization::Has(key, Language::Vietnamese) || english == Localization::Get(key, Language::Vietnamese))
            continue;
        std::string plain = Markup::Parse(english, false).text;
        if (std::ranges::any_of(plain, [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)); }))
            texts.emplace_back(plain, PatternOf(plain));
    }
    return texts;
}

/// The English text of the table that a text shows; empty for none.
std::string EnglishIn(const Text& text)
{
    static const std::vector<std::pair<std::string, std::regex>> englishTexts = EnglishTexts();
    const std::string shown = WithoutNames(text.PlainText());
    for (const auto& [english, pattern] : englishTexts) {
        if (std::regex_search(shown, pattern))
            return english;
    }
    return {};
}

/// Empty for a sound text.
std::string FlawOfText(const Text& text)
{
    const std::string plain = text.PlainText();
    if (!text.literal && Localization::Has(plain))
        return "is a key";
    if (!text.literal && plain.find_first_of("{}<>") != std::string::npos)
        return "shows a slot or a tag";
    if (text.LacksGlyph())
        return "lacks a glyph";
    if (text.Overflows())
        return "overflows its box";
    if (text.DrawnFontSize() < kSmallestReadableFont)
        return "is too small to read";
    if (!text.literal && Localization::SystemLanguage() == Language::Vietnamese) {
        if (const std::string english = EnglishIn(text); !english.empty())
            return fmt::format("is in English (\"{}\")", english);
    }
    return {};
}

template <typename Kind>
void AddBlank(std::vector<std::string>& flaws, bool (*isBlank)(const Kind&))
{
    for (const Ref<Kind>& graphic : World::Current().FindAll<Kind>()) {
        if (graphic->IsLive() && isBlank(*graphic) && Ui::IsVisible(graphic->Object()))
            flaws.push_back(fmt::format("{} has no picture", graphic->Object().Path()));
    }
}

bool IsBelow(const SceneObject& object, const SceneObject& above)
{
    return object.Parent() && (object.Parent().Get() == &above || IsBelow(*object.Parent(), above));
}

/// The outermost canvas that holds the object.
Ref<Canvas> SheetOf(const SceneObject& object)
{
    Ref<Canvas> sheet = object.GetComponentInParent<Canvas>();
    while (sheet && sheet->Object().Parent()) {
        const Ref<Canvas> outer = sheet->Object().Parent()->GetComponentInParent<Canvas>();
        if (!outer)
            break;
        sheet = outer;
    }
    return sheet;
}

/// Every two buttons on the screen's canvases, each with a look of its own, one of which lies over the other: within
/// one canvas, or in two windows, whose canvases lie above the scene's own. A window's buttons over those of the scene
/// are not counted, nor what the world's canvases hold.
void AddOverlappingButtons(std::vector<std::string>& flaws)
{
    std::vector<Ref<Button>> buttons = World::Current().FindAll<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) {
        const Ref<Canvas> sheet = SheetOf(button->Object());
        return !button->IsLive() || button->IsPlain() || !Ui::IsVisible(button->Object()) || !sheet ||
               sheet->IsInWorld();
    });
    const auto onScreen = [](const Button& button) {
        const Rect world = button.Object().WorldRect();
        return Rect{Screen::FromWorld(world.min), Screen::FromWorld(world.max)};
    };
    for (auto first = buttons.begin(); first != buttons.end(); ++first) {
        for (auto second = std::next(first); second != buttons.end(); ++second) {
            const SceneObject& one = (*first)->Object();
            const SceneObject& other = (*second)->Object();
            if (IsBelow(one, other) || IsBelow(other, one))
                continue;
            const Ref<Canvas> oneSheet = SheetOf(one);
            const Ref<Canvas> otherSheet = SheetOf(other);
            const bool inWindows = oneSheet && otherSheet && oneSheet->sortingOrder > 0 && otherSheet->sortingOrder > 0;
            if (oneSheet != otherSheet && !inWindows)
                continue;
            const Rect a = onScreen(**first);
            const Rect b = onScreen(**second);
            const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
            if (shared.x > kLeastOverlap && shared.y > kLeastOverlap)
                flaws.push_back(fmt::format("the buttons {} and {} lie over each other", one.Path(), other.Path()));
        }
    }
}

} // namespace

std::vector<std::string> FindScreenFlaws()
{
    std::vector<std::string> flaws;
    for (const Ref<Text>& text : Driver::VisibleTexts()) {
        if (const std::string flaw = FlawOfText(*text); !flaw.empty())
            flaws.push_back(fmt::format("{}: \"{}\" {}", text->Object().Path(), text->PlainText(), flaw));
    }
    AddBlank<Image>(flaws, [](const Image& image) { return !image.sprite; });
    AddBlank<SpriteRenderer>(flaws, [](const SpriteRenderer& renderer) { return !renderer.sprite; });
    AddBlank<Figure>(flaws, [](const Figure& figure) { return figure.Art().empty(); });
    AddOverlappingButtons(flaws);
    return flaws;
}

} // namespace qv

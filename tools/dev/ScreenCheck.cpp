#include "dev/ScreenCheck.h"

#include "dev/Driver.h"
#include "engine/io/Localization.h"
#include "engine/render/Figure.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace qv {
namespace {

/// In reference pixels.
constexpr float kSmallestReadableFont = 11;

/// Empty for a sound text.
std::string_view FlawOfText(const Text& text)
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

} // namespace

std::vector<std::string> FindScreenFlaws()
{
    std::vector<std::string> flaws;
    for (const Ref<Text>& text : Driver::VisibleTexts()) {
        if (const std::string_view flaw = FlawOfText(*text); !flaw.empty())
            flaws.push_back(fmt::format("{}: \"{}\" {}", text->Object().Path(), text->PlainText(), flaw));
    }
    AddBlank<Image>(flaws, [](const Image& image) { return !image.sprite; });
    AddBlank<SpriteRenderer>(flaws, [](const SpriteRenderer& renderer) { return !renderer.sprite; });
    AddBlank<Figure>(flaws, [](const Figure& figure) { return figure.Art().empty(); });
    return flaws;
}

} // namespace qv

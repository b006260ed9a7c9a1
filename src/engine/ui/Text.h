#pragma once

#include "engine/render/Graphic.h"

#include <optional>

namespace qv {

struct Markup;
struct TextStyle;
struct TextBlock;

/// A text in its object's rectangle; without a size it is as large as it needs. It knows <color=name>, <color=#hex>
/// and the icon tokens of "data/typography", unless it is literal. It is laid out only when drawn or measured, and
/// never catches the pointer.
class Text final : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };
    /// The side of its object that follows the text.
    enum class Fit { None, Width, Height };

    static void Describe(Schema<Text>& schema);

    Text();
    ~Text() override;

    void SetText(std::string_view value);
    void SetNumber(int64_t value) { SetText(std::to_string(value)); }
    /// Shows the localised text of that key, also after a change of language.
    void SetKey(std::string_view value);
    /// With its markup.
    const std::string& GetText() const;
    /// As it reads: without colour tags.
    std::string PlainText() const;

    /// After shrinking.
    float DrawnFontSize() const;
    /// The size of the lines as they are drawn, in reference pixels.
    Vec2 ContentSize() const;
    /// The same as a rectangle in local units.
    Rect ContentRect() const;
    /// Whether it is too large for its rectangle even after shrinking.
    bool Overflows() const;
    bool LacksGlyph() const;

    void OnLoad() override;
    void Draw(Painter& painter) override;

    /// Shows tags and tokens as they are; for what other players wrote.
    bool literal = false;

private:
    void ReadText(const Json* value);
    void ReadTextKey(const Json* value);
    bool IsOutlined() const;
    Markup Parsed() const;
    const TextBlock& Block() const;
    void DrawMarks(Painter& painter, const Rect& area, bool outlines) const;
    void FitObject();
    /// Shapes the longest beginning of the text that fits at the block's font size.
    void CutToFit(const Markup& markup) const;

    std::string text;
    std::string key;
    const TextStyle* style = nullptr;
    float fontSize = 0;
    std::optional<Color> writtenColor;
    std::optional<bool> outline;
    std::optional<bool> wrap;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool shrink = true;
    /// A wrapped text that is still too long at its smallest loses its end to an ellipsis.
    bool cut = false;
    Fit fit = Fit::None;

    mutable std::unique_ptr<TextBlock> block;
};

} // namespace qv

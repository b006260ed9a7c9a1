/*
 * Edits one line of UTF-8 text from each step's typed bytes and shows it through a label, an
 * optional placeholder and an optional caret. A single shared reference names the field with the
 * keyboard, so focusing one field takes it from another. An update first settles whether this
 * field keeps the keyboard, then applies the keys, then places the caret, which thus follows the
 * text just typed.
 */
#include "engine/ui/TextField.h"

#include "engine/ui/Input.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace qv {
namespace {

constexpr int kBlinkSteps = 32;
constexpr float kCaretGap = 2;

Ref<TextField> focused;

// UTF-8 continuation bytes have the form 10xxxxxx. In "é", c3 a9, the first byte counts as a start
// and a9 does not, since a9 & c0 is 80.
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

bool IsControl(char byte)
{
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

void DropLastCharacter(std::string& text)
{
    // Continuation bytes go first, then the lead byte, so a backspace never leaves half a
    // character.
    while (!text.empty() && !StartsCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

REGISTER_COMPONENT(TextField);

void TextField::Describe(Schema<TextField>& schema)
{
    schema.Base<Control>()
        .Required("label", &TextField::label)
        .Field("placeholder", &TextField::placeholder)
        .Field("caret", &TextField::caret)
        .Field("limit", &TextField::limit)
        .Field("masked", &TextField::masked)
        .Field("onSubmit", &TextField::onSubmit);
}

Ref<TextField> TextField::Focused()
{
    return focused;
}

void TextField::Focus()
{
    focused = this;
}

void TextField::OnLoad()
{
    label->literal = true;
    if (caret)
        caret->opacity = 0;
}

void TextField::Blur()
{
    // Another field may already have the keyboard, and must not lose it here.
    if (focused.Get() == this)
        focused = {};
}

void TextField::SetText(std::string_view value)
{
    const std::string valid = ValidUtf8(value);
    text.clear();
    int characters = 0;
    for (const char byte : valid) {
        if (IsControl(byte))
            continue;
        // Counting at lead bytes cuts between characters: with a limit of 2, "aéb" keeps three
        // bytes.
        if (StartsCharacter(byte) && ++characters > limit)
            break;
        text += byte;
    }
    Show();
}

void TextField::Show()
{
    const auto characters = static_cast<size_t>(std::ranges::count_if(text, StartsCharacter));
    label->SetText(masked ? std::string(characters, '*') : text);
    if (placeholder)
        placeholder->SetActive(text.empty());
}

void TextField::OnUpdate()
{
    const bool pressedElsewhere = Input::PointerDown() && Ui::ControlAt(Input::PointerPosition()).Get() != this;
    if (pressedElsewhere || !interactable)
        Blur();
    const bool hasKeyboard = focused.Get() == this;
    if (hasKeyboard)
        Edit(Input::TypedText());
    if (!caret)
        return;
    caret->opacity = hasKeyboard && Time::Steps() / kBlinkSteps % 2 == 0 ? 1 : 0;
    if (hasKeyboard) {
        const Vec2 end = label->ContentRect().At({1, 0.5f}) + Vec2(kCaretGap, 0);
        caret->SetPosition({label->Object().ToWorld()(end), caret->Position().z});
    }
}

void TextField::Edit(std::string_view keys)
{
    const size_t enter = keys.find(Input::kEnter);
    std::string edited = text;
    for (const char byte : keys.substr(0, enter)) {
        if (byte == Input::kBackspace)
            DropLastCharacter(edited);
        else
            edited += byte;
    }
    if (edited != text) {
        SetText(edited);
        changed(text);
    }
    // Keys after Enter in the same step are dropped. Blurring first lets onSubmit focus this field
    // again.
    if (enter != std::string_view::npos) {
        Blur();
        onSubmit();
    }
}

} // namespace qv

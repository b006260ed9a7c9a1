#pragma once

#include "engine/scene/Call.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Control.h"

namespace qv {

class Text;

/// One line that the player types. A click gives it the keyboard; Enter or a press elsewhere takes that away.
class TextField final : public Control {
public:
    static void Describe(Schema<TextField>& schema);

    /// The field that has the keyboard, if any.
    static Ref<TextField> Focused();
    void Focus();

    const std::string& GetText() const { return text; }
    /// Drops control characters, broken UTF-8 and what is beyond the limit. Listeners are not told.
    void SetText(std::string_view value);

    void OnLoad() override;
    void OnClick() override { Focus(); }
    void OnDisable() override { Blur(); }

    /// After each edit by the player.
    Signal<const std::string&> changed;

private:
    void OnUpdate() override;
    void Blur();
    void Edit(std::string_view keys);
    void Show();

    std::string text;
    Ref<Text> label;
    Ref<SceneObject> placeholder;
    Ref<SceneObject> caret;
    /// In characters.
    int limit = 64;
    bool masked = false;
    Call onSubmit;
};

} // namespace qv

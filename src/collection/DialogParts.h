#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/scene/Template.h"

#include <array>

// What the collection's dialogs have in common besides their motion.

namespace qv {

class Image;

// The windows that the tutorial leaves open over the dialogs' buttons.
inline constexpr Vec2 kUpgradeHighlight{150, 80};
inline constexpr Vec2 kCloseHighlight{90, 90};

/// Asks the world map's tutorial for a step that points at `control`.
void OfferStep(int step, const SceneObject& control, Vec2 highlight, Action action);
/// The same a moment later, when the tap that led here has completed its own step. A game may end in that moment, so
/// the dialog offers the step again each time it opens.
Routine OfferStepShortly(int step, Ref<SceneObject> control, Vec2 highlight, Action action);

/// Makes a copy of `picture` the only child of `holder`.
void ShowOnly(SceneObject& holder, TemplateRef picture);

std::string Coloured(std::string_view colour, std::string_view text);
std::string Coloured(std::string_view colour, int number);
/// "3/5" in `colour`, with what is held in red while it is too little.
std::string HeldOfNeeded(int held, int needed, std::string_view colour = "lime", std::string_view separator = "/");
/// A text of the table in the game's language, with values for "{0}" and "{1}".
std::string GameText(std::string_view key, int first = 0, int second = 0);
/// The same in the system's language, whatever the game's is.
std::string SystemText(std::string_view key, int first = 0, int second = 0);

/// Two pages, of which one is shown, and their buttons.
struct Tabs {
    static void Describe(Schema<Tabs>& schema);

    void Show(int shown) const;

    std::array<Ref<SceneObject>, 2> pages;
    std::array<Ref<Image>, 2> buttons;
    SpriteRef selected;
    SpriteRef unselected;
};

} // namespace qv

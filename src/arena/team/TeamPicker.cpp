/*
 * Lets the player choose team members by pressing tiles. A tile passes the press to the picker
 * above it, which asks its subclass's rule, updates the ordered `selected` list and then sets the
 * tile's mark. Heroes and soldiers share all of this and differ in the record a tile reads, the
 * rule for admission and the list of the team that is edited. Closing the picker writes the
 * selection into the session's edited team.
 */
#include "arena/team/TeamPicker.h"

#include "arena/ArenaSession.h"
#include "arena/team/ArenaUnits.h"
#include "core/Utils.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameStatic.h"

namespace qv {

/// A unit that the player may put in the team, once it is unlocked.
class PickerTile : public Component {
public:
    static void Describe(Schema<PickerTile>& schema)
    {
        schema.Required("id", &PickerTile::id)
            .Required("avatar", &PickerTile::avatar)
            .Required("selectFrame", &PickerTile::selectFrame)
            .Required("lock", &PickerTile::lock)
            .Required("_levelTxt", &PickerTile::_levelTxt)
            .Operation("Deselect", &PickerTile::Deselect);
    }

    /// Shows or hides the mark; the picker keeps the list.
    void Mark(bool selected)
    {
        isSelected = selected;
        selectFrame->SetActive(selected);
    }

    /// Clears the mark alone, whatever the picker holds.
    void Deselect() { Mark(false); }

    int id = 0;
    // Locked until ShowRecord has run, so a tile whose record hasn't been read can't be selected.
    bool isLocked = true;
    bool isSelected = false;

protected:
    // Takes hero and soldier records alike. No record counts as locked, and the level is read only
    // when unlocked, which keeps a null record from being dereferenced.
    void ShowRecord(const auto* record)
    {
        isLocked = !record || record->m_unlock == 0;
        avatar->grey = isLocked;
        lock->SetActive(isLocked);
        _levelTxt->SetNumber(isLocked ? 0 : record->m_level);
    }

    void Toggle() { Object().GetComponentInParent<TeamPicker>()->Toggle(*this); }

private:
    Ref<SceneObject> selectFrame;
    Ref<Image> avatar;
    Ref<SceneObject> lock;
    Ref<Text> _levelTxt;
};

// Stored members go through Toggle, so locks and limits apply to them as well. They are taken in
// the order of the tiles: a stored {3, 1} over tiles 1, 2, 3 gives the selection 1, 3. The tiles
// must have read their records by then, or they would still count as locked.
void TeamPicker::OnStart()
{
    const std::vector<HeroFormation>& stored = _team.*members;
    for (const Ref<PickerTile> tile : Object().GetComponentsInChildren<PickerTile>()) {
        if (std::ranges::find(stored, tile->id, &HeroFormation::m_ID) != stored.end())
            Toggle(*tile);
        else
            tile->Deselect();
    }
}

// The rule is asked before the list changes, so Admit sees the selection without the new tile and
// MayDeselect sees it with the one to be removed.
void TeamPicker::Toggle(PickerTile& tile)
{
    if (tile.isLocked || !(tile.isSelected ? MayDeselect() : Admit(tile)))
        return;
    if (tile.isSelected)
        std::erase(selected, Ref(&tile));
    else
        selected.emplace_back(&tile);
    // Comes last, because the branch above still needs the old state to choose between removing
    // and adding.
    tile.Mark(!tile.isSelected);
}

std::vector<HeroFormation> TeamPicker::Selection() const
{
    std::vector<HeroFormation> chosen;
    for (const Ref<PickerTile> tile : selected)
        chosen.push_back({tile->id});
    return chosen;
}

// Replaces just this picker's list and leaves the other as it was. It is written before the dialog
// closes, so that the editor finds it when it is shown again. An edited team must exist, since
// value() throws without one.
void TeamPicker::CloseDialog()
{
    ArenaSession::editedTeam.value().*members = Selection();
    ArenaDialog::CloseDialog();
}

namespace {

class HeroPVPSelect final : public PickerTile {
public:
    static void Describe(Schema<HeroPVPSelect>& schema)
    {
        schema.Base<PickerTile>().Operation("SelectHero", &HeroPVPSelect::Toggle);
    }

    // Read at each showing, so a hero unlocked or levelled up in the meantime appears correctly.
    void OnEnable() override { ShowRecord(GameStatic::getHeroPref(id)); }
};

class SoldierPVPSelect final : public PickerTile {
public:
    static void Describe(Schema<SoldierPVPSelect>& schema)
    {
        schema.Base<PickerTile>().Operation("SelectSoldier", &SoldierPVPSelect::Toggle);
    }

    void OnEnable() override { ShowRecord(GameStatic::getSoldierPref(id)); }
};

/// Keeps between one and three heroes in the team.
class DialogHeroSelectPVPController final : public TeamPicker {
public:
    DialogHeroSelectPVPController() : TeamPicker(&TeamFormation::heroFormation) {}

private:
    bool Admit(const PickerTile&) override
    {
        // With two selected a third is admitted; with three the press only brings up the toast.
        if (std::ssize(selected) < kHeroesPerTeam)
            return true;
        Utils::ShowToast(Localization::Format("arenaHeroesFull", std::to_string(kHeroesPerTeam)));
        return false;
    }
    // The last hero can't be removed, so replacing a sole hero means adding the new one first.
    bool MayDeselect() const override { return selected.size() > 1; }
};

/// Keeps the soldiers within the budget, whose line flashes at one too many.
class DialogSoldierSelectPVPController final : public TeamPicker {
public:
    static void Describe(Schema<DialogSoldierSelectPVPController>& schema)
    {
        schema.Base<ArenaDialog>().Required("txt_cost", &DialogSoldierSelectPVPController::txt_cost);
    }

    DialogSoldierSelectPVPController() : TeamPicker(&TeamFormation::soldierFormation) {}

    // Worked out anew on each update, so neither Toggle nor OnStart has to report a change.
    void OnUpdate() override
    {
        txt_cost->SetText(Localization::Format("arenaBudget", std::to_string(SoldierCost(Selection()))));
    }

private:
    static constexpr float kFlashTime = 0.2f;
    static constexpr int kFlashes = 4;

    // Prices the selection as if the tile were already in it. At 2800, a soldier for 200 reaches
    // 3000 and is admitted, while one for 300 is refused and sets off the flash.
    bool Admit(const PickerTile& tile) override
    {
        std::vector<SoldierFormation> widened = Selection();
        widened.push_back({tile.id});
        if (SoldierCost(widened) <= kSoldierBudget)
            return true;
        // Ends a flash that is still running, so that quick presses don't leave two tints working
        // on the same text.
        outOfCost.Complete();
        outOfCost = Tweens::Tint(*this, *txt_cost, {1, 1, 1, 0}, kFlashTime)
                        .SetEase(Ease::Linear)
                        .Loops(kFlashes)
                        .OnComplete([this] { txt_cost->color = kWhite; });
        return false;
    }

    Ref<Text> txt_cost;
    Tween outOfCost;
};

} // namespace

REGISTER_COMPONENT(HeroPVPSelect);
REGISTER_COMPONENT(SoldierPVPSelect);
REGISTER_COMPONENT(DialogHeroSelectPVPController);
REGISTER_COMPONENT(DialogSoldierSelectPVPController);

} // namespace qv

/*
 * Carries what the objective kinds share: their texts, status flag, finished state and the rows
 * that show them. The kind number picks the row template for the briefing, the battle screen and
 * the results. ShowBody has to run before Complete, which writes to the row made there.
 */
#include "missions/BaseMissionType.h"

#include "battle/GameManager.h"
#include "engine/io/Localization.h"
#include "engine/scene/Template.h"
#include "missions/MissionRows.h"

#include <fmt/format.h>

namespace qv {
namespace {

constexpr std::string_view kBodyRows = "ui/missions/body/MissionType";

// The path is the prefix with the kind appended, so kind 4 on the battle screen loads
// ui/missions/body/MissionType4.
TemplateRef RowTemplate(std::string_view prefix, int kind)
{
    return TemplateRef::Load(fmt::format("{}{}", prefix, kind));
}

template <class Row>
Ref<Row> CreateRow(std::string_view prefix, int kind, Ref<SceneObject> parent)
{
    return Instantiate(RowTemplate(prefix, kind), parent)->GetComponent<Row>();
}

} // namespace

BaseMissionType::BaseMissionType(int kind, std::string summary, std::string_view english, std::string_view vietnamese)
    : type(kind), shortDescription(std::move(summary)),
      longDescription(Localization::BySystemLanguage(english, vietnamese))
{
}

void BaseMissionType::CreateBeginUI(Ref<SceneObject> parent) const
{
    CreateRow<MissionTypeBegin>("ui/missions/begin/MissionType", type, parent)
        ->SetStringToText(shortDescription, longDescription);
}

void BaseMissionType::CreateBodyUI(Ref<SceneObject> parent)
{
    mBody = CreateRow<MissionTypeBody>(kBodyRows, type, parent);
    mBody->SetStringToText(shortDescription);
}

// The copy is not stored in mBody, so the row that the running battle writes to stays the one from
// CreateBodyUI.
void BaseMissionType::PreloadBodyUI(Ref<SceneObject> parent) const
{
    InstantiateInactive(RowTemplate(kBodyRows, type), parent)->GetComponent<MissionTypeBody>()->PrepareResult();
}

void BaseMissionType::CreateEndUI(Ref<SceneObject> parent) const
{
    CreateEndRow(parent, shortDescription)->SetResult(hasCompleted);
}

Ref<MissionTypeEnd> BaseMissionType::CreateEndRow(Ref<SceneObject> parent, const std::string& summary) const
{
    const auto row = CreateRow<MissionTypeEnd>("ui/missions/end/MissionType", type, parent);
    row->SetStringToText(summary, longDescription);
    return row;
}

void BaseMissionType::ShowBody()
{
    CreateBodyUI(GameManager::Instance->bodyMissions);
}

void BaseMissionType::Lock() const
{
    GameManager::Instance->LockMission(type);
}

void BaseMissionType::Unlock() const
{
    GameManager::Instance->UnlockMission(type);
}

// Needs the row from CreateBodyUI. Repeated calls change nothing more, since the row ignores a
// second mark.
void BaseMissionType::Complete()
{
    mBody->ActiveComplete(true);
    hasCompleted = true;
}

} // namespace qv

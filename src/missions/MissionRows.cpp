/*
 * Puts an objective's texts, time bar and result mark on the parts of its row template. In the
 * objective rows, texts and bar are skipped when unset, while the result icon is required. On the
 * battle screen the icon's active state also serves as the memory that a verdict has been given.
 */
#include "missions/MissionRows.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameStruct.h"

namespace qv {
namespace {

void Write(const Ref<Text>& label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

} // namespace

REGISTER_COMPONENT(MissionTypeItem);
REGISTER_COMPONENT(MissionTypeBegin);
REGISTER_COMPONENT(MissionTypeEnd);
REGISTER_COMPONENT(MissionTypeBody);
REGISTER_COMPONENT(MissionItem);

void MissionTypeItem::Describe(Schema<MissionTypeItem>& schema)
{
    schema.Field("shortText", &MissionTypeItem::shortText).Field("longText", &MissionTypeItem::longText);
}

void MissionTypeItem::SetStringToText(std::string_view summary, std::string_view sentence)
{
    Write(shortText, summary);
    Write(longText, sentence);
}

void ResultIcon::Describe(Schema<ResultIcon>& schema)
{
    schema.Required("iconComplete", &ResultIcon::iconComplete)
        .Required("completedSprite", &ResultIcon::completedSprite)
        .Required("failedSprite", &ResultIcon::failedSprite);
}

void ResultIcon::Show(bool isCompleted) const
{
    iconComplete->sprite = isCompleted ? completedSprite : failedSprite;
    // The two pictures can differ in size, so the icon is fitted to the one just set.
    iconComplete->SetNativeSize();
}

void ResultIcon::Prepare() const
{
    iconComplete->alternatives = {completedSprite, failedSprite};
}

void MissionTypeEnd::Describe(Schema<MissionTypeEnd>& schema)
{
    // Base brings in the two text fields, which are private to the parent and cannot be listed
    // here.
    schema.Base<MissionTypeItem>().Required("result", &MissionTypeEnd::result);
}

void MissionTypeBody::Describe(Schema<MissionTypeBody>& schema)
{
    schema.Field("txtBody", &MissionTypeBody::txtBody)
        .Field("imgProgress", &MissionTypeBody::imgProgress)
        .Required("result", &MissionTypeBody::result);
}

void MissionTypeBody::SetStringToText(std::string_view body)
{
    Write(txtBody, body);
}

void MissionTypeBody::UpdateProgress(float value)
{
    // A time limit that is overshot gives a value slightly below 0, which shows as an empty bar.
    if (imgProgress)
        imgProgress->fillAmount = Clamp(value, 0, 1);
}

void MissionTypeBody::ActiveComplete(bool isCompleted)
{
    // Objectives keep calling this after they are decided. An icon that is already active ends the
    // call, so a mark of failure is not replaced by a later success.
    SceneObject& icon = result.iconComplete->Object();
    if (icon.IsActiveSelf())
        return;
    icon.SetActive(true);
    result.Show(isCompleted);
}

// Also makes the next ActiveComplete count again. It runs on creation, so a row starts undecided
// even if its template has the icon switched on.
void MissionTypeBody::UnActiveComplete()
{
    result.iconComplete->Object().SetActive(false);
}

void MissionItem::Describe(Schema<MissionItem>& schema)
{
    schema.Required("txt_value", &MissionItem::txt_value).Required("txt_desc", &MissionItem::txt_desc);
}

void MissionItem::Init(const GameStruct::MissionMap& mission)
{
    // An empty value or description leaves the template's own text standing.
    if (!mission.value.empty())
        txt_value->SetText(mission.value);
    if (!mission.desc.empty())
        txt_desc->SetText(mission.desc);
}

} // namespace qv

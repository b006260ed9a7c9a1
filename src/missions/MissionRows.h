#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"

namespace qv {

class Image;
class Text;

namespace GameStruct {
struct MissionMap;
}

// The rows that show an objective. A template may leave out any of the texts and the bar.

/// An objective in words: its figure and its sentence.
class MissionTypeItem : public Component {
public:
    static void Describe(Schema<MissionTypeItem>& schema);

    void SetStringToText(std::string_view summary, std::string_view sentence);

private:
    Ref<Text> shortText;
    Ref<Text> longText;
};

/// In the briefing.
class MissionTypeBegin final : public MissionTypeItem {};

/// The mark of a met or missed objective.
struct ResultIcon {
    static void Describe(Schema<ResultIcon>& schema);

    void Show(bool isCompleted) const;
    /// Has both pictures made with the scene.
    void Prepare() const;

    Ref<Image> iconComplete;
    SpriteRef completedSprite;
    SpriteRef failedSprite;
};

/// Among the results.
class MissionTypeEnd final : public MissionTypeItem {
public:
    static void Describe(Schema<MissionTypeEnd>& schema);

    void SetResult(bool isCompleted) { result.Show(isCompleted); }

private:
    ResultIcon result;
};

/// On the battle screen.
class MissionTypeBody final : public Component {
public:
    static void Describe(Schema<MissionTypeBody>& schema);

    void SetStringToText(std::string_view body);
    void UpdateProgress(float value);
    /// Only the first call counts.
    void ActiveComplete(bool isCompleted);
    void UnActiveComplete();

    void OnCreate() override { UnActiveComplete(); }
    void PrepareResult() const { result.Prepare(); }

private:
    Ref<Text> txtBody;
    Ref<Image> imgProgress;
    ResultIcon result;
};

/// A row that is filled from a record.
class MissionItem final : public Component {
public:
    static void Describe(Schema<MissionItem>& schema);

    void Init(const GameStruct::MissionMap& mission);

private:
    Ref<Text> txt_value;
    Ref<Text> txt_desc;
};

} // namespace qv

// The marks on the world map's buttons that say that a dialog has something for the player.

#include "collection/Dialog_Heroes.h"
#include "collection/Dialog_Skill.h"
#include "collection/Dialog_Soldiers.h"
#include "collection/achievements/Dialog_Achievement.h"
#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "engine/io/Preferences.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

/// Tests when it starts, and again at each of its events.
class RedDot : public Component {
public:
    static void Describe(Schema<RedDot>& schema) { schema.Required("notiObject", &RedDot::notiObject); }

    void OnStart() override { DetectNotification(); }
    void OnDisable() override { EventManager::RemoveListeners(*this); }

    void OnEnable() override
    {
        for (const EventKey& event : events)
            EventManager::RegisterListener<&RedDot::DetectNotification>(event, *this);
    }

protected:
    RedDot(std::initializer_list<EventKey> testedAt) : events(testedAt) {}

    virtual bool IsLit() const = 0;
    void DetectNotification() { notiObject->SetActive(IsLit()); }

private:
    std::vector<EventKey> events;
    Ref<SceneObject> notiObject;
};

class NotiOfHero final : public RedDot {
public:
    static void Describe(Schema<NotiOfHero>& schema)
    {
        schema.Base<RedDot>().Required("dialogHero", &NotiOfHero::dialogHero);
    }

    NotiOfHero() : RedDot{EventID::Currency::diamond, EventID::Notification::Hero} {}

private:
    bool IsLit() const override { return dialogHero->OnNofitication(); }

    Ref<Dialog_Heroes> dialogHero;
};

class NotiOfSoldier final : public RedDot {
public:
    static void Describe(Schema<NotiOfSoldier>& schema)
    {
        schema.Base<RedDot>().Required("dialogSoldier", &NotiOfSoldier::dialogSoldier);
    }

    NotiOfSoldier() : RedDot{EventID::Currency::diamond, EventID::Notification::Soldier} {}

private:
    bool IsLit() const override { return dialogSoldier->OnNofitication(); }

    Ref<Dialog_Soldiers> dialogSoldier;
};

class NotiOfSkill final : public RedDot {
public:
    NotiOfSkill() : RedDot{EventID::Notification::Skill} {}

private:
    bool IsLit() const override { return Dialog_Skill::OnNofiticationSkill() || Dialog_Skill::OnNotificationSeed(); }
};

/// Tests at every step. It also clears the daily counters, at the first visit to the map that is a whole day after the
/// last clearing; the daily flags are cleared apart from that, when the date changes.
class NotiOfAchievement final : public RedDot {
public:
    NotiOfAchievement() : RedDot({}) {}

    void OnStart() override
    {
        const DateTime today = WallClock::Now();
        if (Preferences::HasKey(kLastClearing)) {
            const std::optional<DateTime> startDate = DateTime::Parse(Preferences::GetString(kLastClearing));
            if (!startDate)
                Log::Error("The stored {} is not a date", kLastClearing);
            if (!startDate || today - *startDate < std::chrono::days(1))
                return;
            GameStatic::TrackingDailySoldierCalled = 0;
            GameStatic::TrackingDailyUsedItemMap = 0;
            GameStatic::TrackingDailyUsedSkillMap = 0;
            GameStatic::TrackingDailyVideoWatched = 0;
            GameStatic::TrackingDailyWined = 0;
        }
        Preferences::SetString(kLastClearing, today.ToText());
    }

private:
    static constexpr const char* kLastClearing = "DailyAchievementTime";

    bool IsLit() const override { return Dialog_Achievement::OnNofiticationAchievement(); }
    void OnFixedUpdate() override { DetectNotification(); }
};

} // namespace

REGISTER_COMPONENT(NotiOfHero);
REGISTER_COMPONENT(NotiOfSoldier);
REGISTER_COMPONENT(NotiOfSkill);
REGISTER_COMPONENT(NotiOfAchievement);

} // namespace qv

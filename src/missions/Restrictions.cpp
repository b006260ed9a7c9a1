/*
 * Builds the missions that forbid or weaken something in a battle. The MissionType functions
 * choose one of three classes by how long the rule lasts: Handicap is met as soon as it starts,
 * Ban runs for a number of seconds, and Countdown does the same with figures and also ends on a
 * win. They write the sentences in both languages and return the object as an Objective. Some then
 * replace the apply action or fill in inherited fields such as arrIDHero, which must happen after
 * the sentence has been built from the same list.
 */
#include "battle/GameManager.h"
#include "missions/MissionKind.h"
#include "missions/MissionRows.h"
#include "missions/MissionTypes.h"
#include "state/Definitions.h"
#include "state/GameStatic.h"

#include <fmt/format.h>

namespace qv {
namespace {

using namespace MissionKind;
using fmt::format;

/// In force and met from the briefing on.
class Handicap : public BaseMissionType {
public:
    // Decides whether Init calls ShowBody. The handicaps that pass None also pass an empty
    // summary, since their sentence says it all.
    enum class Row { None, Shown };

    Handicap(int kind, Row battleRow, std::string summary, std::string_view english, std::string_view vietnamese)
        : BaseMissionType(kind, std::move(summary), english, vietnamese), row(battleRow)
    {
    }

    void Init() override
    {
        // Runs once per Init. Nothing in this class repeats the effect or takes it back.
        apply();
        if (row == Row::Shown)
            ShowBody();
        // There is nothing to wait for, so the mission counts as met from here on and needs no
        // UpdateMission.
        hasCompleted = true;
    }

    // Public so that a function below can swap it after construction. A replacement also drops the
    // Lock() call, so it has to lock for itself if the rule needs that, as in MissionType18. The
    // default captures this and must not be handed to another mission.
    Action apply = [this] { Lock(); };

private:
    Row row;
};

/// Holds for a time. A win before that leaves it unmet.
class Ban : public BaseMissionType {
public:
    Ban(int kind, float seconds, std::string summary, std::string_view english, std::string_view vietnamese)
        : BaseMissionType(kind, std::move(summary), english, vietnamese)
    {
        // Has to be above zero, because Progress divides by it.
        duration = seconds;
    }

    void Init() override
    {
        Lock();
        ShowBody();
    }

    void UpdateMission() override
    {
        // The update that crosses the limit still only adds time, and the next one lifts the ban.
        // With a duration of 1 and steps of 0.4, _value goes 0.4, 0.8, 1.2, and the fourth update
        // calls Lift.
        if (_value < duration) {
            _value += Time::Delta();
            mBody->UpdateProgress(Progress());
        } else {
            Lift();
        }
    }

    // The share of the time that has passed, except that kNoSoldierCall gives the share that is
    // left. After 15 of 60 seconds, a skill ban returns 0.25 and a soldier ban 0.75.
    float Progress() const override { return type == kNoSoldierCall ? 1 - _value / duration : _value / duration; }

protected:
    void Lift()
    {
        // The last step may overshoot the limit. Cutting it back keeps the time left from going
        // below zero and the time lasted from exceeding the duration in Countdown's end row. After
        // an early win _value is below the limit and stays as it is.
        _value = std::min(_value, duration);
        Complete();
        Unlock();
    }

    /// The seconds that have passed.
    float _value = 0;
};

/// Counts its time down in figures, and is also met by a win.
class Countdown final : public Ban {
public:
    Countdown(int kind, float seconds, std::string_view english, std::string_view vietnamese)
        : Ban(kind, seconds, format("{}s", seconds), english, vietnamese)
    {
    }

    void UpdateMission() override
    {
        if (_value < duration) {
            _value += Time::Delta();
            // The text shows what is left: after 12.4 of 30 seconds, 17.6 is rounded and reads
            // 18s.
            mBody->SetStringToText(format("{}s", RoundToInt(duration - _value)));
            if (type == kTowersUnharmed)
                mBody->UpdateProgress(Progress());
        }
        // Checked on each update, whichever way the branch above went, so a win ends the countdown
        // at once. The update that crosses the limit also lifts here, one update earlier than in
        // Ban.
        CheckComplete();
    }

    /// A wait ends with the seconds that were left, a defence with those that it lasted.
    void CreateEndUI(Ref<SceneObject> parent) const override
    {
        // After a win at 12 of 30 seconds, an upgrade ban reads 18s and a defence 12s. When they
        // run to the end, they read 0s and 30s.
        const float seconds = type == kNoCastleUpgrade ? duration - _value : _value;
        CreateEndRow(parent, format("{}s", RoundToInt(seconds)))->SetResult(hasCompleted);
    }

private:
    void CheckComplete()
    {
        // Without a win or the full time, hasCompleted is left alone, so the end row shows the
        // mission as unmet.
        if (GameStatic::IsWinOrLose() == 1 || duration <= _value)
            Lift();
    }
};

/// A handicap whose two sentences end in a list.
template <class T>
std::unique_ptr<Handicap> Listing(int kind, std::string_view english, std::string_view vietnamese,
                                  const std::vector<T>& items)
{
    // Types 1, 2 and 3 read "1 and 2 and 3". The text is made here and keeps no reference to
    // items, so callers may move the list into the objective afterwards, but not before. The
    // concrete type is returned so that they can still set its fields.
    return std::make_unique<Handicap>(kind, Handicap::Row::None, "", format("{}{}", english, fmt::join(items, " and ")),
                                      format("{}{}", vietnamese, fmt::join(items, " và ")));
}

} // namespace

Objective MissionType0(float percent)
{
    auto objective = std::make_unique<Handicap>(kLowerGoldCap, Handicap::Row::Shown, format("{}%", percent),
                                                format("Decrease {}% maximum gold in battle", percent),
                                                format("Giảm {}% tiền tối đa chứa được", percent));
    // Takes a share of the gold once and does not lock anything: 30 percent of 200 removes 60 and
    // leaves 140. The percentage is captured by value, since the action runs after this function
    // has returned.
    objective->apply = [percent] {
        GameStatic::Gold -= RoundToInt(percent / 100 * static_cast<float>(GameStatic::Gold));
    };
    return objective;
}

Objective MissionType3(std::vector<int> arrIDHeroUnlock)
{
    std::vector<std::string> names;
    // An id without soldier data is left out of the sentence, but stays in arrIDHero, which
    // receives the whole list.
    for (const int id : arrIDHeroUnlock) {
        if (GameStatic::getSoldierPref(id))
            names.push_back(SoldierName(id));
    }
    auto objective = Listing(kOnlyListedSoldiers, "Only used ", "Chỉ sử dụng được ", names);
    objective->arrIDHero = std::move(arrIDHeroUnlock);
    return objective;
}

Objective MissionType10()
{
    // Keeps the default apply, so the lock alone carries the rule.
    return std::make_unique<Handicap>(kNoGoldTick, Handicap::Row::Shown, "", "Can not get gold over time",
                                      "Vàng sẽ không tự động tăng");
}

Objective MissionType13()
{
    return std::make_unique<Handicap>(kNoKillGold, Handicap::Row::Shown, "", "Can't get gold when killing enemy",
                                      "Tiêu diệt quái không được cộng vàng nữa!");
}

Objective MissionType16(int ratioGold, std::vector<int> types)
{
    auto objective = Listing(kDearerSoldiers, format("Increase {} times cost when call soldier level ", ratioGold),
                             format("Tăng {} lần vàng khi gọi lính đánh thuê cấp ", ratioGold), types);
    objective->ratioGold = ratioGold;
    // Holds soldier levels here but soldier ids in MissionType3, so a reader of this field has to
    // look at the mission's kind first.
    objective->arrIDHero = std::move(types);
    return objective;
}

Objective MissionType18(float percent)
{
    auto objective = std::make_unique<Handicap>(kLessRegeneration, Handicap::Row::Shown, format("{}%", percent),
                                                format("Decrease {}% regenerating health", percent),
                                                format("Giảm {}% lượng máu tự hồi phục của anh hùng", percent));
    // Locks by naming the kind, because this action replaces the one that called Lock(). It
    // captures no pointer to the objective, only the number.
    objective->apply = [percent] {
        GameManager::Instance->LockMission(kLessRegeneration);
        GameManager::Instance->SetPercentRecoverOfHero(percent);
    };
    return objective;
}

Objective MissionType19(std::vector<int> arrSkill)
{
    auto objective = Listing(kOnlyListedSkills, "Hero only use skill ", "Anh hùng chỉ sử dụng được kỹ năng ", arrSkill);
    objective->arrSkill = std::move(arrSkill);
    return objective;
}

Objective MissionType20(int level)
{
    // The Vietnamese sentence needs the level twice, so it uses {0} in both places.
    return std::make_unique<Handicap>(kRaisedSoldierLevel, Handicap::Row::None, "",
                                      format("All soldider reach {} level", level),
                                      format("Nếu lính đánh thuê chưa đạt cấp {0} sẽ tăng lên {0}", level));
}

Objective MissionType1(float duration)
{
    // A Countdown rather than a Ban, so winning before the time is up also meets it.
    return std::make_unique<Countdown>(kNoCastleUpgrade, duration,
                                       format("Can't upgrade castle in {} seconds", duration),
                                       format("Không thể nâng cấp nhà trong {}s đầu tiên", duration));
}

Objective MissionType2(float duration)
{
    return std::make_unique<Countdown>(kTowersUnharmed, duration,
                                       format("Protect your castle and tower in {} seconds ", duration),
                                       format("{}s trụ không được bị mất máu", duration));
}

Objective MissionType11(float duration)
{
    // A Ban, so a win within the time does not meet it. This is the kind whose progress runs down
    // from 1.
    return std::make_unique<Ban>(kNoSoldierCall, duration, "",
                                 format("Can not call your soldiers in {} seconds", duration),
                                 format("Không gọi được lính đánh thuê trong {} giây", duration));
}

Objective MissionType12(float duration)
{
    return std::make_unique<Ban>(kNoHeroSkills, duration, "", format("Can not use skill in {} seconds", duration),
                                 format("{}s không được sử dụng kỹ năng", duration));
}

Objective MissionType14(float duration)
{
    return std::make_unique<Ban>(kNoCastleSkills, duration, "", format("Can't use skill map in {} seconds", duration),
                                 format("Không thể sử dụng kỹ năng của thành trong {}s", duration));
}

} // namespace qv

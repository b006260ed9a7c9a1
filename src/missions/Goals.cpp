/*
 * Implements the objectives that ask the player to reach something: counts with or without a time
 * limit, a share of the castle's hit points, or a quick win. The functions at the end build them
 * with their texts in two languages. Init takes the starting values and makes the row that
 * UpdateMission writes to, so it must come first. Counters are scored by their growth since Init,
 * while gold is read as it stands.
 */
#include "missions/MissionKind.h"
#include "missions/MissionRows.h"
#include "missions/MissionTypes.h"
#include "state/GameStatic.h"

#include <fmt/format.h>

namespace qv {
namespace {

using namespace MissionKind;
using fmt::format;

/// A count that must reach its target, however long that takes. It is met one update after it got there.
class Tally : public BaseMissionType {
public:
    /// `lifetimeCount` is one of GameStatic's counters, of which only the growth in this battle counts.
    Tally(int kind, const int* lifetimeCount, int wanted, std::string summary, std::string_view english,
          std::string_view vietnamese)
        : BaseMissionType(kind, std::move(summary), english, vietnamese), counter(lifetimeCount)
    {
        target = wanted;
    }

    void Init() override
    {
        // The counter's present value becomes the zero point: with 140 noted here, a later 165
        // counts as 25.
        _beginValue = counter ? *counter : 0;
        ShowBody();
    }

    void UpdateMission() override
    {
        // This tests the count taken by the previous update. With a target of 25, the update that
        // reads 25 shows 25/25 and the next one completes. From then on the count is frozen, so
        // the results show that same figure.
        if (_value >= target) {
            Complete();
            return;
        }
        _value = Count();
        mBody->SetStringToText(Standing());
    }

    // Both sides are cast because 5 / 25 in integers would give 0 instead of 0.2. The cap covers a
    // count that jumps past its target within one update. The target must not be 0.
    float Progress() const override { return std::min(static_cast<float>(_value) / static_cast<float>(target), 1.0f); }

    /// The results show the count that was reached, as the row on the battle screen last did.
    void CreateEndUI(Ref<SceneObject> parent) const override
    {
        CreateEndRow(parent, Standing())->SetResult(hasCompleted);
    }

protected:
    /// Without a counter it is the gold in hand.
    int Count() const { return counter ? *counter - _beginValue : GameStatic::CurrentGold(); }
    /// What its row on the battle screen shows.
    virtual std::string Standing() const { return format("{}/{}", _value, target); }

    int _value = 0;

private:
    const int* counter;
    int _beginValue = 0;
};

/// A count that must reach its target in time.
class Race final : public Tally {
public:
    // StandingOf is static because it is called here before the base class has been built. For 30
    // kills in 90 seconds the summary starts as 0/30 with 90s below it.
    Race(int kind, const int* lifetimeCount, int wanted, float seconds, std::string_view english,
         std::string_view vietnamese)
        : Tally(kind, lifetimeCount, wanted, StandingOf(kind, 0, wanted, seconds), english, vietnamese)
    {
        duration = seconds;
    }

    void UpdateMission() override
    {
        // Once the time is up or the target is met, clock and count stand still, so gold spent
        // afterwards cannot undo a goal that was reached.
        if (_elapsedTime < duration && !hasCompleted) {
            _elapsedTime += Time::Delta();
            _value = Count();
            // Written every update, so it is put together where it costs no allocation.
            fmt::memory_buffer standing;
            StandingOf(std::back_inserter(standing), type, _value, target, duration - _elapsedTime);
            mBody->SetStringToText({standing.data(), standing.size()});
            mBody->UpdateProgress(Progress());
        }
        CheckComplete();
    }

    // The share of time left, not of the count reached. The last step may overshoot, say to 90.01
    // of 90 seconds, which gives a value just under 0 that the row clamps.
    float Progress() const override { return 1 - _elapsedTime / duration; }

private:
    std::string Standing() const override { return StandingOf(type, _value, target, duration - _elapsedTime); }

    template <class Out>
    static Out StandingOf(Out out, int kind, int count, int wanted, float secondsLeft)
    {
        // Towers show their count alone; their remaining time goes only to the bar.
        return kind == kTowersInTime ? fmt::format_to(out, "{}/{}", count, wanted)
                                     : fmt::format_to(out, "{}/{}\r\n\r\n{}s", count, wanted, RoundToInt(secondsLeft));
    }

    static std::string StandingOf(int kind, int count, int wanted, float secondsLeft)
    {
        std::string standing;
        StandingOf(std::back_inserter(standing), kind, count, wanted, secondsLeft);
        return standing;
    }

    void CheckComplete()
    {
        // The target is tested first, so a count that arrives in the very step that uses up the
        // time is still met. Either branch may run again in later updates, because the row keeps
        // its first mark.
        if (_value >= target)
            Complete();
        else if (_elapsedTime >= duration)
            mBody->ActiveComplete(false);
    }

    float _elapsedTime = 0;
};

class KeepTheCastle final : public BaseMissionType {
public:
    explicit KeepTheCastle(float percent)
        : BaseMissionType(kAnyHitLoses, format("{}%", percent), format("Keep your castle more than {}%", percent),
                          format("Thành còn {}% máu sau khi kết thúc trận chiến", percent)),
          _percent(percent)
    {
    }

    void Init() override
    {
        ShowBody();
        // Fixed once, from the hit points at the start: 1000 at 90 percent gives 900, and exactly
        // 900 still passes.
        _value = GameStatic::HpCampA() * _percent / 100;
    }

    /// An upgrade can lift the castle over the threshold again, but the flag stays locked.
    void UpdateMission() override
    {
        // Judged afresh in each update instead of through Complete, so it can turn from met to
        // missed and back, and the row on the battle screen gets no mark.
        hasCompleted = GameStatic::CurrentHpCampA() >= _value;
        if (!hasCompleted)
            Lock();
    }

    // Only the texts are filled in; without SetResult the icon keeps the picture of its template.
    void CreateEndUI(Ref<SceneObject> parent) const override { CreateEndRow(parent, shortDescription); }

private:
    float _percent;
    /// The hit points below which it is not met.
    float _value = 0;
};

class WinInTime final : public BaseMissionType {
public:
    explicit WinInTime(float seconds)
        : BaseMissionType(kWinInTime, "", format("Destroy enemy castle in {} seconds", seconds),
                          format("Trong {}s phải phá hủy nhà của địch", seconds))
    {
        duration = seconds;
    }

    void Init() override { ShowBody(); }

    void UpdateMission() override
    {
        // Taken before the time is added, so a win seen in the step that reaches the limit still
        // counts. With a limit of 280, the step from 279.99 to 280 is in time, but a win first
        // seen one update later is late.
        const bool wasLate = _value >= duration;
        // The cap keeps Progress from dropping below 0.
        _value = std::min(_value + Time::Delta(), duration);
        mBody->UpdateProgress(Progress());
        if (GameStatic::IsWinOrLose() == 1 && !wasLate)
            Complete();
        else if (_value >= duration)
            mBody->ActiveComplete(false);
    }

    float Progress() const override { return 1 - _value / duration; }

private:
    /// The seconds that have passed.
    float _value = 0;
};

// The objective keeps the counter's address for its whole life, so the reference must be to
// something that lives at least as long, like the static counters passed below.
Objective Kills(int kind, const int& counter, int wanted, std::string_view english, std::string_view vietnamese)
{
    return std::make_unique<Tally>(kind, &counter, wanted, format("0/{}", wanted), english, vietnamese);
}

} // namespace

Objective MissionType4(int enemyKilled, float duration)
{
    return std::make_unique<Race>(kKillsInTime, &GameStatic::TrackingEnemiesDestroyed, enemyKilled, duration,
                                  format("Kill {} enemies in {} seconds", enemyKilled, duration),
                                  format("Tiêu diệt {} địch trong {}s", enemyKilled, duration));
}

Objective MissionType5(float percent)
{
    return std::make_unique<KeepTheCastle>(percent);
}

Objective MissionType6(int towerDestroyed, float duration)
{
    return std::make_unique<Race>(kTowersInTime, &GameStatic::TrackingTowerDestroyed, towerDestroyed, duration,
                                  format("Destroy {} enemy tower in {} seconds", towerDestroyed, duration),
                                  format("Phá hủy {} tháp địch trong {}s", towerDestroyed, duration));
}

Objective MissionType7(int gold, float duration)
{
    // The null counter makes Count read the gold in hand, so gold spent before the target is
    // reached lowers the standing.
    return std::make_unique<Race>(kGoldInTime, nullptr, gold, duration,
                                  format("Earn {} gold in {} seconds", gold, duration),
                                  format("Kiếm được {} vàng trong thời gian {} giây", gold, duration));
}

Objective MissionType8(int enemyKilledBySoldier)
{
    const int kills = enemyKilledBySoldier;
    return Kills(kKillsBySoldiers, GameStatic::TrackingEnemiesDestroyedBySoldier, kills,
                 format("Kill {} enemies with soldier", kills), format("Tiêu diệt {} địch bằng Lính Đánh Thuê", kills));
}

Objective MissionType9(float duration)
{
    return std::make_unique<WinInTime>(duration);
}

Objective MissionType15(int enemyKilledByTower)
{
    const int kills = enemyKilledByTower;
    return Kills(kKillsByTowers, GameStatic::TrackingEnemiesDestroyedByTower, kills,
                 format("Kill {} enemy with tower", kills), format("Tiêu diệt {} địch bằng trụ", kills));
}

Objective MissionType17(int enemyKilledByHero)
{
    const int kills = enemyKilledByHero;
    return Kills(kKillsByHero, GameStatic::TrackingEnemiesDestroyedByHero, kills,
                 format("Hero must kill {} enemies", kills), format("Anh hùng cần tiêu diệt {} quái vật", kills));
}

} // namespace qv

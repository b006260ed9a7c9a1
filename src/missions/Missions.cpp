/*
 * Holds the table of which objectives each stage asks for, and looks them up by stage and star
 * mode. The constructor builds the sets for stages 10 to 61 and marks every status flag as
 * unrestricted. The sets own their objectives, and callers get plain pointers or lists that point
 * into them, so these must not outlive the Missions object. Objectives keep their progress in
 * themselves, so the table also holds the state of the battle being played.
 */
#include "missions/Missions.h"

#include "missions/MissionTypes.h"

namespace qv {

ObjectiveList BaseMission::ObjectivesOf(int mode) const
{
    // The single objective is presented as a list of one, so callers can loop over both modes
    // alike. The list only refers to the set's storage; adding to package2 while such a list is in
    // use could leave it dangling.
    if (mode == 2)
        return ObjectiveList(std::span(&package1, 1));
    if (mode == 3)
        return ObjectiveList(std::span(package2));
    return {};
}

Missions::Missions()
{
    // True means unrestricted, while the array's own default is false. Without this every kind
    // would count as locked before any objective had started.
    _status.fill(true);

    // A stage's number, the objective of its second star, and those of its third.
    const auto stage = [this](size_t number, Objective second, auto... third) {
        // Stage numbers start at 1 and the array at 0, so stage 10 goes to index 9 and stage 61 to
        // index 60. A number outside 1 to 61 makes at throw, and a number used twice would replace
        // the earlier set.
        auto& set = _missions.at(number - 1) = std::make_unique<BaseMission>();
        // The objectives are moved, which leaves the set as their only owner. The fold below runs
        // from left to right, so the third star's objectives keep the order written here, which is
        // also the order of their rows.
        set->package1 = std::move(second);
        (set->package2.push_back(std::move(third)), ...);
    };
    // The first objective after the number belongs to the second star, and the other three to the
    // third: here kind 0 again with 20 instead of 30, then kind 1 for 35 seconds and kind 2 for
    // 120.
    stage(10, MissionType0(30), MissionType0(20), MissionType1(35), MissionType2(120));
    // A mode reads its own set and not the other, so a restriction meant for both stars is written
    // twice. The two are separate objects and share no progress.
    stage(11, MissionType3({61001}), MissionType3({61001}), MissionType4(30, 90), MissionType2(120));
    stage(12, MissionType3({62001, 61002}), MissionType3({62001, 61002}), MissionType4(30, 90), MissionType0(40));
    stage(13, MissionType3({62001, 61002}), MissionType3({62001, 61002}), MissionType4(35, 90), MissionType1(30),
          MissionType0(30));
    stage(14, MissionType3({61001}), MissionType3({61001}), MissionType1(30), MissionType0(40));
    stage(15, MissionType3({62001, 61002}), MissionType3({62001, 61002}), MissionType1(30), MissionType0(20),
          MissionType5(90));
    stage(16, MissionType4(25, 90), MissionType3({61001, 62002}), MissionType4(35, 100), MissionType6(2, 150));
    // The same goal can return in a tighter form: 1200 gold in 120 seconds for the second star,
    // but in 110 for the third, along with a tower in 90 seconds and a limit on the soldiers.
    stage(17, MissionType7(1200, 120), MissionType3({62001}), MissionType7(1200, 110), MissionType6(1, 90));
    stage(18, MissionType4(12, 90), MissionType3({62001, 61002}), MissionType6(2, 150), MissionType4(18, 120));
    stage(19, MissionType7(900, 100), MissionType7(1150, 100), MissionType6(2, 150), MissionType3({61001, 62002}));
    stage(20, MissionType4(30, 90), MissionType4(35, 90), MissionType6(2, 150), MissionType3({62001, 61002}));
    // Kind 8 takes no time, so its 25 or 35 kills by soldiers may be spread over the whole battle.
    stage(21, MissionType8(25), MissionType8(35), MissionType3({62001}));
    stage(22, MissionType8(25), MissionType3({61001, 61002, 61003}), MissionType8(40));
    stage(23, MissionType8(35), MissionType7(1000, 100), MissionType8(35));
    stage(24, MissionType6(2, 150), MissionType3({61001}), MissionType6(2, 135), MissionType9(280));
    stage(25, MissionType6(2, 150), MissionType6(2, 120), MissionType7(2600, 200));
    stage(26, MissionType6(2, 120), MissionType6(2, 100), MissionType10(), MissionType11(90));
    stage(27, MissionType8(40), MissionType8(35), MissionType12(150), MissionType2(60));
    stage(28, MissionType8(40), MissionType8(50), MissionType13(), MissionType14(120));
    stage(29, MissionType8(40), MissionType8(50), MissionType15(15), MissionType12(150));
    stage(30, MissionType8(40), MissionType8(50), MissionType6(2, 120), MissionType3({63001, 61002, 62003}),
          MissionType0(80));
    // The first argument is the price factor and the list holds soldier types, unlike the longer
    // soldier numbers that MissionType3 takes.
    stage(31, MissionType16(3, {1, 2}), MissionType16(3, {1, 2}), MissionType13(), MissionType17(60));
    stage(32, MissionType16(3, {1, 2}), MissionType16(3, {1, 2}), MissionType17(50), MissionType2(90));
    stage(33, MissionType16(3, {3, 4, 5}), MissionType16(3, {3, 4, 5}), MissionType8(25), MissionType13());
    stage(34, MissionType16(3, {3, 4, 5}), MissionType16(3, {3, 4, 5}), MissionType8(35), MissionType2(50));
    stage(35, MissionType16(3, {1, 2}), MissionType16(3, {1, 2}), MissionType8(45), MissionType0(50));
    stage(36, MissionType18(50), MissionType18(50), MissionType3({61001, 61002, 61003, 61004}), MissionType5(80));
    stage(37, MissionType18(30), MissionType3({63001, 63002, 62003}), MissionType18(30), MissionType5(80));
    stage(38, MissionType18(50), MissionType3({63001, 63002, 62003}), MissionType18(30), MissionType5(80));
    stage(39, MissionType18(30), MissionType3({63001, 63002, 62003}), MissionType18(20), MissionType2(200));
    // For kind 18 a smaller percentage is the harder one, so the third star goes from 20 down to
    // 15. The list of kind 19 holds hero skills, not soldiers.
    stage(40, MissionType18(20), MissionType5(60), MissionType18(15), MissionType19({1, 2, 3}));
    stage(41, MissionType15(10), MissionType15(10), MissionType3({61001, 62002}), MissionType2(45));
    stage(42, MissionType8(55), MissionType8(55), MissionType5(80), MissionType3({63001, 61002, 62003}));
    stage(43, MissionType17(70), MissionType3({62001, 62002, 62003}), MissionType17(70), MissionType7(2000, 180));
    stage(44, MissionType15(10), MissionType15(10), MissionType3({61001, 62002, 61003, 61004}), MissionType2(45));
    stage(45, MissionType8(60), MissionType8(60), MissionType19({1, 2}), MissionType14(120),
          MissionType3({63001, 61002, 62003, 61004}));
    stage(46, MissionType17(65), MissionType17(65), MissionType3({61001, 61002, 62003, 61004}),
          MissionType7(3600, 300));
    stage(47, MissionType15(10), MissionType15(10), MissionType3({61001, 62002, 61003, 61004}),
          MissionType7(3600, 300));
    stage(48, MissionType8(60), MissionType8(60), MissionType3({63001, 63002, 63003}), MissionType4(70, 120));
    stage(49, MissionType17(70), MissionType17(70), MissionType3({62001, 61002, 62003, 62004}), MissionType4(40, 120));
    stage(50, MissionType15(10), MissionType15(10), MissionType3({63001, 62002}), MissionType7(3600, 300));
    stage(51, MissionType4(30, 85), MissionType4(30, 85), MissionType2(100), MissionType10());
    stage(52, MissionType6(3, 130), MissionType6(3, 130), MissionType2(100), MissionType10());
    stage(53, MissionType3({61001, 62002, 61003, 61004}), MissionType3({61001, 62002, 61003, 61004}), MissionType2(100),
          MissionType13());
    stage(54, MissionType3({61001, 62002, 61003, 61004}), MissionType3({61001, 62002, 61003, 61004}), MissionType20(30),
          MissionType13());
    stage(55, MissionType3({61001, 62002, 61003, 61004}), MissionType3({61001, 62002, 61003, 61004}),
          MissionType4(30, 80), MissionType6(3, 120));
    stage(56, MissionType7(1800, 150), MissionType7(2000, 150), MissionType0(50), MissionType14(100));
    stage(57, MissionType16(3, {1, 2, 3}), MissionType16(3, {1, 2, 3}), MissionType0(50), MissionType14(100));
    stage(58, MissionType7(2400, 200), MissionType7(2400, 180), MissionType14(120), MissionType17(60));
    stage(59, MissionType7(2400, 200), MissionType7(2400, 180), MissionType0(50), MissionType17(60),
          MissionType3({62001, 61002, 63003, 62004}));
    stage(60, MissionType16(3, {1, 2, 3}), MissionType16(3, {1, 2, 3}), MissionType0(50), MissionType14(120),
          MissionType3({62001, 61002, 63003, 62004}));
    // This fills the last slot. A stage 62 would need a larger array in the header, or at would
    // throw during construction.
    stage(61, MissionType0(50), MissionType0(50), MissionType16(3, {1, 2, 3}), MissionType5(60));
}

BaseMission* Missions::OfStage(int stageIndex) const
{
    // A negative index becomes a huge unsigned number, so one comparison rejects both ends.
    // Indexes 0 to 8 are in range but hold null, because the first stage filled above is number
    // 10.
    const auto index = static_cast<size_t>(stageIndex);
    return index < _missions.size() ? _missions[index].get() : nullptr;
}

} // namespace qv

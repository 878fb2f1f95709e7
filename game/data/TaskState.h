/*
 * Defines the record that the task lists hold, together with the name tables for its enumerations.
 * An archive calls Describe to visit the fields, and EnumNames supplies the text for State and
 * eTaskType. A new enumeration value therefore needs a matching row in its table and a larger
 * array count.
 */
#pragma once
// The saved progress of one task, and the two enumerations it carries. The
// save file holds both enumerations by their value names.
#include <array>
#include <cstdint>
#include <utility>

namespace game {

// TaskManager shows no Lock task, grants a reward only from Unclaimed, and drops Finished ones
// from the main page. The numbers are not what a save holds, but renaming a text in EnumNames
// makes older saves unreadable for that value.
enum class ETaskState : std::int32_t { Lock = 0, Unlock = 1, Unfinished = 2, Unclaimed = 3, Finished = 4 };

/// What a task counts.
enum class ETaskType : std::int32_t {
    None = 0,
    LevelID = 1,
    LevelNum = 2,
    GradeLv = 3,
    OneHeroLv = 4,
    HeroLv = 5,
    OneSoldierLv = 6,
    SoldierLv = 7,
    EquipLv = 8,
    DegreeNum = 9,
    StrengthenNum = 10,
    SoldierLevelUpNum = 11,
    HeroLevelUpNum = 12,
    OneGroupSkillLv = 13,
    UnlockOneHero = 14,
    RankLevel = 15,
    Login = 16,
    OnlineTime = 17,
    AllGold = 18,
    AllGem = 19,
    PVPNum = 20,
    PVPNo1 = 21,
    AllHeroCount = 22,
    HeroCombat = 23,
    QuickOnHookNum = 24,
    QuickRevenueNum = 25,
    KillGroup = 26,
    WatchAd = 27,
    PVPNo1Num = 28,
    /// Matches finished since the task opened: the daily form of PVPNum, cleared by the daily reset.
    PVPNumToday = 29,
};

// The parameter has no name because its value is not used; its type alone selects the overload.
inline const auto& EnumNames(ETaskState) {
    static const std::array<std::pair<ETaskState, const char*>, 5> names{{
        {ETaskState::Lock, "Lock"},
        {ETaskState::Unlock, "Unlock"},
        {ETaskState::Unfinished, "Unfinished"},
        {ETaskState::Unclaimed, "Unclaimed"},
        {ETaskState::Finished, "Finished"},
    }};
    return names;
}

inline const auto& EnumNames(ETaskType) {
    using T = ETaskType;
    // The count must match the enumeration: None = 0 to PVPNumToday = 29 makes 30 rows. A row too
    // many does not compile, while a count too high leaves entries with a null name.
    static const std::array<std::pair<ETaskType, const char*>, 30> names{{
        {T::None, "None"},
        {T::LevelID, "LevelID"},
        {T::LevelNum, "LevelNum"},
        {T::GradeLv, "GradeLv"},
        {T::OneHeroLv, "OneHeroLv"},
        {T::HeroLv, "HeroLv"},
        {T::OneSoldierLv, "OneSoldierLv"},
        {T::SoldierLv, "SoldierLv"},
        {T::EquipLv, "EquipLv"},
        {T::DegreeNum, "DegreeNum"},
        {T::StrengthenNum, "StrengthenNum"},
        {T::SoldierLevelUpNum, "SoldierLevelUpNum"},
        {T::HeroLevelUpNum, "HeroLevelUpNum"},
        {T::OneGroupSkillLv, "OneGroupSkillLv"},
        {T::UnlockOneHero, "UnlockOneHero"},
        {T::RankLevel, "RankLevel"},
        {T::Login, "Login"},
        {T::OnlineTime, "OnlineTime"},
        {T::AllGold, "AllGold"},
        {T::AllGem, "AllGem"},
        {T::PVPNum, "PVPNum"},
        {T::PVPNo1, "PVPNo1"},
        {T::AllHeroCount, "AllHeroCount"},
        {T::HeroCombat, "HeroCombat"},
        {T::QuickOnHookNum, "QuickOnHookNum"},
        {T::QuickRevenueNum, "QuickRevenueNum"},
        {T::KillGroup, "KillGroup"},
        {T::WatchAd, "WatchAd"},
        {T::PVPNo1Num, "PVPNo1Num"},
        {T::PVPNumToday, "PVPNumToday"},
    }};
    return names;
}

class TaskState {
public:
    std::uint32_t TaskID = 0; ///< the task row's ID
    ETaskState State = ETaskState::Lock;
    std::int32_t TargetValue = 0;          ///< the row's TargetNum
    std::int32_t CurValue = 0;             ///< the task's own counter
    ETaskType eTaskType = ETaskType::None; ///< the row's TargetType

    TaskState() = default;
    // CurValue is not a parameter: a new task starts counting from 0.
    TaskState(std::uint32_t id, ETaskState state, std::int32_t target, ETaskType type)
        : TaskID(id), State(state), TargetValue(target), eTaskType(type) {}

    // Passes each field by reference, so one function can serve both reading and writing. The
    // quoted keys are part of the saved format and must not follow a renamed member.
    template <class Archive> void Describe(Archive& a) {
        a("TaskID", TaskID);
        a("State", State);
        a("TargetValue", TargetValue);
        a("CurValue", CurValue);
        a("eTaskType", eTaskType);
    }
    // Compares all five fields, so a change in the counter alone makes two records differ.
    friend bool operator==(const TaskState&, const TaskState&) = default;
};

} // namespace game

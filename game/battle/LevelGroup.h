#pragma once
// What a chapter level's scene says about the level beyond its ground: the
// authoring components placed in the scene (LevelGroup with its children
// "AllGroup", "AllFreedomSoldier" and "SelfBorn"; one LevelGroupItem per
// enemy army, one LevelSoldierItem per placed neutral soldier; LongLevelData
// for a level in several scenes) and the plain records they hold. The
// run-time record of a level, LevelGroupData, is built from them.
//
// Scene fields (all optional; missing ones keep the defaults below):
//   LevelGroup:      GameTime, AllTarget [{TargetType, GroupName}],
//                    SelfSoldier [SoldierCountData], StartDialogue and
//                    EndDialogue [{Pos, NPCName, NPCID, ColorIdx, Content, isSelf}],
//                    CameraData {zoom, yaw, pitch, acceleration, speed, angleSpeed}
//   LevelGroupItem:  IsBoss, ChiefData {NPCID, NPCLevel}, GroupName, GroupColor,
//                    GroupSkill and HeroSkill [{SkillID, SkillLv}],
//                    soldierCount [SoldierCountData], HeroHelpData {HP, Attack, Defense}
//   SoldierCountData: {soldierType, soldierID, soldierCount, soldierLevel, Skill}
//   LevelSoldierItem: SoldierType (the neutral soldier's unit id)
//   LongLevelData:   AllEnemy [{TargetScene, CameraData, Door, NextLevel, NextPropLevel}]
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/AttributeData.h"
#include "game/ConfigScripts/SlotData.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/CameraControl.h"
#include "game/battle/DialogueInfo.h"

namespace wh {
class FieldReader;
class SlotData;
} // namespace wh

namespace game {

enum class TargetTypeEnum : std::int32_t { KillOne = 0, KillAll = 1 };
enum class NPCTypeEnum : std::int32_t {
    Soldier_1 = 1, Soldier_2 = 2, Soldier_3 = 3, Soldier_4 = 4, Soldier_5 = 5,
    Soldier_Max = 10, Chief = 100, Summon = 200
};

struct LevelTargetInfo {
    TargetTypeEnum TargetType = TargetTypeEnum::KillAll;
    std::string GroupName; ///< the army to defeat for KillOne
};

struct LevelSkillData {
    std::uint32_t SkillID = 0;
    std::int32_t SkillLv = 1;
};

/// A transform as the level keeps it: world position, local Euler angles, local scale.
struct LevelDataPoint {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    static LevelDataPoint Of(const wh::Transform& t);
};

struct SoldierCountData {
    std::int32_t soldierType = 0; ///< obsolete: used as the unit id when soldierID is 0
    std::uint32_t soldierID = 0;  ///< unit id
    std::int32_t soldierCount = 0;
    std::int32_t soldierLevel = 1;
    std::vector<LevelSkillData> Skill;

    /// Skill id -> level from the first three entries; a repeated id is logged and skipped.
    wh::SkillLevelMap GetSkill() const;
    /// The army's soldier map: per soldier kind of the unit table (table order,
    /// chiefs and summons excluded), the first entry naming it.
    static wh::SoldierMap GetSoldierData(std::vector<SoldierCountData> list);
};

struct LevelSoldierData {
    std::uint32_t NpcID = 0;
    LevelDataPoint point;
};

struct LongLevelEnemy {
    std::string TargetScene;
    CameraParamter CameraData;
    std::string Door, NextLevel, NextPropLevel;
};

/// One enemy army placed under "AllGroup"; its transform is the army's spawn point.
class LevelGroupItem : public wh::Behaviour {
public:
    bool IsBoss = false;
    wh::GroupNPCData ChiefData;
    std::shared_ptr<std::array<wh::SlotData, 6>> ChiefProps;
    std::string GroupName;
    glm::vec4 GroupColor{1.0f};
    std::vector<LevelSkillData> GroupSkill, HeroSkill;
    std::vector<SoldierCountData> soldierCount;
    wh::AttributeData HeroHelpData;

    /// Skill id -> level in list order; a repeated id is skipped with an error naming the army.
    wh::SkillLevelMap GetSkill(const std::vector<LevelSkillData>& list) const;
    wh::SkillLevelMap GetHeroSkill() const { return GetSkill(HeroSkill); }
    wh::SkillLevelMap GetGroupSkill() const { return GetSkill(GroupSkill); }
    wh::SoldierMap GetSoldierData() const { return SoldierCountData::GetSoldierData(soldierCount); }

protected:
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;
};

/// One neutral soldier placed under "AllFreedomSoldier".
class LevelSoldierItem : public wh::Behaviour {
public:
    NPCTypeEnum SoldierType = NPCTypeEnum::Soldier_1;
    std::uint32_t SoldierID = 0; ///< the unit id when set; else SoldierType is used as one
    LevelSoldierData GetLevelSoldierData() const;

protected:
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;
};

/// The level's own component, one per level scene.
class LevelGroup : public wh::Behaviour {
public:
    static constexpr const char* AllGroupName = "AllGroup";
    static constexpr const char* AllFreedomSoldierName = "AllFreedomSoldier";
    static constexpr const char* SelfBornName = "SelfBorn";

    float GameTime = 120;
    std::vector<LevelTargetInfo> AllTarget;
    std::vector<SoldierCountData> SelfSoldier;
    std::vector<DialogueInfo> StartDialogue, EndDialogue;
    std::vector<LevelGroupItem*> AllGroup;            ///< filled by InitData
    std::vector<LevelSoldierItem*> AllFreedomSoldier; ///< filled by InitData
    std::vector<LevelDataPoint> OtherGroupPoint;
    LevelDataPoint SelfPoint;
    std::vector<LevelSoldierData> FreedomSoldierData;
    CameraParamter CameraData;

    /// Collects the armies, the placed soldiers and the points from the children.
    void InitData();

protected:
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;
};

/// The scenes of a level played in several parts, in order.
class LongLevelData : public wh::Behaviour {
public:
    std::vector<LongLevelEnemy> AllEnemy;

protected:
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;
};

/// The run-time record of one level, built from its scene's LevelGroup.
struct LevelGroupData {
    float GameTime = 120;
    std::vector<LevelTargetInfo> AllTarget;
    std::vector<SoldierCountData> SelfSoldier;
    std::vector<DialogueInfo> StartDialogue, EndDialogue;
    std::vector<std::shared_ptr<wh::GroupData>> OtherGroupData;
    std::vector<std::vector<SoldierCountData>> OtherSoliderCount;
    std::vector<LevelDataPoint> OtherGroupPoint;
    LevelDataPoint SelfPoint;
    std::vector<LevelSoldierData> FreedomSoldierData;
    CameraParamter CameraData;

    LevelGroupData() = default;
    explicit LevelGroupData(const LevelGroup& group);
};

/// Reads a camera record from a JSON object (absent keys keep their values).
CameraParamter ReadCameraParamter(const nlohmann::ordered_json& j, CameraParamter base = {});

} // namespace game

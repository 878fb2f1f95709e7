#pragma once
// The registry of the running battle: every army group by battle side
// ("layer"), the spawn points of the battle scene, the armies' spawning, kill
// credit, the end of the match with its placing, pause and the match clear.
// It also owns each side's group skills (one GroupSkillControl and one
// BGroupSkillBonus per layer): it ticks them, casts for the computer sides,
// passes the player's button casts through and answers the skills' aims, as
// the GroupSkillSides of the match.
//
// Layers: 0 the local player (LocalPlayerLayer), 1.. the computer armies in
// spawn order, 100 a friendly side. A layer is alive while it is in
// LifePlayer, that is while it has a living group.
//
// How a match controller drives it:
//
//   GroupControl& gc = *GroupControl::Instance();
//   gc.GameOverEvent += handler;         // (won, rank), raised once per match
//   // the battle scene is in:
//   gc.OnEnterLevel();                   // finds "PlayerGroups" and the spawn points
//   gc.StartGamePlay([&] {               // waits for OnEnterLevel when asked earlier
//       gc.BronGroup(opponents, self);   // false, and nothing spawned, without a spawn point
//       gc.OnPause(false);
//   });
//   ...                                  // groups die and are credited; the match ends once
//   gc.TimeOutCheckGameOver();           // the clock ran out
//   gc.ClearGroup();                     // match exit: everything of the match is gone
//
// Everything a match leaves here (groups, sides, their skill controls and
// bonus records, the armies' soldier maps, the remembered spawn records, the
// game-over flag) is reset by ClearGroup, so every match starts like the first.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/LifeHandle.h"
#include "game/framework/MonoSingleton.h"
#include "game/skills/BGroupSkillBonus.h"
#include "game/skills/GroupSkillControl.h"
#include "game/skills/GroupSkillSides.h"

namespace wh {
class SceneObject;
class SkillData;
class SkillLevel;
class TemplateAsset;
class Transform;
} // namespace wh

namespace game {

class EmbattlePoint;
struct LevelGroupData;
struct SoldierCountData;
class NPCUnit;
class PlayerGroup;

class GroupControl : public MonoSingleton<GroupControl>, public GroupSkillSides {
public:
    using SkillLevels = GroupSkillControl::SkillLevels; ///< group skill id -> level
    using GroupList = std::vector<GroupHandle>;
    using ArmyList = std::vector<std::shared_ptr<wh::GroupData>>;

    static constexpr const char* PlayerGroupsName = "PlayerGroups";
    static constexpr const char* bornPointName_Level = "EmbattlePoint";
    static constexpr const char* bornPointName_Arena = "ArenaBornPoint";
    static constexpr const char* playergroupname = "Player_{0}_{1}"; ///< {0} layer, {1} formation index

    int LocalPlayerLayer = 0;
    /// Raised once per match when its result is decided: (won, rank). The
    /// arena controller takes over from here (result screen, camera); a
    /// decision nobody hears is logged.
    wh::Event<bool, int> GameOverEvent;

    // ---- match entry ---------------------------------------------------------
    /// Finds the scene's group parent "PlayerGroups" and its spawn points
    /// ("EmbattlePoint" in a chapter level, "ArenaBornPoint" otherwise) and
    /// loads the group template. A missing object is logged and changes nothing.
    void InitBronPoint();
    /// The match's scene is in: InitBronPoint, then a start of play that was
    /// asked for before (StartGamePlay) runs now.
    void OnEnterLevel();
    /// Runs `play` (the controller's start of play) at once when the scene
    /// has been entered, else when OnEnterLevel comes. Only the last waiting
    /// start is kept; ClearGroup drops it.
    void StartGamePlay(std::function<void()> play);
    bool HasEnteredLevel() const { return _entered; }

    // ---- spawning and registration -------------------------------------------
    /// Spawns the arena armies: the player's (layer 0, player-controlled) at a
    /// random arena point (the first while the first guide runs), then
    /// opponent i on layer i + 1 at remaining point i. Each side's group
    /// skills are set up before its army is made, so its chief gets this
    /// match's bonus. More opponents than points: the extra ones are left out
    /// (logged). No spawn point at all: nothing is spawned, an error is
    /// logged and the result is false. Makes this registry the match's sides.
    bool BronGroup(const ArmyList* OtherGroups, std::shared_ptr<wh::GroupData> selfGroup);
    /// Spawns a chapter level's armies (GroupControl.Level.cpp): the player's
    /// army on the local layer at the level's own point with its initial
    /// soldiers, every enemy army of the record on LAYER_ENEMY at its point
    /// with its soldiers (formation index = its place in the record). False,
    /// and nothing spawned, without the player's army record.
    bool BronLevelGroup(const LevelGroupData& level, std::shared_ptr<wh::GroupData> selfGroup);
    /// The enemy armies of `level` alone, joining the enemy side (the next part of a long level).
    void BronLevelEnemies(const LevelGroupData& level);
    /// The tutorial's armies at given positions and layers (cut to the number
    /// of arena points like BronGroup).
    void CreateOtherGroup(const ArmyList& OtherGroups, const std::vector<int>& alllayer,
                          const std::vector<glm::vec3>& pos);
    /// Registers a layer: its groups, its group skills, appended to LifePlayer.
    void AddPlayer(int layer, GroupList player, const SkillLevels& groupskill);
    /// The layer leaves AllPlayer, LifePlayer and AllGroupSkill.
    void RemovePlayer(int layer);
    /// A group made elsewhere (a level's scene, a test) joins the match: it is
    /// counted as created and joins its layer, which is registered with
    /// `groupskill` when new. Makes this registry the match's sides.
    void RegisterGroup(PlayerGroup& group, const SkillLevels& groupskill = {});

    // ---- queries ---------------------------------------------------------------
    /// The first group of the local layer while it is alive; else null.
    PlayerGroup* GetLocalPlayer() const;
    bool isLocalPlayer(const PlayerGroup& group) const;
    /// Every group created in this match, dead ones included, in creation order.
    std::vector<PlayerGroup*> GetAllGroup() const;
    /// The units of all groups of `layer`, in group order (empty when unregistered).
    const std::vector<NPCUnit*>& GetAllPlayer(int layer);
    /// The living groups of a registered layer, in registration order (empty otherwise).
    std::vector<PlayerGroup*> Groups(int layer) const;
    bool IsAlive(int layer) const;
    bool IsRegistered(int layer) const { return AllPlayer.count(layer) != 0; }
    const std::vector<int>& LifePlayer() const { return LifePlayer_; }
    /// The grid cell (row, column) of formation index `idx`: (idx / 5, idx % 5).
    static glm::ivec2 GetEmbattleVector2Idx(int idx) { return {idx / 5, idx % 5}; }

    // ---- kills and the end of the match (GroupControl.MatchEnd.cpp) ------------
    /// Soldiers a killer gains for an army whose largest unit count was
    /// `peak`: max(1, trunc(0.6 * peak)) in single precision.
    static int KillRewardCount(int peak);
    /// `killer` (may be null) defeated `die`. Credited once per dead group and
    /// never to a group that is dead itself; in the arena the killer gains
    /// KillRewardCount soldiers from the spawner.
    void GroupAKillGroupB(PlayerGroup* killer, PlayerGroup& die);
    /// A group died: it leaves its layer, and the match ends when the local
    /// layer is gone (rank: layers left + 1) or is the last one (a win, 1).
    /// A group this match did not create decides nothing.
    void CheckGameOver(PlayerGroup& deadgroup);
    /// The chapter levels' sweep: dead and empty groups leave, then the
    /// match ends when the player's and the friendly side are gone, or one side is left.
    void CheckGameOver();
    /// The clock ran out. Arena: rank 1 + the other alive layers whose living
    /// combat is strictly greater than the local layer's; won when none is.
    /// Chapter level: lost. Other game types: nothing.
    void TimeOutCheckGameOver();
    /// Ends the match once (held back while the first guide's step is below 6).
    void GameOver(bool state, int rank);
    bool IsGameOver() const { return _isGameOver; }
    bool Won() const { return _won; }
    int Rank() const { return _rank; }
    /// The groups whose death was credited in this match.
    std::size_t DeadCount() const { return _dieList.size(); }

    // ---- pause and clear ------------------------------------------------------------
    /// Pauses or resumes the side skills' ticks, the spawner and every created group.
    void OnPause(bool isPause);
    bool IsPaused() const { return _ispause; }
    /// Match exit: every per-side skill ends, every created group is cleared
    /// (pooled ones go back to the pool), and all the match's state is reset.
    void ClearGroup();
    /// Restarts the skill cooldowns of every unit of every group of the alive layers.
    void PlayGameArena();

    // ---- group skills per side (GroupControl.Skills.cpp) ---------------------------
    /// Creates the layer's control and bonus record when missing, then sets the side up.
    void InitGroupSkill(int layer, const SkillLevels& groupSkills);
    /// Tutorial: every unit's skill cooldowns restart, then the sides are set up again from the spawn records.
    void ResetSkillCD();
    /// Applies the layer's bonus record to a unit joining one of its groups.
    void ComputeGroupUnitValue(int grouplayer, NPCUnit& unit);
    /// The player's skill button: casts while the match plays (no callback otherwise).
    void UI_UseGroupSkill(int layer, const wh::GroupSkillUpgradeData* curData,
                          const GroupSkillControl::StartCallback& callback);
    void UseGroupSkill(int grouplayer, int targetlayer, const wh::GroupSkillUpgradeData* data,
                       const GroupSkillControl::StartCallback& callback);
    void UseGroupSkill(int grouplayer, int targetlayer, std::uint32_t id, int level,
                       const GroupSkillControl::StartCallback& callback);
    /// The player's hero-skill button: the hero casts while the match plays.
    void UI_UseHeroSkill(NPCUnit& hero, const wh::SkillLevel& SkillLevelData,
                         const std::function<void(bool)>& callback);
    void OnUseHeroSkill(const wh::SkillData&, NPCUnit&) {}
    /// Message UI_UPDATE_GROUPSKILLUSE with the level id.
    void SendUpdateGroupSkill(std::uint32_t groupskilllevelid);
    /// A kill by side `attackerlayer`: its control's cooldowns, then (registered
    /// layers only) its chiefs' skill cooldowns, then message UI_UPDATE_REDUCECD.
    void ReduceSkillCD(int attackerlayer, float reducecd);
    static void ReduceGroupSkillCD(GroupSkillControl* control, float reducecd);
    bool CheckCD(int grouplayer, std::uint32_t GroupSkillLevelID) const override;
    float GetPlayerCD(std::uint32_t GroupSkillLevelID, int grouplayer) const;
    float GetPlayerCDProgress(std::uint32_t GroupSkillLevelID, int grouplayer) const;
    bool CanUseGroupSkill(int grouplayer, const wh::GroupSkillUpgradeData* data) const;
    void RemoveGroupSkill(int grouplayer, GroupSkillBase* skill);
    /// The layer the side is fighting: the AI target of its first living group; -100 otherwise.
    int GetTargetLayer(int layer) const;
    /// Arena and chapter levels: the running controller's phase is OnPlay (with
    /// no controller driving the battle: until the match is decided); other game types: true.
    bool IsOnPlay() const;
    /// Casts for every alive side that casts on its own (never the player's in the arena).
    void AutoUseGroupSkill();
    GroupSkillTarget GetGroupSkillTarget(int targetlayer) override;
    GroupSkillTarget GetGroupSkillTargetByHp(int targetlayer) override;
    GroupSkillTarget GetGroupSkillTargetRandomGroup(int targetlayer) override;
    /// The first living group of the layer with formation index `targetidx`, else its last living group.
    PlayerGroup* GetGroupSkillByIdx(int targetlayer, int targetidx) const;
    float mAddSkillAttScale(int grouplayer) const override;
    static void AddGroupHpValue(BGroupSkillBonus* bonus, float value);
    NPCUnit* FlagSoldier(const PlayerGroup& group) const override;
    bool IsPVP() const override;

    GroupSkillControl* Control(int layer) const;
    BGroupSkillBonus* Bonus(int layer) const;
    const SkillLevels* GroupSkills(int layer) const;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    PlayerGroup* CreateEmbattleGroup(const std::shared_ptr<wh::GroupData>& data, bool isSelf, int layer,
                                     wh::Transform& point);
    PlayerGroup* DoSpawnGroup(const std::shared_ptr<wh::GroupData>& data, const glm::vec3& position, bool isSelf,
                              int layer);
    /// Joins `counts` soldiers (unit id, number, level) to `group` in rows behind its chief.
    void AddLevelSoldiers(PlayerGroup& group, const std::vector<SoldierCountData>& counts);
    /// The arena points of the scene, in order; empty without spawn points.
    std::vector<wh::Transform*> ArenaPoints() const;
    bool Created(const PlayerGroup& group) const;
    /// Keeps an army record's soldier map as it was before the match.
    void RememberSoldiers(const std::shared_ptr<wh::GroupData>& data);
    void BecomeSides();
    /// The first guide holds the match's end back while its step is at most `lastStep`.
    static bool TutorialHolds(int lastStep);

    std::map<int, GroupList> AllPlayer;
    std::map<int, SkillLevels> AllGroupSkill;
    std::vector<int> LifePlayer_;
    GroupList _dieList;
    GroupList _allcreate;
    GroupList _pooled; ///< the created groups that came from the group pool
    wh::Ref<wh::SceneObject> PlayerGroupParent;
    std::shared_ptr<wh::TemplateAsset> PlayerGroupItem;
    wh::Ref<EmbattlePoint> EmbattlePoint_;
    bool _isGameOver = false;
    bool _won = false;
    int _rank = 0;
    std::vector<NPCUnit*> tempallsoldier;
    ArmyList tempOtherGroups;
    std::shared_ptr<wh::GroupData> tempSelfGroup;
    bool _ispause = true;
    bool _entered = false;
    std::function<void()> _pendingPlay;
    std::map<int, std::shared_ptr<GroupSkillControl>> AllGroupSkillControl;
    std::map<int, std::unique_ptr<BGroupSkillBonus>> AllGroupSkillBonus;
    /// Army records of this match and their soldier maps before it.
    std::vector<std::pair<std::shared_ptr<wh::GroupData>, wh::SoldierMap>> _soldierMaps;
};

} // namespace game

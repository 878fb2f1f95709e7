#pragma once
// Speech bubbles in battle: idle chatter every few seconds, lines when a
// group changes its fighting state or a unit dies, and event lines (a boss
// falls, a hero dies, a group is wiped out, the player's group takes in
// soldiers or is much stronger or weaker than its target). At most one
// bubble of each kind (chatter, state, event) shows at a time; state and
// event lines are said once per level, chatter repeats.
//
// Everything here is presentation: the draws are on the cosmetic stream,
// so a match's outcome never depends on a bubble. Delayed closes and the
// chatter clock run in game time (a pause stops them).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/framework/MonoSingleton.h"

namespace wh {
class BubbleConditionData;
class Camera;
class Transform;
} // namespace wh

namespace game {

class BubbleItem;
class NPCUnit;
class PlayerGroup;

/// The event kinds of the condition lines.
enum class BubbleConditionType : std::int32_t {
    BossAppear = 1,
    SelfKillBoss = 2,
    SelfKillEnemyHero = 3,
    SelfKillEnemyGroup = 4,
    HeroDeathByBoss = 5,
    HeroDeathByExBoss = 6,
    TrapKillSelfHero = 7,
    TrapHurtSelfHero = 8,
    TrapKillSelfSoldier = 9,
    TrapKillEnemyHero = 10,
    TrapKillEnemySoldier = 11,
    CollectSoldier = 12,
    CombatExceedEnemy = 13,
    CombatUnderEnemy = 14
};

class BubbleManager : public MonoSingleton<BubbleManager> {
public:
    int FunnyRate = 60;            ///< chatter is said when a draw 0..99 is at most this
    float BubbleFunnyTime = 15;    ///< game seconds between chatter attempts
    float BubbleShowTime = 2;      ///< game seconds a bubble stays up
    std::string ObjBubbleItem = "Prefabs/UI/Items/BubbleItem"; ///< the bubble's layout
    wh::Ref<wh::Transform> BubbleParent; ///< where bubbles go; the screens' bottom layer when unset

    std::vector<std::uint32_t> OldBattleBubbleID;
    std::vector<std::uint32_t> OldConditionBubbleID;

    /// A level starts: hides the event and chatter bubbles, cancels their
    /// pending closes and chatter, forgets the lines said, starts chatter.
    void ResetBubbleData();
    /// A group changed its state (or one of its units died with state Dead).
    void ShowBattle(int state, PlayerGroup& group);
    /// A unit took a lethal hit, from `attacker` when an army unit dealt it.
    void OnPlayerDamage(NPCUnit& defender, PlayerGroup* attackerGroup, NPCUnit* attacker);
    void OnBossAppear(NPCUnit& boss);
    void OnKillGroup(PlayerGroup* attacker, PlayerGroup& defender);
    void TrapKill(int trapType, NPCUnit& defender, PlayerGroup* group);
    void TrapKillSoldierCount(int trapType, PlayerGroup& group, int num);
    void CollectSoldier(PlayerGroup& group);
    void ExamCombat();
    /// True when no event bubble shows.
    bool CheckBubbleConditionShow() const;
    /// True when event line `id` was not said in this level.
    bool CheckBubbleData(std::uint32_t id) const;
    void CloseBattle();
    void CloseFunny();
    void CloseCondition();
    /// One chatter attempt (the repeating clock calls it).
    void ShowFunny();

    BubbleItem* Funny() const;
    BubbleItem* Battle() const;
    BubbleItem* Condition() const;
    /// Whether that bubble exists and shows.
    static bool Shows(const BubbleItem* bubble);

private:
    bool ShowConditionData(BubbleConditionType kind, NPCUnit* speaker);
    bool ShowCondition(const wh::BubbleConditionData& row, NPCUnit& speaker);
    /// A condition row for the speaker not said in this level, picked by weight; null when none.
    const wh::BubbleConditionData* PickCondition(BubbleConditionType kind, const NPCUnit& speaker);
    BubbleItem& Show(wh::Ref<BubbleItem>& slot, NPCUnit& speaker, const std::string& text,
                     const char* closeName, void (BubbleManager::*close)());
    NPCUnit* RandomUnit(const PlayerGroup& group) const;
    NPCUnit* RandomUnitOfPlayerSide() const;
    static PlayerGroup* LocalGroup();
    wh::Transform* Parent();

    wh::Ref<BubbleItem> BubbleFunny, BubbleBattle, BubbleCondition;
    wh::Ref<wh::Camera> roleCamera;
};

} // namespace game

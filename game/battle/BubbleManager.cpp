/*
 * Picks who speaks a battle bubble and which line, and keeps one reusable bubble object for each
 * of the three kinds: chatter, battle state and event. An entry point checks its conditions, draws
 * a speaker, filters the config rows down to lines not yet said and ends in Show, which fills the
 * slot and schedules its close. Chatter skips that filter and may repeat. Event lines also pass
 * through PickCondition and ShowCondition, where a row's own rate can still refuse it.
 * ResetBubbleData has to run at level start, since it clears the said lists and starts the chatter
 * clock.
 */
#include "game/battle/BubbleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BubbleItem.h"
#include "game/battle/GroupControl.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GamePools.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/GameState.h"
#include "game/framework/RandomObject.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/UIManager.h"

namespace game {

namespace {

constexpr int HeroType = 100;

wh::Random& Draws() {
    return BattleRandom::Cosmetic();
}

int Roll() {
    return Draws().Range(0, 100);
}

/// A battle runs: the battle state drives a match controller.
bool InBattleState() {
    return GameState::RunningController() != nullptr;
}

/// The first entry of a weighted shuffle of the rows' weights: its id.
template <class Row>
const Row* PickByWeight(const std::vector<const Row*>& rows) {
    // front() below needs at least one weight, so an empty list has to leave here.
    if (rows.empty()) return nullptr;
    // A local vector of shared pointers, so the shuffle reorders this copy and leaves the config
    // table's rows in place.
    std::vector<std::shared_ptr<wh::WelfareBullbleWeight>> weights;
    for (const Row* row : rows) weights.push_back(row->weight);
    wh::GetRandomList_2(weights, Draws());
    const std::uint32_t id = weights.front()->bullbleID;
    for (const Row* row : rows)
        if (row->ID == id) return row;
    // Reached when the winning weight carries an id that none of the given rows has; callers treat
    // it as no line.
    return nullptr;
}

} // namespace

BubbleItem* BubbleManager::Funny() const {
    return BubbleFunny.Get();
}
BubbleItem* BubbleManager::Battle() const {
    return BubbleBattle.Get();
}
BubbleItem* BubbleManager::Condition() const {
    return BubbleCondition.Get();
}

bool BubbleManager::Shows(const BubbleItem* bubble) {
    return bubble && bubble->GetObject().ActiveSelf();
}

PlayerGroup* BubbleManager::LocalGroup() {
    const GroupControl* registry = GroupControl::Existing();
    // Null while no group registry exists, so callers must test the result or only compare it
    // against a known group.
    return registry ? registry->GetLocalPlayer() : nullptr;
}

NPCUnit* BubbleManager::RandomUnit(const PlayerGroup& group) const {
    std::vector<NPCUnit*> units;
    // Handles that read as none and units that are not NPCUnits drop out before the draw, so the
    // index is taken over speakers that can be used.
    for (const UnitHandle& h : group.Units())
        if (auto* u = dynamic_cast<NPCUnit*>(h.Get())) units.push_back(u);
    if (units.empty()) return nullptr;
    return units[std::size_t(Draws().Range(0, int(units.size())))];
}

// Gathers the units of all groups on the player layer, not just the local player's, and draws over
// units rather than groups: with groups of 3 and 1, each unit has a 1 in 4 chance.
NPCUnit* BubbleManager::RandomUnitOfPlayerSide() const {
    std::vector<NPCUnit*> units;
    const GroupControl* registry = GroupControl::Existing();
    if (!registry) return nullptr;
    for (PlayerGroup* group : registry->GetAllGroup()) {
        if (!group || group->mGroupLayer != wh::GlobalConst::LAYER_PLAYER) continue;
        for (const UnitHandle& h : group->Units())
            if (auto* u = dynamic_cast<NPCUnit*>(h.Get())) units.push_back(u);
    }
    if (units.empty()) return nullptr;
    return units[std::size_t(Draws().Range(0, int(units.size())))];
}

// Tries the configured parent, then the UI's bottom canvas, then this manager's own transform, so
// a new bubble has a place even without a UI.
wh::Transform* BubbleManager::Parent() {
    if (wh::Transform* parent = BubbleParent.Get()) return parent;
    if (UIManager::HasInstance())
        if (wh::Transform* bottom = UIManager::Instance().BottomCanvas()) return bottom;
    return &GetTransform();
}

// Shared last step of the three kinds. closeName is the key of the pending close, so callers must
// pass the same string that ResetBubbleData cancels; otherwise a close from the old level could
// hide a bubble of the new one.
BubbleItem& BubbleManager::Show(wh::Ref<BubbleItem>& slot, NPCUnit& speaker, const std::string& text,
                                const char* closeName, void (BubbleManager::*close)()) {
    BubbleItem* bubble = slot.Get();
    if (!bubble) {
        wh::SceneObject* object = nullptr;
        ResourceManager* resources = ResourceManager::Instance();
        if (auto tpl = resources ? resources->Load<wh::TemplateAsset>(ObjBubbleItem) : nullptr)
            object = CommonFunction::InstantiateGameObject(tpl.get(), Parent());
        if (!object) {
            wh::Log::Warning("speech bubbles: layout \"" + ObjBubbleItem + "\" missing; bubbles show no picture");
            // A bare object still carries the BubbleItem, so the speaker, the timed close and the
            // Shows tests keep working without the layout.
            object = &GetObject().GetWorld().CreateObject("BubbleItem", Parent());
        }
        bubble = object->GetOrAddComponent<BubbleItem>();
        slot = wh::Ref<BubbleItem>(bubble);
    }
    bubble->SetTarget(speaker);
    bubble->GetObject().SetActive(true);
    bubble->SetValue(text);
    // A reused bubble may still have a close pending. Shown at second 10 and again at 11, it would
    // vanish at 12 without this cancel; with it, the new text stays until 13.
    CancelInvoke(closeName);
    Invoke(closeName, BubbleShowTime, [this, close] { (this->*close)(); });
    return *bubble;
}

void BubbleManager::ResetBubbleData() {
    // The battle-state bubble is not touched here: it goes away through its own pending
    // CloseBattle.
    if (BubbleItem* b = BubbleCondition.Get()) b->GetObject().SetActive(false);
    if (BubbleItem* b = BubbleFunny.Get()) b->GetObject().SetActive(false);
    roleCamera = wh::Ref<wh::Camera>(wh::Camera::Main(GetObject().GetWorld()));
    CancelInvoke("ShowFunny");
    CancelInvoke("CloseCondition");
    CancelInvoke("CloseFunny");
    // The interval is passed as the first delay too, so the first attempt comes 15 seconds into
    // the level by default. The cancel above keeps a second reset from leaving two clocks running.
    InvokeRepeating("ShowFunny", BubbleFunnyTime, BubbleFunnyTime, [this] { ShowFunny(); });
    OldBattleBubbleID.clear();
    OldConditionBubbleID.clear();
}

void BubbleManager::ShowFunny() {
    // The clock keeps repeating outside a running battle; such attempts simply end here.
    if (CommonFunction::GameOver() || !InBattleState()) return;
    if (Roll() > FunnyRate) return;
    NPCUnit* speaker = RandomUnitOfPlayerSide();
    if (!speaker) return;
    // A unit whose event bubble is up does not chatter over it; the attempt is dropped rather than
    // given to another unit.
    if (Shows(BubbleCondition.Get()) && BubbleCondition.Get()->Target() == speaker) return;
    const auto& table = wh::ConfigManager::Instance().BubbleFunnyData;
    if (!table) return;
    const std::vector<wh::BubbleFunnyData*> lines = table->GetDataList(speaker->NPCID());
    if (lines.empty()) return;
    const wh::BubbleFunnyData* line = lines[std::size_t(Draws().Range(0, int(lines.size())))];
    Show(BubbleFunny, *speaker, line->Word(), "CloseFunny", &BubbleManager::CloseFunny);
}

// The chance depends on the state: 50 in 100 for state 2, 70 for 4 and 5, 60 for 6, and none for
// other values. A bubble that is still up blocks the call before a draw is made.
void BubbleManager::ShowBattle(int state, PlayerGroup& group) {
    if (Shows(BubbleBattle.Get())) return;
    const int r = Roll();
    const bool go = (state == 2 && r < 50) || ((state == 4 || state == 5) && r < 70) || (state == 6 && r < 60);
    if (!go) return;
    NPCUnit* speaker = RandomUnit(group);
    if (!speaker) return;
    const auto& table = wh::ConfigManager::Instance().BubbleBattleData;
    if (!table) return;
    const std::vector<wh::BubbleBattleData*> lines = table->GetDataByCondition(state, speaker->NPCID());
    std::vector<const wh::BubbleBattleData*> unsaid;
    // Collects the unsaid rows in reverse table order, which is the order the weighted shuffle
    // starts from. Once all have been said, PickByWeight gets an empty list and the group stays
    // silent.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (std::find(OldBattleBubbleID.begin(), OldBattleBubbleID.end(), (*it)->ID) == OldBattleBubbleID.end())
            unsaid.push_back(*it);
    const wh::BubbleBattleData* line = PickByWeight(unsaid);
    if (!line) return;
    Show(BubbleBattle, *speaker, line->Word(), "CloseBattle", &BubbleManager::CloseBattle);
    OldBattleBubbleID.push_back(line->ID);
}

void BubbleManager::OnPlayerDamage(NPCUnit& defender, PlayerGroup*, NPCUnit* attacker) {
    if (!attacker || !CheckBubbleConditionShow()) return;
    PlayerGroup* local = LocalGroup();
    if (!local) return;
    const bool heroDown = defender.NPCType() == HeroType;
    // The killer's side is tested first: when the local group fells a hero, the attacker speaks.
    // When the local group's own hero falls, a random unit of the player's side speaks, because
    // the hero is the one dying.
    if (heroDown && attacker->selfGroup.Get() == local) {
        ShowConditionData(defender.IsBoss ? BubbleConditionType::SelfKillBoss : BubbleConditionType::SelfKillEnemyHero,
                          attacker);
    } else if (heroDown && defender.selfGroup.Get() == local) {
        ShowConditionData(attacker->IsBoss ? BubbleConditionType::HeroDeathByBoss
                                           : BubbleConditionType::HeroDeathByExBoss,
                          RandomUnitOfPlayerSide());
    }
}

void BubbleManager::OnBossAppear(NPCUnit& boss) {
    if (CheckBubbleConditionShow()) ShowConditionData(BubbleConditionType::BossAppear, &boss);
}

void BubbleManager::OnKillGroup(PlayerGroup* attacker, PlayerGroup&) {
    if (!CheckBubbleConditionShow() || !attacker || attacker != LocalGroup()) return;
    ShowConditionData(BubbleConditionType::SelfKillEnemyGroup, attacker->Chief());
}

void BubbleManager::TrapKill(int, NPCUnit&, PlayerGroup*) {}

void BubbleManager::TrapKillSoldierCount(int, PlayerGroup& group, int num) {
    NPCUnit* speaker = RandomUnit(group);
    if (!speaker) return;
    const BubbleConditionType kind = &group == LocalGroup() ? BubbleConditionType::TrapKillSelfSoldier
                                                            : BubbleConditionType::TrapKillEnemySoldier;
    // One row is picked first and only then tested against num. A row whose threshold is not met
    // stays unsaid, and no other row is tried in its place. A ConditionValue of 0 accepts any
    // count.
    const wh::BubbleConditionData* row = PickCondition(kind, *speaker);
    if (row && (row->ConditionValue == 0 || num >= row->ConditionValue)) ShowCondition(*row, *speaker);
}

void BubbleManager::CollectSoldier(PlayerGroup& group) {
    if (&group != LocalGroup() || !CheckBubbleConditionShow()) return;
    NPCUnit* speaker = RandomUnit(group);
    if (!speaker) return;
    int n = 0;
    // Counts handles that still resolve, then takes off a living chief so that soldiers remain: 6
    // units with the chief alive give 5 to compare with ConditionValue.
    for (const UnitHandle& h : group.Units()) n += h.Get() != nullptr;
    if (const PlayerUnit* chief = group.Chief(); chief && !chief->IsDead()) --n;
    const wh::BubbleConditionData* row = PickCondition(BubbleConditionType::CollectSoldier, *speaker);
    if (row && n >= row->ConditionValue) ShowCondition(*row, *speaker);
}

void BubbleManager::ExamCombat() {
    if (!CheckBubbleConditionShow()) return;
    PlayerGroup* local = LocalGroup();
    PlayerGroup* target = local ? local->GroupTarget() : nullptr;
    if (!local || !target) return;
    const float a = local->Combat(), b = target->Combat();
    NPCUnit* speaker = RandomUnit(*local);
    if (!speaker) return;
    const BubbleConditionType kind =
        a > b ? BubbleConditionType::CombatExceedEnemy : BubbleConditionType::CombatUnderEnemy;
    const wh::BubbleConditionData* row = PickCondition(kind, *speaker);
    const float weaker = std::min(a, b);
    if (!row || weaker <= 0) return; // no share of nothing
    // The gap is measured in whole percent of the weaker side, whichever side that is: 150 against
    // 100 and 100 against 150 both give 50, which passes a ConditionValue of 50 but not 51. Equal
    // strength counts as the under-enemy kind with a share of 0.
    if (int(std::trunc(std::fabs(a - b) * 100.0f / weaker)) >= row->ConditionValue) ShowCondition(*row, *speaker);
}

bool BubbleManager::CheckBubbleConditionShow() const {
    return !Shows(BubbleCondition.Get());
}

bool BubbleManager::CheckBubbleData(std::uint32_t id) const {
    return std::find(OldConditionBubbleID.begin(), OldConditionBubbleID.end(), id) == OldConditionBubbleID.end();
}

// Rows already said in this level are removed before the weighted draw, so they take no share of
// the chances.
const wh::BubbleConditionData* BubbleManager::PickCondition(BubbleConditionType kind, const NPCUnit& speaker) {
    const auto& table = wh::ConfigManager::Instance().BubbleConditionData;
    if (!table) return nullptr;
    std::vector<const wh::BubbleConditionData*> unsaid;
    for (const wh::BubbleConditionData* row : table->GetDataByCondition(int(kind), speaker.NPCID()))
        if (CheckBubbleData(row->ID)) unsaid.push_back(row);
    return PickByWeight(unsaid);
}

bool BubbleManager::ShowConditionData(BubbleConditionType kind, NPCUnit* speaker) {
    // The condition kinds start at 1, so 0 means no event. A speaker that has died is refused here
    // as well, which covers callers that pass a unit directly.
    if (!speaker || speaker->IsDead() || int(kind) == 0) return false;
    const wh::BubbleConditionData* row = PickCondition(kind, *speaker);
    return row && ShowCondition(*row, *speaker);
}

bool BubbleManager::ShowCondition(const wh::BubbleConditionData& row, NPCUnit& speaker) {
    // Rate is an inclusive bound on a draw of 0 to 99: a Rate of 30 passes for 0 to 30. A refused
    // line is not recorded, so a later event can still pick it.
    if (Roll() > row.Rate) return false;
    Show(BubbleCondition, speaker, row.Word(), "CloseCondition", &BubbleManager::CloseCondition);
    OldConditionBubbleID.push_back(row.ID);
    return true;
}

void BubbleManager::CloseBattle() {
    // Closing only deactivates the object; the slot keeps it, and the next Show reuses it.
    if (BubbleItem* b = BubbleBattle.Get()) b->GetObject().SetActive(false);
}
void BubbleManager::CloseFunny() {
    if (BubbleItem* b = BubbleFunny.Get()) b->GetObject().SetActive(false);
}
void BubbleManager::CloseCondition() {
    if (BubbleItem* b = BubbleCondition.Get()) b->GetObject().SetActive(false);
}

} // namespace game

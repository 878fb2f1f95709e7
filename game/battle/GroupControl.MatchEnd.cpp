// GroupControl: kill credit, the death check, the chapter levels' sweep, the
// placing when the clock runs out, and the one end of the match.
#include <algorithm>
#include <string>

#include "engine/core/Args.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/battle/BattleLog.h"
#include "game/battle/GroupControl.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/RoleSpawner.h"
#include "game/data/EGameType.h"
#include "game/data/PlayerData.h"
#include "game/data/TaskManager.h"
#include "game/data/TaskState.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/VibratorTool.h"
#include "game/ui/home/GuideManager.h"

namespace game {

namespace {

bool InFirstGuide() {
    return GuideManager::InFirstGuide();
}

// An army without a record still gets a message entry, with the default name and colour and its
// real kill count.
CommonFunction::BattleMsgGroup MsgGroup(const PlayerGroup& g) {
    CommonFunction::BattleMsgGroup m;
    if (g.mGroupData) {
        m.GroupColor_MSG = g.mGroupData->GroupColor_MSG;
        m.GroupName = g.mGroupData->GroupName;
    }
    m.KillCount = g.KillNum();
    return m;
}

// Compares by address. A handle whose army is gone yields null and so matches nothing.
bool Contains(const GroupControl::GroupList& list, const PlayerGroup& g) {
    return std::any_of(list.begin(), list.end(), [&](const GroupHandle& h) { return h.Get() == &g; });
}

} // namespace

// The product is cut to a whole number and then raised to at least 1, so even the smallest army
// earns a reward. At a rate of 0.5, for instance, a peak of 25 gives 12, and a peak of 1 gives 0,
// raised to 1.
int GroupControl::KillRewardCount(int peak) {
    return std::max(1, int(float(peak) * wh::GlobalConst::KILL_BACK_RATE));
}

// Records the death first, then gives the credit, which needs a killer that is still alive;
// `killer` may be null. The fallen army stays in its side's list here, as taking it out is the
// work of CheckGameOver.
void GroupControl::GroupAKillGroupB(PlayerGroup* killer, PlayerGroup& die) {
    if (Contains(_dieList, die)) return;
    // A death is settled once: an army that fell to no side, or to a side
    // that has fallen itself, is recorded too, so no later blow credits it.
    _dieList.emplace_back(&die);
    if (!killer || killer->IsDie()) return;

    if (killer->IsLocalPlayer()) {
        if (VibratorTool* vibrator = VibratorTool::Instance()) vibrator->StartVibrator(1); // a light pulse
        if (TaskManager* tasks = TaskManager::Existing())
            tasks->UpdateTaskType(static_cast<int>(ETaskType::KillGroup), 1);
        else
            BattleLog::ReportOnce("no task counting: the player's army kills are not counted");
    }
    if (PlayerData::BattleIs(EGameType::PVP)) {
        const int reward = KillRewardCount(die.MaxSoldierNum());
        if (RoleSpawner* spawner = RoleSpawner::Instance())
            spawner->CreateSoldierForGroup(reward, *killer);
        else
            wh::Log::Error("GroupControl: no soldier spawner: the " + std::to_string(reward) +
                           " reward soldiers of " + killer->GetObject().Name() + " are not given");
    }
    // Counted before the message is built, so the kill count shown already includes this kill.
    killer->AddKillNum();
    CommonFunction::BattleMsg(MsgGroup(*killer), MsgGroup(die));
    if (PlayerData::BattleIs(EGameType::Level) || InFirstGuide())
        MessageCenter::Instance().SendNotification(MessageID::UI_LEVEL_TARGET_KILLONE,
                                                   wh::Args{die.GetObject().Name()});
}

// Takes one dead army out of its side, along with handles that no longer lead to an army, and
// drops the side once it is empty. This happens even while the tutorial holds back the verdict, so
// the lists stay current. The player's defeat is tested before victory, so a lone surviving side
// wins nothing for a player whose own side has fallen.
void GroupControl::CheckGameOver(PlayerGroup& deadgroup) {
    if (!Created(deadgroup)) return; // not an army of this match
    const int layer = deadgroup.mGroupLayer;
    if (auto it = AllPlayer.find(layer); it != AllPlayer.end()) {
        std::erase_if(it->second, [&](const GroupHandle& h) { return h.Get() == &deadgroup || !h.Get(); });
        if (it->second.empty()) RemovePlayer(layer);
    }
    if (TutorialHolds(5)) return;
    if (!IsAlive(LocalPlayerLayer))
        GameOver(false, int(AllPlayer.size()) + 1);
    else if (LifePlayer_.size() == 1)
        GameOver(true, 1);
}

// Judges the match by sweeping all living sides instead of following one death; an army without
// units counts as dead too. Unlike the form for a single army, it lets the friendly side keep the
// match going, or win it, after the player's side has fallen.
void GroupControl::CheckGameOver() {
    if (TutorialHolds(5)) return;
    // A copy, because RemovePlayer is called during the walk and may change LifePlayer_.
    const std::vector<int> layers = LifePlayer_;
    for (auto l = layers.rbegin(); l != layers.rend(); ++l) {
        auto it = AllPlayer.find(*l);
        if (it == AllPlayer.end()) continue;
        GroupList& groups = it->second;
        // Walks from the back, so an erase moves only entries that were already checked.
        for (std::size_t i = groups.size(); i-- > 0;) {
            PlayerGroup* g = groups[i].Get();
            if (!g || g->IsDie() || g->UnitCount() == 0) groups.erase(groups.begin() + std::ptrdiff_t(i));
        }
        if (groups.empty()) RemovePlayer(*l);
    }
    const bool local = IsAlive(LocalPlayerLayer);
    const bool friends = IsAlive(wh::GlobalConst::LAYER_FRIEND);
    if (!local && !friends) {
        GameOver(false, int(AllPlayer.size()) + 1);
        return;
    }
    if (LifePlayer_.size() == 1) {
        const int last = LifePlayer_.front();
        GameOver(last == LocalPlayerLayer || last == wh::GlobalConst::LAYER_FRIEND, 1);
    } else if (LifePlayer_.size() == 2 && local && friends) {
        GameOver(true, 1);
    }
}

// Settles a match whose time has run out. In a level this is a defeat; in PVP the sides are ranked
// by the summed combat of their living armies; other modes are left undecided.
void GroupControl::TimeOutCheckGameOver() {
    if (PlayerData::BattleIs(EGameType::Level)) {
        GameOver(false, 1);
        return;
    }
    if (!PlayerData::BattleIs(EGameType::PVP)) return;
    auto combat = [this](int layer) {
        float sum = 0;
        for (PlayerGroup* g : Groups(layer))
            if (!g->IsDie()) sum += g->Combat();
        return sum;
    };
    const float own = IsAlive(LocalPlayerLayer) ? combat(LocalPlayerLayer) : 0.0f;
    int stronger = 0;
    for (int layer : LifePlayer_)
        if (layer != LocalPlayerLayer && combat(layer) > own) ++stronger;
    GameOver(stronger == 0, stronger + 1);
}

// The first verdict stands and later calls return at once. While the tutorial holds, nothing is
// stored, so a later call can still decide the match.
void GroupControl::GameOver(bool state, int rank) {
    if (TutorialHolds(5) || _isGameOver) return;
    // Flag and result are set before the event goes out, so a handler that calls GameOver again is
    // turned away.
    _isGameOver = true;
    _won = state;
    _rank = rank;
    if (GameOverEvent.Empty())
        wh::Log::Warning("GroupControl: the match was decided (" + std::string(state ? "won" : "lost") +
                         ", rank " + std::to_string(rank) + ") and no match controller takes it over");
    GameOverEvent.Invoke(state, rank);
}

} // namespace game

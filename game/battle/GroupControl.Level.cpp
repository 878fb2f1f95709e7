// The armies of a chapter level: the player's at the level's own point with
// its initial soldiers, and the level's enemy armies, all on the enemy side,
// each at its placed point with its soldiers.
#include <algorithm>
#include <cmath>

#include "engine/formats/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavSystem.h"
#include "game/battle/GroupControl.h"
#include "game/battle/LevelGroup.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/RoleSpawner.h"
#include "game/framework/GlobalConst.h"

namespace game {

namespace {

constexpr float SoldierGap = 1.2f; ///< world units between two soldiers of a row
constexpr int RowLength = 6;

} // namespace

// Sets the soldiers out in rows behind the army. The army's position and rotation are read here,
// so both must be final before the call. The counter `n` runs on across the entries, so a new kind
// of soldier continues the row the previous kind left unfinished.
void GroupControl::AddLevelSoldiers(PlayerGroup& group, const std::vector<SoldierCountData>& counts) {
    RoleSpawner* spawner = RoleSpawner::Instance();
    if (!spawner) {
        wh::Log::Error("GroupControl: no soldier spawner; " + group.GetObject().Name() + " starts without soldiers");
        return;
    }
    const wh::Transform& at = group.GetTransform();
    const glm::vec3 back = at.TransformDirection({0, 0, -1});
    const glm::vec3 side = at.TransformDirection({1, 0, 0});
    int n = 0;
    for (const SoldierCountData& entry : counts) {
        // An explicit soldierID wins; when it is 0, the number of the soldierType serves as the
        // id.
        const std::uint32_t id = entry.soldierID ? entry.soldierID : std::uint32_t(entry.soldierType);
        const wh::GroupNPCData record(id, entry.soldierLevel,
                                      std::make_shared<wh::SkillLevelMap>(entry.GetSkill()));
        for (int k = 0; k < entry.soldierCount; ++k, ++n) {
            // Rows start at 1 because row 0 would be the army's own position. Columns run from
            // -2.5 to 2.5, which centres a full row on the army. Soldier n = 7 gets row 2 and
            // column -1.5: 2.4 units behind the army and 1.8 to the negative side.
            const float row = float(1 + n / RowLength);
            const float col = float(n % RowLength) - float(RowLength - 1) / 2.0f;
            const glm::vec3 p = at.Position() + back * (row * SoldierGap) + side * (col * SoldierGap);
            NPCUnit* unit = spawner->CreateFreedomAt(id, wh::NavSystem::NearestPointOr(p, RoleSpawner::NavSearchRange));
            if (!unit) {
                wh::Log::Error("GroupControl: no unit of kind " + std::to_string(id) + " for " +
                               group.GetObject().Name());
                // Gives up only the rest of this entry. `n` is not advanced, so the next entry
                // starts in the slot that stayed empty.
                break;
            }
            group.AddSoldier(*unit, record);
        }
    }
}

// Starts a level's match: clears the last result, then spawns the player's army, then the enemies.
// False means only that there was no record of the player's army, in which case nothing has been
// changed; if the spawn itself fails, the enemies still come and the result is true.
bool GroupControl::BronLevelGroup(const LevelGroupData& level, std::shared_ptr<wh::GroupData> selfGroup) {
    if (!selfGroup) {
        wh::Log::Error("GroupControl: no record of the player's army; no army is spawned");
        return false;
    }
    tempSelfGroup = selfGroup;
    tempOtherGroups = level.OtherGroupData;
    // GameOver ignores calls while this flag is set, so a new match could not be decided without
    // clearing it.
    _isGameOver = false;
    _won = false;
    _rank = 0;
    LocalPlayerLayer = wh::GlobalConst::LAYER_PLAYER;
    BecomeSides();
    auto place = [this](PlayerGroup& g, const LevelDataPoint& point, int layer, int idx) {
        g.GetTransform().SetLocalEulerAngles(point.rotation);
        g.embattleIdx = idx;
        g.GetObject().SetName(wh::Format(playergroupname, layer, idx));
        _allcreate.emplace_back(&g);
    };


    const SkillLevels selfSkills = selfGroup->GroupSkill ? *selfGroup->GroupSkill : SkillLevels{};
    InitGroupSkill(LocalPlayerLayer, selfSkills);
    if (PlayerGroup* own = DoSpawnGroup(selfGroup, level.SelfPoint.position, true, LocalPlayerLayer)) {
        // Must come before AddLevelSoldiers, which takes the direction of its rows from the
        // rotation set here.
        place(*own, level.SelfPoint, LocalPlayerLayer, 0);
        AddLevelSoldiers(*own, level.SelfSoldier);
        own->UpdateSoldierPosImmediate();
        AddPlayer(LocalPlayerLayer, {GroupHandle(own)}, selfSkills);
    }

    BronLevelEnemies(level);
    return true;
}

// Spawns the level's enemy armies and adds them to the enemy side, whether or not that side is
// registered yet. The lists in `level` are matched by index, so a skipped army leaves a gap in the
// formation indexes instead of shifting the points and soldiers of those after it.
void GroupControl::BronLevelEnemies(const LevelGroupData& level) {
    BecomeSides();
    auto place = [this](PlayerGroup& g, const LevelDataPoint& point, int layer, int idx) {
        g.GetTransform().SetLocalEulerAngles(point.rotation);
        g.embattleIdx = idx;
        g.GetObject().SetName(wh::Format(playergroupname, layer, idx));
        _allcreate.emplace_back(&g);
    };

    const int enemy = wh::GlobalConst::LAYER_ENEMY;
    GroupList enemies;
    SkillLevels enemySkills;
    for (std::size_t i = 0; i < level.OtherGroupData.size(); ++i) {
        const std::shared_ptr<wh::GroupData>& data = level.OtherGroupData[i];
        if (!data) continue;
        if (i >= level.OtherGroupPoint.size()) {
            wh::Log::Error("GroupControl: the level's army " + data->GroupName + " has no spawn point");
            continue;
        }
        // The test looks at armies spawned so far, not at `i`. If army 0 brings skills but fails
        // to spawn, army 1's skills replace them; if army 0 spawns without skills, no later army
        // supplies any.
        if (enemies.empty() && data->GroupSkill) {
            // One side casts one set of group skills: the first army's.
            enemySkills = *data->GroupSkill;
            InitGroupSkill(enemy, enemySkills);
        }
        PlayerGroup* g = DoSpawnGroup(data, level.OtherGroupPoint[i].position, false, enemy);
        if (!g) continue;
        place(*g, level.OtherGroupPoint[i], enemy, int(i));
        if (PlayerUnit* chief = g->Chief()) chief->IsBoss = data->IsBoss;
        // The list of soldiers may be shorter than the list of armies; an army past its end gets
        // none added here.
        if (i < level.OtherSoliderCount.size()) AddLevelSoldiers(*g, level.OtherSoliderCount[i]);
        g->UpdateSoldierPosImmediate();
        enemies.emplace_back(g);
    }
    if (enemies.empty()) return;
    // A side that is already registered is extended, not added a second time. It may have dropped
    // out of LifePlayer_, so it is put back for the end-of-match checks to count it. The search
    // before that prevents a double entry, which would keep the "one side left" test from coming
    // true.
    if (auto it = AllPlayer.find(enemy); it != AllPlayer.end()) {
        for (const GroupHandle& g : enemies) it->second.push_back(g);
        if (std::find(LifePlayer_.begin(), LifePlayer_.end(), enemy) == LifePlayer_.end()) LifePlayer_.push_back(enemy);
        return;
    }
    // When no army brought skills, the loop has not called InitGroupSkill; unless Control already
    // finds something for the side, it is set up here with the empty set.
    if (!Control(enemy)) InitGroupSkill(enemy, enemySkills);
    AddPlayer(enemy, std::move(enemies), enemySkills);
}

} // namespace game

// The area of a group skill: which units a circle around the cast place takes.
#include "GroupSkillControlFixture.h"

namespace game::test {
namespace {

TEST_F(GroupSkillControlFixture, AnAreaTakesLivingUnitsOfTheAskedSideNewestFirst) {
    // The armies have no chief: outside the arena they live on until their last unit.
    W.SetGameType(EGameType::Level);
    PlayerGroup& own = W.Group(0);
    PlayerGroup& enemy = W.Group(1);
    PlayerGroup& other = W.Group(2);
    NPCUnit* ownNear = W.Spawn(101, &own, {1, 0, 0});
    NPCUnit* enemyNear = W.Spawn(101, &enemy, {0, 0, 2});
    NPCUnit* enemyFar = W.Spawn(101, &enemy, {9, 0, 0});
    NPCUnit* otherNear = W.Spawn(101, &other, {-2, 0, 0});
    NPCUnit* enemyDead = W.Spawn(101, &enemy, {0, 0, -1});
    NPCUnit* free = W.Spawn(101, nullptr, {0, 0, 1}); // a neutral soldier nobody absorbed
    ASSERT_TRUE(ownNear && enemyNear && enemyFar && otherNear && enemyDead && free);
    enemyDead->Damage(enemyDead->BattleData->MaxHP() * 10, -100, nullptr, nullptr);
    ASSERT_TRUE(enemyDead->IsDead());
    // The circle that just reaches the far unit's side (about 9 m away).
    const float edge = glm::distance(enemyFar->GetTransform().Position(), glm::vec3(0)) -
                       std::min(enemyFar->Size().x, enemyFar->Size().z) + 0.01f;

    using Side = GroupSkillBase::RangeSide;
    struct Case {
        const char* name;
        float radius;
        Side side;
        std::vector<NPCUnit*> found;
    };
    const Case cases[] = {
        {"enemies of layer 0, newest first", 3, Side::Enemies, {otherNear, enemyNear}},
        {"own side", 3, Side::Own, {ownNear}},
        {"reaching the far unit's edge", edge, Side::Enemies, {otherNear, enemyFar, enemyNear}},
        {"just short of it", edge - 0.06f, Side::Enemies, {otherNear, enemyNear}},
        {"nothing in a zero circle far away", 0, Side::Own, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 centre = c.radius == 0 ? glm::vec3(30, 0, 30) : glm::vec3(0, 0, 0);
        EXPECT_EQ(GroupSkillBase::UnitsInRange(centre, c.radius, 0, c.side), c.found);
    }
}

} // namespace
} // namespace game::test

// Hits become damage, damage passes the protection filters, and a unit at
// 0 HP dies with its kill credit; buffs from hits are not stacked.
#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "game/battle/BattleEventData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/MessageID.h"
#include "game/skills/BuffBase.h"
#include "game/ui/home/GuideManager.h"

using namespace game;
using game::test::BattleTestWorld;
using game::test::MessageLog;
using wh::GlobalConst;

namespace {

/// A buff that only keeps itself in its owner's list until told to end.
class StayingBuff : public BuffBase {
public:
    // When the handle gives no owner, nothing happens. Otherwise the buff leaves its owner's list,
    // and after that the same giver's buff can be taken again.
    void ExitBuff() override {
        if (Unit* owner = mOwner.Get()) owner->RemoveBuff(this);
    }
};

// Counts across all tests in the process, so a test that compares it with a fixed number has to
// zero it first.
int BuffsMade = 0;

// Three buff types share one maker. It counts each buff it builds, so BuffsMade tells a buff
// refused before it was made from one that was made and dropped.
void RegisterStayingBuffs() {
    for (wh::BuffType type : {wh::BuffType::DecDef, wh::BuffType::IncDef, wh::BuffType::DecAtt})
        BuffFactory::Register(type, [](const wh::BuffData& row, Unit* attacker, Unit& owner) {
            auto buff = std::make_shared<StayingBuff>();
            // The buff keeps the row's address, not a copy, so the row must outlive the buff.
            buff->mBuffData = &row;
            buff->mAttacker = UnitHandle(attacker);
            buff->mOwner = UnitHandle(&owner);
            ++BuffsMade;
            return buff;
        });
}

} // namespace

TEST(UnitDamage, ArenaChiefsAreProtectedWhileTheirArmyHasSoldiersExceptFromTheZone) {
    struct Case {
        const char* What;
        EGameType Type;
        bool Chief;
        bool WithSoldier;
        int Layer;
        bool Hurt;
    };
    // Read each later row against the first: the second and third change the hit's layer, the
    // fourth takes the soldier away, the fifth changes the game type and the sixth aims at the
    // soldier. That one change decides the result.
    const Case cases[] = {
        {"arena chief with a soldier, hit by an army", EGameType::PVP, true, true, 3, false},
        {"arena chief with a soldier, hit without a side", EGameType::PVP, true, true, GlobalConst::LAYER_NO,
         false},
        {"arena chief with a soldier, in the zone", EGameType::PVP, true, true, GlobalConst::LAYER_FOG, true},
        {"arena chief alone", EGameType::PVP, true, false, 3, true},
        {"chief of a level battle", EGameType::Level, true, true, 3, true},
        {"arena soldier", EGameType::PVP, false, true, 3, true},
    };
    for (const Case& c : cases) {
        BattleTestWorld w;
        w.SetGameType(c.Type);
        PlayerGroup& g = w.Group(1);
        NPCUnit* chief = w.Spawn(11, &g, {0, 0, 0}, 0, 1, true);
        NPCUnit* soldier = c.WithSoldier ? w.Spawn(101, &g, {2, 0, 0}) : nullptr;
        ASSERT_TRUE(chief) << c.What;
        NPCUnit* target = c.Chief ? chief : soldier;
        ASSERT_TRUE(target) << c.What;
        const int before = target->BattleData->NowHP;
        // Cleared after the spawns, so that a true value below can come from the hit alone. A
        // blocked hit must leave it false.
        g.NeedUpdateCombat = false;
        target->Damage(50, c.Layer, nullptr, nullptr);
        EXPECT_EQ(target->BattleData->NowHP, c.Hurt ? before - 50 : before) << c.What;
        EXPECT_EQ(g.NeedUpdateCombat, c.Hurt) << c.What;
    }
}

// Negative damage is healing. The unit's HP goes from max to max - 100, stays there through a
// blocked hit of 50, rises by 30 to max - 70 while still invincible, and a heal of 10000 then
// stops at max.
TEST(UnitDamage, InvincibilityStopsDamageButNotHealingAndHealingStopsAtMaxHP) {
    BattleTestWorld w;
    PlayerGroup& g = w.Group(2);
    NPCUnit* unit = w.Spawn(105, &g, {0, 0, 0});
    ASSERT_TRUE(unit);
    const int max = unit->BattleData->MaxHP();
    unit->Damage(100, 3, nullptr, nullptr);
    EXPECT_EQ(unit->BattleData->NowHP, max - 100);
    unit->SetInvincible(true);
    unit->Damage(50, 3, nullptr, nullptr);
    EXPECT_EQ(unit->BattleData->NowHP, max - 100);
    unit->Damage(-30, GlobalConst::LAYER_NO, nullptr, nullptr);
    EXPECT_EQ(unit->BattleData->NowHP, max - 70);
    unit->Damage(-10000, GlobalConst::LAYER_NO, nullptr, nullptr);
    EXPECT_EQ(unit->BattleData->NowHP, max);
    unit->SetInvincible(false);
    g.NeedUpdateCombat = false;
    unit->Damage(0, 3, nullptr, nullptr);
    EXPECT_EQ(unit->BattleData->NowHP, max);
    EXPECT_TRUE(g.NeedUpdateCombat) << "a zero hit still asks for a recount";
}

TEST(UnitDamage, TheFirstTutorialBattleLeavesThePlayersUnitsAtOneHP) {
    BattleTestWorld w;
    game::GuideManager::Instance().InGuide = true; // guide 0: the first battle
    PlayerGroup& mine = w.Group(GlobalConst::LAYER_PLAYER);
    PlayerGroup& theirs = w.Group(1);
    NPCUnit* own = w.Spawn(101, &mine, {0, 0, 0});
    NPCUnit* foe = w.Spawn(101, &theirs, {3, 0, 0});
    ASSERT_TRUE(own && foe);
    // The hit is far above the unit's HP, so the 1 left over comes from the guide's rule and not
    // from a weak hit. A hit of the same size kills the other side's unit.
    own->Damage(100000, 1, &theirs, foe);
    EXPECT_EQ(own->BattleData->NowHP, 1);
    EXPECT_FALSE(own->IsDead());
    foe->Damage(100000, 0, &mine, own);
    EXPECT_TRUE(foe->IsDead());
    // Switching the guide off takes effect in the same world. A fresh unit is used because the
    // first one already stands at 1 HP.
    game::GuideManager::Instance().InGuide = false;
    NPCUnit* second = w.Spawn(101, &mine, {0, 0, 2});
    ASSERT_TRUE(second);
    second->Damage(100000, 1, &theirs, nullptr);
    EXPECT_TRUE(second->IsDead()) << "outside the first guide the player's units die";
}

TEST(UnitDamage, OnlyKillsByARealRegisteredSideCutThatSidesChiefCooldowns) {
    struct Case {
        int Layer;       ///< the killing blow's layer
        bool Registered; ///< the killers' side is an army of the match
        bool Cut;
    };
    // The killing blow's layer counts, not just the killers passed with it: the last two rows name
    // a registered side and its chief like the first, yet cut nothing because the blow carries no
    // army's layer. The second row has the right layer but an unregistered side.
    const Case cases[] = {{3, true, true},
                          {3, false, false},
                          {GlobalConst::LAYER_NO, true, false},
                          {GlobalConst::LAYER_FOG, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Layer);
        BattleTestWorld w;
        MessageLog messages({MessageID::UI_UPDATE_REDUCECD});
        PlayerGroup& killers = c.Registered ? w.RegisteredGroup(3) : w.Group(3);
        NPCUnit* chief = w.Spawn(11, &killers, {0, 0, 0}, 0, 10, true);
        NPCUnit* victim = w.Spawn(103, &w.Group(5), {3, 0, 0});
        ASSERT_TRUE(chief && victim);
        w.Step(2);
        chief->Action(1101);
        // The value is copied before the kill, because the same entry is read again afterwards.
        // Dereferencing the result relies on Action having made an entry for 1101.
        const float ready = *chief->BattleData->AttackCD.Find(1101);
        victim->Damage(100000, c.Layer, &killers, chief);
        EXPECT_TRUE(victim->IsDead());
        const float cut = c.Cut ? victim->nPCData->ReduceSkillCD : 0.0f;
        EXPECT_FLOAT_EQ(*chief->BattleData->AttackCD.Find(1101), ready - cut);
        EXPECT_EQ(messages.Count(MessageID::UI_UPDATE_REDUCECD), c.Cut ? 1 : 0);
    }
}

TEST(UnitDamage, AHitCarriesTheSkillsDamageAndItsBuffsOnlyOncePerGiver) {
    BattleTestWorld w;
    RegisterStayingBuffs();
    BuffsMade = 0;
    PlayerGroup& a = w.Group(1);
    PlayerGroup& b = w.Group(2);
    NPCUnit* attacker = w.Spawn(102, &a, {0, 0, 0}, 0, 10);
    NPCUnit* target = w.Spawn(105, &b, {0, 0, 1.5f});
    ASSERT_TRUE(attacker && target);
    const wh::SkillLevel* pierce = attacker->BattleData->GetSkillLevelByID(10202);
    ASSERT_TRUE(pierce);
    ASSERT_NE(pierce->BuffID, 0);
    HitData hit;
    hit.TriggerBuff = true;
    const int before = target->BattleData->NowHP;
    target->Hurt(hit, attacker, pierce);
    // The skill's value counts in thousandths, so 1500 would enter as 1.5. Defence is read after
    // the hit, which works because StayingBuff adds no change to it.
    const int expected =
        CommonFunction::GetDamage(target->BattleData->NowDefence, attacker->BattleData->NowAttack,
                                  float(pierce->SkillAttackValue) / 1000.0f, pierce->SkillAttack);
    EXPECT_EQ(target->BattleData->NowHP, before - expected);
    ASSERT_EQ(target->Buffs.size(), 1u);
    EXPECT_EQ(int(target->Buffs[0]->mBuffData->ID), pierce->BuffID);
    EXPECT_EQ(target->Buffs[0]->mAttacker.Get(), attacker);

    target->Hurt(hit, attacker, pierce);
    EXPECT_EQ(target->Buffs.size(), 1u) << "the same buff from the same giver is refused";
    // Still 1 means the repeat was turned away before the factory built a second buff.
    EXPECT_EQ(BuffsMade, 1);

    NPCUnit* other = w.Spawn(102, &a, {1, 0, 0}, 0, 10);
    target->Hurt(hit, other, pierce);
    EXPECT_EQ(target->Buffs.size(), 2u) << "another giver's is not";

    // The first entry is the attacker's, as checked above. Ending it leaves one buff and the next
    // hit makes it 2 again; by then the factory has run for the attacker, the other giver and the
    // attacker once more, which gives 3.
    target->Buffs[0]->ExitBuff();
    target->Hurt(hit, attacker, pierce);
    EXPECT_EQ(target->Buffs.size(), 2u) << "once the first has ended it can be given again";
    EXPECT_EQ(BuffsMade, 3);

    // A dead attacker's hit, a missing skill or attacker do nothing.
    const int hp = target->BattleData->NowHP;
    target->Hurt(hit, nullptr, pierce);
    target->Hurt(hit, attacker, nullptr);
    EXPECT_EQ(target->BattleData->NowHP, hp);
}

TEST(UnitDamage, AChiefsCombatCountsItsSharesASoldiersDoesNot) {
    BattleTestWorld w;
    PlayerGroup& g = w.Group(1);
    NPCUnit* chief = w.Spawn(11, &g, {0, 0, 0}, 0, 10, true);
    NPCUnit* soldier = w.Spawn(101, &g, {2, 0, 0}, 0, 10);
    NPCUnit* loner = w.Spawn(101, nullptr, {4, 0, 0}, 0, 10);
    ASSERT_TRUE(chief && soldier && loner);
    const BattleUnitData& c = *chief->BattleData;
    const BattleUnitData& s = *soldier->BattleData;
    // Both shares must be above 0. With 0 for the soldier, its formula below would match whether
    // the share was left out or not.
    ASSERT_GT(c.SkillCombat, 0.0f);
    ASSERT_GT(s.SkillCombat, 0.0f);
    EXPECT_FLOAT_EQ(soldier->Combat(),
                    float(CommonFunction::CombatNPC(s.NowAttack, s.NowDefence, s.NowHP, 10)));
    EXPECT_FLOAT_EQ(chief->Combat(),
                    c.EquipCombat + c.SkillCombat + c.HelpCombat +
                        float(CommonFunction::CombatNPC(c.NowAttack, c.NowDefence, c.NowHP, 10)));
    EXPECT_FLOAT_EQ(loner->Combat(), 0.0f);
}

TEST(UnitDamage, TheLastUnitOfAGroupCreditsItsKiller) {
    BattleTestWorld w;
    RoleSpawner& spawner = w.Spawner();
    PlayerGroup& winners = w.RegisteredGroup(1);
    PlayerGroup& losers = w.RegisteredGroup(2);
    NPCUnit* killer = w.Spawn(101, &winners, {0, 0, 0});
    NPCUnit* chief = w.Spawn(12, &losers, {2, 0, 0}, 0, 1, true);
    NPCUnit* soldier = w.Spawn(101, &losers, {3, 0, 0});
    ASSERT_TRUE(killer && chief && soldier);
    // One of the two units is left, so the group lives on and no kill is credited. The fallen
    // soldier loses its link to the group.
    soldier->Damage(100000, 1, &winners, killer);
    EXPECT_EQ(winners.KillNum(), 0);
    EXPECT_FALSE(losers.IsDie());
    EXPECT_FALSE(soldier->selfGroup.Get());
    chief->Damage(100000, 1, &winners, killer);
    EXPECT_TRUE(losers.IsDie());
    EXPECT_EQ(winners.KillNum(), 1);
    EXPECT_EQ(spawner.mRoleCount(), 1) << "a peak of 2 gives trunc(1.2) = 1";
    EXPECT_EQ(winners.UnitCount(), 2) << "the reward soldier joins the killer";
    // The chief is already dead, and counting this hit would credit the same group's death twice.
    chief->Damage(100000, 1, &winners, killer);
    EXPECT_EQ(winners.KillNum(), 1) << "a dead unit is not hurt again";
}

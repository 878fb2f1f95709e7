/*
 * Pins the exact results of CommonFunction's static helpers, from damage and combat values through
 * weighted picks to ids, colours, dates and encryption. The tests pass plain values straight in
 * and need no game world or fixture. The weighted picks draw from one global random generator, so
 * tests that depend on the draws seed it first. Where bad input should be reported, a LogCapture
 * is opened just before the bad calls and its message count is compared with the number of bad
 * inputs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/formats/TextFormat.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"

using game::CommonFunction;

namespace {

// ---- the damage formula ----------------------------------------------------

struct DamageCase {
    // The inputs stand in the argument order of GetDamage, with the expected whole damage last.
    int defence, attack;
    float skillValue;
    int skillAttack;
    int expected;
};

class GetDamageTable : public ::testing::TestWithParam<DamageCase> {};

TEST_P(GetDamageTable, MatchesTheSinglePrecisionSteps) {
    const DamageCase& c = GetParam();
    EXPECT_EQ(CommonFunction::GetDamage(c.defence, c.attack, c.skillValue, c.skillAttack), c.expected);
}

// The rows agree with (attack + skillAttack) * (1 + skillValue) / (1 + 0.005 * defence), with the
// fraction cut off. For the fourth row that is (100 + 20) * 1.5 = 180, divided by 1.5 to give 120;
// for the first, 100 / 1.005 is about 99.5 and gives 99, not 100. Reordering the float steps can
// change a result by one, as the 199 row shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetDamageTable,
    ::testing::Values(DamageCase{0, 100, 0.0f, 0, 99},     // defence raised to 1: factor 1 / 1.005
                      DamageCase{-50, 100, 0.0f, 0, 99},   // a negative defence too
                      DamageCase{200, 100, 0.0f, 0, 50},   // half
                      DamageCase{100, 100, 0.5f, 20, 120}, // base 180 scaled by 2/3
                      DamageCase{300, 500, 0.0f, 0, 199},  // 0.4 rounds down to 0.39999998
                      DamageCase{1, 0, 0.0f, 0, 0}));

TEST(GetDamage, ExtremeInputsSaturateInsteadOfOverflowing) {
    // An attack sum past the int range wraps as the game's integers do; the
    // float product past the int range saturates rather than being undefined.
    EXPECT_GE(CommonFunction::GetDamage(1, 2'000'000'000, 10.0f, 0), 2'000'000'000);
    // A NaN fails every ordinary comparison, so a plain range clamp can let it through, and
    // converting it to int is undefined in C++. The expected answer is 0.
    EXPECT_EQ(CommonFunction::GetDamage(1, 100, std::nanf(""), 0), 0);
}

// ---- combat values ---------------------------------------------------------

TEST(Combat, NpcFormsAgreeAndIgnoreNegativeHP) {
    // The values fit 5 * first + 3 * second + HP + 8 * fourth, with a negative HP counted as 0: 50
    // + 30 + 0 + 16 = 96. The hero-help form has the same first three terms and no fourth.
    EXPECT_EQ(CommonFunction::CombatNPC(10.0f, 10.0f, -5.0f, 2.0f), 96.0f);
    EXPECT_EQ(CommonFunction::CombatNPC(10, 10, -5, 2), 96);
    EXPECT_EQ(CommonFunction::CombatNPC(10, 10, 7, 2), 103);
    EXPECT_EQ(CommonFunction::CombatNPC(1.5f, 2.5f, 100.25f, 3.0f), 7.5f + 7.5f + 100.25f + 24.0f);
    EXPECT_EQ(CommonFunction::CombatHeroHelp(10.0f, 10.0f, -5.0f), 80.0f);
    EXPECT_EQ(CommonFunction::CombatHeroHelp(10.0f, 10.0f, 20.0f), 100.0f);
}

// ---- weighted picks ----------------------------------------------------------

struct Entry : wh::RandomObject {
    // The tag identifies an entry apart from its weight, so entries of equal weight can still be
    // told apart after a pick or a shuffle.
    explicit Entry(int weight, int tag = 0) : Tag(tag) { mWeight = weight; }
    int Tag;
};
using Entries = std::vector<std::shared_ptr<Entry>>;

// Tags are the positions in the weight list: Make({0, 3, 5}) gives tags 0, 1 and 2.
Entries Make(std::initializer_list<int> weights) {
    Entries out;
    int tag = 0;
    for (int w : weights)
        out.push_back(std::make_shared<Entry>(w, tag++));
    return out;
}

std::vector<int> Tags(const Entries& list) {
    std::vector<int> out;
    for (const auto& e : list)
        out.push_back(e->Tag);
    return out;
}

TEST(GetRandomList, CountOutsideOneToSizeMinusOneGivesTheListItself) {
    const Entries list = Make({0, 3, 5});
    // For three entries only counts 1 and 2 lead to a real pick. Zero, negative and too large
    // counts all return the full list in its old order.
    for (int count : {0, -1, 3, 4}) {
        const Entries out = CommonFunction::GetRandomList(list, count);
        EXPECT_EQ(Tags(out), Tags(list)) << count;
        EXPECT_EQ(out[0], list[0]) << count; // the same objects
    }
    // With one entry, a count of 1 already equals the size, so the entry comes back even though
    // its weight is 0.
    const Entries lone = Make({0});
    EXPECT_EQ(CommonFunction::GetRandomList(lone, 1).size(), 1u);
}

TEST(GetRandomList, ZeroWeightsAreNeverPickedAndHeavyOnesWinMoreOften) {
    wh::Random::Global().Seed(7);
    const Entries pair = Make({0, 5});
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(CommonFunction::GetRandomList(pair, 1).at(0)->Tag, 1);

    // Three entries have a weight, so two can be picked without touching the zero one. Only the
    // first place is counted, and only the order of the wins is compared: 60 over 30 over 10. The
    // exact shares are not promised.
    const Entries pool = Make({10, 0, 60, 30});
    std::map<int, int> wins;
    for (int i = 0; i < 4000; ++i) {
        const Entries two = CommonFunction::GetRandomList(pool, 2);
        ASSERT_EQ(two.size(), 2u);
        for (const auto& e : two)
            ASSERT_NE(e->Tag, 1);
        ++wins[two[0]->Tag];
    }
    EXPECT_GT(wins[2], wins[3]);
    EXPECT_GT(wins[3], wins[0]);
}

TEST(GetRandomList, TheSameSeedGivesTheSamePicks) {
    const Entries pool = Make({10, 20, 20, 30, 20});
    const auto run = [&] {
        // Seeding inside the lambda matters: without it the second run would continue the
        // generator's sequence instead of repeating it.
        wh::Random::Global().Seed(42);
        std::vector<int> picks;
        for (int i = 0; i < 50; ++i)
            picks.push_back(CommonFunction::GetRandomList(pool, 1).at(0)->Tag);
        return picks;
    };
    EXPECT_EQ(run(), run());
}

TEST(GetRandomList2, ShufflesInPlaceWithZeroWeightsLast) {
    wh::Random::Global().Seed(3);
    Entries list = Make({0, 0, 7});
    Entries& same = CommonFunction::GetRandomList_2(list, 0);
    // The function returns a reference to the caller's own list, so the order the caller had is
    // lost.
    EXPECT_EQ(&same, &list);
    // Tags 2, 1, 0 show a swap of first and last; moving the entry forward and shifting the others
    // would give 2, 0, 1.
    EXPECT_EQ(Tags(list), (std::vector<int>{2, 1, 0})); // the weight-7 entry swapped to the front

    Entries zeros = Make({0, 0, 0});
    CommonFunction::GetRandomList_2(zeros, 0);
    EXPECT_EQ(Tags(zeros), (std::vector<int>{0, 1, 2}));

    Entries empty;
    EXPECT_TRUE(CommonFunction::GetRandomList_2(empty, 1).empty());

    for (int i = 0; i < 100; ++i) {
        // The three weighted entries may land in any order in places 0 to 2, but both zeros must
        // end up in places 3 and 4.
        Entries mixed = Make({0, 4, 0, 9, 2});
        CommonFunction::GetRandomList_2(mixed, 0);
        ASSERT_EQ(mixed[3]->mWeight, 0);
        ASSERT_EQ(mixed[4]->mWeight, 0);
    }
}

TEST(GetPVPGroupLevelList, SixRaisesThenFiveLowersFromTheSharedPools) {
    wh::Random::Global().Seed(11);
    for (int round = 0; round < 50; ++round) {
        const auto offsets = CommonFunction::GetPVPGroupLevelList();
        ASSERT_EQ(offsets.size(), 11u);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_GE(offsets[i]->level, 1);
            EXPECT_LE(offsets[i]->level, 5);
        }
        for (std::size_t i = 6; i < 11; ++i) {
            EXPECT_GE(offsets[i]->level, -4);
            EXPECT_LE(offsets[i]->level, 0);
        }
        // The search compares the returned element itself with those of the pool, so the result
        // shares the pool's objects. Writing to one would alter the pool for later calls.
        const auto& pool = wh::GlobalConst::GroupAddLevelWeight();
        EXPECT_NE(std::find(pool.begin(), pool.end(), offsets[0]), pool.end());
    }
}

// ---- distances, ids, texts ---------------------------------------------------

TEST(Distances, EuclideanAndSquared) {
    // The differences are 3, 4 and 0, so the square sum is 25 and the distance 5.
    EXPECT_EQ(CommonFunction::SqrDistance({1, 2, 3}, {4, 6, 3}), 25.0f);
    EXPECT_EQ(CommonFunction::ObjectDistence(glm::vec3{1, 2, 3}, glm::vec3{4, 6, 3}), 5.0f);
    EXPECT_EQ(CommonFunction::ObjectDistence(glm::vec3{0, 0, 0}, glm::vec3{0, 0, 0}), 0.0f);
}

// An id is the base times 1000 plus the level or degree: 301 and 12 give 301012. Splitting is a
// whole division by 1000, so a level of 1000 or more would spill into the base.
TEST(CompositeIds, BuildAndSplit) {
    EXPECT_EQ(CommonFunction::NPCLevelID(2, 7), 2007u);
    EXPECT_EQ(CommonFunction::GetSkillLevelID(301, 12), 301012u);
    EXPECT_EQ(CommonFunction::GroupSkillLevelId(3, 15), 3015u);
    EXPECT_EQ(CommonFunction::EquipDegreeID(45, 3), 45003u);
    EXPECT_EQ(CommonFunction::EquipID(2007), 2u);
    EXPECT_EQ(CommonFunction::GroupSkillID(3015), 3u);
}

TEST(Colours, HexRoundTripAndBadText) {
    EXPECT_EQ(CommonFunction::ColorToHex({1, 0, 0, 1}), "FF0000FF");
    EXPECT_EQ(wh::Format(CommonFunction::ColorTextFormat, CommonFunction::ColorToHex({1, 0, 0, 1}), "Bob"),
              "<color=#FF0000FF>Bob</color>");
    EXPECT_EQ(CommonFunction::ColorToHex({2.0f, -1.0f, 0.5f, 0.0f}), "FF008000"); // clamped; 127.5 to even
    // Lower-case digits are accepted and come back in upper case. The exact float comparison holds
    // because both sides divide by 255.
    const glm::vec4 c = CommonFunction::HexToColor("3366ccFF");
    EXPECT_EQ(c, glm::vec4(0x33 / 255.0f, 0x66 / 255.0f, 0xCC / 255.0f, 1.0f));
    EXPECT_EQ(CommonFunction::ColorToHex(c), "3366CCFF");

    wh::LogCapture log(wh::LogLevel::Error);
    // One text has the wrong length, the other the right length but letters that are not hex
    // digits. Each gives opaque white and one error.
    EXPECT_EQ(CommonFunction::HexToColor("12345"), glm::vec4(1.0f));
    EXPECT_EQ(CommonFunction::HexToColor("12zz5678"), glm::vec4(1.0f));
    EXPECT_EQ(log.Messages().size(), 2u);
}

TEST(BattleSkillText, SplitsTrimmedIntegersAndSkipsBadParts) {
    EXPECT_EQ(CommonFunction::GetBattleSkillDataByStr(" 1:22:-3 "), (std::vector<std::int32_t>{1, 22, -3}));
    EXPECT_TRUE(CommonFunction::GetBattleSkillDataByStr("").empty());
    EXPECT_TRUE(CommonFunction::GetBattleSkillDataByStr("   ").empty());
    wh::LogCapture log(wh::LogLevel::Error);
    // The "x" and the empty part after the last colon are each logged and dropped. Later values
    // move up: 5 was the third part and is now at index 1.
    EXPECT_EQ(CommonFunction::GetBattleSkillDataByStr("4:x:5:"), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(log.Messages().size(), 2u);
}

TEST(Dates, SecondsSince1970OnTheClockFace) {
    const auto dt = wh::DateTime::FromParts(2026, 1, 1, 10, 0, 0, 999, wh::DateTimeKind::Local);
    ASSERT_TRUE(dt);
    // The wall-clock reading is counted as it stands: 10:00 local gives the same number as 10:00
    // UTC would. The reverse call takes milliseconds, so its last three digits, 123, come back as
    // the fraction.
    EXPECT_EQ(CommonFunction::GetDateTime(*dt), 1767261600u); // fraction dropped, no zone conversion
    EXPECT_EQ(CommonFunction::DateTimeValToDateTime(1767261600123).Ticks(),
              dt->Ticks() - 999 * wh::DateTime::TicksPerMillisecond +
                  123 * wh::DateTime::TicksPerMillisecond);
    wh::LogCapture log(wh::LogLevel::Error);
    EXPECT_EQ(CommonFunction::GetDateTime(wh::DateTime()), 0u);
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST(SpriteNames, ChineseGetsTheSuffix) {
    EXPECT_EQ(CommonFunction::GetSpriteNameByType("btn_play", wh::EAppLanguage::Chinese), "btn_play_CN");
    EXPECT_EQ(CommonFunction::GetSpriteNameByType("btn_play", wh::EAppLanguage::English), "btn_play");
}

// Three bytes are padded to one 16-byte AES block, which is 24 characters in base64. The same text
// must always give the same result, and the fixed literal makes any change of key, mode or padding
// show up, since such a change would leave existing encrypted text unreadable.
TEST(Cipher, AbcIsOneDeterministicBlock) {
    const auto first = CommonFunction::AesEncrypt("abc");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "wUI/0smj/BlG/03tWHM67g==");
    EXPECT_EQ(CommonFunction::AesEncrypt("abc"), first);
    EXPECT_EQ(CommonFunction::AesDecrypt(*first), "abc");
    EXPECT_FALSE(CommonFunction::AesEncrypt(""));
    EXPECT_FALSE(CommonFunction::AesDecrypt(""));
    wh::LogCapture log(wh::LogLevel::Error);
    EXPECT_FALSE(CommonFunction::AesDecrypt("not base64!"));
    EXPECT_FALSE(CommonFunction::AesDecrypt("YWJj")); // 3 bytes: not a whole block
    EXPECT_EQ(log.Messages().size(), 2u);
}

} // namespace

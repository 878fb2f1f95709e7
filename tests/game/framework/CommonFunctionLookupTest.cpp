/*
 * Checks CommonFunction's table lookups, hint texts, price checks, game-over query, attribute sums
 * and merge candidates against a few rows built in code. The fixture empties the shared
 * ConfigManager, sets up a world with a player and adds the common rows; a test adds the rest,
 * calls the static helper and compares the result with a row pointer, a number or a captured log
 * line. Level rows are keyed id * 1000 + level, so keys must agree with the ids and levels passed
 * in. Tables, hint text and language outlive a single test and have to be put back afterwards.
 */
#include <gtest/gtest.h>

#include "support/DesignRows.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GameState.h"
#include "game/framework/LevelInterface.h"
#include "game/framework/Singletons.h"
#include "support/ScreenRecorder.h"

using game::CommonFunction;
using game::FEquipData;
using game::FHeroData;
using game::PlayerData;

namespace {

/// A small set of design rows and a player under a "Main" object.
class TablesFixture : public ::testing::Test {
protected:
    // A reference to the one instance of the process, unlike the world below, which googletest
    // builds anew with the fixture for every test.
    wh::ConfigManager& tables = wh::ConfigManager::Instance();
    wh::World world;
    PlayerData* player = nullptr;

    // The player is fetched after the world and "Main" exist, since it lives under that object. If
    // the fetch gives null, the fatal assertion ends the set-up and googletest skips the test
    // body, so tests use player without checking it. The three data blocks are replaced so that no
    // gold, props or equipment carry over.
    void SetUp() override {
        tables.Clear();
        world.CreateObject("Main");
        player = PlayerData::Instance();
        ASSERT_NE(player, nullptr);
        player->baseData = std::make_shared<game::PlayBaseData>(game::PlayBaseData::CreateNew());
        player->bagData = std::make_shared<game::PlayerDataBag>();
        player->equipData = std::make_shared<game::PlayerDataEquip>();

        // Colour 3 caps strengthening at 10, 20, 30, 40, 50, 60 by stars.
        auto& color = AddTableRow<wh::EquipColorDataConfig, wh::EquipColorData>(tables.EquipColorData, 3);
        color.MaxLevel = {10, 20, 30, 40, 50, 60};
        // Keys are LevelType * 1000 + level, here 7001, 7040, 7045 and 7060 for LevelType 7. The
        // gaps matter: a lookup that lands on another level finds no row. Combat equals the level,
        // so level 1 adds 1 to a piece's combat.
        for (std::uint32_t level : {1u, 40u, 45u, 60u}) {
            auto& row =
                AddTableRow<wh::EquipLevelDataConfig, wh::EquipLevelData>(tables.EquipLevelData, 7000 + level);
            row.Combat = float(level);
        }
        // This is the single strengthening row with an attack value; the hero attribute sum
        // further down counts on these 5 points.
        tables.EquipLevelData->GetData(7001)->Attack = 5;
        AddTableRow<wh::NPCDataConfig, wh::NPCData>(tables.NPCData, 1);
        AddTableRow<wh::NPCDataConfig, wh::NPCData>(tables.NPCData, 1000);
        AddTableRow<wh::ConstStringDataConfig, wh::ConstStringData>(tables.ConstStringData, 27).EN =
            "Not enough gold";
        tables.ConstStringData->GetData(27)->CNTraditional = "金幣不足";
    }
    // Runs even when a test fails, so neither rows nor a pending hint text reach the next test.
    void TearDown() override {
        tables.Clear();
        CommonFunction::HintNeedShowInfo.clear();
    }

    // Adds a grade row tied to the rows from SetUp: colour 3 with 0 stars caps the level at 10,
    // and LevelType 7 at level 1 leads to row 7001. A target of 0 marks a grade that can't be
    // merged further.
    wh::EquipDegreeData& Degree(std::uint32_t id, std::uint32_t target, float combat) {
        auto& d = AddTableRow<wh::EquipDegreeDataConfig, wh::EquipDegreeData>(tables.EquipDegreeData, id);
        d.TargetID = target;
        d.ColorType = 3;
        d.StarNum = 0;
        d.LevelType = 7;
        d.Combat = combat;
        return d;
    }
};

TEST_F(TablesFixture, HeroRowsByIdOrLevelId) {
    EXPECT_EQ(CommonFunction::GetHeroData(1000), tables.NPCData->GetData(1000));
    // There is no NPC row 1001, so the id is read as a level id: 1001 / 1000 = 1 gives hero row 1.
    // Id 1000 above has a row of its own, which wins over the division.
    EXPECT_EQ(CommonFunction::GetHeroData(1001), tables.NPCData->GetData(1));
    EXPECT_EQ(CommonFunction::GetNPCData(5), nullptr);
    wh::LogCapture log(wh::LogLevel::Info);
    // NPC 9 at level 3 makes key 9 * 1000 + 3 = 9003, the number the log line must carry.
    EXPECT_EQ(CommonFunction::GetNPCLevelData(9, 3), nullptr);
    EXPECT_TRUE(log.Contains("没有找到数据9003", wh::LogLevel::Info));
}

TEST_F(TablesFixture, EquipLevelRowIsCappedByStarCount) {
    struct Case {
        int level, stars;
        std::uint32_t row; // 0: none
    };
    // The star count indexes MaxLevel. Level 45 with 3 stars is cut to 40 and reads 7040; level 70
    // with 5 stars is cut to 60 and reads 7060. Star counts of 6 and 9 lie past the six entries
    // and still give 7045. A negative count gives null, and level 2 is under its cap of 10 but has
    // no row 7002.
    for (const Case& c : {Case{45, 3, 7040}, Case{45, 6, 7045}, Case{45, 9, 7045}, Case{70, 5, 7060},
                          Case{1, 0, 7001}, Case{45, -2, 0}, Case{2, 0, 0}}) {
        const wh::EquipLevelData* row = CommonFunction::GetEquipLevelData(7, c.level, 3, c.stars);
        EXPECT_EQ(row, c.row ? tables.EquipLevelData->GetData(c.row) : nullptr) << c.level << "/" << c.stars;
    }
    wh::LogCapture log(wh::LogLevel::Error);
    // Colour 4 has no row, so there is no cap to look up: the result is null although row 7001
    // exists, and the error names all four inputs.
    EXPECT_EQ(CommonFunction::GetEquipLevelData(7, 1, 4, 0), nullptr);
    EXPECT_TRUE(log.Contains("数据错误LevelType = 7,level = 1,ColorType = 4, starnum = 0"));
}

TEST_F(TablesFixture, ConstTextsFollowTheLanguageAndHintsGoToTheToastScreen) {
    wh::DeviceLanguage::Set("en_US");
    EXPECT_EQ(CommonFunction::GetConstString(27), "Not enough gold");
    wh::DeviceLanguage::Set("zh_TW");
    EXPECT_EQ(CommonFunction::GetConstString(27), "金幣不足");
    EXPECT_EQ(CommonFunction::GetConstString(999), "");
    // The language is global state that TearDown doesn't touch, so it is reset here, before the
    // English hint texts below are compared.
    wh::DeviceLanguage::Reset();

    {
        // No screen manager in this process: the hint is kept and logged, no screen made.
        wh::LogCapture log(wh::LogLevel::Info);
        CommonFunction::TipNoEnough(wh::SpendTypeEnum::Gold);
        EXPECT_EQ(CommonFunction::HintNeedShowInfo, "Not enough gold");
        EXPECT_TRUE(log.Contains("hint (no screen manager yet): Not enough gold", wh::LogLevel::Info));
        EXPECT_FALSE(game::UIManager::IsShowing("HintUI"));
        EXPECT_FALSE(game::UIManager::IsUp());
        // Emptied so that the same text after the next call must have been set by that call.
        CommonFunction::HintNeedShowInfo.clear();
    }
    // From here on screens can be shown and are recorded, so the same call that was merely logged
    // above now opens HintUI.
    wh::test::ScreenRecorder screens;
    CommonFunction::TipNoEnough(wh::SpendTypeEnum::Gold);
    EXPECT_EQ(screens.Shown, std::vector<std::string>{"HintUI"});
    EXPECT_TRUE(screens.IsShowing("HintUI"));
    EXPECT_EQ(CommonFunction::HintNeedShowInfo, "Not enough gold");
    // Cash has no not-enough text, so the count stays at the one screen shown for Gold.
    CommonFunction::TipNoEnough(wh::SpendTypeEnum::Cash);
    EXPECT_EQ(screens.Shown.size(), 1u);

    // Every price kind: the not-enough text it shows, 0 for none.
    for (std::uint32_t id : {28u, 29u, 30u})
        AddTableRow<wh::ConstStringDataConfig, wh::ConstStringData>(tables.ConstStringData, id).EN =
            "text " + std::to_string(id);
    struct Case {
        wh::SpendTypeEnum kind;
        int text;
    };
    // Brings the fixture's row 27 into the "text N" pattern, so the loop can build the expected
    // text from the number alone.
    tables.ConstStringData->GetData(27)->EN = "text 27";
    for (const Case c : {Case{wh::SpendTypeEnum::Free, 0}, Case{wh::SpendTypeEnum::AD, 0},
                         Case{wh::SpendTypeEnum::Gold, 27}, Case{wh::SpendTypeEnum::Gem, 28},
                         Case{wh::SpendTypeEnum::Store, 0}, Case{wh::SpendTypeEnum::Prop, 30},
                         Case{wh::SpendTypeEnum::Vit, 29}, Case{wh::SpendTypeEnum::Cash, 0}}) {
        // Both are emptied for each kind; otherwise a screen or text left by the previous kind
        // could pass for a result of this one, or spoil a case that expects none.
        screens.Shown.clear();
        CommonFunction::HintNeedShowInfo.clear();
        CommonFunction::TipNoEnough(c.kind);
        EXPECT_EQ(screens.Shown.size(), c.text ? 1u : 0u) << int(c.kind);
        EXPECT_EQ(CommonFunction::HintNeedShowInfo, c.text ? "text " + std::to_string(c.text) : "")
            << int(c.kind);
    }
    // The numbers the tables store never move.
    EXPECT_EQ(int(wh::SpendTypeEnum::AD), 2);
    EXPECT_EQ(int(wh::SpendTypeEnum::Gold), 3);
    EXPECT_EQ(int(wh::SpendTypeEnum::Gem), 4);
    EXPECT_EQ(int(wh::SpendTypeEnum::Store), 5);
    EXPECT_EQ(int(wh::SpendTypeEnum::Prop), 6);
    EXPECT_EQ(int(wh::SpendTypeEnum::Cash), 8);
}

TEST_F(TablesFixture, CanBuyComparesWithWhatThePlayerHolds) {
    player->baseData->GoldNum = 100;
    player->baseData->GemNum = 5;
    auto stack = std::make_shared<game::FPropData>(31, true);
    stack->Num = 2;
    player->bagData->propData.Set(31, stack);
    // A price equal to the holding is affordable. The next line shows that the fraction counts:
    // 100.5 against 100 gold fails, so the price is not cut down to a whole number.
    EXPECT_TRUE(CommonFunction::CanBuy(wh::SpendTypeEnum::Gold, 100.0f, 0));
    EXPECT_FALSE(CommonFunction::CanBuy(wh::SpendTypeEnum::Gold, 100.5f, 0));
    EXPECT_FALSE(CommonFunction::CanBuy(wh::SpendTypeEnum::Gem, 6.0f, 0));
    EXPECT_TRUE(CommonFunction::CanBuy(wh::SpendTypeEnum::Prop, 2.0f, 31));
    // Prop 32 is not in the bag and counts as none held, so even a price of 1 is too much.
    EXPECT_FALSE(CommonFunction::CanBuy(wh::SpendTypeEnum::Prop, 1.0f, 32));
    // Adverts and cash are not paid from a stored balance, so even a huge price passes.
    EXPECT_TRUE(CommonFunction::CanBuy(wh::SpendTypeEnum::AD, 1e9f, 0));
    EXPECT_TRUE(CommonFunction::CanBuy(wh::SpendTypeEnum::Cash, 1e9f, 0));
}

/// A match controller whose phase the test sets.
struct FakeMatch : game::LevelInterface {
    game::EGamePlayState state = game::EGamePlayState::OnPlay;
    void OnLoad() override {}
    void OnUpdate() override {}
    void OnExitLevel() override {}
    game::EGamePlayState PlayState() const override { return state; }
};

TEST_F(TablesFixture, GameOverReadsTheRunningMatchOfTheCurrentKind) {
    using S = game::EGamePlayState;
    using T = game::EGameType;
    FakeMatch match;
    struct Case {
        T type;
        S state;
        bool over;
    };
    // Both win and loss end a PVP or Level match, while loading, playing and clearing do not. For
    // Endless neither OnWin nor OnLose counts as over, so the game type matters as much as the
    // phase.
    for (const Case c :
         {Case{T::PVP, S::OnPlay, false}, Case{T::PVP, S::OnWin, true}, Case{T::PVP, S::OnLose, true},
          Case{T::Level, S::OnLoad, false}, Case{T::Level, S::OnWin, true}, Case{T::Level, S::OnLose, true},
          Case{T::Level, S::OnClear, false}, Case{T::Endless, S::OnLose, false},
          Case{T::Endless, S::OnWin, false}}) {
        player->GameType = c.type;
        match.state = c.state;
        // The match may already be in a winning phase here; without an entered battle state it
        // must not be consulted.
        EXPECT_FALSE(CommonFunction::GameOver()) << "no battle is running yet";
        {
            // The factory hands out the same local match whatever number it gets. The match is
            // declared outside this block, so it outlives the battle that points to it.
            game::GameState battle{[&](int) -> game::LevelInterface* { return &match; }};
            battle.OnLoad();
            ASSERT_EQ(game::GameState::RunningController(), &match);
            EXPECT_EQ(CommonFunction::GameOver(), c.over) << int(c.type) << "/" << int(c.state);
            battle.Exit();
            EXPECT_EQ(game::GameState::RunningController(), nullptr);
            EXPECT_FALSE(CommonFunction::GameOver()) << "the battle was left";
            // Entered again without a matching Exit, so that the end of the block destroys a
            // battle that is still running.
            battle.OnLoad();
        } // a battle state that goes away while entered leaves no dangling controller
        EXPECT_EQ(game::GameState::RunningController(), nullptr);
    }
}

TEST_F(TablesFixture, HeroAttributeAddsEquipmentAndStatSkills) {
    // Level row: attack 100, defence 40, HP 1000.
    auto& levelRow = AddTableRow<wh::NPCLevelDataConfig, wh::NPCLevelData>(tables.NPCLevelData, 11003);
    levelRow.Attack = 100;
    levelRow.Defence = 40;
    levelRow.HP = 1000;
    auto& hero = AddTableRow<wh::NPCDataConfig, wh::NPCData>(tables.NPCData, 11);
    hero.Skills = {501, 502};
    // Skill 501 (stat skill): level 1 -> buff 90 -> buff 91 (IncAtt 20, +100 per mille).
    AddTableRow<wh::SkillDataConfig, wh::SkillData>(tables.SkillData, 501).Type = 2;
    AddTableRow<wh::SkillDataConfig, wh::SkillData>(tables.SkillData, 502).Type = 0; // active: ignored
    // Key 501001 is skill 501 at level 1. The hero is level 3, yet this level 1 row supplies the
    // skill's share of the sum.
    AddTableRow<wh::SkillLevelConfig, wh::SkillLevel>(tables.SkillLevelData, 501001).BuffID = 90;
    AddTableRow<wh::BuffDataConfig, wh::BuffData>(tables.BuffData, 90).Value1 = 91;
    auto& stat = AddTableRow<wh::BuffDataConfig, wh::BuffData>(tables.BuffData, 91);
    stat.Type = 1;
    stat.Value1 = 20;
    stat.Value2 = 100;
    // One worn piece: grade adds attack 10, +50 per mille; strengthen row 7001 adds attack 5.
    auto& degree = Degree(4001, 0, 30.0f);
    degree.Attack = 10;
    degree.AttackAdd = 50;
    auto piece = player->equipData->AddEquip(FEquipData(4001, 2, 0));

    FHeroData record(11, 3);
    record.AddEquip(piece->UID, 2);
    record.AddEquip(99999, 4); // a UID the player does not own: skipped
    const wh::AttributeData a = CommonFunction::HeroAttribute(record, hero);
    // Flat parts are summed first: 100 from the level row, 10 from the grade, 5 from row 7001 and
    // 20 from the skill make 135. The per-mille parts add up rather than multiply: 1 + 100/1000 +
    // 50/1000 = 1.15, and 135 * 1.15 = 155.25.
    EXPECT_EQ(a.Attack, 155.25f); // (115 + 20) * (1.1 + 0.05)
    EXPECT_EQ(a.Defense, 40.0f);
    EXPECT_EQ(a.HP, 1000.0f);
    // The per-mille bonus is already worked into Attack, so it comes back as 0 and can't be
    // applied twice.
    EXPECT_EQ(a.AttackAdd, 0.0f);
    EXPECT_EQ(a.HPAdd, 0.0f);
    EXPECT_EQ(record.SlotLevel.size(), 6u); // every slot's level was read, stored at 1

    const wh::AttributeData skill = CommonFunction::SkillAttributeValue(1, *tables.SkillData->GetData(501));
    // For a skill alone nothing is applied yet: the flat 20 and the 100 per mille stay in separate
    // fields.
    EXPECT_EQ(skill, wh::AttributeData(20, 0, 0, 100, 0, 0));
}

TEST_F(TablesFixture, MissingRowsGiveNeutralValuesAndALog) {
    auto& hero = AddTableRow<wh::NPCDataConfig, wh::NPCData>(tables.NPCData, 12);
    hero.Skills = {777}; // no skill row
    AddTableRow<wh::SkillDataConfig, wh::SkillData>(tables.SkillData, 778).Type = 2;
    AddTableRow<wh::SkillLevelConfig, wh::SkillLevel>(tables.SkillLevelData, 778001).SelfBuffID = 95; // no buff 95
    // Added before the log capture starts, so the grade message checked below can't stem from this
    // call.
    auto orphan = player->equipData->AddEquip(FEquipData(9001, 1, 0)); // no grade row
    FHeroData record(12, 1);
    record.AddEquip(orphan->UID, 1);

    wh::LogCapture log(wh::LogLevel::Error);
    const wh::AttributeData a = CommonFunction::HeroAttribute(record, hero);
    EXPECT_EQ(a, wh::AttributeData());
    // Skill 778 is not in the hero's list, so its missing buff is reached through this direct
    // call, while skill 777 and piece 9001 are met inside HeroAttribute.
    EXPECT_EQ(CommonFunction::SkillAttributeValue(1, *tables.SkillData->GetData(778)), wh::AttributeData());
    EXPECT_TRUE(log.Contains("778001buff找不到0"));
    EXPECT_TRUE(log.Contains("no skill row 777"));
    EXPECT_TRUE(log.Contains("no grade row 9001"));
    EXPECT_EQ(orphan->GetCombat(1), 0.0f);
}

TEST_F(TablesFixture, MergeTriplesOfUnwornPiecesByGrade) {
    // Grades 5002 and 4002 have no rows here; a nonzero target is enough for a piece to be
    // offered.
    Degree(5001, 5002, 50.0f); // mergeable
    Degree(6001, 0, 80.0f);    // top grade: never merged
    Degree(4001, 4002, 10.0f);
    auto& equip = *player->equipData;
    std::vector<std::uint32_t> uids;
    for (int i = 0; i < 6; ++i)
        uids.push_back(equip.AddEquip(FEquipData(5001, 1, 0))->UID);
    for (int i = 0; i < 3; ++i)
        equip.AddEquip(FEquipData(6001, 1, 0));
    for (int i = 0; i < 4; ++i)
        equip.AddEquip(FEquipData(4001, 1, 0));
    equip.AddEquip(FEquipData(4001, 1, 0))->HeroUID = 10001; // worn: not offered

    const auto triples = CommonFunction::CanColorUpProps();
    // Six pieces of 5001 give two triples and four unworn ones of 4001 give one with a piece left
    // over; the three of 6001 give none. The assertion is fatal because the lines below index into
    // the result.
    ASSERT_EQ(triples.size(), 3u);
    // Grade 5001 first (higher combat): pieces (0, 2, 3) and (1, 4, 5) of its group.
    EXPECT_EQ(triples[0][0]->UID, uids[0]);
    EXPECT_EQ(triples[0][1]->UID, uids[2]);
    EXPECT_EQ(triples[0][2]->UID, uids[3]);
    EXPECT_EQ(triples[1][0]->UID, uids[1]);
    EXPECT_EQ(triples[1][1]->UID, uids[4]);
    EXPECT_EQ(triples[1][2]->UID, uids[5]);
    for (const auto& piece : triples[2])
        EXPECT_EQ(piece->DegreeID, 4001u);

    std::vector<std::shared_ptr<FEquipData>> all = equip.GetAllEquip(true);
    CommonFunction::SortEquip(all);
    EXPECT_EQ(all.front()->DegreeID, 6001u); // 80 + strengthen row 1 first
    EXPECT_EQ(all.back()->DegreeID, 4001u);
}

} // namespace

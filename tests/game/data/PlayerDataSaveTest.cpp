/*
 * Drives the player data through save, restart and load, and checks both the values that come back
 * and the section files on disk. Most tests follow one path: load, change sections in memory,
 * save, restart, load again and compare, so what the second load returns can only have come from
 * the files. Others damage, remove or block a file between those steps, or look at which files an
 * operation leaves behind. Time comes from the test clock, so stamps can be compared for exact
 * equality. State that outlives a player data, such as the write hook, the design tables and the
 * device language, is put back by the test that sets it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/formats/Base64.h"
#include "engine/formats/JsonSave.h"
#include "engine/platform/DeviceLanguage.h"
#include "game/ConfigScripts/ConfigLanguage.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/CommonFunction.h"
#include "tests/game/data/PlayerDataTestSupport.h"

using game::PlayerData;

namespace {

using PlayerDataSave = PlayerDataFixture;

/// The `n`-th kept copy of a damaged section: ".bad", ".bad.1", ...
std::filesystem::path BadOf(const char* section, int n) {
    std::filesystem::path path = game::FileUtils::SectionPath(section);
    // Appending with += keeps the suffix on the file name, where /= would start a new path
    // component. The first copy carries no number, so n = 1 names the second copy and n = 2 gives
    // ".bad.2".
    path += n == 0 ? std::string(".bad") : ".bad." + std::to_string(n);
    return path;
}

TEST_F(PlayerDataSave, FirstStartWithoutFilesGivesFreshSectionsAndWritesNothing) {
    PlayerData& p = Loaded();
    EXPECT_EQ(p.baseData->GoldNum, 0);
    EXPECT_EQ(p.baseData->GemNum, 0);
    EXPECT_EQ(p.baseData->VitNum, 50);
    EXPECT_EQ(p.baseData->RankLV, 1u);
    EXPECT_EQ(p.baseData->GradeLV, 1u);
    EXPECT_EQ(p.baseData->RankLvUpLast, 1);
    // Exact equality works only while the clock stands still between the load and this check.
    EXPECT_EQ(p.baseData->DTLastTime, wh::Clock::Now());
    EXPECT_EQ(p.mapData->curChapterID, 1u);
    ASSERT_EQ(p.heroData->HeroData.size(), 1u);
    const game::FHeroData* start = p.GetHeroByUID(10001);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->HeroID, 11u);
    EXPECT_EQ(start->Level, 1);
    // The start hero has its six equipment entries from the beginning, although the player owns no
    // equipment yet.
    EXPECT_EQ(start->AllEquip.size(), 6u);
    EXPECT_EQ(p.heroData->curUseHeroUID, 10001u);
    // The counter holds the last UID handed out, not the next one: the start hero took 10001, so
    // the next hero gets 10002. The equipment counter stands at 10000 because no piece exists, and
    // the first piece becomes 10001.
    EXPECT_EQ(p.heroData->HERO_UNITID, 10001u);
    EXPECT_EQ(p.equipData->EQUIP_UNITID, 10000u);
    EXPECT_TRUE(p.equipData->EquipData.empty());
    EXPECT_TRUE(p.bagData->propData.empty());
    EXPECT_TRUE(p.soldierData->SoldierData.empty());
    EXPECT_TRUE(p.groupSkillData->GroupSkill.empty());
    EXPECT_TRUE(p.helpData->HelpData.empty());
    EXPECT_EQ(p.taskData->DTDailyTime, wh::DateTime());
    EXPECT_FALSE(std::filesystem::exists(game::FileUtils::SavePath())); // loading never writes
}

// Puts distinctive values into the sections, saves, restarts and compares. The values are picked
// to expose losses in the format: fractions, map orders that are not sorted, text keys, and one
// task held by two lists.
TEST_F(PlayerDataSave, EverySectionReadsBackAfterARestart) {
    PlayerData& p = Loaded();
    p.baseData->GoldNum = 12345.5;
    p.baseData->GemNum = 77;
    p.baseData->VitNum = 3;
    p.baseData->RankLV = 9;
    p.baseData->RankExp = 0.25;
    p.baseData->CurGuideID = 4;
    // Scenario 2 is marked twice on purpose. The list read back below is {2, 5}, so a repeated
    // mark must not add a second entry.
    p.SetShowScenario(2);
    p.SetShowScenario(2);
    p.SetShowScenario(5);
    // The half second checks that the stamp's text keeps fractions of a second.
    p.baseData->DTLastTime = wh::Clock::Now().AddSeconds(-90.5);
    // Asking for a soldier that has no record creates one. Soldier 105 is only asked for and never
    // changed, yet it counts towards the two records expected after the restart. 201 comes before
    // 105, so a map that sorted its keys would be noticed.
    p.soldierData->GetSoldierData(201).Level = 7;
    p.soldierData->GetSoldierData(105);
    p.groupSkillData->CurUseGroupSkill = {3, 1};
    p.groupSkillData->GroupSkill.Set(3, 2);
    p.groupSkillData->GroupSkill.Set(1, 5);
    auto stack = std::make_shared<game::FPropData>(31, true);
    stack->Num = 9;
    p.bagData->propData.Set(31, stack);
    game::FHeroData& second = p.heroData->AddHero(14, 3);
    second.GetSkillLevel(901);
    second.SkillLevelUp(901);
    second.SlotLevelUp(2);
    auto piece = p.equipData->AddEquip(game::FEquipData(4003, 2, 1));
    // The link between hero and piece is stored on both sides: the piece names its hero, and the
    // hero's slot 2 names the piece. Both sections have to be saved for the two to agree after a
    // load.
    piece->HeroUID = second.UID;
    second.AddEquip(piece->UID, 2);
    p.mapData->curChapterID = 2;
    p.mapData->chapterData.Set(2, 2003);
    p.mapData->chapterData.Set(1, 1010);
    p.mapData->needGetAward = {1};
    // One task object goes into two maps. The file has to record that sharing, or the load would
    // make two tasks whose counters drift apart.
    auto task =
        std::make_shared<game::TaskState>(10004, game::ETaskState::Unlock, 3, game::ETaskType::WatchAd);
    task->CurValue = 1;
    p.taskData->OtherTaskCount.Set(10004, task);
    p.taskData->DailyTaskList.Set(10004, task);
    p.taskData->MainTaskList.Set(
        7, std::make_shared<game::TaskState>(7, game::ETaskState::Finished, 1, game::ETaskType::Login));
    p.taskData->DTDailyTime = wh::Clock::Now();
    // 0.1f has no exact binary form, so it comes back equal only if enough digits are written.
    p.taskData->MaxHeroCombat = 0.1f;
    p.taskData->DailyLivenessGet = {1, 2};
    auto slot = std::make_shared<game::FHeroHelpData>(2);
    slot->SlotLv = 4;
    slot->HeroUID = second.UID;
    p.helpData->HelpData.Set(2, slot);
    p.welfareData->WelfareDailyState.Set("2026-03-01_2", true);
    p.welfareData->DailyGetCount.Set(4, 2);
    p.welfareData->SignedDay = {1, 2, 3};
    p.welfareData->PrayDropData.push_back(wh::DropPropData(wh::PropType::Gem, 0, 20));
    p.welfareData->PrayFreeCount.Set("PrayFree_2026-03-01", 3);
    p.welfareData->lastGetTime = wh::Clock::UtcNow();
    p.SaveData();

    // The expected values are copied out before the restart, because p, second and the sections
    // belong to the player data that the restart replaces. They are taken after SaveData, so a
    // change made by the save itself would be in them too.
    const auto base = *p.baseData;
    const auto groupSkill = *p.groupSkillData;
    const auto map = *p.mapData;
    const auto welfare = *p.welfareData;
    const auto hero14 = *p.GetHeroByUID(second.UID);
    const auto pieceCopy = *piece;
    const std::uint32_t secondUid = second.UID;
    const game::TaskState mainTask = **p.taskData->MainTaskList.Find(7);
    const game::FHeroHelpData slotCopy = *slot;

    Restart();
    PlayerData& q = Loaded();
    EXPECT_EQ(*q.baseData, base);
    EXPECT_EQ(q.baseData->ScenarioShowList, (std::vector<std::uint32_t>{2, 5}));
    EXPECT_FALSE(q.CanShowScenario(5));
    EXPECT_TRUE(q.CanShowScenario(6));
    EXPECT_EQ(q.soldierData->SoldierData.size(), 2u);
    EXPECT_EQ(q.soldierData->SoldierData.begin()->first, 201u); // insertion order kept
    EXPECT_EQ(q.soldierData->GetSoldierData(201).Level, 7);
    EXPECT_EQ(*q.groupSkillData, groupSkill);
    EXPECT_EQ(q.GetPropNum(31), 9);
    ASSERT_NE(q.GetHeroByUID(secondUid), nullptr);
    EXPECT_EQ(*q.GetHeroByUID(secondUid), hero14);
    // One hero was added after the start hero's 10001, so the counter must come back as 10002. The
    // single piece likewise leaves the equipment counter at 10001.
    EXPECT_EQ(q.heroData->HERO_UNITID, 10002u);
    EXPECT_EQ(*q.GetEquipByUID(pieceCopy.UID), pieceCopy);
    EXPECT_EQ(q.equipData->EQUIP_UNITID, 10001u);
    EXPECT_EQ(*q.mapData, map);
    // Chapter 2 was set before chapter 1 and must still come first.
    EXPECT_EQ(q.mapData->chapterData.begin()->first, 2u);
    EXPECT_EQ(q.taskData->MaxHeroCombat, 0.1f);
    EXPECT_EQ(q.taskData->DTDailyTime, wh::Clock::Now());
    EXPECT_EQ(q.taskData->DailyLivenessGet, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(**q.taskData->MainTaskList.Find(7), mainTask);
    EXPECT_EQ(**q.helpData->HelpData.Find(2), slotCopy);
    EXPECT_EQ(*q.welfareData, welfare);

    // The counted task is one object again: counting through OtherTaskCount moves the page entry.
    const auto counted = *q.taskData->OtherTaskCount.Find(10004);
    const auto listed = *q.taskData->DailyTaskList.Find(10004);
    ASSERT_EQ(counted, listed);
    // The counter was saved as 1, so adding 2 through one map must read as 3 through the other.
    counted->CurValue += 2;
    EXPECT_EQ(listed->CurValue, 3);
    EXPECT_EQ(listed->eTaskType, game::ETaskType::WatchAd);
}

// Pins the file format from the outside in: the Base64 text, the encrypted bytes, then the JSON. A
// change that still reads its own files back would pass the restart tests but fail here, where
// existing saves would stop loading.
TEST_F(PlayerDataSave, SectionFileIsOneBase64LineOverPrettyJson) {
    PlayerData& p = Loaded();
    auto task =
        std::make_shared<game::TaskState>(10004, game::ETaskState::Unlock, 3, game::ETaskType::WatchAd);
    p.taskData->OtherTaskCount.Set(10004, task);
    p.taskData->DailyTaskList.Set(10004, task);
    ASSERT_TRUE(p.SaveTaskData());
    const std::string file = Read(FileOf("PlayerDataTask"));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(file.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    const auto bytes = wh::Base64::Decode(file);
    ASSERT_TRUE(bytes);
    // AES works on blocks of 16 bytes, so the decoded length must be a multiple of 16.
    EXPECT_EQ(bytes->size() % 16, 0u);

    const auto json = game::CommonFunction::AesDecrypt(file);
    ASSERT_TRUE(json);
    // Searching with rfind from position 0 can match only at the start, which makes this a prefix
    // test. It fixes the first member as well as the four-space indentation.
    EXPECT_EQ(json->rfind("{\n    \"GameTime\": 0,\n", 0), 0u);
    const auto parsed = wh::JsonSave::Parse(*json);
    ASSERT_TRUE(parsed);
    // Maps are written as arrays of Key and Value pairs rather than as JSON objects, which lets
    // them keep their order and use numbers as keys.
    const auto& other = (*parsed)["OtherTaskCount"][0];
    EXPECT_EQ(other["Key"], 10004);
    // The first mention of a shared task carries an "$id" along with its members; the later one in
    // DailyTaskList is only a "$ref" to that number. Enums are written by name, so renaming an
    // enumerator changes the format.
    EXPECT_EQ(other["Value"]["$id"], "1");
    EXPECT_EQ(other["Value"]["State"], "Unlock");
    EXPECT_EQ(other["Value"]["eTaskType"], "WatchAd");
    EXPECT_EQ((*parsed)["DailyTaskList"][0]["Value"], wh::OrderedJson({{"$ref", "1"}}));
    // A stamp that was never set is written as the earliest date, not left out or written as null.
    EXPECT_EQ((*parsed)["DTDailyTime"], "0001-01-01T00:00:00.0000000");
    EXPECT_FALSE(parsed->contains("LastAddTime"));
}

// Separates two cases that both end in fresh data. A damaged section is reported as an error and
// its file is set aside, while a missing section is normal and leaves neither an error nor a copy.
// Neither may disturb the other sections.
TEST_F(PlayerDataSave, DamagedOrMissingSectionResetsAloneAndTheDamagedFileIsKept) {
    PlayerData& p = Loaded();
    p.baseData->GoldNum = 500;
    p.heroData->AddHero(14, 2);
    p.mapData->curChapterID = 3;
    p.SaveData();
    const std::string heroFile = Read(FileOf("PlayerDataHero"));
    std::filesystem::resize_file(FileOf("PlayerDataHero"), heroFile.size() / 2);
    // The damaged text is read before the restart, because the load moves that file away and the
    // kept copy must match it exactly.
    const std::string truncated = Read(FileOf("PlayerDataHero"));
    std::filesystem::remove(FileOf("PlayerDataMap"));

    Restart();
    // The capture has to exist before the load, which is what writes the messages checked below.
    wh::LogCapture log(wh::LogLevel::Warning);
    PlayerData& q = Loaded();
    EXPECT_EQ(q.heroData->HeroData.size(), 1u); // only the start hero
    EXPECT_EQ(q.mapData->curChapterID, 1u);     // missing: fresh, silently
    EXPECT_EQ(q.baseData->GoldNum, 500);        // the others load
    const auto bad = BadOf("PlayerDataHero", 0);
    ASSERT_TRUE(std::filesystem::exists(bad));
    EXPECT_EQ(Read(bad), truncated);
    EXPECT_FALSE(std::filesystem::exists(FileOf("PlayerDataHero"))); // nothing written until the next save
    EXPECT_FALSE(std::filesystem::exists(BadOf("PlayerDataMap", 0)));
    EXPECT_TRUE(log.Contains("PlayerDataHero.dat", wh::LogLevel::Error));
    EXPECT_TRUE(log.Contains(".bad", wh::LogLevel::Error));
    EXPECT_FALSE(log.Contains("PlayerDataMap", wh::LogLevel::Error));
}

TEST_F(PlayerDataSave, EveryDamagedCopyOfASectionIsKept) {
    // Three damages of one section in three starts: each copy keeps its own text.
    std::vector<std::string> damaged;
    for (int start = 0; start < 3; ++start) {
        PlayerData& p = Loaded();
        p.baseData->GoldNum = 100 + start;
        p.SaveData();
        const std::string text = Read(FileOf("PlayBaseData"));
        // The cut leaves half of the text plus 0, 1 or 2 characters. Texts of equal length
        // therefore still give copies of different lengths, and a copy overwritten by a later one
        // would show up.
        damaged.push_back(text.substr(0, text.size() / 2 + std::size_t(start)));
        std::ofstream(FileOf("PlayBaseData"), std::ios::binary | std::ios::trunc) << damaged.back();
        // This restart loads the cut file, which resets gold to 0 and sets the file aside. The
        // restart after the check ends that run without a save, so the next round begins with no
        // base section on disk.
        Restart();
        EXPECT_EQ(Loaded().baseData->GoldNum, 0) << start;
        Restart();
    }
    for (int copy = 0; copy < 3; ++copy) {
        ASSERT_TRUE(std::filesystem::exists(BadOf("PlayBaseData", copy))) << copy;
        EXPECT_EQ(Read(BadOf("PlayBaseData", copy)), damaged[std::size_t(copy)]) << copy;
    }
    // With .bad, .bad.1 and .bad.2 taken, the next free name is .bad.3.
    EXPECT_EQ(game::FileUtils::BadCopyPath("PlayBaseData"), BadOf("PlayBaseData", 3));
}

TEST_F(PlayerDataSave, AFullSaveWritesOnlyTheSectionsThatChanged) {
    PlayerData& p = Loaded();
    auto task = std::make_shared<game::TaskState>(7, game::ETaskState::Unlock, 10, game::ETaskType::LevelNum);
    p.taskData->MainTaskList.Set(7, task);
    p.taskData->OtherTaskCount.Set(7, task);
    // This first save puts a file in place for each section. Without it, the cases below would
    // also report sections that had simply never been written. The hook is set only afterwards, so
    // these writes are not recorded.
    p.SaveData();
    std::vector<std::string> written;
    game::FileUtils::AfterWrite = [&](const std::filesystem::path& path) { written.push_back(path.stem().string()); };
    // The hook is global and refers to the local list of names, so it must be cleared on whichever
    // path leaves the test.
    struct Unwatch {
        ~Unwatch() { game::FileUtils::AfterWrite = nullptr; }
    } unwatch;
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> written;
    };
    // The cases build on one another: each is measured against what the case before it saved. The
    // expected names are compared as a list, so their order counts too, with the soldier section
    // written before the hero section.
    const Case cases[] = {
        {"nothing", [] {}, {}},
        {"gold", [&] { p.baseData->GoldNum += 5; }, {"PlayBaseData"}},
        {"a soldier and a hero",
         [&] {
             p.soldierData->GetSoldierData(201).Level = 4;
             p.GetHeroByUID(10001)->Level = 3;
         },
         {"PlayerDataSoldier", "PlayerDataHero"}},
        {"changed and changed back",
         [&] {
             // The value is back where it was by the time of the save, so no file is due. What
             // counts is the content at that moment, not whether a field was assigned.
             p.baseData->GemNum += 1;
             p.baseData->GemNum -= 1;
         },
         {}},
        // Equal values, but no longer one shared record: the file spells that differently.
        {"a shared task copied",
         [&] { p.taskData->OtherTaskCount.Set(7, std::make_shared<game::TaskState>(*task)); },
         {"PlayerDataTask"}},
        {"a text in a map", [&] { p.welfareData->PrayFreeCount["PrayFree_2026-03-01"] = 2; }, {"PlayerDataWelfare"}},
        {"a float's last bit",
         [&] { p.baseData->RankExp = std::nextafter(p.baseData->RankExp, 1e9); },
         {"PlayBaseData"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        written.clear();
        c.change();
        p.SaveData();
        EXPECT_EQ(written, c.written);
    }
    // The last case moved this value by the smallest possible step. Exact equality after the
    // restart shows that the step reached the file and was not rounded away in its text.
    const double exp = p.baseData->RankExp;
    Restart();
    PlayerData& q = Loaded();
    EXPECT_EQ(q.baseData->GoldNum, 5);
    EXPECT_EQ(q.baseData->RankExp, exp);
    EXPECT_EQ(q.soldierData->GetSoldierData(201).Level, 4);
    EXPECT_EQ(q.GetHeroByUID(10001)->Level, 3);
    EXPECT_EQ(*q.welfareData->PrayFreeCount.Find("PrayFree_2026-03-01"), 2);
}

TEST_F(PlayerDataSave, AFailedWriteKeepsThePreviousSave) {
    PlayerData& p = Loaded();
    p.baseData->GoldNum = 10;
    ASSERT_TRUE(p.SaveBaseData());
    const std::string previous = Read(FileOf("PlayBaseData"));
    // The write's temporary file cannot be made: the write stops before the rename.
    std::filesystem::path blocker = FileOf("PlayBaseData");
    // A directory with the temporary file's name makes opening that file fail, which forces the
    // error without depending on file permissions.
    blocker += ".tmp";
    std::filesystem::create_directory(blocker);
    p.baseData->GoldNum = 20;
    wh::LogCapture log(wh::LogLevel::Error);
    EXPECT_FALSE(p.SaveBaseData());
    EXPECT_TRUE(log.Contains("PlayBaseData.dat"));
    EXPECT_EQ(Read(FileOf("PlayBaseData")), previous);
    // The directory is removed so that it cannot get in the way of later writes to this section.
    std::filesystem::remove(blocker);
    Restart();
    // The value is 10 and not 20: the failed save changed only memory, and the file still holds
    // the last save that succeeded.
    EXPECT_EQ(Loaded().baseData->GoldNum, 10);
}

TEST_F(PlayerDataSave, UnparsableStampCountsAsNow) {
    PlayerData& p = Loaded();
    p.baseData->DTLastTime = wh::Clock::Now().AddDays(-3);
    p.welfareData->lastGetTime = wh::Clock::Now().AddDays(-1);
    p.SaveData();
    // Rewrite the two sections with stamps in a form nothing reads (another culture's text).
    game::PlayBaseData base = *p.baseData;
    // The base section keeps its stamp as text in LastTime, so a bad text can be put into a copy
    // of the struct and written directly. The welfare stamp is a DateTime, which cannot hold such
    // a text, so that one is replaced in the JSON before it is encoded.
    base.LastTime = "01.03.2026 08:12:00";
    ASSERT_TRUE(game::FileUtils::SaveFile("PlayBaseData", base));
    auto json = wh::JsonSave::ToJson(*p.welfareData);
    ASSERT_TRUE(json);
    (*json)["lastGetTime"] = "yesterday";
    const auto text = wh::SaveCodec::Encode(*json, wh::SaveCipher::Configured());
    ASSERT_TRUE(text);
    ASSERT_TRUE(wh::AtomicFile::Write(FileOf("PlayerDataWelfare"), *text));

    // Moving the clock on by 30 separates "now" at load time from the time of the save. The stamps
    // must equal the later time, which rules out both the saved values and the moment of saving.
    wh::Clock::Advance(30);
    Restart();
    wh::LogCapture log(wh::LogLevel::Warning);
    PlayerData& q = Loaded();
    EXPECT_EQ(q.baseData->DTLastTime, wh::Clock::Now());
    EXPECT_EQ(q.welfareData->lastGetTime, wh::Clock::Now());
    EXPECT_TRUE(log.Contains("PlayBaseData.LastTime", wh::LogLevel::Warning));
    // An unreadable stamp is a warning about one field and not damage to the section, so the file
    // is not set aside.
    EXPECT_FALSE(std::filesystem::exists(BadOf("PlayBaseData", 0)));
}

TEST_F(PlayerDataSave, EditedUidCountersMovePastUidsInUse) {
    PlayerData& p = Loaded();
    p.heroData->AddHero(14, 1);
    p.equipData->AddEquip(game::FEquipData(4001, 1, 0));
    // Both counters are put below UIDs already in use: heroes 10001 and 10002 exist, as does piece
    // 10001. Left at 10000, the hero counter would hand out 10001 again and the new hero would
    // replace the start hero. The load must raise it to 10002, so the next hero gets 10003 and
    // three heroes remain.
    p.heroData->HERO_UNITID = 10000;
    p.equipData->EQUIP_UNITID = 3;
    p.SaveData();
    Restart();
    PlayerData& q = Loaded();
    EXPECT_EQ(q.heroData->HERO_UNITID, 10002u);
    EXPECT_EQ(q.equipData->EQUIP_UNITID, 10001u);
    EXPECT_EQ(q.heroData->AddHero(15, 1).UID, 10003u); // no hero is overwritten
    EXPECT_EQ(q.heroData->HeroData.size(), 3u);
}

/// Runs `run` with rank and grade rows 1 and 2 (100 experience each) in the tables.
void WithRankRows(const std::function<void()>& run) {
    // The tables are one shared instance, so the rows are dropped again after the run and the
    // later cases do not see them. The two cases that use them add 150 experience, more than one
    // row's 100 but less than both together.
    wh::ConfigManager& tables = wh::ConfigManager::Instance();
    tables.RankData = std::make_unique<wh::RankDataConfig>();
    tables.GradeData = std::make_unique<wh::GradeDataConfig>();
    for (std::uint32_t level : {1u, 2u}) {
        auto rank = std::make_shared<wh::RankData>();
        rank->ID = level;
        rank->Exp = 100;
        tables.RankData->AddData(rank);
        auto grade = std::make_shared<wh::GradeData>();
        grade->ID = level;
        grade->Exp = 100;
        tables.GradeData->AddData(grade);
    }
    run();
    tables.RankData.reset();
    tables.GradeData.reset();
}

// Which files each operation writes, starting from an empty save folder.
struct PolicyCase {
    const char* operation;
    std::function<void(PlayerData&, wh::World&)> run;
    // A set, because this table asks which files exist and not in which order they were written.
    std::set<std::string> written;
};

// Fixes for each operation whether it writes at once or leaves its change in memory. An empty set
// beside an operation that changes data means the change reaches the disk only with a later save,
// so adding or removing a save call in one of these operations needs a matching change here.
TEST_F(PlayerDataSave, WritePolicyTable) {
    // Full saves are expected to write every section here because each case starts from an empty
    // folder. Once the files exist, unchanged sections are skipped.
    const std::set<std::string> all(std::begin(Sections), std::end(Sections));
    const std::vector<PolicyCase> cases = {
        {"load", [](PlayerData& p, wh::World&) { p.LoadData(); }, {}},
        {"SaveBaseData", [](PlayerData& p, wh::World&) { p.SaveBaseData(); }, {"PlayBaseData"}},
        {"SaveHeroData", [](PlayerData& p, wh::World&) { p.SaveHeroData(); }, {"PlayerDataHero"}},
        {"SaveEquipData", [](PlayerData& p, wh::World&) { p.SaveEquipData(); }, {"PlayerDataEquip"}},
        {"SaveGroupSkillData",
         [](PlayerData& p, wh::World&) { p.SaveGroupSkillData(); },
         {"PlayerDataGroupSkill"}},
        {"SaveBagData", [](PlayerData& p, wh::World&) { p.SaveBagData(); }, {"PlayerDataBag"}},
        {"SaveMapData", [](PlayerData& p, wh::World&) { p.SaveMapData(); }, {"PlayerDataMap"}},
        {"SaveData", [](PlayerData& p, wh::World&) { p.SaveData(); }, all},
        {"ClearData", [](PlayerData& p, wh::World&) { p.ClearData(); }, all},
        {"pause", [](PlayerData&, wh::World& w) { w.SendApplicationPause(true); }, all},
        {"resume", [](PlayerData&, wh::World& w) { w.SendApplicationPause(false); }, {}},
        {"quit", [](PlayerData&, wh::World& w) { w.SendApplicationQuit(); }, all},
        // Currencies, stamina, rank and grade write the base section at once.
        {"UpdateGold", [](PlayerData& p, wh::World&) { p.UpdateGold(10, false); }, {"PlayBaseData"}},
        {"UpdateGemNum", [](PlayerData& p, wh::World&) { p.UpdateGemNum(-10, false); }, {"PlayBaseData"}},
        {"UpdateVitNum", [](PlayerData& p, wh::World&) { p.UpdateVitNum(5, false); }, {"PlayBaseData"}},
        {"stamina step with points",
         [](PlayerData& p, wh::World&) {
             // Stamina is lowered first so that the 1000 seconds since the stamp have points to
             // restore, and a gain in points is what triggers the write.
             p.baseData->VitNum = 10;
             p.baseData->DTLastTime = p.baseData->DTLastTime.AddSeconds(-1000);
             p.VitRecover();
         },
         {"PlayBaseData"}},
        {"stamina step moving the stamp only",
         [](PlayerData& p, wh::World&) {
             // Here stamina stays at the 50 of a fresh player, and the same 1000 seconds only move
             // the stamp. That alone is not written, which spares a file write at each step that
             // adds nothing.
             p.baseData->DTLastTime = p.baseData->DTLastTime.AddSeconds(-1000);
             p.VitRecover();
         },
         {}},
        {"AddRankExp", [](PlayerData& p, wh::World&) { WithRankRows([&] { p.AddRankExp(150, false); }); },
         {"PlayBaseData"}},
        {"AddGradeExp", [](PlayerData& p, wh::World&) { WithRankRows([&] { p.AddGradeExp(150, false); }); },
         {"PlayBaseData"}},
        {"GetRankLvUpAward", [](PlayerData& p, wh::World&) { p.GetRankLvUpAward(); }, {}},
        // Heroes and soldiers.
        {"LevelUpHero", [](PlayerData& p, wh::World&) { p.LevelUpHero(p.CurUseHeroUID()); }, {"PlayerDataHero"}},
        {"HeroSkillLevelUp", [](PlayerData& p, wh::World&) { p.HeroSkillLevelUp(p.CurUseHeroUID(), 1); }, {}},
        {"SetCurUseHeroUID",
         [](PlayerData& p, wh::World&) { p.SetCurUseHeroUID(p.heroData->AddHero(15, 1).UID); },
         {}},
        {"LevelUpSoldier", [](PlayerData& p, wh::World&) { p.LevelUpSoldier(101); }, {}},
        // Equipment and the bag.
        {"EquipLevelUp", [](PlayerData& p, wh::World&) { p.EquipLevelUp(p.CurUseHeroUID(), 1); }, {"PlayerDataHero"}},
        {"UseEquip",
         [](PlayerData& p, wh::World&) { p.UseEquip(p.equipData->AddEquip({1001, 1, 0})->UID, p.CurUseHeroUID()); },
         {"PlayerDataHero", "PlayerDataEquip"}},
        {"UseEquip list",
         [](PlayerData& p, wh::World&) {
             // Naming the vector type selects the overload that takes a list; a bare UID would
             // call the single-piece one tested above.
             p.UseEquip(std::vector<std::uint32_t>{p.equipData->AddEquip({1001, 1, 0})->UID}, p.CurUseHeroUID());
         },
         {"PlayerDataHero", "PlayerDataEquip"}},
        {"UnloadEquip", [](PlayerData& p, wh::World&) { p.UnloadEquip(p.CurUseHeroUID(), 1); },
         {"PlayerDataHero", "PlayerDataEquip"}},
        {"UnloadEquipAll", [](PlayerData& p, wh::World&) { p.UnloadEquipAll(p.CurUseHeroUID()); },
         {"PlayerDataHero", "PlayerDataEquip"}},
        {"EquipDegreeUp and DelEquip",
         [](PlayerData& p, wh::World&) {
             // None of the three calls may write: not adding the piece, not raising it to 1002,
             // and not deleting it.
             const std::uint32_t uid = p.equipData->AddEquip({1001, 1, 0})->UID;
             p.EquipDegreeUp(uid, 1002);
             p.DelEquip(uid);
         },
         {}},
        {"UseProp",
         [](PlayerData& p, wh::World&) {
             // The bag entry is put straight into the map, so any file that appears comes from
             // UseProp. Using a count of zero still writes the bag, whereas DelProp below removes
             // an entry without writing.
             p.bagData->propData.Set(7, std::make_shared<game::FPropData>(7, false));
             p.UseProp(7, 0);
         },
         {"PlayerDataBag"}},
        {"DelProp",
         [](PlayerData& p, wh::World&) {
             p.bagData->propData.Set(7, std::make_shared<game::FPropData>(7, false));
             p.DelProp(7);
         },
         {}},
        // Group skills, assist slots and the army.
        {"GroupSkillLevelUp",
         [](PlayerData& p, wh::World&) {
             p.UnlockGroupSkill(2);
             p.GroupSkillLevelUp(2);
         },
         {"PlayerDataGroupSkill"}},
        {"unlock, equip and unload group skills",
         [](PlayerData& p, wh::World&) {
             p.GetGroupSkillByID(3);
             p.GroupSkillUse(3);
             p.GroupSkillUnload(3);
         },
         {}},
        {"assist slots",
         [](PlayerData& p, wh::World&) {
             p.helpData->GetDataBySlot(1);
             p.helpData->LevelUp(1);
             p.helpData->UseHero(1, p.CurUseHeroUID());
         },
         {}},
        {"GetSelfGroupData", [](PlayerData& p, wh::World&) { p.GetSelfGroupData(); }, {}},
    };
    for (const PolicyCase& c : cases) {
        // Emptying the folder and restarting for each case keeps one case's files and data out of
        // the next. It also lets the mere existence of a file stand for a write, though not for
        // how many times it was written.
        std::filesystem::remove_all(game::FileUtils::SavePath());
        Restart();
        PlayerData& p = Loaded();
        world->Step(1.0 / 60); // the player data's first frame: it now hears the notifications
        c.run(p, *world);
        std::set<std::string> written;
        for (const char* section : Sections)
            if (std::filesystem::exists(FileOf(section))) written.insert(section);
        EXPECT_EQ(written, c.written) << c.operation;
    }
}

// Player() is used instead of Loaded(), so no section has been read yet. A save at this point
// would put blank sections over a good save, so it must be refused, and not even the save folder
// may appear.
TEST_F(PlayerDataSave, NothingIsSavedBeforeTheSectionsAreLoaded) {
    Player().SaveData();
    world->SendApplicationPause(true);
    EXPECT_FALSE(Player().SaveBaseData());
    EXPECT_FALSE(std::filesystem::exists(game::FileUtils::SavePath()));
}

TEST_F(PlayerDataSave, FullSaveRecordsOnlineTimeAndCallsBack) {
    PlayerData& p = Loaded();
    int calls = 0;
    p.SaveDataMsg = [&] { ++calls; };
    // Thirty frames of 1/60 second make 0.5 seconds of online time. The check below asks for more
    // than 0.4, which leaves room for rounding and for a frame that is not counted.
    for (int i = 0; i < 30; ++i)
        world->Step(1.0 / 60);
    world->SendApplicationPause(true);
    const std::string first = Read(FileOf("PlayerDataTask"));
    // No frame passes between the two pauses, so the online time cannot grow and the task file
    // must stay the same. The callback still runs for the second save, although there is nothing
    // new to write.
    world->SendApplicationPause(true);
    EXPECT_EQ(calls, 2);
    EXPECT_GT(p.taskData->TempOnlineTime, 0.4f);
    EXPECT_EQ(Read(FileOf("PlayerDataTask")), first); // the same content twice
}

TEST_F(PlayerDataSave, ClearDataWritesFreshFilesAndLeavesMemory) {
    PlayerData& p = Loaded();
    p.baseData->GoldNum = 900;
    p.SaveData();
    p.ClearData();
    // Clearing replaces the files but not the running data: gold stays at 900 until the restart
    // reads the fresh files and gives 0.
    EXPECT_EQ(p.baseData->GoldNum, 900);
    Restart();
    EXPECT_EQ(Loaded().baseData->GoldNum, 0);
    EXPECT_EQ(Loaded().heroData->HeroData.size(), 1u);
}

TEST_F(PlayerDataSave, LanguageFollowsTheDevice) {
    PlayerData& p = Loaded();
    // Only the language part of the tag decides: "zh" means Chinese with any region or none, and
    // the other tags fall back to English.
    for (const auto& [tag, language] :
         std::vector<std::pair<const char*, wh::EAppLanguage>>{{"zh_TW", wh::EAppLanguage::Chinese},
                                                               {"zh_CN", wh::EAppLanguage::Chinese},
                                                               {"zh", wh::EAppLanguage::Chinese},
                                                               {"de_DE", wh::EAppLanguage::English},
                                                               {"en_US", wh::EAppLanguage::English}}) {
        wh::DeviceLanguage::Set(tag);
        EXPECT_EQ(p.CurrentLanguage(), language) << tag;
        EXPECT_EQ(wh::ConfigLanguage::Current(), language) << tag; // the tables follow the player data
    }
    // The loop ended on en_US, so the device still says English. A language set by hand does not
    // last, because the next read asks the device again.
    p.SetCurrentLanguage(wh::EAppLanguage::Chinese);
    EXPECT_EQ(p.CurrentLanguage(), wh::EAppLanguage::English); // the next read is the device's again
    // The device language is global, so a tag left set here would carry over into other tests.
    wh::DeviceLanguage::Reset();
}

} // namespace

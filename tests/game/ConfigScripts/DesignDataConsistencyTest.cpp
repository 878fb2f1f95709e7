// The shipped design data, loaded as the game loads it: every id one table
// names in another exists, levelled things have contiguous levels, weighted
// pools can draw, and the rows the game's code asks for by number are there.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/ConfigScripts/ConfigLoadTool.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/ConfigParse.h"
#include "game/framework/CommonFunction.h"
#include "game/skills/BuffEffectConfig.h"
#include "game/skills/GroupSkillEffectConfig.h"
#include "game/data/TaskState.h"
#include "game/framework/GlobalConst.h"
#include "game/ui/home/GuideScripts.h"

namespace wh {
namespace {

constexpr int PlacingCount = 12;       // arena sides: the player and eleven opponents
constexpr int SignInDays = 28;         // the sign-in hint stops at day 28
constexpr int ArmyLevelsAboveRank = 5; // opponents are drawn up to rank + 5
// Level, degree and reward ids are owner * 1000 + index: 12005 is index 5 of owner 12. Changing
// this would change how almost every check below splits its ids.
constexpr std::uint32_t Composite = 1000;

// Shares one loaded ConfigManager between all tests of the suite, while the list of findings
// belongs to a single test. Tests collect findings through Need, NeedReward and Fail and must end
// with ExpectNoneMissing, since nothing collected is reported without it.
class ShippedDesignData : public ::testing::Test {
protected:
    // The root is switched before loading because LoadConfig reads from it. The result is only
    // stored here; SetUp asserts it, so a failed load shows its reason in every test and no body
    // runs on half-loaded tables.
    static void SetUpTestSuite() {
        OldRoot = ConfigLoadTool::AssetRoot();
        ConfigLoadTool::SetAssetRoot(WARHOST_TEST_ASSETS);
        LoadError.clear();
        Loaded = ConfigManager::Instance().LoadConfig(&LoadError);
    }
    // Empties the singleton and puts the old root back, so that suites running later in the same
    // process start from the state they expect.
    static void TearDownTestSuite() {
        ConfigManager::Instance().Clear();
        ConfigLoadTool::SetAssetRoot(OldRoot);
    }
    void SetUp() override { ASSERT_TRUE(Loaded) << LoadError; }

    static const ConfigManager& Data() { return ConfigManager::Instance(); }

    /// Records a reference that names nothing; `what` says where it was found.
    template <class Table> void Need(const Table& table, std::uint32_t id, const std::string& what) {
        // An id of 0 means "names nothing" and passes. Where a reference is mandatory, the calling
        // test has to reject 0 itself, as the drop test does for BattleDrop and for task rewards.
        if (id != 0 && !table.GetData(id))
            Missing.push_back(what + " names missing row " + std::to_string(id));
    }
    void Fail(const std::string& what) { Missing.push_back(what); }
    void ExpectNoneMissing() {
        // The message is built only on failure, so front() is not reached with an empty list. At
        // most 20 findings are printed, but the count covers them all.
        EXPECT_TRUE(Missing.empty()) << Missing.size() << " problems, first: " << Missing.front();
        for (std::size_t i = 1; i < Missing.size() && i < 20; ++i)
            ADD_FAILURE() << Missing[i];
    }

    /// A reward entry: by its kind it names an item, a degree, a hero or a special group.
    void NeedReward(int type, std::uint32_t id, int num, const std::string& what) {
        const auto kind = static_cast<PropType>(type);
        // Reward columns come in fixed numbers, so unused ones are left as kind None or with no
        // amount. Their id is not looked at.
        if (kind == PropType::None || num <= 0) return;
        switch (kind) {
        case PropType::Prop:
            Need(*Data().PropData, id, what);
            break;
        case PropType::Equip:
            // A degree id is equipment * 1000 + degree, so a number below 1000 has no equipment
            // part. For 12003 both the degree row 12003 and the equipment row 12 have to exist.
            if (id < Composite) Fail(what + ": equipment reward " + std::to_string(id) + " is no degree");
            Need(*Data().EquipDegreeData, id, what);
            Need(*Data().EquipData, id / Composite, what + " (equipment of the degree)");
            break;
        case PropType::Hero: {
            // The id is either the bare unit or unit * 1000 + level, so 12 and 12005 both look up
            // unit 12. The null test comes first in the condition below, which lets an unknown
            // unit be reported without being read.
            const NPCData* hero = Data().NPCData->GetData(id <= Composite ? id : id / Composite);
            // Rewards add heroes outside the buy chain only.
            if (!hero || hero->NPCType != 100 || hero->PreID != 0)
                Fail(what + ": hero reward " + std::to_string(id));
            break;
        }
        case PropType::Special: {
            // A group is named by the id one below its first row: group 500 starts at row 501, and
            // that row must carry the number of rows in AllCount.
            const SpecialDropData* head = Data().SpecialDropData->GetData(id + 1);
            if (!head || head->AllCount <= 0)
                Fail(what + ": special group " + std::to_string(id) + " has no head row");
            break;
        }
        case PropType::PlayerHead:
            Fail(what + ": a player-head reward is never granted");
            break;
        default:
            break; // currencies and experience name no row
        }
    }

    static std::filesystem::path OldRoot;
    static std::string LoadError;
    static bool Loaded;
    std::vector<std::string> Missing;
};
std::filesystem::path ShippedDesignData::OldRoot;
std::string ShippedDesignData::LoadError;
bool ShippedDesignData::Loaded = false;

TEST_F(ShippedDesignData, EveryTableHasRows) {
    const ConfigManager& m = Data();
// WH_CONFIG_TABLES expands the given macro once per config table, so a newly listed table is
// covered without touching this test. Row is part of the macro's signature and not needed here;
// #field puts the table's name into the failure message.
#define WH_EXPECT_ROWS(field, Row) EXPECT_GT(m.field->Count(), 0u) << #field;
    WH_CONFIG_TABLES(WH_EXPECT_ROWS)
#undef WH_EXPECT_ROWS
}

TEST_F(ShippedDesignData, DropTablesNamedByOtherTablesExist) {
    const ConfigManager& m = Data();
    const DropDataConfig& drops = *m.DropData;
    for (const RankData* r : m.RankData->GetDataList()) {
        Need(drops, r->AwardID, "RankData " + std::to_string(r->ID) + " AwardID");
        Need(drops, r->BattleDrop, "RankData " + std::to_string(r->ID) + " BattleDrop");
        // Need lets 0 pass, so a rank that pays nothing for a battle has to be caught separately.
        if (r->BattleDrop == 0) Fail("RankData " + std::to_string(r->ID) + " has no PVP reward");
    }
    for (const LevelData* l : m.LevelData->GetDataList()) {
        Need(drops, l->AwardID, "LevelData " + std::to_string(l->ID) + " AwardID");
        Need(drops, l->FirstAwardID, "LevelData " + std::to_string(l->ID) + " FirstAwardID");
    }
    for (const ChapterData* c : m.ChapterData->GetDataList())
        Need(drops, c->AwardID, "ChapterData AwardID");
    for (const TreasureBoxData* t : m.TreasureBoxData->GetDataList()) {
        for (const auto& w : t->TreasureWeight)
            Need(drops, w->DropID, "TreasureBoxData " + std::to_string(t->ID));
    }
    // The three task tables have different row types but share ID and AwardID, which is all the
    // generic lambda relies on. A task must reward something, so 0 fails here although Need
    // accepts it.
    auto tasks = [&](const auto& table, const char* name) {
        for (const auto* t : table.GetDataList()) {
            Need(drops, t->AwardID, std::string(name) + " " + std::to_string(t->ID));
            if (t->AwardID == 0) Fail(std::string(name) + " " + std::to_string(t->ID) + " rewards nothing");
        }
    };
    tasks(*m.MainTaskData, "MainTaskData");
    tasks(*m.DailyTaskData, "DailyTaskData");
    tasks(*m.AchievementData, "AchievementData");
    for (const LivenessData* l : m.LivenessData->GetDataList())
        Need(drops, l->AwardID, "LivenessData");
    for (const WelfareSignData* s : m.WelfareSignData->GetDataList())
        Need(drops, s->AwardID, "WelfareSignData");
    // Each band row lists its drops as comma-separated text, one for each row of WelfareDailyData.
    // With three daily gifts, "11,12,13" fits and "11,12" fails, since one gift would have no
    // drop.
    const std::size_t gifts = m.WelfareDailyData->Count();
    for (const WelfareDropData* w : m.WelfareDropData->GetDataList()) {
        const auto ids = ConfigParse::ToUintList(w->AwardID, ',');
        if (ids.size() != gifts)
            Fail("WelfareDropData " + std::to_string(w->ID) + " does not list one drop per gift");
        for (std::uint32_t id : ids)
            Need(drops, id, "WelfareDropData " + std::to_string(w->ID));
    }
    ExpectNoneMissing();
}

TEST_F(ShippedDesignData, RewardEntriesNameItemsDegreesHeroesAndGroups) {
    const ConfigManager& m = Data();
    for (const DropData* d : m.DropData->GetDataList()) {
        for (std::size_t k = 0; k < d->DropProp.size(); ++k) {
            const DropPropData& e = d->DropProp[k];
            NeedReward(static_cast<int>(e.PropType), e.PropID, e.PropNum,
                       "DropData " + std::to_string(d->ID) + " entry " + std::to_string(k + 1));
            // One equipment entry stands for one piece. Any other PropNum, including 0, would show
            // an amount that differs from what is granted.
            if (e.PropType == PropType::Equip && e.PropNum != 1) {
                Fail("DropData " + std::to_string(d->ID) + ": an equipment entry always grants one piece");
            }
        }
    }
    for (const StoreData* s : m.StoreData->GetDataList()) {
        const std::string what = "StoreData " + std::to_string(s->ID);
        NeedReward(s->PropType1, s->PropID1, s->PropNum1, what);
        NeedReward(s->PropType2, s->PropID2, s->PropNum2, what);
        NeedReward(s->PropType3, s->PropID3, s->PropNum3, what);
    }
    for (const SpecialDropData* s : m.SpecialDropData->GetDataList()) {
        // These rows are drawn by weight and pass no amount, so a fixed 1 keeps NeedReward from
        // skipping them as empty.
        NeedReward(s->pType, s->PropID, 1, "SpecialDropData " + std::to_string(s->ID));
        // A group whose row names another group is rejected even when that group exists, so
        // resolving a special reward takes a single draw.
        if (s->pType == static_cast<int>(PropType::Special))
            Fail("SpecialDropData " + std::to_string(s->ID) + " nests");
    }
    for (const WelfarePrayData* p : m.WelfarePrayData->GetDataList()) {
        NeedReward(p->PropType, p->PropID, p->PropNum, "WelfarePrayData " + std::to_string(p->ID));
    }
    ExpectNoneMissing();
}

TEST_F(ShippedDesignData, UnitsSkillsAndBuffsNameExistingRows) {
    const ConfigManager& m = Data();
    for (const NPCData* n : m.NPCData->GetDataList()) {
        const std::string what = "NPCData " + std::to_string(n->ID);
        // Rewards and level bosses accept either a unit id or unit * 1000 + level and tell them
        // apart by whether the number exceeds 1000. A unit id above that would be split as if it
        // carried a level.
        if (n->ID > Composite) Fail(what + ": unit ids stay below 1000");
        if (n->Skills.empty()) Fail(what + " has no skills");
        for (std::uint32_t s : n->Skills) {
            Need(*m.SkillData, s, what);
            // The skill row alone is not enough: its values are kept per level, so a skill without
            // level 1 could not be used by a fresh unit.
            if (!m.SkillLevelData->GetSkillLevel(s, 1))
                Fail(what + ": skill " + std::to_string(s) + " has no level 1");
        }
        if (!n->Skills.empty()) {
            // The position in the list has a meaning: the front entry must be flagged as the
            // general attack, so reordering a unit's skills can break it.
            const SkillData* first = m.SkillData->GetData(n->Skills.front());
            if (first && first->isGeneralAttack != 1) Fail(what + ": the first skill is the normal attack");
        }
        if (n->NPCType == 100 && (n->EquipType < 1 || n->EquipType > 9))
            Fail(what + ": hero class outside 1..9");
        // UnlockPropID is a PropData id only when the unlock is paid with an item; for other kinds
        // of payment it is not checked.
        if (n->UnlockType == static_cast<int>(SpendTypeEnum::Prop)) Need(*m.PropData, n->UnlockPropID, what);
        Need(*m.NPCData, n->PreID, what + " PreID");
    }
    for (const SkillLevel* l : m.SkillLevelData->GetDataList()) {
        const std::string what = "SkillLevel " + std::to_string(l->ID);
        Need(*m.SkillData, static_cast<std::uint32_t>(l->SkillID), what);
        // The ids are signed in the table. A negative one is reported once and then treated as 0,
        // because casting -1 to std::uint32_t would give 4294967295 and add a misleading second
        // finding.
        for (int buff : {l->CastSelfBuffID, l->BuffID, l->SelfBuffID}) {
            if (buff < 0) Fail(what + ": negative buff id");
            Need(*m.BuffData, static_cast<std::uint32_t>(std::max(buff, 0)), what);
        }
        // A stat skill's buff hands out the buff that carries the bonus (Permanent -> IncAtt/IncDef/IncHP).
        const SkillData* skill = m.SkillData->GetData(static_cast<std::uint32_t>(l->SkillID));
        if (skill && skill->SkillType == ESkillType::Buff) {
            // Follows two steps: the level names a carrier buff, BuffID first and SelfBuffID if
            // that is 0, and the carrier's Value1 is the id of the buff with the real bonus. If
            // either row is missing, stat stays null and the level is reported.
            const BuffData* carrier =
                m.BuffData->GetData(static_cast<std::uint32_t>(l->BuffID ? l->BuffID : l->SelfBuffID));
            const BuffData* stat =
                carrier ? m.BuffData->GetData(static_cast<std::uint32_t>(carrier->Value1)) : nullptr;
            if (!stat || (stat->mBuffType != BuffType::IncAtt && stat->mBuffType != BuffType::IncDef &&
                          stat->mBuffType != BuffType::IncHP)) {
                Fail(what + ": stat skill without a stat buff");
            }
        }
    }
    for (const BuffData* b : m.BuffData->GetDataList()) {
        if (b->Type < 1 || b->Type > 14) Fail("BuffData " + std::to_string(b->ID) + " has no kind");
        // For this kind Value1 is a buff id and not an amount, so changing a buff's kind to or
        // from Permanent changes how its value is read.
        if (b->mBuffType == BuffType::Permanent) {
            Need(*m.BuffData, static_cast<std::uint32_t>(b->Value1),
                 "Permanent BuffData " + std::to_string(b->ID));
        }
    }
    ExpectNoneMissing();
}

TEST_F(ShippedDesignData, ArmiesNameUnitsLevelsSkillsDegreesAndGroupSkills) {
    const ConfigManager& m = Data();
    // Checks one fielded unit, used for every GroupNPCData row. The level row and the unit row are
    // named separately, so both are needed. Each skill must exist at exactly the level the army
    // gives it and also be one of the unit's own skills; the second test is left out when the unit
    // is unknown, as that is already reported.
    auto needUnit = [&](const GroupNPCData& u, const std::string& what) {
        Need(*m.NPCLevelData, u.NPCLevelID, what);
        Need(*m.NPCData, u.NPCID, what);
        const NPCData* npc = m.NPCData->GetData(u.NPCID);
        for (const auto& [skill, level] : *u.SkillLevel) {
            if (!m.SkillLevelData->GetSkillLevel(skill, level)) {
                Fail(what + ": skill " + std::to_string(skill) + " has no level " + std::to_string(level));
            }
            if (npc && std::find(npc->Skills.begin(), npc->Skills.end(), skill) == npc->Skills.end()) {
                Fail(what + ": skill " + std::to_string(skill) + " is not the unit's");
            }
        }
    };
    for (const GroupNPCData* u : m.GroupNPCData->GetDataList())
        needUnit(*u, "GroupNPCData " + std::to_string(u->ID));
    for (const GroupData* g : m.GroupData->GetDataList()) {
        const std::string what = "GroupData " + std::to_string(g->ID);
        const NPCData* chief = g->ChiefData ? m.NPCData->GetData(g->ChiefData->NPCID) : nullptr;
        if (!chief || chief->NPCType != 100) Fail(what + ": the chief is no hero");
        // SoldierData is keyed by unit, so a kind listed twice in AllSoldier takes a single entry
        // and one that can't be resolved takes none. In both cases the sizes differ.
        if (g->SoldierData->size() != g->AllSoldier.size())
            Fail(what + ": soldier kinds missing or repeated");
        for (const auto& [npc, unit] : *g->SoldierData) {
            const NPCData* kind = m.NPCData->GetData(npc);
            if (!kind || kind->NPCType > 9)
                Fail(what + ": soldier " + std::to_string(npc) + " is no soldier kind");
        }
        // ChiefProps is indexed from 0 while equipment slots count from 1, so the piece at index 0
        // must have Slot 1. Without a degree or equipment row there is nothing more to compare,
        // and the loop moves on to the next slot.
        for (std::size_t slot = 0; slot < g->ChiefProps->size(); ++slot) {
            const SlotData& s = (*g->ChiefProps)[slot];
            const EquipDegreeData* degree = m.EquipDegreeData->GetData(s.DegreeID);
            const EquipData* equip = m.EquipData->GetData(s.DegreeID / Composite);
            if (!degree || !equip) {
                Fail(what + ": slot " + std::to_string(slot + 1) + " degree " + std::to_string(s.DegreeID));
                continue;
            }
            if (equip->Slot != static_cast<int>(slot + 1))
                Fail(what + ": slot " + std::to_string(slot + 1) + " wears another slot's piece");
            // The strengthening level is looked up on the curve the degree names, as LevelType *
            // 1000 + level: level 15 on curve 3 is row 3015.
            Need(*m.EquipLevelData, degree->LevelType * Composite + s.Level, what + " slot level");
        }
        // GroupSkill is keyed by skill, so a repeated skill overwrites or loses an entry. Two
        // filled GS_LevelID columns and a PassiveSkill of "7,8" must give 4 entries; if one of the
        // passives repeats an active skill, only 3 are left and the army is reported.
        if (g->GroupSkill->size() !=
            static_cast<std::size_t>((g->GS_LevelID_1 != 0) + (g->GS_LevelID_2 != 0) +
                                     (g->GS_LevelID_3 != 0)) +
                ConfigParse::ToUintList(g->PassiveSkill, ',').size()) {
            Fail(what + ": a group skill is listed twice");
        }
        for (const auto& [skill, level] : *g->GroupSkill) {
            Need(*m.GroupSkillData, skill, what + " group skill");
            Need(*m.GroupSkillUpgradeData, skill * Composite + static_cast<std::uint32_t>(level),
                 what + " group skill level");
        }
    }
    ExpectNoneMissing();
}

TEST_F(ShippedDesignData, GroupSkillsCoverTheKindsAndTheBuiltInSpeedSkill) {
    const ConfigManager& m = Data();
    // The speed skill every army carries has level rows (the tutorial's level and the army's) but no skill
    // row.
    EXPECT_EQ(m.GroupSkillData->GetData(GlobalConst::GROUPSKILLID_SPEED), nullptr);
    // Level 1 and the level armies carry are both asked for by constant, so they must exist even
    // though no GroupSkillData row leads to them.
    EXPECT_NE(GroupSkillUpgradeDataConfig::GetSkillUpgradeData(GlobalConst::GROUPSKILLID_SPEED, 1), nullptr);
    EXPECT_NE(GroupSkillUpgradeDataConfig::GetSkillUpgradeData(GlobalConst::GROUPSKILLID_SPEED,
                                                               GlobalConst::GROUPSKILLLV_SPEED),
              nullptr);
    std::set<int> kinds;
    for (const GroupSkillData* g : m.GroupSkillData->GetDataList()) {
        // The kind is noted before the level check, so a skill without levels is reported for that
        // alone and not a second time as a missing kind.
        kinds.insert(g->GroupSkillType);
        const GroupSkillUpgradeData* first = GroupSkillUpgradeDataConfig::GetSkillUpgradeData(g->ID, 1);
        if (!first) {
            Fail("GroupSkillData " + std::to_string(g->ID) + " has no level 1");
            continue;
        }
        // The kind and type are stored both on the skill and on its levels. Comparing level 1 with
        // the skill catches a level block that was put under the wrong skill id.
        if (first->GroupSkillType != g->GroupSkillType || first->Type != g->Type) {
            Fail("GroupSkillData " + std::to_string(g->ID) + ": its levels are of another kind");
        }
        // Passive skills are authored as Buff: only those fill the player's bonus record.
        if (g->mType == ESkillType::Passive)
            Fail("GroupSkillData " + std::to_string(g->ID) + " is Passive, not Buff");
    }
    for (const GroupSkillUpgradeData* l : m.GroupSkillUpgradeData->GetDataList()) {
        const std::string what = "GroupSkillUpgradeData " + std::to_string(l->ID);
        // Kinds that hand out a buff (speed, thunder) or summon a unit name those rows in their values.
        if (l->SkillType == GroupSkillType::IncSpeed || l->SkillType == GroupSkillType::Thunder) {
            // The meaning of Value2 depends on the skill's kind: a buff id here, a unit level for
            // the summon below. That is why the lookups are made per kind.
            Need(*m.BuffData, static_cast<std::uint32_t>(l->Value2), what + " buff");
        }
        // The summoned unit is given in two parts, Value for the unit and Value2 for its level.
        // Values of 45 and 10 name NPCLevelData row 45010.
        if (l->SkillType == GroupSkillType::Hellfire) {
            Need(*m.NPCLevelData,
                 static_cast<std::uint32_t>(l->Value) * Composite + static_cast<std::uint32_t>(l->Value2),
                 what + " summoned unit");
        }
    }
    // Every kind but the speed skill (built in) and the trap (a trap cast never starts).
    for (int kind : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
        if (!kinds.count(kind)) Fail("no group skill of kind " + std::to_string(kind));
    }
    ExpectNoneMissing();
}

/// A packaged JSON file of the asset tree, or null (with the reason in `what`) when missing or broken.
nlohmann::ordered_json ReadAsset(const std::string& relative, std::string& what) {
    // Builds the path from the test asset directory directly and not from ConfigLoadTool, because
    // these files are read as plain JSON and not as compiled tables.
    const std::filesystem::path path = std::filesystem::path(WARHOST_TEST_ASSETS) / relative;
    std::ifstream in(path);
    if (!in) {
        what = relative + " is missing";
        return nullptr;
    }
    // With exceptions turned off, a syntax error gives a discarded value and not a throw. It is
    // turned into a JSON null below, so callers need a single is_null() test for a missing and a
    // broken file, and `what` holds the reason.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(in, nullptr, false);
    if (json.is_discarded()) what = relative + " is not JSON";
    return json.is_discarded() ? nlohmann::ordered_json(nullptr) : json;
}

bool AssetExists(const std::string& relative) {
    return std::filesystem::exists(std::filesystem::path(WARHOST_TEST_ASSETS) / relative);
}

/// A sound the game plays by name: one of the clips the build generates into "Sound/".
bool SoundExists(const std::string& name) {
    // One of the two formats is enough, so a clip may change its format without a change to the
    // tables.
    for (const char* ext : {".wav", ".ogg"})
        if (AssetExists("Sound/" + name + ext)) return true;
    return false;
}

TEST_F(ShippedDesignData, GroupSkillAndBuffTimelinesEffectsAndSoundsExist) {
    const ConfigManager& m = Data();
    // The kinds that show their cast on the field; the speed skill shows its
    // march buff and the summon its soldiers, the passive ones nothing.
    const std::set<GroupSkillType> shown = {GroupSkillType::RecoverHP,  GroupSkillType::ArrowRain,
                                            GroupSkillType::DecSpeed,   GroupSkillType::IncAtt,
                                            GroupSkillType::Invincible, GroupSkillType::Thunder,
                                            GroupSkillType::Hellfire};
    // Many levels can share a timeline. Collecting the names first means each file is opened once
    // and a broken one is reported once.
    std::set<std::string> timelines;
    for (const GroupSkillUpgradeData* l : m.GroupSkillUpgradeData->GetDataList()) {
        const std::string what = "GroupSkillUpgradeData " + std::to_string(l->ID);
        const bool named = !ConfigParse::StringIsNull(l->EffectTypeID);
        // The check works in both directions: a kind that shows its cast must name a timeline, and
        // a kind that shows nothing must not. Adding a kind with a visible cast therefore also
        // means extending the set above.
        if (named != (shown.count(l->SkillType) > 0))
            Fail(what + (named ? " names a timeline for a kind that shows none" : " names no timeline"));
        if (named) timelines.insert(l->EffectTypeID);
        if (!ConfigParse::StringIsNull(l->Sound) && !SoundExists(l->Sound))
            Fail(what + " plays missing sound " + l->Sound);
    }
    for (const std::string& id : timelines) {
        std::string what;
        const auto json = ReadAsset(game::GroupSkillEffectConfig::PathOf(id) + ".json", what);
        game::GroupSkillEffectConfig config;
        // Parse runs only on JSON that was read, and either step leaves its reason in `what`.
        // After a failure the config is not looked at any further.
        if (json.is_null() || !game::GroupSkillEffectConfig::Parse(json, config, what)) {
            Fail("group-skill timeline " + id + ": " + what);
            continue;
        }
        if (config.Datas.empty()) Fail("group-skill timeline " + id + " shows nothing");
        // An effect id of 0 means that the entry shows no effect. For the others the file name
        // comes from the game's own GroupEffectName, so the test follows a change in naming by
        // itself.
        for (const game::GroupSkillEffectData& e : config.Datas)
            if (e.ID != 0 && !AssetExists("Effect/" + game::CommonFunction::GroupEffectName(e.ID) + ".json"))
                Fail("group-skill timeline " + id + " names missing effect " +
                     game::CommonFunction::GroupEffectName(e.ID));
    }
    for (const GroupSkillData* g : m.GroupSkillData->GetDataList()) {
        const bool active = g->mType == ESkillType::Active;
        // Both sides being equal is the failing case: an active skill whose sound is null, or a
        // passive one whose sound is not. The second branch then looks for the file only when an
        // active skill does name a sound.
        if (active == ConfigParse::StringIsNull(g->Sound))
            Fail("GroupSkillData " + std::to_string(g->ID) + (active ? " has no cast sound" : " is passive with a sound"));
        else if (active && !SoundExists(g->Sound))
            Fail("GroupSkillData " + std::to_string(g->ID) + " plays missing sound " + g->Sound);
    }
    std::set<std::uint32_t> buffTimelines;
    for (const BuffData* b : m.BuffData->GetDataList())
        if (b->EffectID) buffTimelines.insert(b->EffectID);
    for (std::uint32_t id : buffTimelines) {
        std::string what;
        const auto json = ReadAsset("Config/EffectConfig/" + std::to_string(id) + ".json", what);
        // Parse is not called without JSON. A null config covers both a file that can't be read
        // and one that can't be parsed.
        const auto config = json.is_null() ? nullptr : game::BuffEffectConfig::Parse(json, what);
        if (!config) {
            Fail("buff timeline " + std::to_string(id) + ": " + what);
            continue;
        }
        for (const game::BuffEffectData& e : config->EffectDatas)
            if (e.EffectID != 0 &&
                !AssetExists("Effect/" + game::CommonFunction::BuffEffectName(e.EffectID) + ".json"))
                Fail("buff timeline " + std::to_string(id) + " names missing effect " +
                     game::CommonFunction::BuffEffectName(e.EffectID));
    }
    ExpectNoneMissing();
}

TEST_F(ShippedDesignData, EquipmentDegreesChainAndTheirCurvesReachTheColourCaps) {
    const ConfigManager& m = Data();
    std::set<int> slots;
    for (const EquipData* e : m.EquipData->GetDataList()) {
        // Collects the slots that occur, so the comparison below fails for an empty slot as well
        // as for a slot number outside 1 to 6.
        slots.insert(e->Slot);
        Need(*m.EquipDegreeData, e->BaseID, "EquipData " + std::to_string(e->ID) + " BaseID");
    }
    EXPECT_EQ(slots, (std::set<int>{1, 2, 3, 4, 5, 6}));
    std::set<int> colours;
    for (const EquipDegreeData* d : m.EquipDegreeData->GetDataList()) {
        const std::string what = "EquipDegreeData " + std::to_string(d->ID);
        Need(*m.EquipData, d->ID / Composite, what);
        Need(*m.EquipColorData, static_cast<std::uint32_t>(d->ColorType), what + " colour");
        // TargetID is the degree this one merges into. A 0 ends the chain and passes, but a degree
        // that has a target must also name both further pieces in Prop1 and Prop2.
        Need(*m.EquipDegreeData, d->TargetID, what + " TargetID");
        Need(*m.EquipDegreeData, d->Prop1, what + " Prop1");
        Need(*m.EquipDegreeData, d->Prop2, what + " Prop2");
        if (d->TargetID != 0 && (d->Prop1 == 0 || d->Prop2 == 0)) Fail(what + ": a merge without materials");
        colours.insert(d->ColorType);
        const EquipColorData* colour = m.EquipColorData->GetData(static_cast<std::uint32_t>(d->ColorType));
        // Both values are needed to find the cap: the colour row holds the caps and StarNum is the
        // index into them. A missing colour is already reported above.
        if (!colour || d->StarNum < 0) continue;
        // The piece can be strengthened up to its cap: every curve level up to it exists.
        const int cap = colour->MaxLevel[static_cast<std::size_t>(std::min(d->StarNum, 5))];
        // The cap is picked by star count, with counts above 5 using entry 5. For a cap of 30 on
        // curve 3 the rows 3001 to 3030 must exist. The loop stops at the first gap, so a missing
        // curve gives one finding and not thirty.
        for (int level = 1; level <= cap; ++level) {
            if (!m.EquipLevelData->GetData(d->LevelType * Composite + static_cast<std::uint32_t>(level))) {
                Fail(what + ": curve " + std::to_string(d->LevelType) + " lacks level " +
                     std::to_string(level));
                break;
            }
        }
    }
    EXPECT_EQ(colours, (std::set<int>{1, 2, 3, 4, 5}));
    ExpectNoneMissing();
}

/// Owner -> levels of a composite-keyed table, from its keys.
std::map<std::uint32_t, std::vector<std::uint32_t>> LevelsByOwner(const std::vector<std::uint32_t>& keys) {
    // The keys 2002, 3001 and 2001 give {2: [1, 2], 3: [1]}. Levels are sorted because the gap
    // check compares them by position. Owners come from the keys themselves, so a list is never
    // empty, but an owner without any row does not appear at all.
    std::map<std::uint32_t, std::vector<std::uint32_t>> out;
    for (std::uint32_t key : keys)
        out[key / Composite].push_back(key % Composite);
    for (auto& [owner, levels] : out)
        std::sort(levels.begin(), levels.end());
    return out;
}

template <class Table> std::vector<std::uint32_t> Keys(const Table& table) {
    std::vector<std::uint32_t> keys;
    for (const auto* row : table.GetDataList())
        keys.push_back(row->ID);
    return keys;
}

TEST_F(ShippedDesignData, LevelledThingsHaveContiguousLevels) {
    const ConfigManager& m = Data();
    // Describes one table whose ids are owner * 1000 + level, so that a single loop can check them
    // all. First differs because HeroHelpData starts at 0. An empty Last skips the check on the
    // final level.
    struct Family {
        const char* Name;
        std::vector<std::uint32_t> Keys;
        std::uint32_t First;                                    ///< the lowest level
        std::function<std::uint32_t(std::uint32_t owner)> Last; ///< the cap; 0 = any
    };
    // Heroes and soldiers stop at different caps, so the expected last level depends on the unit.
    auto unitCap = [&](std::uint32_t unit) -> std::uint32_t {
        const NPCData* n = m.NPCData->GetData(unit);
        if (!n) return 1; // an unknown unit fails below with its levels
        return static_cast<std::uint32_t>(n->NPCType == 100 ? GlobalConst::LEVEL_HEROMAX
                                                            : GlobalConst::SOLDIER_MAXLEVELUP);
    };
    const std::vector<Family> families = {
        {"NPCLevelData", Keys(*m.NPCLevelData), 1, unitCap},
        {"SkillLevel", Keys(*m.SkillLevelData), 1, nullptr},
        {"GroupSkillUpgradeData", Keys(*m.GroupSkillUpgradeData), 1, nullptr},
        {"EquipLevelData", Keys(*m.EquipLevelData), 1,
         [](std::uint32_t) { return static_cast<std::uint32_t>(GlobalConst::LEVEL_EQUIPMAX); }},
        {"HeroHelpData", Keys(*m.HeroHelpData), 0, nullptr},
        {"EquipDegreeData", Keys(*m.EquipDegreeData), 1,
         [&](std::uint32_t) {
             // Every piece of equipment must have the same number of degrees, so the expected
             // count is the average: 600 degrees for 50 pieces make 12. If one piece has fewer,
             // the average or the last level no longer fits and a finding follows.
             return static_cast<std::uint32_t>(m.EquipDegreeData->Count() / m.EquipData->Count());
         }},
        {"LevelData", Keys(*m.LevelData), 1,
         [&](std::uint32_t chapter) {
             // A level block whose chapter doesn't exist gets a cap of 0. Levels start at 1, so
             // the comparison fails and the stray block is reported.
             const ChapterData* c = m.ChapterData->GetData(chapter);
             return c ? static_cast<std::uint32_t>(c->LevelNum) : 0u;
         }},
    };
    for (const Family& f : families) {
        for (const auto& [owner, levels] : LevelsByOwner(f.Keys)) {
            const std::string what = std::string(f.Name) + " of " + std::to_string(owner);
            for (std::size_t i = 0; i < levels.size(); ++i) {
                // Comparing by position finds gaps and a wrong start in one pass. Levels 1, 2, 4
                // fail at index 2, where 3 is expected. Only the first mismatch is reported,
                // because all later ones would follow from it.
                if (levels[i] != f.First + i) {
                    Fail(what + ": level " + std::to_string(f.First + i) + " is missing");
                    break;
                }
            }
            if (f.Last && levels.back() != f.Last(owner))
                Fail(what + " ends at " + std::to_string(levels.back()));
        }
    }
    // The loop above sees only owners that have at least one level row. Units without any are
    // found from the other side, by asking for level 1 of each.
    for (const NPCData* n : m.NPCData->GetDataList()) {
        if (!m.NPCLevelData->GetData(n->ID * Composite + 1))
            Fail("NPCData " + std::to_string(n->ID) + " has no levels");
    }
    // The level is stored in a column and also contained in the id. The two must agree, or code
    // that reads the column and code that splits the id would see different levels.
    for (const NPCLevelData* l : m.NPCLevelData->GetDataList()) {
        if (static_cast<std::uint32_t>(l->Level) != l->ID % Composite)
            Fail("NPCLevelData " + std::to_string(l->ID) + " Level");
    }
    for (const SkillLevel* l : m.SkillLevelData->GetDataList()) {
        if (static_cast<std::uint32_t>(l->Level) != l->ID % Composite ||
            static_cast<std::uint32_t>(l->SkillID) != l->ID / Composite) {
            Fail("SkillLevel " + std::to_string(l->ID) + " SkillID/Level");
        }
    }
    for (const ChapterData* c : m.ChapterData->GetDataList()) {
        if (!m.LevelData->GetData(c->ID * Composite + 1))
            Fail("ChapterData " + std::to_string(c->ID) + " has no levels");
    }
    ExpectNoneMissing();
}

TEST_F(ShippedDesignData, RankTablesCoverEveryRankAndArmiesEveryOpponentLevel) {
    const ConfigManager& m = Data();
    // The row count serves as the highest rank. Since each number from 1 to that count must then
    // have a row, a gap or an id outside the range fails in the loop.
    const std::uint32_t ranks = static_cast<std::uint32_t>(m.RankData->Count());
    ASSERT_GE(ranks, 20u);
    for (std::uint32_t r = 1; r <= ranks; ++r) {
        const std::string what = "rank " + std::to_string(r);
        if (!m.RankData->GetData(r)) Fail(what + " has no RankData row");
        if (!m.GradeData->GetData(r)) Fail(what + " has no GradeData row");
        if (!m.ReplenishData->GetData(r)) Fail(what + " has no ReplenishData row");
        // Gifts and treasure are looked up by level through GetDataByLevel and not by row id, so
        // the test asks the same way for every rank.
        if (!m.WelfareDropData->GetDataByLevel(r)) Fail(what + " has no daily-gift band");
        if (!m.TreasureBoxData->GetDataByLevel(static_cast<std::int32_t>(r)))
            Fail(what + " has no treasure row");
    }
    // Opponents of the last rank are drawn up to five levels above it.
    std::set<int> armyLevels;
    for (const GroupData* g : m.GroupData->GetDataList())
        armyLevels.insert(g->GroupLevel);
    // With 20 ranks the levels 1 to 25 each need an army. Adding a rank to RankData therefore also
    // calls for another army level.
    for (int level = 1; level <= static_cast<int>(ranks) + ArmyLevelsAboveRank; ++level) {
        if (!armyLevels.count(level)) Fail("no army of level " + std::to_string(level));
    }
    for (std::uint32_t day = 1; day <= SignInDays; ++day) {
        if (!m.WelfareSignData->GetData(day)) Fail("no sign-in row for day " + std::to_string(day));
    }
    for (std::uint32_t level = 1; level <= static_cast<std::uint32_t>(GlobalConst::LEVEL_HEROMAX); ++level) {
        // GetPrayData narrows a pool by hero level, so a pool can be filled as a whole and still
        // offer nothing at some level. That is why all three are asked for at every level a hero
        // can have.
        for (int pool : {1, 10, 0}) {
            if (m.WelfarePrayData->GetPrayData(level, pool).empty()) {
                Fail("no prayer of pool " + std::to_string(pool) + " at hero level " + std::to_string(level));
            }
        }
    }
    ExpectNoneMissing();
}

/// The total weight of a pool; a pool that cannot draw has none.
template <class Weights> long long TotalWeight(const Weights& weights) {
    // Summed as long long so that large weights can't overflow the total. An empty pool gives 0,
    // which the callers treat the same as a pool without weight.
    long long total = 0;
    for (const auto& w : weights)
        total += w->mWeight;
    return total;
}

TEST_F(ShippedDesignData, EveryWeightedPoolHasAPositiveWeight) {
    const ConfigManager& m = Data();
    for (const RankData* r : m.RankData->GetDataList()) {
        const std::string what = "RankData " + std::to_string(r->ID) + " neutral soldiers";
        // NPCType and NPCTypeRate belong together by index: entry i of the one is weighted by
        // entry i of the other.
        if (r->NPCType.empty() || r->NPCType.size() != r->NPCTypeRate.size())
            Fail(what + " are not parallel lists");
        long long total = 0;
        for (std::size_t i = 0; i < r->NPCType.size(); ++i) {
            const NPCData* n = m.NPCData->GetData(r->NPCType[i]);
            // A rank may draw only soldiers it has already unlocked, so a kind with GradeLevel 5
            // must not be in the list of rank 4.
            if (!n || n->NPCType > 9 || n->GradeLevel > static_cast<int>(r->ID))
                Fail(what + " include a kind not open");
            if (!m.NPCLevelData->GetData(r->NPCType[i] * Composite + 1))
                Fail(what + " include a kind without levels");
            // The lists may differ in length, which is reported above, so the index is tested
            // before the rate is read.
            if (i < r->NPCTypeRate.size()) total += r->NPCTypeRate[i];
        }
        if (total <= 0) Fail(what + " weigh nothing");
    }
    for (const TreasureBoxData* t : m.TreasureBoxData->GetDataList()) {
        if (TotalWeight(t->TreasureWeight) <= 0)
            Fail("TreasureBoxData " + std::to_string(t->ID) + " weighs nothing");
    }
    for (const SpecialDropData* head : m.SpecialDropData->GetDataList()) {
        // Only the first row of a group has a positive AllCount. The others are visited as part of
        // their group, so they are skipped here.
        if (head->AllCount <= 0) continue;
        long long total = 0;
        // The head row is itself the first choice. A head at 501 with AllCount 3 covers rows 501,
        // 502 and 503, and their rates together must be positive; a single row may weigh 0.
        for (std::uint32_t id = head->ID; id < head->ID + static_cast<std::uint32_t>(head->AllCount); ++id) {
            const SpecialDropData* row = m.SpecialDropData->GetData(id);
            if (!row)
                Fail("special group at " + std::to_string(head->ID) + " lacks row " + std::to_string(id));
            else
                total += row->PropRate;
        }
        if (total <= 0) Fail("special group at " + std::to_string(head->ID) + " weighs nothing");
    }
    for (const auto* pool :
         {&m.WelfarePrayData->Pray1, &m.WelfarePrayData->Pray10, &m.WelfarePrayData->PrayExtra}) {
        if (TotalWeight(*pool) <= 0) Fail("a prayer pool weighs nothing");
    }
    // Looks at every fiftieth level, 1, 51, 101 and so on. That the pool has entries at each level
    // is checked by the rank test; here the question is whether what is left after narrowing still
    // has weight.
    for (std::uint32_t level = 1; level <= static_cast<std::uint32_t>(GlobalConst::LEVEL_HEROMAX);
         level += 50) {
        if (TotalWeight(m.WelfarePrayData->GetPrayData(level, 10)) <= 0) Fail("ten prayers weigh nothing");
    }
    long long weal = 0;
    // Rate counts only for StoreType 2, the rows one offer is drawn from. Other store rows add
    // nothing to the sum.
    for (const StoreData* s : m.StoreData->GetDataList())
        weal += s->StoreType == 2 ? s->Rate : 0;
    if (weal <= 0) Fail("the store's weal offer weighs nothing");
    if (TotalWeight(m.CardData->GetCardData(0)) <= 0) Fail("the card offer weighs nothing");
    // Unlike the pools above, every row here must have a positive rate of its own, since a total
    // would hide a line that can never be spoken.
    for (const BubbleBattleData* b : m.BubbleBattleData->GetDataList()) {
        if (b->Rate <= 0) Fail("BubbleBattleData " + std::to_string(b->ID) + " weighs nothing");
    }
    for (const BubbleConditionData* b : m.BubbleConditionData->GetDataList()) {
        if (b->Rate <= 0) Fail("BubbleConditionData " + std::to_string(b->ID) + " weighs nothing");
    }
    ExpectNoneMissing();
}

TEST_F(ShippedDesignData, RankGatesSpeakersAndBossesNameReachableRows) {
    const ConfigManager& m = Data();
    const int ranks = static_cast<int>(m.RankData->Count());
    // A feature, unit, level or task gated by a rank above the last one could never open.
    auto rank = [&](long long level, const std::string& what) {
        // 0 means no gate and passes. The parameter is long long so that signed and unsigned
        // columns fit without wrapping, and a negative value is still recognised as one.
        if (level < 0 || level > ranks) Fail(what + " waits for rank " + std::to_string(level));
    };
    for (const NPCData* n : m.NPCData->GetDataList())
        rank(n->GradeLevel, "NPCData " + std::to_string(n->ID));
    for (const GroupSkillData* g : m.GroupSkillData->GetDataList()) {
        rank(g->UnlockGrade, "GroupSkillData " + std::to_string(g->ID));
    }
    for (const UnlockData* u : m.UnlockData->GetDataList())
        rank(u->UnlockLevel, "UnlockData " + u->FuncName);
    for (const LevelData* l : m.LevelData->GetDataList()) {
        rank(l->UnlockLevel, "LevelData " + std::to_string(l->ID));
        // The boss is given as a bare unit id or as unit * 1000 + level, so 12 and 12030 both mean
        // unit 12, which must be a hero.
        const NPCData* boss =
            m.NPCData->GetData(l->EnimyHero <= Composite ? l->EnimyHero : l->EnimyHero / Composite);
        if (!boss || boss->NPCType != 100) Fail("LevelData " + std::to_string(l->ID) + " boss is no hero");
    }
    for (const ChapterData* c : m.ChapterData->GetDataList()) {
        rank(c->UnlockLevel, "ChapterData " + std::to_string(c->ID));
        Need(*m.ChapterData, c->PreID, "ChapterData PreID");
    }
    for (const HeroHelpData* h : m.HeroHelpData->GetDataList())
        rank(h->UnlockGrade, "HeroHelpData " + std::to_string(h->ID));
    for (const GroupSkillUpgradeData* g : m.GroupSkillUpgradeData->GetDataList()) {
        rank(g->GroupLevel, "GroupSkillUpgradeData " + std::to_string(g->ID));
    }
    auto tasks = [&](const auto& table) {
        for (const auto* t : table.GetDataList())
            rank(t->GradeLv, "task " + std::to_string(t->ID));
    };
    tasks(*m.MainTaskData);
    tasks(*m.DailyTaskData);
    tasks(*m.AchievementData);
    // Skills open and level up at unit levels the unit can reach.
    for (const SkillLevel* l : m.SkillLevelData->GetDataList()) {
        // A skill id holds its unit in the digits above the last two: skill 1203 belongs to unit
        // 12. The unit's kind decides which level cap applies, and an id without a unit row is
        // measured against the soldier cap.
        const NPCData* unit = m.NPCData->GetData(static_cast<std::uint32_t>(l->SkillID) / 100);
        const int cap =
            unit && unit->NPCType == 100 ? GlobalConst::LEVEL_HEROMAX : GlobalConst::SOLDIER_MAXLEVELUP;
        if (l->HeroLv > cap)
            Fail("SkillLevel " + std::to_string(l->ID) + " needs unit level " + std::to_string(l->HeroLv));
    }
    // The three bubble tables share NpcList and GradeLevel. Each listed speaker must be a unit,
    // and the line must become available at a rank that exists.
    auto speakers = [&](const auto& table, const char* name) {
        for (const auto* b : table.GetDataList()) {
            for (std::uint32_t npc : b->NpcList)
                Need(*m.NPCData, npc, std::string(name) + " " + std::to_string(b->ID));
            rank(b->GradeLevel, std::string(name) + " " + std::to_string(b->ID));
        }
    };
    speakers(*m.BubbleFunnyData, "BubbleFunnyData");
    speakers(*m.BubbleConditionData, "BubbleConditionData");
    speakers(*m.BubbleBattleData, "BubbleBattleData");
    for (const EquipData* e : m.EquipData->GetDataList()) {
        if (e->EquipType < 0 || e->EquipType > 9) Fail("EquipData " + std::to_string(e->ID) + " class");
    }
    for (const WelfareDailyData* w : m.WelfareDailyData->GetDataList()) {
        for (const std::string& time : {w->AwardTime_Start, w->AwardTime_End}) {
            // The times are written as hours and minutes, such as "12:30", which gives the parts
            // 12 and 30. "24:00" fails because hours end at 23, and so does a text with seconds
            // because it has three parts.
            const auto parts = ConfigParse::ToIntList(time, ':');
            if (parts.size() != 2 || parts[0] < 0 || parts[0] > 23 || parts[1] < 0 || parts[1] > 59) {
                Fail("WelfareDailyData " + std::to_string(w->ID) + " time \"" + time + "\"");
            }
        }
    }
    ExpectNoneMissing();
}

// Guides 1 to 3 come right after the first battle and wait for no rank: the
// tabs they point at and the skills guide 1 has the player take (and guide
// 2's battle fires) are open at the first rank.
TEST_F(ShippedDesignData, TheFirstGuidesFindTheirTabsAndSkillsOpenAtTheFirstRank) {
    const ConfigManager& m = Data();
    for (const char* function : {"UNLOCK_FUNC_GROUPSKILL", "UNLOCK_FUNC_PVP", "UNLOCK_FUNC_HERO"}) {
        const UnlockData* row = m.UnlockData->GetData(function);
        // A missing row fails as well as a late one, and the null test has to come first because
        // the level is read from the row. Levels 0 and 1 both count as open.
        if (!row || row->UnlockLevel > 1) Fail(std::string(function) + " is not open at rank 1");
    }
    // The ids come from the guide scripts themselves, so choosing other skills there moves this
    // check along with them.
    for (const std::uint32_t id : {game::GuideScripts::FirstSkill, game::GuideScripts::SecondSkill,
                                   game::GuideScripts::ThirdSkill}) {
        const GroupSkillData* row = m.GroupSkillData->GetData(id);
        if (!row || row->UnlockGrade > 1) Fail("group skill " + std::to_string(id) + " is not open at rank 1");
    }
    ExpectNoneMissing();
}

TEST_F(ShippedDesignData, PlacingTableHasOneRowPerArenaSide) {
    const RankDropRateDataConfig& rates = *Data().RankDropRateData;
    EXPECT_EQ(rates.Count(), static_cast<std::size_t>(PlacingCount));
    float previous = 0;
    // Walks from the last place to the first, so the rate may only stay or grow. The counter is
    // unsigned, but the loop ends when it reaches 0 and does not step below that. Together with
    // the row count this shows that the ids are exactly 1 to PlacingCount.
    for (std::uint32_t placing = PlacingCount; placing >= 1; --placing) {
        const RankDropRateData* row = rates.GetData(placing);
        // Fatal because the row is read right after; the other expectations only record a failure
        // and let the walk go on.
        ASSERT_NE(row, nullptr) << "placing " << placing;
        EXPECT_GT(row->DropRate, 0.0f) << "placing " << placing;
        EXPECT_GE(row->DropRate, previous) << "a better placing never earns less, placing " << placing;
        previous = row->DropRate;
    }
}

TEST_F(ShippedDesignData, StoreRowsArePricedAndGiftBagsNameCashProducts) {
    const ConfigManager& m = Data();
    int free = 0, weal = 0, bags = 0;
    for (const StoreData* s : m.StoreData->GetDataList()) {
        const std::string what = "StoreData " + std::to_string(s->ID);
        const auto spend = static_cast<SpendTypeEnum>(s->SpendType);
        if (spend != SpendTypeEnum::AD && spend != SpendTypeEnum::Gold && spend != SpendTypeEnum::Gem &&
            spend != SpendTypeEnum::Cash) {
            Fail(what + ": price kind " + std::to_string(s->SpendType));
        }
        // What SpendNum means depends on the price kind: for cash it is the id of a CashData row,
        // for the others it is not looked up.
        if (spend == SpendTypeEnum::Cash)
            Need(*m.CashData, static_cast<std::uint32_t>(s->SpendNum), what + " cash");
        // Adds the comparison as 0 or 1, which counts the rows of a kind without a branch.
        free += s->StoreType == 1;
        bags += s->StoreType == 3;
        if (s->StoreType == 2) {
            ++weal;
            // A weal row is drawn by weight, so it needs a positive Rate, and its Limit must be 0.
            if (s->Limit != 0 || s->Rate <= 0) Fail(what + ": a weal row has no limit and a weight");
        }
        if (s->StoreType == 3 && spend != SpendTypeEnum::Cash) Fail(what + ": a gift bag is sold for money");
    }
    EXPECT_EQ(free, 3);
    EXPECT_GE(weal, 4);
    EXPECT_GE(bags, 1);
    // Checks the link from the other side: each cash product must be sold by some store row. The
    // second lookup goes from the product id back to a row and compares pointers, so two products
    // with the same id are noticed because one of them gets the other's row.
    for (const CashData* c : m.CashData->GetDataList()) {
        if (!m.StoreData->GetDataByCashID(c->ID))
            Fail("CashData " + std::to_string(c->ID) + " is sold by no store row");
        if (m.CashData->GetDataByStoreID(c->StoreID()) != c)
            Fail("CashData " + std::to_string(c->ID) + " product id repeats");
    }
    ExpectNoneMissing();
}

TEST_F(ShippedDesignData, RowsTheGameAsksForByNumberExist) {
    const ConfigManager& m = Data();
    // The start hero leads a buy chain of five.
    const NPCData* hero = m.NPCData->GetData(GlobalConst::HERO_FIRSTUNLOCKID);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->PreID, 0u);
    // Counts the start hero as 1 and follows GetNextUnlockHero until it returns null. The limit of
    // 20 ends the walk if the chain loops back on itself; the count then differs from 5 and the
    // test fails instead of hanging.
    int chain = 1;
    for (const NPCData* next = m.NPCData->GetNextUnlockHero(hero->ID); next && chain < 20;
         next = m.NPCData->GetNextUnlockHero(next->ID)) {
        ++chain;
    }
    EXPECT_EQ(chain, 5);
    int soldiers = 0;
    // Every unit with an NPCType up to 9 counts as a soldier kind, and their number must match the
    // constant. A new soldier in the table therefore needs the constant changed too.
    for (const NPCData* n : m.NPCData->GetDataList())
        soldiers += n->NPCType <= 9;
    EXPECT_EQ(soldiers, GlobalConst::SOLDIER_MAXTYPE);
    EXPECT_NE(m.LevelData->GetData(GlobalConst::GOTOMARKET_LEVELID), nullptr);
    for (const char* key :
         {GlobalConst::UNLOCK_FUNC_PVE, GlobalConst::UNLOCK_FUNC_GROUPSKILL, GlobalConst::UNLOCK_FUNC_HERO,
          GlobalConst::UNLOCK_FUNC_SOLDIER, GlobalConst::UNLOCK_FUNC_BAG,
          GlobalConst::UNLOCK_FUNC_TREASUREBOX, GlobalConst::UNLOCK_FUNC_STORE,
          GlobalConst::UNLOCK_FUNC_REVENUE, GlobalConst::UNLOCK_FUNC_QUICK, GlobalConst::UNLOCK_FUNC_PVP,
          GlobalConst::UNLOCK_FUNC_SETTING, GlobalConst::UNLOCK_TRIPLE, GlobalConst::UNLOCK_STRENGTHEN,
          GlobalConst::UNLOCK_TASK}) {
        if (!m.UnlockData->GetData(std::string_view(key))) Fail(std::string("no unlock row for ") + key);
    }
    EXPECT_GE(m.RandomNameData->Count(), 20u);
    EXPECT_GE(m.CardData->Count(), 3u);
    // Every task type is used, each task in its id range, follow-ups in their own table.
    std::set<int> types;
    // The table a task belongs to can be read from its id: ID / ID_TASK is 0 for main, 1 for daily
    // and 2 for achievement tasks. PreID is looked up in the same table, so a chain can't cross
    // from one to another. The types of all three tables are gathered in one set.
    auto tasks = [&](const auto& table, std::uint32_t page) {
        for (const auto* t : table.GetDataList()) {
            types.insert(t->TargetType);
            if (t->ID / GlobalConst::ID_TASK != page)
                Fail("task " + std::to_string(t->ID) + " outside its range");
            if (t->PreID != 0 && !table.GetData(t->PreID)) Fail("task " + std::to_string(t->ID) + " PreID");
        }
    };
    tasks(*m.MainTaskData, 0);
    tasks(*m.DailyTaskData, 1);
    tasks(*m.AchievementData, 2);
    // Uses PVPNumToday as the highest task type. A type needs a task in just one of the three
    // tables, and a type added after that enumerator is not covered until this bound moves.
    for (int type = 1; type <= static_cast<int>(game::ETaskType::PVPNumToday); ++type) {
        if (!types.count(type)) Fail("no task of type " + std::to_string(type));
    }
    ExpectNoneMissing();
}

TEST_F(ShippedDesignData, ConstantTextsTheGameShowsExistInBothLanguages) {
    const ConfigManager& m = Data();
    // Ids that the tables don't reference, listed by number; the loops below add those that are
    // computed. Being a set, it takes an id that comes from both without checking it twice.
    std::set<std::uint32_t> ids = {
        1,   13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,
        30,  31,  32,  33,  34,  35,  36,  54,  55,  56,  57,  58,  59,  61,  62,  63,  64,  65,
        66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  84,  85,
        86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 110, 111, 112,
        113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130,
        131, 132, 133, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 150, 177, 179};
    for (std::uint32_t slotName : GlobalConst::SlotTypeNameID)
        ids.insert(slotName);
    for (std::uint32_t placing = 4; placing <= PlacingCount; ++placing)
        ids.insert(placing + 36); // result texts
    for (std::uint32_t stat = 49; stat <= 53; ++stat)
        ids.insert(stat); // hero not owned
    for (const NPCData* n : m.NPCData->GetDataList()) {
        // The class name's text id is computed as 100 plus the hero's EquipType, so class 3 uses
        // text 103. Going through the heroes means that only classes in use need a name.
        if (n->NPCType == 100) ids.insert(100 + static_cast<std::uint32_t>(n->EquipType)); // hero class names
    }
    for (std::uint32_t id : ids) {
        const ConstStringData* text = m.ConstStringData->GetData(id);
        // An absent row and a half-translated one are told apart in the message. The branch also
        // keeps a null row from being read.
        if (!text)
            Fail("no constant text " + std::to_string(id));
        else if (text->EN.empty() || text->CNTraditional.empty())
            Fail("constant text " + std::to_string(id) + " lacks a language");
    }
    // Shown texts of the other tables come in both languages too.
    for (const NPCData* n : m.NPCData->GetDataList()) {
        if (n->Name_EN.empty() || n->Name_CNTraditional.empty())
            Fail("NPCData " + std::to_string(n->ID) + " name");
    }
    for (const RankData* r : m.RankData->GetDataList()) {
        if (r->Name_EN.empty() || r->Name_CNTraditional.empty())
            Fail("RankData " + std::to_string(r->ID) + " name");
    }
    for (const RandomNameData* r : m.RandomNameData->GetDataList()) {
        if (r->Name_EN.empty() || r->Name_CNTraditional.empty())
            Fail("RandomNameData " + std::to_string(r->ID));
    }
    ExpectNoneMissing();
}

} // namespace
} // namespace wh

// The shipped design data against the rules of play that no single table can
// see: every id one table names exists (by the compiler's own rule), every text
// a player sees exists in both languages, every authored reward group can be
// won, territory income never falls with progress, traps spare chiefs, the
// equipment classes fit the heroes, levels of a skill differ, daily tasks count
// per day and no hero is handed out by two sources.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ConfigScripts/ConfigLoadTool.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/ConfigReferences.h"
#include "game/data/PlayerDataTask.h"
#include "game/framework/GlobalConst.h"

namespace wh {
namespace {

// Composite keys are built as owner * 1000 + index, so integer division and remainder take them
// apart: 12005 / 1000 is owner 12 and 12005 % 1000 is 5. The tests use this for levels, equipment
// degrees and hero rewards alike.
constexpr std::uint32_t Composite = 1000;
// The NPCType value that marks a unit as a hero. The tests below compare NPCType with it to tell
// chiefs from soldiers.
constexpr int HeroType = 100;

/// One compiled table as stored: its schema, and per row its key and cells.
struct StoredTable {
    // Borrowed from the entry of ConfigSchema::Tables() the row bytes were decoded with; the table
    // does not own it.
    const ConfigTableSchema* Schema = nullptr;
    // Cells in schema column order, so Schema->ColumnIndex() gives the index into a row. Cell 0 is
    // read as a std::uint32_t, the row's key; std::get throws if it holds another type.
    std::vector<std::vector<ConfigCell>> Rows;
    // The same keys as cell 0 of the rows, kept as a set so that the reference test can look up a
    // named id without walking the rows.
    std::set<std::uint32_t> Keys;
};

// Returns null when the cell holds something other than a string, so callers test the pointer
// before the text. The pointer looks into the cell itself and is valid only as long as that cell
// is.
const std::string* TextOf(const ConfigCell& cell) {
    return std::get_if<std::string>(&cell);
}

// Loads the design data once for the whole suite and holds it in two forms: typed rows in the
// ConfigManager singleton, and raw cells with their schema in Stored. The tests only read both.
// Problems is not static, and gtest builds a new fixture object for each test, so findings don't
// leak from one test into the next.
class ShippedDesignBalance : public ::testing::Test {
protected:
    // The asset root has to be switched before LoadConfig and LoadBytes, since both read the
    // tables from it. A failure here does not stop the loop: it clears Loaded and adds a line to
    // LoadError, so one run names every table that failed to decode. SetUp then turns that into a
    // test failure.
    static void SetUpTestSuite() {
        OldRoot = ConfigLoadTool::AssetRoot();
        ConfigLoadTool::SetAssetRoot(WARHOST_TEST_ASSETS);
        LoadError.clear();
        Loaded = ConfigManager::Instance().LoadConfig(&LoadError);
        for (const auto& schema : ConfigSchema::Tables()) {
            std::string why;
            auto bytes = ConfigLoadTool::LoadBytes(ConfigLoadTool::ResourcePath(schema.RowClass), &why);
            // The bytes are dereferenced only when loading succeeded. One string takes the reason
            // of either step, so the message below works for a missing resource as well as for a
            // table that fails to decode.
            auto decoded = bytes ? ConfigTableCodec::Decode(schema, *bytes, &why) : std::nullopt;
            if (!decoded) {
                Loaded = false;
                LoadError += schema.RowClass + ": " + why + "\n";
                continue;
            }
            // The map entry is created only after decoding succeeded. A table that failed has no
            // entry, and Stored.at() would throw for it, but no test body gets that far because
            // SetUp stops first.
            StoredTable& table = Stored[schema.RowClass];
            table.Schema = &schema;
            for (std::size_t i = 0; i < decoded->RowCount(); ++i) {
                table.Rows.push_back(decoded->Cells(i, schema));
                table.Keys.insert(decoded->Key(i));
            }
        }
    }
    // The manager and the asset root are global to the process. Clearing the one and restoring the
    // other keeps later suites in the same binary from seeing this data or this path.
    static void TearDownTestSuite() {
        ConfigManager::Instance().Clear();
        ConfigLoadTool::SetAssetRoot(OldRoot);
        Stored.clear();
    }
    // A fatal failure in SetUp makes gtest skip the test body, so the tests may take loaded tables
    // for granted.
    void SetUp() override { ASSERT_TRUE(Loaded) << LoadError; }

    static const ConfigManager& Data() { return ConfigManager::Instance(); }

    void Fail(const std::string& what) { Problems.push_back(what); }
    // Reports at most 20 findings: the first in the expectation's message, then indexes 1 to 19 as
    // failures of their own. With 25 problems the message still gives the full count of 25. The
    // streamed message is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    void ExpectNoProblems() {
        EXPECT_TRUE(Problems.empty()) << Problems.size() << " problems, first: " << Problems.front();
        for (std::size_t i = 1; i < Problems.size() && i < 20; ++i)
            ADD_FAILURE() << Problems[i];
    }

    static std::filesystem::path OldRoot;
    static std::string LoadError;
    static bool Loaded;
    // Keyed by the schema's RowClass, the same name a reference gives in ref.Table.
    static std::map<std::string, StoredTable> Stored;
    std::vector<std::string> Problems;
};
std::filesystem::path ShippedDesignBalance::OldRoot;
std::string ShippedDesignBalance::LoadError;
bool ShippedDesignBalance::Loaded = false;
std::map<std::string, StoredTable> ShippedDesignBalance::Stored;

TEST_F(ShippedDesignBalance, EveryIdATableNamesExistsByTheCompilersRule) {
    // Counts the ids looked up, so that the test can't pass just because no reference applied or
    // no cell named an id.
    std::size_t checked = 0;
    for (const auto& [name, table] : Stored) {
        for (const auto& ref : table.Schema->References) {
            const int column = table.Schema->ColumnIndex(ref.Column);
            // Fatal because the column is cast to std::size_t and used as an index below; a
            // negative result would become a huge one.
            ASSERT_GE(column, 0) << name << "." << ref.Column;
            const StoredTable& target = Stored.at(ref.Table);
            for (const auto& cells : table.Rows) {
                if (!ConfigReferences::Applies(*table.Schema, ref, cells)) continue;
                const auto named =
                    ConfigReferences::Of(*table.Schema, ref, cells[static_cast<std::size_t>(column)]);
                const std::string where =
                    name + " " + std::to_string(std::get<std::uint32_t>(cells[0])) + " " + ref.Column;
                if (!named.Problem.empty()) Fail(where + ": " + named.Problem);
                // One cell can name several ids, and each is looked up on its own. A cell with a
                // Problem is reported above, and the ids it did yield are still checked here.
                for (std::uint32_t id : named.Ids) {
                    ++checked;
                    if (!target.Keys.count(id))
                        Fail(where + " names missing " + ref.Table + " " + std::to_string(id));
                }
            }
        }
    }
    EXPECT_GT(checked, 1000u) << "the references reach the rows";
    ExpectNoProblems();
}

TEST_F(ShippedDesignBalance, EveryShownTextExistsInTraditionalChineseAndEnglish) {
    const StoredTable& strings = Stored.at("ConstStringData");
    const int en = strings.Schema->ColumnIndex("EN");
    const int zh = strings.Schema->ColumnIndex("CNTraditional");
    std::map<std::uint32_t, bool> bothLanguages;
    for (const auto& cells : strings.Rows) {
        const auto* e = TextOf(cells[static_cast<std::size_t>(en)]);
        const auto* z = TextOf(cells[static_cast<std::size_t>(zh)]);
        // True only when both cells hold a string and neither is empty. The map therefore answers
        // for a text id whether a player of either language sees something.
        bothLanguages[std::get<std::uint32_t>(cells[0])] = e && z && !e->empty() && !z->empty();
    }
    for (const auto& [name, table] : Stored) {
        const auto& columns = table.Schema->Columns;
        for (const auto& cells : table.Rows) {
            const std::string row = name + " " + std::to_string(std::get<std::uint32_t>(cells[0]));
            // A localized text: a text in one of the shown languages needs the other.
            for (std::size_t c = 0; c + 2 < columns.size(); ++c) {
                // The columns of a localized text are found by position: the one ending in
                // _CNSimplified is followed by Traditional Chinese and then English. That is why
                // the loop stops two columns early, and why a schema that reorders them would
                // break this check.
                const std::string& column = columns[c].Name;
                const auto cut = column.rfind("_CNSimplified");
                // The suffix has 13 characters and must end the name. For "Name_CNSimplified" the
                // cut is 4, and 4 + 13 equals the length 17, so it matches; a name that goes on
                // after the suffix is skipped.
                if (cut == std::string::npos || cut + 13 != column.size()) continue;
                const auto* z = TextOf(cells[c + 1]);
                const auto* e = TextOf(cells[c + 2]);
                // Fails only when exactly one of the two is filled. A text that is empty in both
                // languages passes, since a row may have no such text.
                if ((z && !z->empty()) != (e && !e->empty()))
                    Fail(row + " " + column.substr(0, cut) + " exists in one language only");
            }
            // A single-language text a player sees names a constant string with both languages.
            for (const auto& ref : table.Schema->References) {
                if (!ref.TextKey) continue;
                const auto& cell = cells[static_cast<std::size_t>(table.Schema->ColumnIndex(ref.Column))];
                const auto named = ConfigReferences::Of(*table.Schema, ref, cell);
                if (!named.Problem.empty()) Fail(row + " " + ref.Column + ": " + named.Problem);
                for (std::uint32_t id : named.Ids) {
                    // operator[] adds a false entry for an id that has no ConstStringData row, so
                    // an absent text fails just like a half-translated one. The closing loop over
                    // the map sees that entry too.
                    if (!bothLanguages[id]) Fail(row + " " + ref.Column + ": text " + std::to_string(id));
                }
            }
        }
    }
    // Texts the two text tables carry in their own columns.
    for (const LoadingTipsData* t : Data().LoadingTipsData->GetDataList()) {
        if (t->EN.empty() || t->CNTraditional.empty()) Fail("LoadingTipsData " + std::to_string(t->ID));
    }
    for (const auto& [id, both] : bothLanguages) {
        if (!both) Fail("ConstStringData " + std::to_string(id) + " lacks a language");
    }
    ExpectNoProblems();
}

/// Every drop table some table hands out, and the special groups those drops and the prayers can draw.
struct Reach {
    std::set<std::uint32_t> Drops;
    std::set<std::uint32_t> Groups;
    std::set<int> Colours; ///< colours of the pieces that can be won directly
};

// Works in stages that depend on each other. First the tables that pay rewards fill Drops, then
// the entries of those drops, the prayers and the store goods fill Groups and Colours, and last
// the rows of the reached groups add their colours. A new reward source must be added before the
// loop over Drops, or what it hands out is not followed.
Reach Reachable(const ConfigManager& m) {
    Reach r;
    // An id of 0 means that the row hands out no drop, so it is not recorded.
    auto drop = [&](std::uint32_t id) {
        if (id) r.Drops.insert(id);
    };
    for (const RankData* x : m.RankData->GetDataList()) {
        drop(x->AwardID);
        drop(x->BattleDrop);
    }
    for (const LevelData* x : m.LevelData->GetDataList()) {
        drop(x->AwardID);
        drop(x->FirstAwardID);
    }
    for (const ChapterData* x : m.ChapterData->GetDataList())
        drop(x->AwardID);
    for (const TreasureBoxData* x : m.TreasureBoxData->GetDataList()) {
        for (const auto& w : x->TreasureWeight) {
            // A box entry without weight can't be drawn, so its drop does not count as handed out
            // through it.
            if (w->mWeight > 0) drop(w->DropID);
        }
    }
    auto tasks = [&](const auto& table) {
        for (const auto* t : table.GetDataList())
            drop(t->AwardID);
    };
    tasks(*m.MainTaskData);
    tasks(*m.DailyTaskData);
    tasks(*m.AchievementData);
    for (const LivenessData* x : m.LivenessData->GetDataList())
        drop(x->AwardID);
    for (const WelfareSignData* x : m.WelfareSignData->GetDataList())
        drop(x->AwardID);
    for (const WelfareDropData* x : m.WelfareDropData->GetDataList()) {
        for (std::uint32_t id : ConfigParse::ToUintList(x->AwardID, ','))
            drop(id);
    }
    // Turns an equipment degree into the colour a player would receive. A degree without a row
    // adds nothing here.
    auto piece = [&](std::uint32_t degree) {
        if (const EquipDegreeData* d = m.EquipDegreeData->GetData(degree)) r.Colours.insert(d->ColorType);
    };
    auto entry = [&](PropType kind, std::uint32_t id, int num, int chance) {
        // An entry that grants nothing or has no chance can't be won, so neither its group nor its
        // colour counts as reachable.
        if (num <= 0 || chance <= 0) return;
        if (kind == PropType::Special) r.Groups.insert(id);
        if (kind == PropType::Equip) piece(id);
    };
    for (std::uint32_t id : r.Drops) {
        if (const DropData* d = m.DropData->GetData(id)) {
            for (const DropPropData& e : d->DropProp)
                entry(e.PropType, e.PropID, e.PropNum, e.PropRate);
        }
    }
    for (const WelfarePrayData* p : m.WelfarePrayData->GetDataList())
        entry(static_cast<PropType>(p->PropType), p->PropID, p->PropNum, p->PropRate);
    for (const StoreData* s : m.StoreData->GetDataList()) {
        // Store goods carry no rate because buying them is certain; the 1 stands in as a positive
        // chance to get past the check in entry.
        entry(static_cast<PropType>(s->PropType1), s->PropID1, s->PropNum1, 1);
        entry(static_cast<PropType>(s->PropType2), s->PropID2, s->PropNum2, 1);
        entry(static_cast<PropType>(s->PropType3), s->PropID3, s->PropNum3, 1);
    }
    // The rows of group g have the ids g + 1 up to g + AllCount, and the first of them carries
    // AllCount. Group 500 with AllCount 3 is drawn from rows 501, 502 and 503. A group without a
    // head row is passed over. The loop only adds colours, so the set it walks does not change
    // under it.
    for (std::uint32_t group : r.Groups) {
        const SpecialDropData* head = m.SpecialDropData->GetData(group + 1);
        for (int k = 0; head && k < head->AllCount; ++k) {
            const SpecialDropData* choice =
                m.SpecialDropData->GetData(group + 1 + static_cast<std::uint32_t>(k));
            if (choice && choice->PropRate > 0 && choice->pType == static_cast<int>(PropType::Equip))
                piece(choice->PropID);
        }
    }
    return r;
}

TEST_F(ShippedDesignBalance, EveryAuthoredGroupDropAndColourCanBeWon) {
    const ConfigManager& m = Data();
    const Reach reach = Reachable(m);
    for (const DropData* d : m.DropData->GetDataList()) {
        if (!reach.Drops.count(d->ID))
            Fail("DropData " + std::to_string(d->ID) + " is handed out by nothing");
    }
    for (const SpecialDropData* s : m.SpecialDropData->GetDataList()) {
        // The reverse of the step in Reachable: only head rows have a positive AllCount, and the
        // group's id is one below its head row, so head 501 stands for group 500.
        if (s->AllCount > 0 && !reach.Groups.count(s->ID - 1))
            Fail("special group " + std::to_string(s->ID - 1) + " is drawn by no drop or prayer");
    }
    // Merging three pieces gives the next grade, but a colour that no reward hands out lies hundreds of
    // merges away: every colour can be won as such.
    for (const EquipColorData* c : m.EquipColorData->GetDataList()) {
        if (!reach.Colours.count(static_cast<int>(c->ID)))
            Fail("no reward hands out a piece of colour " + std::to_string(c->ID));
    }
    ExpectNoProblems();
}

TEST_F(ShippedDesignBalance, TerritoryIncomeNeverFallsAsThePlayerProgresses) {
    const ConfigManager& m = Data();
    // The income of a map progress: the chapters passed, then the occupied levels of the current chapter
    // before the next one to play (the player data's rule).
    auto income = [&](std::uint32_t current, std::uint32_t nextLevel) {
        float sum = 0;
        // Adds Revenue of the chapters with a smaller id than the current one, stopping once the
        // list reaches it. Their levels are not added, because a passed chapter pays its own
        // Revenue in place of the level income.
        for (const ChapterData* c : m.ChapterData->GetDataList()) {
            if (c->ID == current) break;
            if (c->ID < current) sum += c->Revenue;
        }
        if (const ChapterData* c = m.ChapterData->GetData(current)) {
            // nextLevel is exclusive. With chapter 2 current and 2003 next, levels 2001 and 2002
            // are looked at, and those with CanOccupy 1 pay. The first missing level row ends the
            // sum.
            for (std::uint32_t id = current * Composite + 1;
                 id <= current * Composite + static_cast<std::uint32_t>(c->LevelNum) && id < nextLevel;
                 ++id) {
                const LevelData* level = m.LevelData->GetData(id);
                if (!level) break;
                if (level->CanOccupy == 1) sum += level->Revenue;
            }
        }
        return sum;
    };
    float previous = 0;
    std::string before = "a new player";
    // Replays a whole game in table order. A chapter of three levels gives the states 0, 1 and 2
    // cleared, with next levels 1001, 1002 and 1003 for chapter 1, then the state where the
    // chapter is passed. The step between the last two is where level income is swapped for
    // chapter Revenue, which is the likeliest place for a fall. Equal income is accepted.
    for (const ChapterData* c : m.ChapterData->GetDataList()) {
        for (int cleared = 0; cleared < c->LevelNum; ++cleared) {
            const float now = income(c->ID, c->ID * Composite + static_cast<std::uint32_t>(cleared) + 1);
            const std::string what =
                "chapter " + std::to_string(c->ID) + " with " + std::to_string(cleared) + " levels cleared";
            if (now < previous) Fail(what + " earns " + std::to_string(now) + ", less than " + before);
            previous = now;
            before = what;
        }
        // After the last chapter there is no row with the next id, so the result is the Revenue of
        // the chapters alone.
        const float done = income(c->ID + 1, (c->ID + 1) * Composite + 1); // the next chapter becomes current
        if (done < previous)
            Fail("clearing chapter " + std::to_string(c->ID) + " cuts the income from " +
                 std::to_string(previous) + " to " + std::to_string(done));
        previous = done;
        before = "chapter " + std::to_string(c->ID) + " cleared";
    }
    // An all-zero income never falls either, so the end of the walk must pay something for the
    // comparison to mean anything.
    EXPECT_GT(previous, 0.0f);
    ExpectNoProblems();
}

TEST_F(ShippedDesignBalance, TrapsTakeAShareFromChiefsAndTheWholeHpFromSoldiers) {
    // A level trap's HP fractions by the unit's PropDamage; a larger index uses the last entry.
    const std::vector<float> fractions = {1.0f, 0.2f};
    // Clamping at both ends makes every PropDamage usable: 0 gives 1.0, 1 gives 0.2, 7 is clamped
    // to 1 and also gives 0.2, and -1 is clamped to 0.
    auto fraction = [&](int index) {
        return fractions[static_cast<std::size_t>(
            std::clamp(index, 0, static_cast<int>(fractions.size()) - 1))];
    };
    for (const NPCData* n : Data().NPCData->GetDataList()) {
        const float taken = fraction(n->PropDamage);
        // A chief must lose less than half, so with these fractions its PropDamage has to be at
        // least 1. A soldier must lose everything, which needs 0 or less.
        if (n->NPCType == HeroType && taken >= 0.5f)
            Fail("a trap takes " + std::to_string(taken) + " of chief " + std::to_string(n->ID) + "'s HP");
        if (n->NPCType != HeroType && taken < 1.0f) Fail("a trap spares soldier " + std::to_string(n->ID));
    }
    ExpectNoProblems();
}

TEST_F(ShippedDesignBalance, EquipmentClassesFitHeroesAndArmiesWearFittingPieces) {
    const ConfigManager& m = Data();
    std::set<int> heroClasses;
    for (const NPCData* n : m.NPCData->GetDataList()) {
        if (n->NPCType == HeroType) heroClasses.insert(n->EquipType);
    }
    // EquipType 0 is the general class that suits every hero; another value must equal the hero's
    // own class.
    auto fits = [](const EquipData& e, int heroClass) {
        return e.EquipType == 0 || e.EquipType == heroClass;
    };
    std::set<int> pieceClasses;
    std::set<int> wearLevels;
    for (const EquipData* e : m.EquipData->GetDataList()) {
        wearLevels.insert(e->WearLevel);
        if (e->EquipType != 0) pieceClasses.insert(e->EquipType);
        if (e->EquipType != 0 && !heroClasses.count(e->EquipType))
            Fail("EquipData " + std::to_string(e->ID) + " fits no hero");
    }
    EXPECT_FALSE(pieceClasses.empty()) << "some equipment belongs to a hero class";
    // Every hero fills all six slots from every set (pieces of one wear level).
    for (int heroClass : heroClasses) {
        // Tries every hero class with every wear level found in the data and all six slots. One
        // general piece in a slot satisfies all classes at once, so a gap shows up only where
        // neither a general nor a class piece exists.
        for (int wear : wearLevels) {
            for (int slot = 1; slot <= 6; ++slot) {
                const auto& all = m.EquipData->GetDataList();
                if (std::none_of(all.begin(), all.end(), [&](const EquipData* e) {
                        return e->Slot == slot && e->WearLevel == wear && fits(*e, heroClass);
                    })) {
                    Fail("class " + std::to_string(heroClass) + " has no slot " + std::to_string(slot) +
                         " piece worn from level " + std::to_string(wear));
                }
            }
        }
    }
    for (const GroupData* g : m.GroupData->GetDataList()) {
        const NPCData* chief = g->ChiefData ? m.NPCData->GetData(g->ChiefData->NPCID) : nullptr;
        if (!chief) continue; // reported by the army test
        for (const SlotData& s : *g->ChiefProps) {
            // The equipment id is the degree id without its last three digits: degree 12003
            // belongs to equipment 12. An unknown piece is passed over here, and a known one must
            // suit the chief's class and not ask for more than the chief's level.
            const EquipData* e = m.EquipData->GetData(s.DegreeID / Composite);
            if (e && (!fits(*e, chief->EquipType) || e->WearLevel > g->ChiefData->NPCLevel))
                Fail("GroupData " + std::to_string(g->ID) + ": its chief cannot wear " +
                     std::to_string(s.DegreeID));
        }
    }
    ExpectNoProblems();
}

TEST_F(ShippedDesignBalance, EveryLevelOfAGroupSkillDiffersFromTheLast) {
    const ConfigManager& m = Data();
    std::map<std::uint32_t, std::vector<const GroupSkillUpgradeData*>> bySkill;
    for (const GroupSkillUpgradeData* l : m.GroupSkillUpgradeData->GetDataList())
        bySkill[l->ID / Composite].push_back(l);
    // Fatal because bySkill[...] further down would quietly create an empty list for a missing
    // skill, and the march buff loop would then check nothing.
    ASSERT_TRUE(bySkill.count(GlobalConst::GROUPSKILLID_SPEED));
    for (auto& [skill, levels] : bySkill) {
        // The comparisons below take neighbours in the list as neighbouring levels, so the rows
        // are put in id order first.
        std::sort(levels.begin(), levels.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
        for (std::size_t i = 1; i < levels.size(); ++i) {
            const GroupSkillUpgradeData& a = *levels[i - 1];
            const GroupSkillUpgradeData& b = *levels[i];
            // A level counts as a repeat only when all nine values match, so changing a single one
            // is enough to pass. The cooldown has its own rule: it may stay or shrink from level
            // to level but not grow.
            const bool same = a.CD == b.CD && a.InitCD == b.InitCD && a.Value == b.Value &&
                              a.Value2 == b.Value2 && a.Value3 == b.Value3 && a.Radius == b.Radius &&
                              a.LifeTime == b.LifeTime && a.DesValue == b.DesValue &&
                              a.DesValue2 == b.DesValue2;
            if (same) Fail("group skill level " + std::to_string(b.ID) + " repeats the level before");
            if (b.CD > a.CD) Fail("group skill level " + std::to_string(b.ID) + " cools down slower");
        }
    }
    // The speed skill's levels hand out ever stronger and longer march buffs.
    const auto& speed = bySkill[GlobalConst::GROUPSKILLID_SPEED];
    for (std::size_t i = 1; i < speed.size(); ++i) {
        // For this skill Value2 holds the id of the buff a level hands out, so the strength and
        // duration to compare are in BuffData and not in the level row.
        const BuffData* a = m.BuffData->GetData(static_cast<std::uint32_t>(speed[i - 1]->Value2));
        const BuffData* b = m.BuffData->GetData(static_cast<std::uint32_t>(speed[i]->Value2));
        if (!a || !b || a->mBuffType != BuffType::IncSpeed || b->mBuffType != BuffType::IncSpeed) {
            Fail("speed skill level " + std::to_string(speed[i]->ID) + " hands out no speed buff");
            continue;
        }
        // The bonus must rise with every level, while the duration may stay the same.
        if (b->Value1 <= a->Value1 || b->LiftTime < a->LiftTime)
            Fail("speed skill level " + std::to_string(speed[i]->ID) + " is no faster than the level before");
    }
    ExpectNoProblems();
}

TEST_F(ShippedDesignBalance, DailyTasksCountWhatTheDailyResetClears) {
    // Counted types start at 0 with each day's task; Login and OnlineTime measure today. Any other type
    // reads a total of the whole save and would be claimable the moment the reset creates the task.
    for (const DailyTaskData* t : Data().DailyTaskData->GetDataList()) {
        const bool today = game::PlayerDataTask::TaskSingleCount(t->TargetType) ||
                           t->TargetType == static_cast<int>(game::ETaskType::Login) ||
                           t->TargetType == static_cast<int>(game::ETaskType::OnlineTime);
        if (!today)
            Fail("daily task " + std::to_string(t->ID) + " counts type " + std::to_string(t->TargetType));
    }
    ExpectNoProblems();
}

TEST_F(ShippedDesignBalance, EachHeroIsHandedOutByOneSourceAtMost) {
    const ConfigManager& m = Data();
    const Reach reach = Reachable(m);
    std::map<std::uint32_t, std::set<std::string>> sources;
    // Records who hands out a hero. Callers pass a num of 0 for entries without a rate, so rewards
    // that can't be drawn are dropped here together with empty ones.
    auto hero = [&](int kind, std::uint32_t id, int num, const std::string& source) {
        if (static_cast<PropType>(kind) != PropType::Hero || num <= 0) return;
        // Ids up to 1000 name the unit itself; larger ones are unit * 1000 + level. 12 and 12005
        // both count for unit 12, the second as level 5. In the long form the level must lie
        // between 1 and LEVEL_HEROMAX.
        const std::uint32_t unit = id <= Composite ? id : id / Composite;
        if (id > Composite && (id % Composite == 0 || id % Composite > GlobalConst::LEVEL_HEROMAX))
            Fail(source + ": hero reward " + std::to_string(id) + " has no reachable level");
        sources[unit].insert(source);
    };
    // A drop table counts as one source however many ranks, levels or tasks hand it out. Drops
    // that nothing hands out are left out.
    for (std::uint32_t id : reach.Drops) {
        if (const DropData* d = m.DropData->GetData(id)) {
            for (const DropPropData& e : d->DropProp)
                hero(static_cast<int>(e.PropType), e.PropID, e.PropRate > 0 ? e.PropNum : 0,
                     "DropData " + std::to_string(id));
        }
    }
    for (const StoreData* s : m.StoreData->GetDataList()) {
        const std::string source = "StoreData " + std::to_string(s->ID);
        hero(s->PropType1, s->PropID1, s->PropNum1, source);
        hero(s->PropType2, s->PropID2, s->PropNum2, source);
        hero(s->PropType3, s->PropID3, s->PropNum3, source);
    }
    for (const WelfarePrayData* p : m.WelfarePrayData->GetDataList())
        hero(p->PropType, p->PropID, p->PropRate > 0 ? p->PropNum : 0,
             "WelfarePrayData " + std::to_string(p->ID));
    // Each row is a source of its own here, so the same hero in two rows of one group is reported
    // as well.
    for (const SpecialDropData* s : m.SpecialDropData->GetDataList())
        hero(s->pType, s->PropID, s->PropRate > 0 ? 1 : 0, "SpecialDropData " + std::to_string(s->ID));
    for (const auto& [unit, from] : sources) {
        // The set is sorted by name, so the message gives the first and the last source; there may
        // be others in between.
        if (from.size() > 1)
            Fail("hero " + std::to_string(unit) + " comes from " + *from.begin() + " and " + *from.rbegin());
    }
    ExpectNoProblems();
}

} // namespace
} // namespace wh

// Granting reward entries by kind and multiplier, and the treasure roll
// with its stored text.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RewardTestWorld.h"
#include "game/data/TaskManager.h"

using wh::PropType;

// Gives each test a small set of rows: items 301 and 302, equipment 5, hero 12, and hero 13, which
// needs hero 12 first.
class PlayerDataDropTest : public RewardTestWorld {
protected:
    // The base set-up has to run first, because the rows below are added to what it prepares.
    void SetUp() override {
        RewardTestWorld::SetUp();
        Item(301, 1);
        Item(302, 0); // never multiplied
        auto& equip = AddTableRow<wh::EquipDataConfig, wh::EquipData>(tables.EquipData, 5);
        equip.Slot = 2;
        equip.Icon = "equip_5";
        auto& hero = AddTableRow<wh::NPCDataConfig, wh::NPCData>(tables.NPCData, 12);
        hero.NPCType = 100;
        auto& chained = AddTableRow<wh::NPCDataConfig, wh::NPCData>(tables.NPCData, 13);
        chained.NPCType = 100;
        // A non-zero PreID makes this a hero of the unlock chain, which rewards do not hand out.
        chained.PreID = 12;
    }
};

TEST_F(PlayerDataDropTest, EachKindWithItsMultiplierRule) {
    game::PlayerData& player = Loaded();
    struct Case {
        wh::DropPropData entry;
        int multip;
        std::function<double(game::PlayerData&)> read;
        double want;
    };
    // The cases run in order on one player, so each expected value is a running total. Stamina
    // starts at 50 and gains 5 * 2. Equipment 5001 is row 5 at level 1; its count of 9 is ignored
    // and the multiplier 2 gives two pieces. Id 500 has no row behind it (500 / 1000 = 0), so the
    // total stays at 2. The hero count includes the one a new player already has, and the last two
    // kinds leave the gold at 300.
    const Case cases[] = {
        {{PropType::Gold, 0, 100}, 3, [](auto& p) { return p.GoldNum(); }, 300},
        {{PropType::Gem, 0, 7}, 2, [](auto& p) { return p.GemNum(); }, 14},
        {{PropType::Vit, 0, 5}, 2, [](auto& p) { return double(p.VitNum()); }, 60},
        {{PropType::Prop, 301, 2}, 3, [](auto& p) { return double(p.GetPropNum(301)); }, 6},
        {{PropType::Prop, 302, 2}, 3, [](auto& p) { return double(p.GetPropNum(302)); }, 2},
        {{PropType::Prop, 999, 2}, 1, [](auto& p) { return double(p.GetPropNum(999)); }, 0},
        {{PropType::Equip, 5001, 9}, 2, [](auto& p) { return double(p.GetAllEquip(true).size()); }, 2},
        {{PropType::Equip, 500, 1}, 1, [](auto& p) { return double(p.GetAllEquip(true).size()); }, 2},
        {{PropType::Hero, 12, 1}, 3, [](auto& p) { return double(p.heroData->HeroData.size()); }, 2},
        {{PropType::Hero, 13, 1}, 1, [](auto& p) { return double(p.heroData->HeroData.size()); }, 2},
        {{PropType::Special, 1, 50}, 1, [](auto& p) { return p.GoldNum(); }, 300},
        {{PropType::PlayerHead, 1, 50}, 1, [](auto& p) { return p.GoldNum(); }, 300},
    };
    for (const Case& c : cases) {
        // Builds a label for the failure message from the kind and the id; the test does not
        // depend on it.
        SCOPED_TRACE(static_cast<int>(c.entry.PropType) * 10000 + int(c.entry.PropID));
        player.AddDropProp(c.entry, c.multip, false);
        EXPECT_EQ(c.read(player), c.want);
    }
}

TEST_F(PlayerDataDropTest, GrantedItemsEquipmentAndHeroesAreOnDiskAtOnce) {
    // Loaded() brings the player in once, and the later grants go to that same instance through
    // Player().
    Loaded().AddDropProp({PropType::Prop, 301, 4}, 1, false);
    Player().AddDropProp({PropType::Equip, 5001, 1}, 1, false);
    Player().AddDropProp({PropType::Hero, 12, 1}, 1, false);
    Restart(); // a forced stop: no full save
    game::PlayerData& player = Loaded();
    EXPECT_EQ(player.GetPropNum(301), 4);
    EXPECT_EQ(player.GetAllEquip(true).size(), 1u);
    // The starting hero plus hero 12.
    EXPECT_EQ(player.heroData->HeroData.size(), 2u);
}

TEST_F(PlayerDataDropTest, AHeroAlreadyOwnedPaysItsPriceInstead) {
    game::PlayerData& player = Loaded();
    struct Hero {
        std::uint32_t id;
        wh::SpendTypeEnum kind;
        float price;
    };
    // One hero for each way of paying. The last has a price of 0, so a second copy has nothing to
    // give back.
    for (const Hero h : {Hero{21, wh::SpendTypeEnum::Store, 500}, Hero{24, wh::SpendTypeEnum::Gem, 300},
                         Hero{25, wh::SpendTypeEnum::Gold, 3000}, Hero{26, wh::SpendTypeEnum::Prop, 2},
                         Hero{27, wh::SpendTypeEnum::Store, 0}}) {
        auto& row = AddTableRow<wh::NPCDataConfig, wh::NPCData>(tables.NPCData, h.id);
        row.NPCType = 100;
        row.UnlockType = int(h.kind);
        row.UnlockPlay = h.price;
        // The item id is set for an item price alone; the other kinds leave it at 0.
        row.UnlockPropID = h.kind == wh::SpendTypeEnum::Prop ? 301 : 0;
    }
    // The order of these four values must match the gained lists in the cases below.
    const auto wealth = [&] {
        return std::vector<double>{player.GemNum(), player.GoldNum(), double(player.GetPropNum(301)),
                                   double(player.heroData->HeroData.size())};
    };
    struct Case {
        std::uint32_t reward; ///< hero id, or id * 1000 + level
        int multip;
        std::vector<double> gained; ///< gems, gold, item 301, heroes
    };
    // Order matters: the first grant of a hero makes it owned, and the later ones pay out. 21005
    // is hero 21 with level 5, and its three copies pay 3 * 500 = 1500 gems. For hero 24 with
    // multiplier 2, the first copy becomes the hero and the second pays 300. Owned hero 26 pays
    // two items for each of two copies, 4 in total.
    const Case cases[] = {
        {21, 1, {0, 0, 0, 1}},                                 // new: the hero itself
        {21, 1, {500, 0, 0, 0}},                               // owned: the store hero's worth in gems
        {21005, 3, {1500, 0, 0, 0}},                           // with a level, three copies
        {24, 2, {300, 0, 0, 1}},                               // new, doubled: the hero and one repaid copy
        {24, 1, {300, 0, 0, 0}},                               // a gem price comes back as gems
        {25, 1, {0, 0, 0, 1}},       {25, 1, {0, 3000, 0, 0}}, // a gold price as gold
        {26, 1, {0, 0, 0, 1}},       {26, 2, {0, 0, 4, 0}},    // an item price as the item
        {27, 1, {0, 0, 0, 1}},       {27, 1, {0, 0, 0, 0}},    // nothing to repay: logged
        {13, 1, {0, 0, 0, 0}}, // a hero of the unlock chain never comes from a reward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reward) + " x" + std::to_string(c.multip));
        const std::vector<double> before = wealth();
        player.AddDropProp({PropType::Hero, c.reward, 1}, c.multip, false);
        const std::vector<double> after = wealth();
        // Comparing differences keeps each case free of what the earlier ones have already paid.
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i] - before[i], c.gained[i]) << i;
    }
    // A price of 0 gives no compensation at all, rather than an entry with a count of 0.
    EXPECT_EQ(game::PlayerData::HeroCompensation(27), std::nullopt);
    ASSERT_TRUE(game::PlayerData::HeroCompensation(24));
    EXPECT_EQ(*game::PlayerData::HeroCompensation(24), wh::DropPropData(PropType::Gem, 0, 300));
    // The repaid gems are on disk with the reward, as every currency grant is.
    Restart();
    // Adds up the gem gains of the cases above, 2600 in total; the gold and item repayments do not
    // enter.
    EXPECT_EQ(Loaded().GemNum(), 500 + 1500 + 300 + 300);
}

TEST_F(PlayerDataDropTest, FlyInsOnlyWhenAsked) {
    game::PlayerData& player = Loaded();
    std::vector<game::FlyData>& flights = game::CoinFlyUI::AllFlyData();
    // The flight list is shared and outlives a single test, so entries left by others must go
    // before counting.
    flights.clear();
    player.AddDropProp({PropType::Gold, 0, 10}, 2, false);
    EXPECT_TRUE(flights.empty());
    player.AddDropProp({PropType::Gold, 0, 10}, 2, true);
    player.AddDropProp({PropType::Prop, 302, 3}, 2, true);
    player.AddDropProp({PropType::RankExp, 0, 3}, 1, true); // experience has no flight
    // An assertion rather than an expectation, because the lines below index into the list.
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].count, 20);
    EXPECT_EQ(flights[0].sprIcon, "icon_gold");
    EXPECT_EQ(flights[1].count, 1) << "one item icon";
    // The flight shows one icon, while its data keeps the real amount: still 3, since item 302 is
    // never multiplied.
    EXPECT_EQ(flights[1].propdata, wh::DropPropData(PropType::Prop, 302, 3));

    // Must come before AddGold, which reaches the fly-in through this hook.
    game::TaskManager::RegisterEntryPoints(); // fills the player data's fly-in hook
    player.AddGold();                         // the developer's gold flies in too
    ASSERT_EQ(flights.size(), 3u);
    EXPECT_EQ(flights[2].count, int(player.goldnum));
}

TEST_F(PlayerDataDropTest, TreasureRollStopsAtFourWinsAndItsTextRoundTrips) {
    game::PlayerData& player = Loaded();
    // Rank 40 is beyond both MaxLevel values, 10 and 20, so the roll falls back to the second row
    // and drop table 801. Each row has a single weighted entry, so the choice of table is certain,
    // and a roll from table 800 would show up as one gold.
    player.baseData->RankLV = 40; // above every box: the last row is used
    auto& low = AddTableRow<wh::TreasureBoxDataConfig, wh::TreasureBoxData>(tables.TreasureBoxData, 1);
    low.MaxLevel = 10;
    low.TreasureWeight = {std::make_shared<wh::TreasureWeight>()};
    low.TreasureWeight[0]->DropID = 800;
    low.TreasureWeight[0]->mWeight = 1;
    auto& high = AddTableRow<wh::TreasureBoxDataConfig, wh::TreasureBoxData>(tables.TreasureBoxData, 2);
    high.MaxLevel = 20;
    high.TreasureWeight = {std::make_shared<wh::TreasureWeight>()};
    high.TreasureWeight[0]->DropID = 801;
    high.TreasureWeight[0]->mWeight = 1;
    Drop(800, {Entry(PropType::Gold, 0, 1)});
    Drop(801, {Entry(PropType::Prop, 301, 1), Entry(PropType::Gold, 0, 20), Entry(PropType::Gem, 0, 3),
               Entry(PropType::Vit, 0, 4), Entry(PropType::Prop, 302, 5), Entry(PropType::Gold, 0, 6)});

    const std::string text = player.RandomTreasureDrop();
    // Each entry is written as id, kind and amount, and entries are joined by colons. The first
    // four in table order are kept; item 302 and the last gold are cut off.
    EXPECT_EQ(text, "301,4,1:0,1,20:0,2,3:0,3,4") << "six sure entries give four";
    const auto box = player.GetTreasureDropProps();
    ASSERT_EQ(box.size(), 4u);
    EXPECT_EQ(box[0], wh::DropPropData(PropType::Prop, 301, 1));
    EXPECT_EQ(box[3], wh::DropPropData(PropType::Vit, 0, 4));
    EXPECT_EQ(wh::Preferences::GetString("key_Treasure_DropProps"), text) << "kept until the box is opened";
    // The contents come from the stored text, not from a new roll, so reading them twice gives the
    // same box.
    EXPECT_EQ(player.GetTreasureDropProps(), box) << "reopening shows the same contents";
    player.GetTreasureAward();
    // Opening the preferences again reads them from disk, so this also proves that the removal was
    // saved and not just made in memory.
    wh::Preferences::Open(dir); // a forced stop after the box was granted
    EXPECT_FALSE(wh::Preferences::HasKey("key_Treasure_DropProps")) << "the opened box does not come back";
}

TEST_F(PlayerDataDropTest, TreasureRollWithASeedIsRepeatable) {
    game::PlayerData& player = Loaded();
    auto& box = AddTableRow<wh::TreasureBoxDataConfig, wh::TreasureBoxData>(tables.TreasureBoxData, 1);
    box.MaxLevel = 10;
    box.TreasureWeight = {std::make_shared<wh::TreasureWeight>()};
    box.TreasureWeight[0]->DropID = 800;
    box.TreasureWeight[0]->mWeight = 1;
    // A chance of 5000 makes each entry uncertain, so two rolls would agree only by luck without
    // the same seed; table 900 below uses 10000 for a sure drop.
    Drop(800, {Entry(PropType::Gold, 0, 1, 5000), Entry(PropType::Gem, 0, 2, 5000),
               Entry(PropType::Vit, 0, 3, 5000), Entry(PropType::Gold, 0, 4, 5000),
               Entry(PropType::Gem, 0, 5, 5000), Entry(PropType::Vit, 0, 6, 5000)});
    wh::Random::Global().Seed(11);
    const std::string first = player.RandomTreasureDrop();
    // The generator is global and the first roll has advanced it, so it must be seeded again
    // before the second.
    wh::Random::Global().Seed(11);
    EXPECT_EQ(player.RandomTreasureDrop(), first);
    const auto parsed = game::PlayerData::ParseTreasureDropProps(first);
    std::string rebuilt;
    // Writes the parsed entries back in the stored order of fields, so that a lost or swapped
    // field shows up as a different text.
    for (const auto& e : parsed)
        rebuilt += (rebuilt.empty() ? "" : ":") + std::to_string(e.PropID) + "," +
                   std::to_string(int(e.PropType)) + "," + std::to_string(e.PropNum);
    EXPECT_EQ(rebuilt, first);
}

TEST_F(PlayerDataDropTest, StoredTreasureTextIsReadDefensively) {
    struct Case {
        const char* text;
        std::size_t entries;
    };
    // A bad entry is skipped and the others are kept. "1001,5" lacks the amount and "x" is not a
    // number, so one entry is left in each of those texts. A fourth field, as in "2,4,3,9", does
    // not spoil its entry.
    const Case cases[] = {
        {"", 0}, {"1001,5,1:2,4,3", 2}, {"1001,5:2,4,3", 1}, {"x,5,1:2,4,3", 1}, {"2,4,3,9", 1}, {":::", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::PlayerData::ParseTreasureDropProps(c.text).size(), c.entries) << c.text;
    // A very long run of digits has no separators and so yields no entry; the parser has to come
    // through it without failing.
    EXPECT_TRUE(game::PlayerData::ParseTreasureDropProps(std::string(5000, '1')).empty());
}

TEST_F(PlayerDataDropTest, RollingADropTable) {
    game::PlayerData& player = Loaded();
    Drop(900, {Entry(PropType::Gold, 0, 5, 10000), Entry(PropType::Gem, 0, 1, 0),
               Entry(PropType::Prop, 301, 2, 10000)});
    // Entries are rolled separately and the winners keep the table's order, so the item follows
    // the gold directly.
    const auto won = player.RollDrop(900);
    ASSERT_EQ(won.size(), 2u) << "a chance of 0 never drops; empty slots never drop";
    EXPECT_EQ(won[0].PropType, PropType::Gold);
    EXPECT_EQ(won[1].PropID, 301u);
    // Table 901 was not added in this test; an unknown id gives an empty result.
    EXPECT_TRUE(player.RollDrop(901).empty());
}

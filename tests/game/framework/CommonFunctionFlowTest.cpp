// Reward fly-ins, refill offers, store purchase completion, entering a PVE
// level, kill messages and the app-store page.
#include <optional>

#include <gtest/gtest.h>

#include "../data/RewardTestWorld.h"
#include "engine/device/DeviceServices.h"
#include "game/battle/PVELevel.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/MessageID.h"
#include "game/ui/home/CoinFlyUI.h"
#include "game/ui/home/ResourceUI.h"
#include "support/ScreenRecorder.h"

using game::CommonFunction;
using wh::PropType;

// Adds to the reward world a recorder for opened and closed screens, a transform to fly from, and
// the item, equipment and text rows the tests look up.
class CommonFunctionFlowTest : public RewardTestWorld {
protected:
    // Optional so that SetUp can build it after the base world exists and TearDown can drop it
    // after the base has finished.
    std::optional<wh::test::ScreenRecorder> screens;
    // A reference to the list CoinFlyUI itself holds, which is shared between tests; SetUp clears
    // it so that flights from an earlier test are not counted.
    std::vector<game::FlyData>& flights = game::CoinFlyUI::AllFlyData();
    wh::Transform* from = nullptr;

    void SetUp() override {
        RewardTestWorld::SetUp();
        flights.clear();
        screens.emplace();
        from = &world->CreateObject("From").GetTransform();
        Item(301, 1);
        auto& equip = AddTableRow<wh::EquipDataConfig, wh::EquipData>(tables.EquipData, 5);
        equip.Icon = "equip_5";
        equip.Slot = 1;
        // Each text begins with its own id, so a test can tell from the message which row was
        // used. Rows 54 and 58 take two names, the others one.
        for (std::uint32_t id = 54; id <= 58; ++id)
            AddTableRow<wh::ConstStringDataConfig, wh::ConstStringData>(tables.ConstStringData, id).EN =
                id == 54 || id == 58 ? std::to_string(id) + ":{0}>{1}" : std::to_string(id) + ":{0}";
    }
    void TearDown() override {
        RewardTestWorld::TearDown();
        screens.reset();
    }
};

TEST_F(CommonFunctionFlowTest, CurrencyFlightsQueueAndOpenTheFlyInScreen) {
    CommonFunction::ShowFlyGold(0, from);
    CommonFunction::ShowFlyGem(-3, from);
    EXPECT_TRUE(flights.empty());
    EXPECT_TRUE(screens->Shown.empty()) << "nothing to fly: no screen";

    CommonFunction::ShowFlyGold(25, from);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].propType, PropType::Gold);
    EXPECT_EQ(flights[0].count, 25);
    EXPECT_EQ(flights[0].fromTrans, from);
    EXPECT_EQ(flights[0].sprIcon, "icon_gold");
    EXPECT_EQ(screens->Shown, (std::vector<std::string>{"ResourceUI", "CoinFlyUI"}));

    // With ResourceUI marked open and the record started afresh, the next flight should ask for
    // the fly-in screen only.
    screens->Open({"ResourceUI"});
    CommonFunction::ShowFly(PropType::Vit, 4, from, 0);
    EXPECT_EQ(screens->Shown, std::vector<std::string>{"CoinFlyUI"}) << "the resource bar is already open";
    EXPECT_NE(flights.back().fromTrans, from);
    EXPECT_EQ(flights.back().fromTrans, game::ResourceUI::centerTrans())
        << "ShowFly starts at the bar's centre, whatever the caller passed";
    EXPECT_EQ(flights.back().sprIcon, "icon_vit");
    // Neither call queues anything, so the count stays at the gold and vit flights.
    CommonFunction::ShowFly(PropType::Hero, 4, nullptr, 0);
    CommonFunction::ShowFlyRankExp(4, nullptr);
    EXPECT_EQ(flights.size(), 2u);
}

TEST_F(CommonFunctionFlowTest, ItemAndEquipmentFlightsGoToTheBag) {
    // Neither id has a row: there is no item 999, and 9001 splits into equipment row 9 with degree
    // 1.
    CommonFunction::ShowFlyProp(3, from, 999);
    CommonFunction::ShowFlyEquip(3, from, 9001);
    EXPECT_TRUE(flights.empty()) << "unknown rows fly nothing";

    CommonFunction::ShowFlyProp(3, from, 301);
    screens->Open({"StoreUI"});
    CommonFunction::ShowFlyEquip(2, from, 5003);
    ASSERT_EQ(flights.size(), 2u);
    // A single icon flies whatever the amount; the real amount, 3, travels in propdata.
    EXPECT_EQ(flights[0].count, 1);
    EXPECT_EQ(flights[0].propdata, wh::DropPropData(PropType::Prop, 301, 3));
    EXPECT_EQ(flights[0].sprIcon, "item_301");
    EXPECT_EQ(flights[1].propType, PropType::Prop) << "equipment flies as an item";
    // The flight's own type only steers the animation, while propdata keeps the true kind and the
    // full id 5003, which is row 5 with degree 3. The icon comes from that row.
    EXPECT_EQ(flights[1].propdata, wh::DropPropData(PropType::Equip, 5003, 2));
    EXPECT_EQ(flights[1].sprIcon, "equip_5");
}

TEST_F(CommonFunctionFlowTest, RefillOfferNeedsAVideoReady) {
    // No ads service here: no video, so no kind of refill offer opens. The
    // offer with a video loaded is covered with the ads stand-in.
    for (PropType kind : {PropType::Gold, PropType::Gem, PropType::Vit, PropType::Prop})
        CommonFunction::ShowReplenishUI(kind);
    // The same offer asked for through the overload that takes a spending type.
    CommonFunction::ShowReplenishUI(wh::SpendTypeEnum::Gem);
    EXPECT_TRUE(screens->Shown.empty());
}

TEST_F(CommonFunctionFlowTest, GiftBagPurchaseGrantsWithoutAnimationAndShowsItsScreen) {
    auto& special = AddTableRow<wh::SpecialDropDataConfig, wh::SpecialDropData>(tables.SpecialDropData, 51);
    special.AllCount = 1;
    special.pType = int(PropType::Gem);
    special.PropRate = 10;
    special.DeserializeMember();
    wh::StoreData gift;
    gift.ID = 77;
    // StoreType 3 takes the gift-bag path; the second purchase below leaves the type at its
    // default. Only content slots 1 and 3 are filled, so two rewards are expected and the empty
    // slot 2 adds none.
    gift.StoreType = 3;
    gift.PropType1 = int(PropType::Gold);
    gift.PropNum1 = 100;
    gift.PropType3 = int(PropType::Special);
    gift.PropID3 = 50;
    gift.PropNum3 = 6;
    game::PlayerData& player = Loaded();
    MessageLog log({game::MessageID::UI_SOTRE_UPDATE});
    game::MessageCenter::Instance().RegisterObserver(log);

    const auto granted = CommonFunction::ShowStoreBuySuccess(gift);
    ASSERT_EQ(granted.size(), 2u);
    // The special entry is replaced by what it resolves to, here gems, and keeps the amount of 6
    // from the store slot.
    EXPECT_EQ(granted[1], wh::DropPropData(PropType::Gem, 0, 6)) << "the special content is resolved";
    EXPECT_EQ(player.GoldNum(), 100);
    EXPECT_EQ(player.GemNum(), 6);
    EXPECT_TRUE(flights.empty()) << "the gift-bag screen flies them in later";
    ASSERT_EQ(screens->Shown, std::vector<std::string>{"StoreGiftBagUI"});
    // The screen receives the same resolved list that was returned, so what it shows is what the
    // player was given.
    EXPECT_EQ(screens->ShownArgs[0].GetOr<std::vector<wh::DropPropData>>(0, {}), granted);
    EXPECT_EQ(player.GetStoreGiftBagCount(77), 1);
    EXPECT_GT(player.GetStoreBuyTime(77), 0u);
    EXPECT_TRUE(player.welfareData->StoreFreeCount.empty()) << "a gift bag is not a free take";
    EXPECT_EQ(log.Count(game::MessageID::UI_SOTRE_UPDATE), 1);

    wh::StoreData plain;
    plain.ID = 78;
    plain.PropType1 = int(PropType::Prop);
    plain.PropID1 = 301;
    plain.PropNum1 = 2;
    CommonFunction::ShowStoreBuySuccess(plain);
    EXPECT_EQ(player.GetPropNum(301), 2);
    EXPECT_EQ(flights.size(), 1u) << "an ordinary purchase flies in at once";
    // An ordinary purchase also counts as one free take for the day, which uses up a limit of 1.
    // Its gift-bag counter stays at 0.
    EXPECT_FALSE(player.welfareData->CanStoreFree(78, 1));
    EXPECT_EQ(player.GetStoreGiftBagCount(78), 0);
    game::MessageCenter::Instance().RemoveObserver(log);
}

TEST_F(CommonFunctionFlowTest, KillMessagesByKillCounts) {
    struct Case {
        int killerKills;
        int victimKills;
        std::vector<std::string> prefixes;
    };
    // Text 54 is sent for every kill and comes first. Four kills by the killer add nothing and
    // five add 56. With 3 and 7 both 55 and 58 follow, in that order, while 1 and 6 add neither.
    const Case cases[] = {
        {4, 0, {"54"}},
        {5, 0, {"54", "56"}},
        {3, 7, {"54", "55", "58"}},
        {1, 6, {"54"}},
    };
    for (const Case& c : cases) {
        // A new log for each case, so the messages of one case are not counted in the next.
        MessageLog log({game::MessageID::UI_TIPS_GAMEMSG});
        game::MessageCenter::Instance().RegisterObserver(log);
        CommonFunction::BattleMsg({glm::vec4(1, 0, 0, 1), "Red", c.killerKills},
                                  {glm::vec4(0, 0, 1, 1), "Blue", c.victimKills});
        // Removed before the ASSERT, because a fatal check returns from the test at once and would
        // leave the centre with a destroyed observer.
        game::MessageCenter::Instance().RemoveObserver(log);
        ASSERT_EQ(log.Contents.size(), c.prefixes.size()) << c.killerKills << "/" << c.victimKills;
        for (std::size_t i = 0; i < c.prefixes.size(); ++i)
            EXPECT_EQ(log.Contents[i].GetOr<std::string>(0, "").substr(0, 2), c.prefixes[i]);
    }
    MessageLog log({game::MessageID::UI_TIPS_GAMEMSG});
    game::MessageCenter::Instance().RegisterObserver(log);
    CommonFunction::BattleMsg({glm::vec4(1, 0, 0, 1), "Red", 1}, {glm::vec4(0, 0, 1, 1), "Blue", 0});
    game::MessageCenter::Instance().RemoveObserver(log);
    // Each name is wrapped in its own colour tag before being put into the text; the lone ">"
    // between the tags comes from the row's "{0}>{1}".
    EXPECT_EQ(log.Contents[0].GetOr<std::string>(0, ""),
              "54:<color=#FF0000FF>Red</color>><color=#0000FFFF>Blue</color>");
}

TEST_F(CommonFunctionFlowTest, EnteringAPveLevelClosesTheMapScreensAndHandsOverTheLevel) {
    game::PlayerData& player = Loaded();
    // Starts from another mode so that the switch to Level is visible.
    player.GameType = game::EGameType::PVP;
    screens->Open({"BottomBarUI", "FarLevelUI", "LevelMsgUI", "HeroUI"});
    wh::LevelData level;
    level.ID = 1002;
    CommonFunction::EnterPVE(level);
    EXPECT_EQ(player.GameType, game::EGameType::Level);
    // HeroUI was open too and is missing from the list: only the three map screens are closed.
    EXPECT_EQ(screens->Closed, (std::vector<std::string>{"BottomBarUI", "FarLevelUI", "LevelMsgUI"}));
    EXPECT_EQ(game::PVELevel::Instance().CurrentLevel(), &level);
    // PVELevel holds the address of the local level, as the pointer comparison shows. It outlives
    // this test, so the pointer is cleared before the level is destroyed.
    game::PVELevel::Instance().SetLevelData(nullptr);
}

TEST_F(CommonFunctionFlowTest, MarketPageOpensTheDeepLinkElseTheWebPage) {
    CommonFunction::OpenAPPinMarket("com.example.game"); // no device services: logged, nothing opened
    wh::DeviceServices::Options options;
    options.DataFolder = dir;
    // Constructing the services also makes them the current ones, which is how OpenAPPinMarket
    // finds them without being handed the object.
    auto device = std::make_unique<wh::DeviceServices>(*world, wh::DeviceSettings{}, std::move(options));
    ASSERT_EQ(wh::DeviceServices::Current(), device.get());
    CommonFunction::OpenAPPinMarket("com.example.game");
    device->Activity().SetStartActivityFails(true); // a phone without the store app
    CommonFunction::OpenAPPinMarket("com.example.game");
    // Three calls leave two links: the first ran before the services existed, and the refused deep
    // link is not recorded, only the web page opened in its place.
    const auto links = device->Activity().Links();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].Via, "startActivity");
    EXPECT_EQ(links[0].Data, "market://details?id=com.example.game");
    EXPECT_EQ(links[1].Via, "OpenURL");
    EXPECT_EQ(links[1].Data,
              std::string(CommonFunction::MarketWebHost) + "/store/apps/details?id=com.example.game");
}

#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/CoinFlyUI.h"
#include "game/ui/home/CommonBtnUI.h"
#include "game/ui/home/ResourceUI.h"
#include "support/GameHarness.h"

using game::CoinFlyUI;
using game::UIManager;
using wh::PropType;

namespace {

/// A harness with a start and a target object on the Middle layer and a
/// journal of the flights' start events.
class FlyTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_.StepFrames(2);
        From = &MakeAnchor("FlyFrom", {0.0f, 0.0f});
        To = &MakeAnchor("FlyTo", {300.0f, 700.0f});
        Handler = wh::Event<PropType>::Handler::Lambda(
            [this](PropType t) { Started.emplace_back(t, wh::Time::GameTime()); });
        CoinFlyUI::eventUpdateNum += Handler;
    }
    void TearDown() override { CoinFlyUI::eventUpdateNum -= Handler; }

    wh::Transform& MakeAnchor(const std::string& name, glm::vec2 at) {
        wh::SceneObject& o = game_.World().CreateObject(name, UIManager::Instance().MiddleCanvas());
        o.AddComponent<wh::RectTransform>()->SetSizeDelta({10.0f, 10.0f});
        o.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        return o.GetTransform();
    }
    void Queue(PropType type, int count, wh::Transform* target) {
        CoinFlyUI::SetFlyData(type, count, From, target, target, "icon_gold", nullptr);
    }
    CoinFlyUI* Layer() { return UIManager::Instance().GetGameUIBase<CoinFlyUI>(CoinFlyUI::NAME); }
    int Landings() { return To->ChildCount(); }

    GameHarness game_;
    wh::Transform* From = nullptr;
    wh::Transform* To = nullptr;
    wh::Event<PropType>::Handler Handler;
    std::vector<std::pair<PropType, float>> Started;
};

} // namespace

// The number of icons grows with the amount up to ten; the roll-up time
// follows the same steps.
TEST(CoinFlyUICounts, IconsAndRollUpTimeByAmount) {
    const struct {
        int count, icons;
    } cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 5}, {99, 5}, {100, 10}, {5000, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(CoinFlyUI::IconCount(c.count), c.icons) << c.count;
        EXPECT_NEAR(CoinFlyUI::GetAnimationTimeForCount(c.count), 0.1f * float(c.icons), 1e-6f) << c.count;
    }
    EXPECT_FLOAT_EQ(CoinFlyUI::RollDelayTime(), 1.6f);
}

// A flight makes exactly its icons, and they all return to the pool.
TEST_F(FlyTest, EachFlightUsesItsIconCount) {
    const int counts[] = {1, 4, 5, 10};
    const int amounts[] = {1, 4, 60, 250};
    std::size_t pooled = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(amounts[i]);
        Queue(PropType::Gold, amounts[i], To);
        game_.Show(CoinFlyUI::NAME);
        game_.StepSeconds(3.5);
        // The pool keeps the most icons any flight needed.
        pooled = std::max<std::size_t>(pooled, std::size_t(counts[i]));
        EXPECT_EQ(Layer()->PoolSize(PropType::Gold), pooled);
    }
    EXPECT_EQ(Layer()->PoolSize(PropType::Gem), 0u);
}

// The first icon lands 1.783 s after its flight starts, with the gold
// landing effect under the target; the last of ten lands 0.9 s later.
TEST_F(FlyTest, FirstIconLandsAfter1Point783Seconds) {
    Queue(PropType::Gold, 250, To);
    game_.Show(CoinFlyUI::NAME);
    game_.StepFrames(2);
    ASSERT_EQ(Started.size(), 1u);
    const float start = Started[0].second;
    const auto stepTo = [&](float at) {
        while (wh::Time::GameTime() < start + at)
            game_.StepFrames(1);
    };
    stepTo(1.75f);
    EXPECT_EQ(Landings(), 0);
    stepTo(1.80f);
    EXPECT_EQ(Landings(), 1);
    EXPECT_EQ(To->GetChild(0)->GetObject().Name(), "UI_shouyi_jinbi");
    // Each icon shrinks away over 0.2 s after landing and goes back to the pool.
    stepTo(1.783f + 0.15f);
    EXPECT_EQ(Layer()->PoolSize(PropType::Gold), 0u);
    stepTo(1.783f + 0.25f);
    EXPECT_EQ(Layer()->PoolSize(PropType::Gold), 1u);
    stepTo(1.783f + 0.9f + 0.15f);
    EXPECT_EQ(Layer()->PoolSize(PropType::Gold), 9u);
    stepTo(1.783f + 0.9f + 0.25f);
    EXPECT_EQ(Layer()->PoolSize(PropType::Gold), 10u);
}

// Requests queued before one show start newest first, 0.1 s apart; one
// queued during that stagger starts after them.
TEST_F(FlyTest, RequestsStartNewestFirstATenthApart) {
    Queue(PropType::Gold, 1, To);
    Queue(PropType::Gem, 1, To);
    Queue(PropType::Vit, 1, To);
    game_.Show(CoinFlyUI::NAME);
    const float shown = wh::Time::GameTime();
    game_.StepSeconds(0.05);
    Queue(PropType::Gold, 2, To);
    game_.Show(CoinFlyUI::NAME);
    game_.StepSeconds(0.5);
    ASSERT_EQ(Started.size(), 4u);
    const PropType order[] = {PropType::Vit, PropType::Gem, PropType::Gold, PropType::Gold};
    const float at[] = {0.0f, 0.1f, 0.2f, 0.3f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Started[i].first, order[i]) << i;
        EXPECT_NEAR(Started[i].second - shown, at[i], 0.02f) << i;
    }
}

// A flight without a target still raises its event, so the bar rolls, and
// flies nothing; a reward queued before the layer ever showed is not lost.
TEST_F(FlyTest, NoTargetRaisesTheEventOnlyAndEarlyRewardsWait) {
    Queue(PropType::Gem, 30, nullptr);
    game::CommonFunction::ShowFlyGold(25, From); // queued and shows the layer
    EXPECT_TRUE(game_.IsShowing(CoinFlyUI::NAME));
    game_.StepSeconds(3.0);
    ASSERT_EQ(Started.size(), 2u);
    EXPECT_EQ(Started[0].first, PropType::Gold);
    EXPECT_EQ(Started[1].first, PropType::Gem);
    EXPECT_EQ(Layer()->PoolSize(PropType::Gem), 0u);
    EXPECT_TRUE(CoinFlyUI::AllFlyData().empty());
}

// Each reward kind lands where the bar or the bag shows it: the currencies
// on their resource-bar icons, items on the bottom bag button (the store's
// own bag while the store shows).
TEST_F(FlyTest, RewardsLandOnTheirOwnersAnchors) {
    game_.Show(game::ResourceUI::NAME);
    game_.Show(game::CommonBtnUI::NAME);
    game_.Show(CoinFlyUI::NAME);
    wh::Transform* gold = game::ResourceUI::GoldIconTrans();
    wh::Transform* gem = game::ResourceUI::GemIconTrans();
    wh::Transform* vit = game::ResourceUI::VitIconTrans();
    wh::Transform* bag = game::CommonBtnUI::PackageTrans();
    wh::Transform* storeBag = CoinFlyUI::PackageTrans();
    ASSERT_TRUE(gold && gem && vit && bag && storeBag);
    wh::Transform* anchors[] = {gold, gem, vit, bag, storeBag};
    // An icon resting on `anchor` after its flight (they land 1.783 s after
    // the start and shrink there for 0.2 s). The icons hang from the layer's
    // root; the store's bag is part of the layer itself.
    const auto iconOn = [storeBag](const wh::Transform& anchor) {
        const wh::Transform& root = game::test::ViewObject(CoinFlyUI::NAME, "")->GetTransform();
        for (int i = 0; i < root.ChildCount(); ++i) {
            const wh::Transform* c = root.GetChild(i);
            bool holdsBag = false;
            for (const wh::Transform* p = storeBag; p; p = p->Parent()) holdsBag = holdsBag || p == c;
            if (holdsBag || !c->GetObject().ActiveInHierarchy()) continue;
            if (glm::distance(c->Position(), anchor.Position()) < 1.0f) return true;
        }
        return false;
    };
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            ASSERT_GT(glm::distance(anchors[i]->Position(), anchors[j]->Position()), 1.0f) << i << " " << j;

    const struct {
        const char* what;
        void (*fly)(wh::Transform* from);
        bool store;
        wh::Transform* lands;
    } cases[] = {
        {"gold", [](wh::Transform* f) { game::CommonFunction::ShowFlyGold(3, f); }, false, gold},
        {"gem", [](wh::Transform* f) { game::CommonFunction::ShowFlyGem(3, f); }, false, gem},
        {"vit", [](wh::Transform* f) { game::CommonFunction::ShowFlyVit(3, f); }, false, vit},
        {"item", [](wh::Transform* f) { game::CommonFunction::ShowFlyProp(2, f, 1); }, false, bag},
        {"item in the store", [](wh::Transform* f) { game::CommonFunction::ShowFlyProp(2, f, 1); }, true, storeBag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.store) game_.Show("StoreUI");
        game_.StepSeconds(3.0); // every earlier icon is back in its pool
        c.fly(From);
        game_.StepSeconds(1.9);
        for (wh::Transform* anchor : anchors)
            EXPECT_EQ(iconOn(*anchor), anchor == c.lands) << anchor->GetObject().Name();
    }
}

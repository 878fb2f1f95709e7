/*
 * Checks what a reward cell shows after it is filled: count, icon, frame, stars, wear level and
 * click data. The fixture builds a fresh cell for each test and holds two components of the same
 * object: DropItem takes the reward entry, and PropItem is read back through small getters. Most
 * expected values are taken from rows of the loaded config tables, so they follow the design data.
 * The star test drives PropItem directly and steps time, because its result depends on animation
 * states.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiator.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/DropItem.h"
#include "game/ui/home/PropItem.h"
#include "support/GameHarness.h"

using game::DropItem;
using game::PropItem;
using wh::PropType;

namespace {

/// One item cell from the shared cell layout, on the Middle layer.
class CellTest : public ::testing::Test {
protected:
    // The first frames bring the game up before its managers are used, and the last one lets the
    // new cell start. A failed fatal check here keeps the test body from running on null pointers.
    void SetUp() override {
        game_.StepFrames(2);
        auto tpl = game::ResourceManager::Instance()->LoadUI("Items/PropItem");
        ASSERT_NE(tpl, nullptr);
        wh::SceneObject* cell = wh::Instantiate(*tpl, game::UIManager::Instance().MiddleCanvas());
        ASSERT_NE(cell, nullptr);
        Cell = cell->GetComponent<PropItem>();
        Drop = cell->GetComponent<DropItem>();
        ASSERT_NE(Cell, nullptr);
        ASSERT_NE(Drop, nullptr);
        game_.StepFrames(1);
    }
    std::string Frame() { return Cell->ColorImage()->Sprite(); }
    std::string Icon() { return Cell->IconImage()->Sprite(); }
    std::string Count() { return Cell->NumberText()->GetText(); }
    // Counts the lit star objects that are active, so a star still playing its vanish state is
    // included until it is hidden.
    int LitStars() {
        int n = 0;
        for (int i = 0; i < Cell->Stars()->StarCount(); ++i)
            n += Cell->Stars()->LitStar(i)->ActiveSelf() ? 1 : 0;
        return n;
    }

    GameHarness game_;
    // Both point into the cell that the game's scene holds; the fixture does not delete them.
    PropItem* Cell = nullptr;
    DropItem* Drop = nullptr;
};

// Sprites are compared with their folder: "icon_gold" becomes "Image/icon_gold".
std::string Img(const std::string& name) {
    return std::string("Image/") + name;
}

} // namespace

// Each kind of reward entry fills the cell from its own source.
TEST_F(CellTest, FillTableByKind) {
    const wh::ConfigManager& t = wh::ConfigManager::Instance();
    const wh::PropData* prop = t.PropData->GetDataList().front();
    const wh::EquipData* equip = t.EquipData->GetDataList().front();
    // An equipment cell draws on two rows under the same BaseID: the equipment row gives icon and
    // wear level, the grade row gives frame colour and stars.
    const wh::EquipDegreeData* degree = t.EquipDegreeData->GetData(equip->BaseID);
    ASSERT_NE(degree, nullptr);
    const wh::SpecialDropData* special = t.SpecialDropData->GetDataList().front();
    const wh::NPCData* hero = nullptr;
    // The first row with an NPCType above 9 serves as the hero entry.
    for (const wh::NPCData* row : t.NPCData->GetDataList())
        if (row->NPCType > 9) {
            hero = row;
            break;
        }
    ASSERT_NE(hero, nullptr);

    // Icon and frame are written without their folder, which the checks add.
    struct Case {
        wh::DropPropData entry;
        std::string count, icon, frame;
        int stars;
        bool click;
        std::string heroLv;
    };
    const std::string wear = wh::Format(game::CommonFunction::GetConstString(121), equip->WearLevel);
    // A special entry carries the row's ID minus one, because the cell looks up the id one higher.
    // It is also the one case with click data. Equipment and hero entries show no count although
    // their number is 1.
    const Case cases[] = {
        {{PropType::Gold, 0, 1500},
         wh::FloatExtension::ToShortFormat(1500.0f),
         "icon_gold",
         "color_2",
         0,
         false,
         ""},
        {{PropType::Gem, 0, 30}, "30", "icon_gem", "color_2", 0, false, ""},
        {{PropType::Vit, 0, 12}, "12", "icon_vit", "color_2", 0, false, ""},
        {{PropType::Prop, prop->ID, 7},
         "7",
         prop->Icon,
         "color_" + std::to_string(prop->ColorType),
         0,
         false,
         ""},
        {{PropType::Equip, equip->BaseID, 1},
         "",
         equip->Icon,
         "color_" + std::to_string(degree->ColorType),
         degree->StarNum,
         false,
         wear},
        {{PropType::Hero, hero->ID, 1}, "", hero->Icon, "color_100", 0, false, ""},
        {{PropType::RankExp, 0, 40}, "40", wh::GlobalConst::ICON_RANKEXP(), "color_2", 0, false, ""},
        {{PropType::Special, special->ID - 1, 2}, "2", special->Icon, "color_2", 0, true, ""},
        {{PropType::GradeExp, 0, 90}, "90", "icon_exp", "color_2", 0, false, ""},
    };
    // One cell takes all the entries in turn, so each case also checks that the one before left
    // nothing behind: the hero entry must clear the stars and wear level of the equipment entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.entry.PropType));
        Drop->SetValue(c.entry);
        EXPECT_EQ(Count(), c.count);
        // An empty count must also switch the text object off, not just blank it.
        EXPECT_EQ(Cell->NumberText()->GetObject().ActiveSelf(), !c.count.empty());
        EXPECT_EQ(Icon(), Img(c.icon));
        EXPECT_EQ(Frame(), Img(c.frame));
        EXPECT_EQ(LitStars(), c.stars);
        EXPECT_EQ(Cell->ClickData().has_value(), c.click);
        EXPECT_EQ(Cell->ColorImage()->RaycastTarget, c.click)
            << "the frame takes touches only with click data";
        EXPECT_EQ(Cell->HeroLvText_()->GetText(), c.heroLv);
    }

    // A kind with nothing to show leaves the cell as it was.
    Drop->SetValue({PropType::PlayerHead, 1, 5});
    // These are the values of the grade experience entry, the last in the table above; a new last
    // case would change them.
    EXPECT_EQ(Count(), "90");
    EXPECT_EQ(Icon(), Img("icon_exp"));
}

// Integer counts switch to the short format above 1000.
TEST_F(CellTest, IntegerCountsUseTheShortFormatFrom1001) {
    const struct {
        int n;
        std::string shown;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1000"}, {1001, wh::FloatExtension::ToShortFormat(1001)}};
    for (const auto& c : cases) {
        // Sets the number on PropItem directly, without a reward entry.
        Cell->SetNum(c.n);
        EXPECT_EQ(Count(), c.shown) << c.n;
    }
    // Makes the 1001 case meaningful: if the short format returned the plain digits, the table
    // would pass without any switch.
    EXPECT_NE(wh::FloatExtension::ToShortFormat(1001), "1001");
}

// A refill starts from nothing: a special drop's click data and an
// equipment's wear level do not survive a gold fill; an item whose row is
// missing keeps the previous icon and frame with its new count.
TEST_F(CellTest, RefillClearsClickDataAndAMissingRowKeepsTheLook) {
    const wh::SpecialDropData* special = wh::ConfigManager::Instance().SpecialDropData->GetDataList().front();
    Drop->SetValue({PropType::Special, special->ID - 1, 1});
    // Proves that the click data was there, so its absence after the gold fill means it was
    // cleared.
    ASSERT_TRUE(Cell->ClickData().has_value());
    Drop->SetValue({PropType::Gold, 0, 5});
    EXPECT_FALSE(Cell->ClickData().has_value());
    EXPECT_FALSE(Cell->ColorImage()->RaycastTarget);

    Drop->SetValue({PropType::Prop, 987654, 3});
    EXPECT_EQ(Count(), "3");
    // Icon and frame are still those of the gold fill above; only the count has changed.
    EXPECT_EQ(Icon(), Img("icon_gold"));
    EXPECT_EQ(Frame(), Img("color_2"));

    // A special entry without its row sets the count only, with no click data.
    Drop->SetValue({PropType::Special, 987654, 4});
    EXPECT_EQ(Count(), "4");
    EXPECT_FALSE(Cell->ClickData().has_value());
    // The log names 987655, the id looked up, which is one above the 987654 in the entry.
    EXPECT_TRUE(game_.LogContains("配置错误 找不到特殊掉落id = 987655", wh::LogLevel::Info));

    // An equipment entry without its row clears the count and logs the id.
    Drop->SetValue({PropType::Equip, 987654000, 1});
    // The count goes from "4" to empty, so the missing row does not stop the old number from being
    // cleared.
    EXPECT_EQ(Count(), "");
    EXPECT_TRUE(game_.LogContains("错误的装备id987654000", wh::LogLevel::Error));
}

// Stars gained appear with the appear state; stars lost play the vanish
// state, whose last key hides them.
TEST_F(CellTest, StarStripAnimatesGainsAndLosses) {
    game::StarItem* stars = Cell->Stars();
    // The star indices used below, up to 4, rely on this layout having five stars.
    ASSERT_EQ(stars->StarCount(), 5);
    Cell->SetStarNum(3);
    EXPECT_EQ(LitStars(), 3);
    // The arguments are the new total and the change: 3 stars plus 2 make 5, so indices 3 and 4
    // are the gained ones.
    Cell->UpdateStar(5, 2);
    EXPECT_EQ(LitStars(), 5);
    // The animators need a frame to enter the state before it can be read.
    game_.StepFrames(1);
    for (int i : {3, 4}) {
        wh::Animator* anim = stars->LitStar(i)->GetComponent<wh::Animator>();
        EXPECT_TRUE(anim->GetCurrentStateInfo().IsName(game::StarItem::StarAdd)) << i;
    }
    // Index 2 was lit before the gain, so it must not play the appear state.
    EXPECT_FALSE(stars->LitStar(2)->GetComponent<wh::Animator>()->GetCurrentStateInfo().IsName(
        game::StarItem::StarAdd));
    // Lets the appear animation run on before the loss begins.
    game_.StepSeconds(0.5);

    // Again the total comes first: 5 stars less 2 leave 3, and indices 3 and 4 vanish.
    Cell->UpdateStar(3, -2);
    game_.StepFrames(1);
    for (int i : {3, 4}) {
        wh::Animator* anim = stars->LitStar(i)->GetComponent<wh::Animator>();
        EXPECT_TRUE(anim->GetCurrentStateInfo().IsName(game::StarItem::StarSub)) << i;
    }
    EXPECT_EQ(LitStars(), 5) << "the strip itself hides nothing";
    // Long enough to reach the last key of the vanish state, after which the count falls from 5 to
    // 3.
    game_.StepSeconds(0.5);
    EXPECT_EQ(LitStars(), 3);

    // At once: exactly the first n stars.
    Cell->SetStarNum(1);
    EXPECT_EQ(LitStars(), 1);
    // The count alone would not tell which star is left; this shows it is the first.
    EXPECT_TRUE(stars->LitStar(0)->ActiveSelf());
}

#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/CommonFunction.h"
#include "game/ui/home/HintUI.h"
#include "support/GameHarness.h"

using game::HintItem;
using game::HintUI;

namespace {

HintUI* Toasts() {
    return game::UIManager::Instance().GetGameUIBase<HintUI>(HintUI::NAME);
}

} // namespace

// The second toast of two 0.5 s apart ends the first at once: the first
// fades out rising 200 units while the second fades in at (0, -70); the
// second ends 2 s after it appeared and is gone 0.3 s later. Each item goes
// back to the pool exactly once and is used again for the next toast.
TEST(HintUI, TwoToastsHalfASecondApart) {
    GameHarness game;
    game.StepFrames(2);
    game::CommonFunction::ShowHint("first");
    ASSERT_TRUE(game.IsShowing(HintUI::NAME));
    HintUI* ui = Toasts();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->HintItems().size(), 1u);
    HintItem* first = ui->HintItems()[0];
    EXPECT_FLOAT_EQ(first->GetTransform().LocalPosition().y, -70.0f);
    game.StepSeconds(0.2);
    EXPECT_NEAR(first->BG()->Alpha(), first->BGAlpha, 1e-4f);
    EXPECT_NEAR(first->Info()->Alpha(), 1.0f, 1e-4f);

    game.StepSeconds(0.3);
    game::CommonFunction::ShowHint("second");
    ASSERT_EQ(ui->HintItems().size(), 1u);
    HintItem* second = ui->HintItems()[0];
    ASSERT_NE(second, first) << "the first is still fading, a second item is needed";
    EXPECT_TRUE(first->IsEnd());
    EXPECT_EQ(second->Info()->GetText(), "second");
    EXPECT_FLOAT_EQ(second->GetTransform().LocalPosition().y, -70.0f);

    game.StepSeconds(0.35);
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    EXPECT_NEAR(first->GetTransform().LocalPosition().y, -70.0f + HintItem::RiseDistance, 1e-3f);
    EXPECT_EQ(ui->PoolSize(), 1u);
    EXPECT_TRUE(second->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(second->GetTransform().LocalPosition().y, -70.0f);

    game.StepSeconds(2.2 - 0.35); // 2.2 s after the second appeared: fading, still there
    EXPECT_TRUE(second->GetObject().ActiveSelf());
    EXPECT_TRUE(second->IsEnd());
    game.StepSeconds(0.25); // 2.45 s
    EXPECT_FALSE(second->GetObject().ActiveSelf());
    EXPECT_EQ(ui->PoolSize(), 2u);
    EXPECT_TRUE(ui->HintItems().empty());

    // The pool is first in, first out: the next toast reuses the first item.
    game::CommonFunction::ShowHint("third");
    ASSERT_EQ(ui->HintItems().size(), 1u);
    EXPECT_EQ(ui->HintItems()[0], first);
    EXPECT_EQ(ui->PoolSize(), 1u);
}

// A toast asked for while an expired one fades out leaves that fade alone:
// the old item is pooled once and the new toast runs its full time.
TEST(HintUI, ToastDuringTheFadeOfAnExpiredOne) {
    GameHarness game;
    game.StepFrames(2);
    game::CommonFunction::ShowHint("old");
    HintUI* ui = Toasts();
    ASSERT_NE(ui, nullptr);
    HintItem* old = ui->HintItems()[0];
    game.StepSeconds(2.1); // expired, fading
    ASSERT_TRUE(old->IsEnd());
    game::CommonFunction::ShowHint("new");
    HintItem* fresh = ui->HintItems()[0];
    ASSERT_NE(fresh, old);
    game.StepSeconds(0.3);
    EXPECT_FALSE(old->GetObject().ActiveSelf());
    EXPECT_EQ(ui->PoolSize(), 1u);
    EXPECT_FALSE(fresh->IsEnd());
    EXPECT_TRUE(fresh->GetObject().ActiveSelf());
    game.StepSeconds(1.6); // 1.9 s after it appeared
    EXPECT_FALSE(fresh->IsEnd());
}

// The background keeps its layout size for a short text and grows to the
// text's size plus 20 for a long one.
TEST(HintUI, BackgroundFitsTheText) {
    GameHarness game;
    game.StepFrames(2);
    struct Case {
        std::string text;
        bool wider;
    };
    const Case cases[] = {
        {"ok", false},
        {"A much longer toast text that cannot fit into the background's layout width at all", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game::CommonFunction::ShowHint(c.text);
        HintItem* item = Toasts()->HintItems()[0];
        const glm::vec2 size = item->BG()->Rect().SizeDelta();
        const float textWidth = item->Info()->PreferredWidth();
        if (c.wider) {
            EXPECT_GT(textWidth + 20.0f, item->MinSize.x);
            EXPECT_NEAR(size.x, textWidth + 20.0f, 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(size.x, item->MinSize.x);
        }
        EXPECT_GE(size.y, item->MinSize.y);
        EXPECT_FLOAT_EQ(item->MinSize.x, 410.0f) << "the layout's size is the smallest";
    }
}

// The show makes a toast from the kept text, and keeps it.
TEST(HintUI, ShowUsesTheKeptTextAndKeepsIt) {
    GameHarness game;
    game.StepFrames(2);
    HintUI::NeedShowInfo().clear();
    game.Show(HintUI::NAME);
    ASSERT_TRUE(game.IsShowing(HintUI::NAME));
    EXPECT_TRUE(Toasts()->HintItems().empty()) << "no text, no toast";
    game::CommonFunction::ShowHint("kept");
    EXPECT_EQ(HintUI::NeedShowInfo(), "kept");
    EXPECT_EQ(Toasts()->HintItems()[0]->Info()->GetText(), "kept");
}

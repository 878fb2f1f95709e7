/*
 * Steps a World by hand and checks the values that tweens write into a CanvasGroup, a
 * RectTransform and an Image. Time scale is shared state, so the tests set it to 0 to tell scaled
 * tweens from unscaled ones, and every expected number relies on linear easing.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace wh;
using namespace wh::test;

// Tweens are stepped a quarter of a second at a time.
class UiTweening : public UiFixture {
protected:
    UiTweening() { Time::SetMaximumDeltaTime(1.0f); }
};

TEST_F(UiTweening, FadeAndSizeFollowGameTimeAndStopWithKill) {
    RectTransform& r =
        MakeRect(middle->GetObject(), "Bg", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {72, 190});
    auto* group = r.GetObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    bool shown = false;
    UiTweens::DoFade(*group, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { shown = true; });
    UiTweens::DoSizeDelta(r, {300, 190}, 0.5f).SetEase(Ease::Linear);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    // Half of the 0.5 s has passed: 72 + (300 - 72) * 0.5 = 186. Both anchors sit on one point, so
    // the size equals the size delta.
    EXPECT_FLOAT_EQ(r.Size().x, 186.0f);
    Time::SetTimeScale(0.0f);
    world.Step(0.25); // paused game: nothing moves
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(Tweens::Kill(&r), 1);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(r.Size().x, 186.0f);
}

TEST_F(UiTweening, UnscaledFadeRunsWhilePaused) {
    int clicks = 0;
    Button& b = MakeButton(top->GetObject(), "Btn", {0, 0}, {100, 100}, clicks);
    auto* image = b.GetObject().GetComponent<Image>();
    UiTweens::DoFade(*image, 0.0f, 0.5f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    Time::SetTimeScale(0.0f);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(image->Color.w, 0.5f);
}

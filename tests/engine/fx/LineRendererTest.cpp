/*
 * Checks line and sprite renderers as holders of data, with nothing drawn. Line points go in one
 * by one or as a list and come out through WorldPositions, which applies the object's transform
 * only when world space is off. Width and colour are blended by a position from 0 to 1 along the
 * line.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/SpriteRenderer.h"

using namespace wh;

TEST(LineRenderer, PositionsAreBoundsCheckedAndResizable) {
    World world;
    auto* line = world.CreateObject("Circle").AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    EXPECT_TRUE(line->SetPosition(2, {1, 2, 3}));
    LogCapture log;
    // With three points the valid indices are 0 to 2. A bad write logs an error and changes
    // nothing; a bad read gives zero.
    EXPECT_FALSE(line->SetPosition(3, {9, 9, 9}));
    EXPECT_FALSE(line->SetPosition(-1, {9, 9, 9}));
    EXPECT_TRUE(log.Contains("position index 3", LogLevel::Error));
    EXPECT_EQ(line->GetPosition(2), glm::vec3(1, 2, 3));
    EXPECT_EQ(line->GetPosition(7), glm::vec3(0));
    // Counts are clamped to the range 0 to MaxPositions instead of being refused.
    line->SetPositionCount(-5);
    EXPECT_EQ(line->PositionCount(), 0);
    line->SetPositionCount(LineRenderer::MaxPositions + 10);
    EXPECT_EQ(line->PositionCount(), LineRenderer::MaxPositions);
}

TEST(LineRenderer, LocalPointsFollowTheTransform) {
    World world;
    auto& o = world.CreateObject("Circle");
    o.GetTransform().SetPosition({10, 0, 0});
    o.GetTransform().SetLocalScale({2, 2, 2});
    auto* line = o.AddComponent<LineRenderer>();
    line->SetPositions({{1, 0, 0}, {0, 0, 1}});
    EXPECT_EQ(line->WorldPositions()[0], glm::vec3(1, 0, 0)); // world space by default
    line->SetUseWorldSpace(false);
    // Scale comes before position: x is 1 * 2 + 10 = 12, and the second point's z is 1 * 2 = 2.
    EXPECT_EQ(line->WorldPositions()[0], glm::vec3(12, 0, 0));
    EXPECT_EQ(line->WorldPositions()[1], glm::vec3(10, 0, 2));
}

TEST(LineRenderer, WidthAndColourRunFromStartToEnd) {
    World world;
    auto* line = world.CreateObject("L").AddComponent<LineRenderer>();
    line->SetStartWidth(1);
    line->SetEndWidth(3);
    line->SetWidthMultiplier(0.5f);
    line->SetStartColor({1, 0, 0, 1});
    line->SetEndColor({0, 0, 1, 0});
    // Halfway between 1 and 3 is 2, times the multiplier 0.5 gives 1. Position 9 is clamped to the
    // end: 3 * 0.5 = 1.5.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line->WidthAt(9.0f), 1.5f);
    EXPECT_EQ(line->ColorAt(0.5f), glm::vec4(0.5f, 0, 0.5f, 0.5f));
    line->SetStartWidth(-2);
    EXPECT_EQ(line->StartWidth(), 0.0f);
}

TEST(SpriteRenderer, KeepsSpriteColourFlipAndSorting) {
    World world;
    auto* s = world.CreateObject("S").AddComponent<SpriteRenderer>();
    s->SetSprite("Image/Coin");
    s->SetColor({1, 1, 1, 0.5f});
    s->SetFlipX(true);
    s->SetSortingOrder(4);
    auto* copy = world.CreateObject("T").AddComponent<SpriteRenderer>();
    copy->CopyFieldsFrom(*s);
    EXPECT_EQ(copy->Sprite(), "Image/Coin");
    EXPECT_EQ(copy->Color().w, 0.5f);
    EXPECT_TRUE(copy->FlipX());
    EXPECT_FALSE(copy->FlipY());
    EXPECT_EQ(copy->SortingOrder(), 4);
    EXPECT_EQ(copy->Kind(), RendererKind::Sprite);
}

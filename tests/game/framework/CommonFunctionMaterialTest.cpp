// Quality-frame sprites and the grey locked-look material through the
// resource manager.
#include <gtest/gtest.h>

#include "ResourceTestWorld.h"
#include "engine/fx/Material.h"
#include "engine/fx/MaterialAsset.h"
#include "game/framework/CommonFunction.h"

using game::CommonFunction;
using game::test::ResourceTestWorld;

TEST(CommonFunctionMaterial, ColorSpritesAreTheQualityFramesByNumber) {
    ResourceTestWorld w;
    w.WritePng("Image/color_3.png", 8, 8);
    w.WritePng("Image/color_100.png", 8, 8);
    struct Case {
        int Type;
        const char* Path; ///< null: missing
    } cases[] = {{3, "Image/color_3"}, {100, "Image/color_100"}, {5, nullptr}};
    for (const Case& k : cases) {
        auto sprite = CommonFunction::GetColorSprite(k.Type);
        if (k.Type == 100) {
            // The enum value and the plain number 100 must lead to the same sprite object.
            EXPECT_EQ(CommonFunction::GetColorSprite(wh::ColorType::Hero), sprite) << "the hero frame";
        }
        if (!k.Path) {
            EXPECT_FALSE(sprite);
            // The path is written out because type 5 is the one case without a file.
            EXPECT_GT(w.CountLog("Image/color_5 asset == null pls check the path"), 0);
            continue;
        }
        ASSERT_TRUE(sprite) << k.Type;
        EXPECT_EQ(sprite->Path(), k.Path);
        EXPECT_EQ(sprite->Width, 8);
    }
}

TEST(CommonFunctionMaterial, TheGreyMaterialLoadsOnceAndStaysForTheRun) {
    ResourceTestWorld w;
    // This holds only if nothing in the process has loaded the material earlier, since a
    // successful load is kept across worlds.
    EXPECT_FALSE(CommonFunction::MAT_GRAY()) << "no file yet";
    w.Write("Material/Mat_Gray.json", R"({"shader": "UI/Gray"})");
    const auto gray = CommonFunction::MAT_GRAY();
    ASSERT_TRUE(gray) << "a failed load is tried again";
    EXPECT_EQ(gray->Shader(), "UI/Gray");
    // With the file gone and the resource manager told to unload, a fresh load would fail. Getting
    // the same pointer back therefore shows that CommonFunction holds the material itself.
    w.Remove("Material/Mat_Gray.json");
    w.Resources().UnloadAsset("Material/Mat_Gray");
    EXPECT_EQ(CommonFunction::MAT_GRAY(), gray) << "kept, not loaded again";
}

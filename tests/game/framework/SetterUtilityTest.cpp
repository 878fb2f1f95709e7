// The localization setter texts, as authored data writes them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/LocalizationTool/LocalizeConfig.h"
#include "game/LocalizationTool/SetterUtility.h"

using game::SetterUtility;

// Each setter that survives parsing is turned back into text, so a single comparison covers its
// kind, its values and its place in the list. A segment that is refused drops out alone; the
// others around it are still kept in their written order.
TEST(SetterUtility, RectParamsKeepOnlyWellFormedSetters) {
    struct Case {
        const char* Text;
        std::vector<std::string> Written; ///< the setters kept, written back
    };
    // In the first row `bogus` is no known name and `pivot,0.5` has one number where two are
    // needed, so only the position remains. A surplus number costs less: `position,1,2,3` keeps
    // its setter and loses the 3.
    const Case cases[] = {
        {"position,10,20;bogus,1,2;pivot,0.5", {"position,10,20"}},
        {"sizeDelta,100,50;anchorMin,0,0.5;anchorMax,1,0.5",
         {"sizeDelta,100,50", "anchorMin,0,0.5", "anchorMax,1,0.5"}},
        {"pivot,x,1", {"pivot,0,1"}}, // a number that does not parse counts as 0
        {"position,1,2,3", {"position,1,2"}},
        {"text,1,2;image,3,4", {}}, // setter names, but not of a rectangle
        {"", {}},
        {";;", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto list = SetterUtility::ToRectSetterList(c.Text);
        std::vector<std::string> written;
        for (const auto& s : list)
            written.push_back(s->GetValueString());
        EXPECT_EQ(written, c.Written);
    }
}

TEST(SetterUtility, TextParamsSplitAtTheFirstComma) {
    struct Case {
        const char* Text;
        bool Parsed;
        int FontSize;
        const char* Content;
    };
    const Case cases[] = {
        {"36,Hello, world", true, 36, "Hello, world"},
        {"big,Hello", true, 0, "Hello"},
        {"24,", true, 24, ""},
        {"no comma", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto setter = SetterUtility::ToTextSetter(c.Text);
        ASSERT_EQ(setter != nullptr, c.Parsed);
        if (!setter) continue;
        EXPECT_EQ(setter->mFontSize, c.FontSize);
        EXPECT_EQ(setter->mText, c.Content);
        // The string is rebuilt from the parsed fields, not from the source text: `big,Hello` was
        // read with size 0 and therefore comes back as `0,Hello`.
        EXPECT_EQ(SetterUtility::ToTextSetterString(*setter), std::to_string(c.FontSize) + "," + c.Content);
    }
}

TEST(SetterUtility, SettersCopyAndPasteTheirOneProperty) {
    wh::World world;
    auto* from = world.CreateObject("From").AddComponent<wh::RectTransform>();
    from->SetPivot({0, 1});
    from->SetSizeDelta({50, 60});
    from->SetAnchoredPosition({3, 4});
    auto* to = world.CreateObject("To").AddComponent<wh::RectTransform>();
    for (const char* name :
         {"pivot", "sizeDelta", "position"}) // the position last: it is relative to pivot and size
        SetterUtility::NewRectSetter(name, *from)->PasteValue(*to);
    EXPECT_EQ(to->AnchoredPosition(), glm::vec2(3, 4));
    EXPECT_EQ(to->SizeDelta(), glm::vec2(50, 60));
    EXPECT_EQ(to->Pivot(), glm::vec2(0, 1));
    // An unknown name gives null instead of a setter, so a caller that takes names from data has
    // to check before pasting.
    EXPECT_EQ(SetterUtility::NewRectSetter("rotation", *from), nullptr);
}

TEST(LocalizationUtility, ResourcesPathIsThePartAfterTheResourcesFolder) {
    struct Case {
        const char* Path;
        bool Found;
        const char* Result;
    };
    // The Resources folder may sit directly under Assets or deeper, and the extension goes along
    // with the leading part. Without such a folder the call returns false but still fills `out`
    // with the whole path, extension included.
    const Case cases[] = {
        {"Assets/Resources/Image/shop_title.png", true, "Image/shop_title"},
        {"Assets/Game/Resources/Localization/text_config.asset", true, "Localization/text_config"},
        {"Assets/Image/shop_title.png", false, "Assets/Image/shop_title.png"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(game::LocalizationUtility::AssetPathToResourcesPath(c.Path, out), c.Found) << c.Path;
        EXPECT_EQ(out, c.Result) << c.Path;
    }
}

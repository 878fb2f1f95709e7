// Localization on the booted game: an English device keeps what the layout
// authored, a Chinese device swaps texts, fonts and pictures, switching the
// language while the game runs re-applies every localized element both
// ways, and a missing text shows its key.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/LocalizationTool/LocalizationLanguage.h"
#include "game/LocalizationTool/Localizer.h"
#include "game/LocalizationTool/MLocalizationManager.h"
#include "support/GameHarness.h"

using game::LocalizationComType;
using game::LocalizationLanguage;
using game::MLocalizationManager;

namespace {

// The language has to be in the options when the harness is constructed, because the game chooses
// its language while booting.
GameHarnessOptions OnDevice(const char* language) {
    GameHarnessOptions o;
    o.language = language;
    return o;
}

// A little screen built in code: a localized text and a localized picture.
struct LocalizedScreen {
    // The world owns these objects; the pointers are only borrowed. A screen must not be used
    // after its game is gone, so tests declare the game first.
    wh::Text* Label = nullptr;
    wh::Image* Picture = nullptr;
    wh::RectTransform* PictureRect = nullptr;

    LocalizedScreen(wh::World& world, const std::string& textKey) {
        wh::SceneObject& text = world.CreateObject("Label");
        text.SetActive(false); // the fields are set before the components awaken
        text.AddComponent<wh::RectTransform>();
        Label = text.AddComponent<wh::Text>();
        Label->SetText("Authored");
        Label->SetFont("Authored font");
        Label->SetFontSize(20);
        // The type is not set here and stays at its default, which is Text; the picture below has
        // to set its own.
        auto* l = text.AddComponent<LocalizationLanguage>();
        l->key = textKey;
        // 20, 30 and 24 all differ, so the size read back tells whether the layout, the Chinese or
        // the English setting is in force.
        l->ChineseFontSize = 30;
        l->EnglishFontSize = 24;

        wh::SceneObject& image = world.CreateObject("Title");
        image.SetActive(false);
        PictureRect = image.AddComponent<wh::RectTransform>();
        // A size no real picture is expected to have, so the change to the sprite's own size can
        // be seen.
        PictureRect->SetSizeDelta({10, 10});
        Picture = image.AddComponent<wh::Image>();
        Picture->SetSprite("Image/authored");
        auto* li = image.AddComponent<LocalizationLanguage>();
        li->type = LocalizationComType::Image;
        // A picture's key is a file name and not a number: it becomes "Image/title_store_CN" in
        // Chinese and "Image/title_store" in English.
        li->key = "title_store";

        // Activation wakes the components and the language is applied right then. Tests can read
        // the results without stepping a frame.
        text.SetActive(true);
        image.SetActive(true);
    }
};

} // namespace

TEST(Localization, EnglishDeviceShowsTheLayoutAsAuthored) {
    GameHarness game{OnDevice("en_US")};
    game.StepFrames(1);
    LocalizedScreen screen(game.World(), "2");
    // Key 2 does have an English text, "Weapon", but on an English device the start leaves the
    // authored one in place.
    EXPECT_EQ(screen.Label->GetText(), "Authored");
    EXPECT_EQ(screen.Label->FontName(), "Authored font");
    EXPECT_EQ(screen.Label->FontSize(), 20);
    EXPECT_EQ(screen.Picture->Sprite(), "Image/authored");
    // Index 2 stands for English and index 1 for Chinese. Index 0 belongs to neither.
    EXPECT_EQ(MLocalizationManager::CurLanguageIndex, 2);
}

TEST(Localization, ChineseDeviceSwapsTextFontAndPicture) {
    GameHarness game{OnDevice("zh_TW")};
    game.StepFrames(1);
    LocalizedScreen screen(game.World(), "2");
    EXPECT_EQ(screen.Label->GetText(), "武器");
    // The default font name is used here, with the "Font/" folder put before it.
    EXPECT_EQ(screen.Label->FontName(), "Font/mljxx");
    EXPECT_EQ(screen.Label->FontSize(), 30);
    ASSERT_TRUE(screen.Label->GetFont());
    EXPECT_TRUE(screen.Label->GetFont()->HasGlyphData()) << "the Chinese font is a real CJK font file";
    EXPECT_EQ(screen.Picture->Sprite(), "Image/title_store_CN");
    EXPECT_EQ(screen.PictureRect->SizeDelta(), glm::vec2(320, 96)); // the picture's own size
    EXPECT_EQ(MLocalizationManager::CurLanguageIndex, 1);
}

TEST(Localization, SwitchingTheLanguageReappliesEveryElementBothWays) {
    GameHarness game{OnDevice("en_US")};
    game.StepFrames(1);
    LocalizedScreen first(game.World(), "2");
    // A second screen with another key shows that a switch reaches every element and gives each
    // its own text.
    LocalizedScreen second(game.World(), "3");
    MLocalizationManager& manager = *MLocalizationManager::Instance();

    // Takes effect inside the call: no frame is stepped before the checks.
    manager.SwitchLanguage(wh::EAppLanguage::Chinese);
    EXPECT_EQ(first.Label->GetText(), "武器");
    EXPECT_EQ(second.Label->GetText(), "頭盔");
    EXPECT_EQ(second.Label->FontName(), "Font/mljxx");
    EXPECT_EQ(first.Picture->Sprite(), "Image/title_store_CN");
    // Direct lookups by id follow the switch as well, since the text table is replaced along with
    // the language.
    EXPECT_EQ(manager.GetTextContent(1), "確定");

    manager.SwitchLanguage(wh::EAppLanguage::English);
    // Going back to English writes the English text, font and size. It does not restore
    // "Authored", so a switched screen differs from one that started in English.
    EXPECT_EQ(first.Label->GetText(), "Weapon");
    EXPECT_EQ(second.Label->GetText(), "Helmet");
    EXPECT_EQ(second.Label->FontName(), "Font/showcardgothic");
    EXPECT_EQ(second.Label->FontSize(), 24);
    EXPECT_EQ(first.Picture->Sprite(), "Image/title_store");
    EXPECT_EQ(manager.GetTextContent(1), "OK");

    // A screen made after the switch gets the language in force.
    manager.SwitchLanguage(wh::EAppLanguage::Chinese);
    LocalizedScreen later(game.World(), "4");
    EXPECT_EQ(later.Label->GetText(), "鎧甲");
}

TEST(Localization, MissingTextShowsItsKey) {
    struct Case {
        const char* Key;
    };
    // The first key is a number without a row, the second is no number at all. Both end as the key
    // on screen and an error in the log.
    for (const Case& c : {Case{"999999"}, Case{"not-a-number"}}) {
        SCOPED_TRACE(c.Key);
        // A Chinese device is needed here, because an English one would keep the authored text and
        // not look the key up at its start.
        GameHarness game{OnDevice("zh_CN")};
        game.StepFrames(1);
        LocalizedScreen screen(game.World(), c.Key);
        EXPECT_EQ(screen.Label->GetText(), c.Key);
        EXPECT_TRUE(game.LogContains(std::string("no text for key '") + c.Key, wh::LogLevel::Error));
    }
    GameHarness game{OnDevice("en_US")};
    game.StepFrames(1);
    // A lookup by id gives the id as text when there is no row, so a caller has something to show.
    EXPECT_EQ(MLocalizationManager::Instance()->GetTextContent(4242), "4242");
    EXPECT_TRUE(game.LogContains("GetTextContent Error:No Such Item 4242", wh::LogLevel::Error));
    EXPECT_EQ(MLocalizationManager::Instance()->GetSpriteContent(4242), nullptr);
    EXPECT_TRUE(game.LogContains("GetSpriteContent Error:No Such Item 4242", wh::LogLevel::Error));
}

TEST(Localization, MissingPictureOrFontLeavesTheElementAsItIs) {
    GameHarness game{OnDevice("zh_TW")};
    game.StepFrames(1);
    wh::SceneObject& o = game.World().CreateObject("Odd");
    o.SetActive(false);
    o.AddComponent<wh::RectTransform>();
    auto* image = o.AddComponent<wh::Image>();
    image->SetSprite("Image/authored");
    auto* l = o.AddComponent<LocalizationLanguage>();
    l->type = LocalizationComType::Image;
    l->key = "no_such_picture";
    wh::SceneObject& t = game.World().CreateObject("OddText");
    t.SetActive(false);
    t.AddComponent<wh::RectTransform>();
    auto* text = t.AddComponent<wh::Text>();
    text->SetFont("Authored font");
    auto* lt = t.AddComponent<LocalizationLanguage>();
    // Only the font is wrong here; the text key is good, so the two can be seen to fail or succeed
    // separately.
    lt->ChineseFontName = "no_such_font";
    lt->key = "2";
    o.SetActive(true);
    t.SetActive(true);
    // The old sprite stays when the new file cannot be found, and the full path that was tried is
    // logged.
    EXPECT_EQ(image->Sprite(), "Image/authored");
    EXPECT_TRUE(game.LogContains("Image/no_such_picture_CN", wh::LogLevel::Error));
    EXPECT_EQ(text->FontName(), "Authored font");
    // The text was swapped although its font failed.
    EXPECT_EQ(text->GetText(), "武器");
    EXPECT_TRUE(game.LogContains("Font/no_such_font", wh::LogLevel::Error));
}

TEST(Localization, LocalizerFollowsTheLanguageIndex) {
    GameHarness game{OnDevice("en_US")};
    game.StepFrames(1);
    wh::SceneObject& o = game.World().CreateObject("Banner");
    o.SetActive(false);
    auto* rect = o.AddComponent<wh::RectTransform>();
    auto* text = o.AddComponent<wh::Text>();
    auto* localizer = o.AddComponent<game::Localizer>();
    localizer->localizeItem.Type = game::ELocalizeType::Text;
    // A row holds the language index, then "size,text", then placement settings separated by
    // semicolons. Only the first comma splits the text part: "28,Hello, world" gives size 28 and
    // "Hello, world" with its comma intact.
    localizer->localizeItem.LocalizeDataList = {
        {0, "", ""},
        {1, "32,你好，世界", "position,5,6"},
        {2, "28,Hello, world", "position,10,20;bogus,1,2;pivot,0.5"},
    };
    o.SetActive(true);
    EXPECT_EQ(text->GetText(), "Hello, world");
    EXPECT_EQ(text->FontSize(), 28);
    // The position is applied although the same list goes on with an unknown name and an
    // incomplete pivot; a bad entry does not undo a good one.
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(10, 20));
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.5f, 0.5f)); // "pivot,0.5" has too few parts

    // Localizer listens for the switch too, and takes text, size and position from row 1.
    MLocalizationManager::Instance()->SwitchLanguage(wh::EAppLanguage::Chinese);
    EXPECT_EQ(text->GetText(), "你好，世界");
    EXPECT_EQ(text->FontSize(), 32);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(5, 6));

    // There is no row for 7, while 0 has a row that is not filled in. The two mistakes get
    // different messages.
    localizer->Apply(7);
    EXPECT_TRUE(game.LogContains("未配置下标为 7 的多语言", wh::LogLevel::Error));
    localizer->Apply(0);
    EXPECT_TRUE(game.LogContains("Banner的多语言参数尚未赋值完成", wh::LogLevel::Error));
}

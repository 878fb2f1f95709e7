// The localization assets on a throw-away asset folder: the device map's
// last match wins, the first occurrence of an id wins, index 0 loads no
// texts, and a damaged asset leaves the tables empty with its path logged.
#include <string>

#include <gtest/gtest.h>

#include "ResourceTestWorld.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/LocalizationTool/LocalizationLanguage.h"
#include "game/LocalizationTool/Localizer.h"
#include "game/LocalizationTool/MLocalizationManager.h"

using game::MLocalizationManager;

namespace {

// The id at a place in IDs belongs to the entry at the same place in every Content list. The digit
// in an entry is its language index, so id 2 in language 1 is "b1". Id 1 is listed twice, with "a"
// and "c", to show which one wins.
constexpr const char* kTexts = R"({"IDs": [1, 2, 1],
  "LanguageList": [{"Content": ["a0", "b0", "c0"]}, {"Content": ["a1", "b1", "c1"]}, {"Content": ["a2", "b2", "c2"]}]})";

// Writes the three localization assets but does not load them. A test can still change a file or
// the device language before it calls Initialize.
struct LocalizationWorld : game::test::ResourceTestWorld {
    explicit LocalizationWorld(const std::string& languageConfig) {
        Write("Localization/language_config.json", languageConfig);
        Write("Localization/text_config.json", kTexts);
        // The same content serves as the picture table, so the counts of texts and pictures come
        // out alike.
        Write("Localization/sprite_config.json", kTexts);
    }
    // The device language is shared by the whole process. Resetting it here also covers a test
    // that leaves early through a failed ASSERT.
    ~LocalizationWorld() { wh::DeviceLanguage::Reset(); }
};

} // namespace

TEST(LocalizeConfig, DeviceMapLastMatchWinsAndFirstIdWins) {
    struct Case {
        const char* Device;
        bool UseSystem;
        int Index;
        const char* Text1;
    };
    const Case cases[] = {
        {"zh_TW", true, 2, "a2"},  // two entries match Chinese Traditional: the last one counts
        {"en_US", true, 1, "a1"},  // no match: the default index
        {"zh_TW", false, 1, "a1"}, // the device is not consulted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Device) + (c.UseSystem ? " system" : " fixed"));
        // Both entries of the map name the same system language with different indexes, 1 and then
        // 2, so the index in force tells which entry was used.
        LocalizationWorld world(std::string(R"({"DefaultLanguageIndex": 1, "UseSystemLanguage": )") +
                                (c.UseSystem ? "true" : "false") +
                                R"(, "SystemLanguageMap": [{"SystemLanguage": 41, "LanguageIndex": 1},
                                     {"SystemLanguage": 41, "LanguageIndex": 2}]})");
        // Set before Initialize, which is where the device language is turned into an index.
        wh::DeviceLanguage::Set(c.Device);
        MLocalizationManager* manager = MLocalizationManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->Initialize();
        EXPECT_EQ(MLocalizationManager::CurLanguageIndex, c.Index);
        EXPECT_EQ(manager->GetTextContent(1), c.Text1) << "the first of the two entries of id 1";
        // Three ids with one repeated leave two rows.
        EXPECT_EQ(manager->TextCount(), 2u);
        EXPECT_EQ(manager->SpriteCount(), 2u);
    }
}

TEST(LocalizeConfig, IndexZeroAndOutOfRangeIndexesLoadNothing) {
    LocalizationWorld world(R"({"DefaultLanguageIndex": 0})");
    MLocalizationManager* manager = MLocalizationManager::Instance();
    manager->Initialize();
    // The list does have an entry for index 0, "a0" and so on, but index 0 counts as no language
    // and loads nothing.
    EXPECT_EQ(manager->TextCount(), 0u);
    // Three languages give the indexes 0 to 2, so 3 is the first one out of range. It leaves the
    // table empty.
    manager->SetLanguage(3);
    EXPECT_EQ(manager->TextCount(), 0u);
    // A valid index loads normally afterwards, so the manager is not stuck after a bad one.
    manager->SetLanguage(2);
    EXPECT_EQ(manager->TextCount(), 2u);
}

TEST(LocalizeConfig, DamagedAssetsAreLoggedWithTheirPath) {
    struct Case {
        const char* File;
        const char* Json;
        const char* Reason;
    };
    // Each case damages one file: a wrong type in the language settings, JSON that breaks off, an
    // id that is not a number, and a text that is not a string.
    const Case cases[] = {
        {"Localization/language_config.json", R"({"DefaultLanguageIndex": "two"})", "whole number"},
        {"Localization/language_config.json", "[1, 2", ""},
        {"Localization/text_config.json", R"({"IDs": [1, "x"]})", "not a whole number"},
        {"Localization/text_config.json", R"({"IDs": [1], "LanguageList": [{"Content": [3]}]})",
         "not a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        LocalizationWorld world(R"({"DefaultLanguageIndex": 1})");
        // Replaces the good file written by the constructor. It has to happen before Initialize
        // reads it.
        world.Write(c.File, c.Json);
        MLocalizationManager* manager = MLocalizationManager::Instance();
        manager->Initialize();
        std::string path = c.File;
        // Cuts the five characters of ".json", since the log names assets without extension:
        // "Localization/text_config".
        path = path.substr(0, path.size() - 5);
        EXPECT_TRUE(world.Log.Contains("[LocalizationTool] " + path, wh::LogLevel::Error));
        EXPECT_TRUE(world.Log.Contains(c.Reason, wh::LogLevel::Error));
        // Only damage to the text file has to leave the text table empty, so the count is not
        // checked for the language settings.
        if (std::string(c.File).find("text") != std::string::npos) {
            EXPECT_EQ(manager->TextCount(), 0u);
        }
    }
}

TEST(LocalizeConfig, LayoutsCarryTheLocalizedComponentsFields) {
    LocalizationWorld world(R"({"DefaultLanguageIndex": 2})");
    wh::DeviceLanguage::Set("en_US"); // English: the fields are read, nothing is swapped
    // The component types are registered before Instantiate, which has to find them by the names
    // written in the layout.
    wh::RegisterUiComponents();
    game::MLocalizationManager::RegisterEntryPoints();
    // The language index has to be settled before the layout is made, because Localizer applies
    // itself during Instantiate.
    game::MLocalizationManager::Instance()->Initialize(); // language index 2
    // The layout calls the field "comType" while the code calls it type; 2 is the picture kind.
    // The label leaves it out and gets Text.
    world.Write("Prefabs/UI/Localized.json", R"({"name": "Localized", "children": [
        {"name": "Title", "components": [{"type": "Image"},
            {"type": "LocalizationLanguage", "comType": 2, "key": "title_store"}]},
        {"name": "Label", "components": [{"type": "Text", "text": "Weapon"},
            {"type": "LocalizationLanguage", "key": "2", "ChineseFontName": "", "EnglishFontSize": 30}]},
        {"name": "Banner", "components": [{"type": "Text"}, {"type": "Localizer", "localizeItem":
            {"Type": 1, "LocalizeDataList": [{"LanguageName": 0}, {"LanguageName": 1, "TypeParams": "20,A"},
                                             {"LanguageName": 2, "TypeParams": "24,B"}]}}]}]})");
    wh::SceneObject* root = wh::AssetDatabase::Global().Instantiate("Prefabs/UI/Localized");
    ASSERT_NE(root, nullptr);
    auto* title = root->GetTransform().Find("Title")->GetObject().GetComponent<game::LocalizationLanguage>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->type, game::LocalizationComType::Image);
    EXPECT_EQ(title->key, "title_store");
    auto* label = root->GetTransform().Find("Label")->GetObject().GetComponent<game::LocalizationLanguage>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->type, game::LocalizationComType::Text);
    EXPECT_EQ(label->ChineseFontName, "");
    EXPECT_EQ(label->EnglishFontSize, 30);
    // The layout does not mention this field, so the component's default name remains.
    EXPECT_EQ(label->EnglishFontName, "showcardgothic");
    auto& banner = root->GetTransform().Find("Banner")->GetObject();
    ASSERT_NE(banner.GetComponent<game::Localizer>(), nullptr);
    EXPECT_EQ(banner.GetComponent<game::Localizer>()->localizeItem.LocalizeDataList.size(), 3u);
    ASSERT_NE(banner.GetComponent<wh::Text>(), nullptr);
    // Row 2 is "24,B", so the text is "B". No frame was stepped between Instantiate and this
    // check.
    EXPECT_EQ(banner.GetComponent<wh::Text>()->GetText(), "B"); // applied as it was made, index 2
}

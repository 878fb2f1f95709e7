// The localized text rule and the short number format.
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/DeviceLanguage.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/FloatExtension.h"

namespace wh {
namespace {

// Checks which language a text is shown in, how a "#id" cell becomes its string, and how large
// numbers are shortened. The text tests work on state shared by the whole process: the device
// language, the source set in ConfigLanguage and the manager's string table. They reset what they
// changed at the end, or later tests would see their language or strings.
TEST(LocalizedText, TraditionalChineseInChineseEnglishOtherwise) {
    NPCData hero;
    // The simplified text differs from the traditional one so that a wrong pick shows: even zh_CN
    // must give the traditional form.
    hero.Name_CNSimplified = "简";
    hero.Name_CNTraditional = "繁";
    hero.Name_EN = "en";
    LoadingTipsData tip;
    tip.CN = "简";
    tip.CNTraditional = "繁";
    tip.EN = "en";
    struct Case {
        const char* DeviceTag;
        const char* Want;
    };
    // With no player data yet, the device language decides.
    for (const Case& c : {Case{"zh_TW", "繁"}, Case{"zh_CN", "繁"}, Case{"zh", "繁"}, Case{"en_US", "en"},
                          Case{"ja_JP", "en"}, Case{"C", "en"}}) {
        DeviceLanguage::Set(c.DeviceTag);
        EXPECT_EQ(hero.Name(), c.Want) << c.DeviceTag;
        EXPECT_EQ(tip.Tips(), c.Want) << c.DeviceTag;
    }
    // Once the player data drives it, its language wins over the device's.
    DeviceLanguage::Set("zh_TW");
    // The device stays at zh_TW, so English here can only come from the source. The same hero
    // follows each new source, as the language is looked up on each call.
    ConfigLanguage::SetSource([] { return EAppLanguage::English; });
    EXPECT_EQ(hero.Name(), "en");
    ConfigLanguage::SetSource([] { return EAppLanguage::Chinese; });
    EXPECT_EQ(hero.Name(), "繁");
    ConfigLanguage::SetSource([] { return EAppLanguage::DE; });
    EXPECT_EQ(hero.Name(), "en");
    ConfigLanguage::SetSource(nullptr);
    DeviceLanguage::Reset();
}

TEST(LocalizedText, SingleLanguageCellsNameTheirLocalizedString) {
    auto strings = std::make_unique<ConstStringDataConfig>();
    auto row = std::make_shared<ConstStringData>();
    row->ID = 1101;
    row->EN = "Iron Ore";
    row->CNTraditional = "鐵礦";
    strings->AddData(row);
    ConfigManager::Instance().ConstStringData = std::move(strings);
    struct Case {
        const char* Cell;
        EAppLanguage Language;
        const char* Want;
    };
    // The digits must be the whole rest of the cell: "#11x" is not read as 11. Text that names no
    // string comes back unchanged.
    for (const Case& c : {
             Case{"#1101", EAppLanguage::Chinese, "鐵礦"},
             Case{"#1101", EAppLanguage::English, "Iron Ore"},
             Case{"#1101", EAppLanguage::DE, "Iron Ore"},
             Case{"#4040", EAppLanguage::Chinese, "#4040"}, // a key without its string stays visible
             Case{"#", EAppLanguage::Chinese, "#"},
             Case{"#11x", EAppLanguage::Chinese, "#11x"},
             Case{"Plain words", EAppLanguage::Chinese, "Plain words"},
             Case{"", EAppLanguage::English, ""},
         }) {
        ConfigLanguage::SetSource([language = c.Language] { return language; });
        EXPECT_EQ(ConfigLanguage::Shown(c.Cell), c.Want) << c.Cell;
    }
    ConfigLanguage::SetSource([] { return EAppLanguage::Chinese; });
    PropData item;
    item.Name = "#1101";
    EXPECT_EQ(item.NameText(), "鐵礦");
    ConfigLanguage::SetSource(nullptr);
    ConfigManager::Instance().Clear();
}

TEST(FloatExtensionFormat, ShortNumbers) {
    struct Case {
        float Value;
        const char* Want;
    };
    // The unit is chosen before rounding: 999.6 stays below 1000 and rounds to "1000", and 999999
    // becomes "1000K", not "1M". Above T the units are double letters, a new one every three
    // digits: aa is 1e15 and hh is 1e36, so the largest float, about 3.4028e38, gives "340.28hh".
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{999.6f, "1000"}, Case{1000, "1K"}, Case{1500, "1.5K"},
                          Case{1234567, "1.23M"}, Case{999999, "1000K"}, Case{-2500, "-2.5K"}, Case{1e9f, "1B"},
                          Case{1e12f, "1T"}, Case{1e15f, "1aa"},
                          Case{std::numeric_limits<float>::max(), "340.28hh"}}) {
        EXPECT_EQ(FloatExtension::ChangeNomalNumber(c.Value), c.Want) << c.Value;
    }
    EXPECT_EQ(FloatExtension::ToShortFormat(1500), "1.5K");
    EXPECT_EQ(FloatExtension::ToShortFormatAddSub(2500), "+2.5K");
    EXPECT_EQ(FloatExtension::ToShortFormatAddSub(0), "+0");
    EXPECT_EQ(FloatExtension::ToShortFormatAddSub(-2500.0f), "-2.5K");
    EXPECT_EQ(FloatExtension::ChangeNomalNumber(std::numeric_limits<float>::infinity()), "Infinity");
}

} // namespace
} // namespace wh

/*
 * Checks how a locale string turns into a SystemLanguage and where that string is taken from. A
 * table drives DeviceLanguage::FromTag over locale names, language tags and plain enum names, and
 * a second test pins the numeric codes and the round trip from code to name and back. The fixture
 * tests work on process-wide state, namely four environment variables and the language given to
 * DeviceLanguage::Set, so both are cleared before each test and the variables are restored after
 * it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DeviceLanguage.h"

namespace wh {
namespace {

struct TagCase {
    const char* Tag;
    SystemLanguage Expected;
};

TEST(DeviceLanguage, MapsLocaleAndLanguageTags) {
    // For Chinese the script outranks the region: "zh-Hant-CN" is Traditional although "zh_CN" is
    // Simplified, and a bare "zh" stays plain Chinese. Upper and lower case count the same, and a
    // suffix such as ".UTF-8" or "@euro" does not change the result.
    const TagCase cases[] = {
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh_CN.GB2312", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"ZH", SystemLanguage::Chinese},
        {"en_US", SystemLanguage::English},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"de_DE@euro", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"ChineseTraditional", SystemLanguage::ChineseTraditional},
        {"english", SystemLanguage::English},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
        {"_TW", SystemLanguage::Unknown},
    };
    for (const TagCase& c : cases)
        EXPECT_EQ(DeviceLanguage::FromTag(c.Tag), c.Expected) << c.Tag;
    // A long tag that matches nothing must also end as Unknown.
    EXPECT_EQ(DeviceLanguage::FromTag(std::string(100, 'z')), SystemLanguage::Unknown);
}

TEST(DeviceLanguage, CodesAreTheOnesLocalizationConfigsStore) {
    EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    // A value outside the enum gets a name too, so a bad code must not index past a name table.
    EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
    // Every name maps back to its own value.
    for (int code = 0; code <= 42; ++code) {
        const auto language = static_cast<SystemLanguage>(code);
        EXPECT_EQ(DeviceLanguage::FromTag(SystemLanguageName(language)), language) << code;
    }
}

// Sets the locale variables for one test and puts them back afterwards.
class DeviceLanguageEnvironment : public ::testing::Test {
protected:
    // TearDown pairs Names[i] with Saved_[i], so both must keep the same order and length.
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            // nullopt marks a variable that was unset, which differs from one set to an empty
            // string. The value is copied because the pointer from getenv may not survive the
            // unsetenv that follows.
            Saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        DeviceLanguage::Reset();
    }
    void TearDown() override {
        for (std::size_t i = 0; i < Saved_.size(); ++i) {
            if (Saved_[i])
                setenv(Names[i], Saved_[i]->c_str(), 1);
            else
                unsetenv(Names[i]);
        }
        DeviceLanguage::Reset();
    }
    std::vector<std::optional<std::string>> Saved_;
};

TEST_F(DeviceLanguageEnvironment, VariablesAreReadInPriorityOrder) {
    EXPECT_EQ(DeviceLanguage::TagFromEnvironment(), "");
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Unknown);
    setenv("LANG", "en_US.UTF-8", 1);
    // No Reset stands between setenv and Current, so the environment must be read again here and
    // not cached from the Unknown result above.
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::English);
    setenv("LC_MESSAGES", "ja_JP", 1);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Japanese);
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::ChineseSimplified);
    // LANGUAGE holds a colon-separated list; its first usable entry, "zh_TW", becomes the tag.
    setenv("LANGUAGE", "zh_TW:en", 1);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(DeviceLanguage::Tag(), "zh_TW");

    // Neutral and empty values do not hide the next variable.
    setenv("LANGUAGE", ":C", 1);
    setenv("LC_ALL", "C", 1);
    setenv("LC_MESSAGES", "", 1);
    // ":C" has an empty and a neutral entry, LC_ALL is neutral and LC_MESSAGES is empty, so the
    // search falls through to LANG, still set from the start of the test.
    EXPECT_EQ(DeviceLanguage::Tag(), "en_US.UTF-8");
}

TEST_F(DeviceLanguageEnvironment, AnExplicitLanguageWinsUntilReset) {
    setenv("LANG", "en_US.UTF-8", 1);
    DeviceLanguage::Set("zh_TW.UTF-8");
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(DeviceLanguage::Tag(), "zh_TW.UTF-8");
    // Set takes an enum name as well as a locale, and a second call replaces the first.
    DeviceLanguage::Set("Korean");
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Korean);
    DeviceLanguage::Reset();
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::English);
}

} // namespace
} // namespace wh

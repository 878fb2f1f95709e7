// Every sound and localized picture the game names is in the built asset
// tree: the sounds of the game's constants, of the unit models' animation
// events and of the skill rows, and both twins of every localized picture.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/ConfigScripts/ConfigManager.h"
#include "game/LocalizationTool/LocalizationLanguage.h"
#include "game/framework/GlobalConst.h"
#include "support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = WARHOST_TEST_ASSETS;

void CollectSoundNames(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if ((it.key() == "SoundName" || it.key() == "HitSoundName") && it->is_string() &&
                !it->get<std::string>().empty())
                out.insert(it->get<std::string>());
            CollectSoundNames(*it, out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j)
            CollectSoundNames(e, out);
    }
}

bool Named(const std::string& s) {
    return !s.empty() && s != "0";
}

} // namespace

TEST(ContentCoverage, EverySoundTheGameNamesIsBuilt) {
    using wh::GlobalConst;
    std::set<std::string> names{GlobalConst::BGM_HOME,  GlobalConst::BGM_BATTLE,    GlobalConst::SOUND_BUTTON,
                                GlobalConst::SOUND_GET, GlobalConst::SOUND_ENTER,   GlobalConst::SOUND_FAIL,
                                GlobalConst::SOUND_WIN, GlobalConst::SOUND_LEVELUP, GlobalConst::SOUND_BAG,
                                GlobalConst::SOUND_GEM, GlobalConst::SOUND_GOLD};
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Animator")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        CollectSoundNames(nlohmann::json::parse(in, nullptr, false), names);
    }
    {
        GameHarness game; // the skill rows, as the game loads them
        game.StepFrames(1);
        auto& tables = wh::ConfigManager::Instance();
        ASSERT_TRUE(tables.GroupSkillData);
        for (const auto* row : tables.GroupSkillData->GetDataList())
            if (Named(row->Sound)) names.insert(row->Sound);
        if (tables.GroupSkillUpgradeData)
            for (const auto* row : tables.GroupSkillUpgradeData->GetDataList())
                if (Named(row->Sound)) names.insert(row->Sound);
    }
    EXPECT_GT(names.size(), 10u);
    for (const std::string& name : names)
        EXPECT_TRUE(fs::exists(kAssets / "Sound" / (name + ".wav"))) << "Sound/" << name;
}

TEST(ContentCoverage, EveryLocalizedPictureHasItsChineseTwin) {
    std::ifstream in(kAssets / "Localization" / "sprite_config.json");
    const auto config = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(config.is_object());
    std::set<std::string> paths;
    for (const auto& language : config["LanguageList"])
        for (const auto& path : language["Content"])
            paths.insert(path.get<std::string>());
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths)
        EXPECT_TRUE(fs::exists(kAssets / (path + ".png"))) << path;
    // And the other way round: every picture in the tree that has a twin has
    // both, the English one as "<key>" or, where the code picks by language
    // (the rank-experience icon), as "<key>_EN".
    int twins = 0;
    for (const auto& entry : fs::directory_iterator(kAssets / "Image")) {
        const std::string stem = entry.path().stem().string();
        if (stem.size() > 3 && stem.ends_with("_CN")) {
            ++twins;
            const std::string key = stem.substr(0, stem.size() - 3);
            EXPECT_TRUE(fs::exists(kAssets / "Image" / (key + ".png")) || fs::exists(kAssets / "Image" / (key + "_EN.png")))
                << stem;
        }
    }
    EXPECT_GE(twins, int(paths.size() / 2));
}

TEST(ContentCoverage, TheDefaultFontsAreInstalledFonts) {
    for (const char* name :
         {game::LocalizationLanguage::DefaultChineseFont, game::LocalizationLanguage::DefaultEnglishFont}) {
        bool found = false;
        for (const char* ext : {".ttf", ".ttc", ".otf"})
            found = found || fs::exists(kAssets / "Font" / (std::string(name) + ext));
        EXPECT_TRUE(found) << "Font/" << name;
    }
}

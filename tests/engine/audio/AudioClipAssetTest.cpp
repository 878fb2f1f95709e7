// Clips as assets: the "AudioClip" kind over WAV files, the registry's
// loader over it, and the sounds the build synthesises into the runtime
// asset tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

using namespace wh;
namespace fs = std::filesystem;

namespace {

class AudioClipAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root = fs::temp_directory_path() /
               ("wh_clip_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Root);
        fs::create_directories(Root / "Sound");
        Db = std::make_unique<AssetDatabase>(Root);
        InstallAudioClipAssets(*Db, Registry);
    }
    void TearDown() override {
        Registry.Clear(); // its loader refers to Db
        Db.reset();
        fs::remove_all(Root);
    }
    void WriteFile(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
        fs::create_directories((Root / rel).parent_path());
        std::ofstream out(Root / rel, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void WriteTone(const std::string& rel, int frames) {
        std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            pcm[std::size_t(i)] = std::int16_t((i % 20) * 1000 - 10000);
        WriteFile(rel, WavFile::Encode(*AudioClip::FromPcm("x", 8000, 1, pcm)));
    }

    fs::path Root;
    std::unique_ptr<AssetDatabase> Db;
    AudioClipRegistry Registry;
};

TEST_F(AudioClipAssetTest, KindAndRegistryResolveSoundFiles) {
    WriteTone("Sound/tone.wav", 4000);
    WriteTone("Music/theme.wav", 800);

    auto asset = Db->Load<AudioClipAsset>("Sound/tone");
    ASSERT_TRUE(asset);
    ASSERT_TRUE(asset->Clip);
    EXPECT_EQ(asset->Clip->Name(), "tone");
    EXPECT_EQ(asset->Clip->Frames(), 4000);
    EXPECT_FLOAT_EQ(asset->Clip->Length(), 0.5f);

    // A bare name is looked up under Sound/, and shares the database's clip.
    auto byName = Registry.Find("tone");
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName.get(), asset->Clip.get());
    EXPECT_TRUE(Registry.Contains("tone"));
    // A name with a folder is a resource path as it is.
    auto byPath = Registry.Find("Music/theme");
    ASSERT_TRUE(byPath);
    EXPECT_EQ(byPath->Frames(), 800);
    EXPECT_EQ(AudioClipAsset::PathForName("button"), "Sound/button");
    EXPECT_EQ(AudioClipAsset::PathForName("Sound/button"), "Sound/button");
}

TEST_F(AudioClipAssetTest, MissingAndBrokenFilesReadAsNullWithTheReason) {
    std::vector<std::uint8_t> broken = WavFile::Encode(*AudioClip::FromPcm("b", 8000, 1, {1, 2, 3, 4}));
    broken[8] = 'X'; // no longer "WAVE"
    WriteFile("Sound/broken.wav", broken);
    WriteFile("Sound/empty.wav", {});

    struct Case {
        const char* Name;
        const char* Fragment;
    };
    for (const Case& c : {Case{"nothere", "Sound/nothere"}, Case{"broken", "Sound/broken"},
                          Case{"empty", "Sound/empty"}, Case{"../escape", "../escape"}}) {
        SCOPED_TRACE(c.Name);
        LogCapture log(LogLevel::Warning);
        EXPECT_FALSE(Registry.Find(c.Name));
        EXPECT_TRUE(log.Contains(c.Fragment, LogLevel::Error));
        EXPECT_FALSE(Registry.Contains(c.Name));
    }
    // A name reported missing is not retried; a file that appears later
    // comes in once the registry forgets its reports.
    WriteTone("Sound/nothere.wav", 100);
    {
        LogCapture log(LogLevel::Warning);
        EXPECT_FALSE(Registry.Find("nothere"));
    }
    Registry.Clear();
    InstallAudioClipAssets(*Db, Registry);
    EXPECT_TRUE(Registry.Find("nothere"));
}

// The build synthesises every sound the game names into the runtime asset
// tree; each must load, be audible and be of a sensible length.
TEST(ShippedSounds, EverySoundTheGameNamesLoads) {
    AssetDatabase db(WARHOST_TEST_ASSETS);
    AudioClipRegistry registry;
    InstallAudioClipAssets(db, registry);

    struct Case {
        const char* Name;
        bool Music;
    };
    const Case cases[] = {
        {"button", false},  {"enter", false},   {"get", false},       {"gold", false}, {"bag", false},
        {"levelup", false}, {"win", false},     {"fail", false},      {"hit", false},  {"swing", false},
        {"shoot", false},   {"bgm_home", true}, {"bgm_battle", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto clip = registry.Find(c.Name);
        ASSERT_TRUE(clip) << db.LastError();
        ASSERT_TRUE(clip->HasData());
        EXPECT_EQ(clip->Channels(), 1);
        const auto& s = clip->Samples();
        int peak = 0, largestStep = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, std::abs(int(s[i])));
            if (i) largestStep = std::max(largestStep, std::abs(int(s[i]) - int(s[i - 1])));
        }
        EXPECT_GT(peak, 32767 / 2) << "too quiet";
        if (c.Music) {
            EXPECT_GE(clip->Length(), 8.0f);
            EXPECT_LE(clip->Length(), 60.0f);
            // A loop must not click where it wraps: the step from the last
            // sample back to the first is no larger than any step inside.
            const int seam = std::abs(int(s.front()) - int(s.back()));
            EXPECT_LE(seam, largestStep);
        } else {
            EXPECT_GE(clip->Length(), 0.03f);
            EXPECT_LE(clip->Length(), 3.0f);
            // One-shots fade out instead of stopping on a loud sample.
            EXPECT_LT(std::abs(int(s.back())), peak / 20);
        }
    }
}

} // namespace

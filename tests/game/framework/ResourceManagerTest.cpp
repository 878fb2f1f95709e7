/*
 * Writes small asset files into a test world and loads them through the resource manager, both
 * directly and asynchronously. A typed loader turns a bare name into a folder path and hands it to
 * the generic load, which caches the asset under its kind and path together. Deleting a file after
 * loading it is how the tests tell a cache hit from a second read. Asynchronous requests are
 * answered while the world steps, unless the asset is already cached, and requests for one path
 * share a single load. Failures come back as null with a logged error and leave nothing in the
 * cache.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceTestWorld.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClipAsset.h"
#include "game/framework/ResourceAssets.h"
#include "game/framework/ResourceManager.h"

using game::ResourceManager;
using game::test::ResourceTestWorld;

namespace {

constexpr const char* kTemplate = R"({"name": "Thing", "children": [{"name": "Child"}]})";
// Follows the asset path in the error for a failed load. Counting path plus suffix keeps other
// messages about the same asset out of the result.
constexpr const char* kSuffix = " asset == null pls check the path";

// One row per typed loader, so the success test and the failure test run over the same list. Asset
// is File without its extension, and the loader itself receives just the last part of it.
struct TypedLoader {
    const char* Name;
    const char* File;  ///< written under the asset root
    const char* Kind;  ///< the kind the loader caches it as
    const char* Asset; ///< resource path the loader must have used
    // Reduces the result to a bool because the loaders return pointers to different asset types,
    // which could not share one function signature.
    std::function<bool(ResourceManager&, const std::string&)> Load; ///< true when an asset came back
};

// Writes content that the loader for this kind of file accepts, chosen by extension or folder.
void WriteFixtureFile(const ResourceTestWorld& w, const std::string& file) {
    // The Animator folder is tested before the final branch because clips and templates are both
    // .json files; without it a clip would be written as a template. The binary strings carry an
    // explicit length, since a zero byte would otherwise end the literal: the font file gets 4 +
    // 60 = 64 bytes.
    if (file.ends_with(".png"))
        w.WritePng(file, 4, 2);
    else if (file.ends_with(".wav"))
        w.WriteWav(file);
    else if (file.ends_with(".ttf"))
        w.Write(file, std::string("\0\1\0\0", 4) + std::string(60, '\0'));
    else if (file.rfind("Animator/", 0) == 0)
        w.Write(file, R"({"length": 1.5, "loop": true})");
    else if (file.ends_with(".bytes"))
        w.Write(file, std::string("\x01\x02\x03", 3));
    else
        w.Write(file, kTemplate);
}

// Built once and shared by both table tests. LoadSprite and LoadTexture use the same picture on
// purpose, so the rows differ in the kind they cache.
const std::vector<TypedLoader>& Loaders() {
    static const std::vector<TypedLoader> loaders = {
        {"LoadUI", "Prefabs/UI/StoreUI.json", "Template", "Prefabs/UI/StoreUI",
         [](ResourceManager& r, const std::string& n) { return r.LoadUI(n) != nullptr; }},
        {"LoadSprite", "Image/Icon.png", "Sprite", "Image/Icon",
         [](ResourceManager& r, const std::string& n) { return r.LoadSprite(n) != nullptr; }},
        {"LoadTexture", "Image/Icon.png", "Texture", "Image/Icon",
         [](ResourceManager& r, const std::string& n) { return r.LoadTexture(n) != nullptr; }},
        {"LoadAudioClip", "Sound/Click.wav", "AudioClip", "Sound/Click",
         [](ResourceManager& r, const std::string& n) { return r.LoadAudioClip(n) != nullptr; }},
        {"LoadBytes", "Config/HeroData.bytes", "Bytes", "Config/HeroData",
         [](ResourceManager& r, const std::string& n) { return r.LoadBytes(n) != nullptr; }},
        {"LoadFont", "Font/Main.ttf", "Font", "Font/Main",
         [](ResourceManager& r, const std::string& n) { return r.LoadFont(n) != nullptr; }},
        {"LoadAnimationClip", "Animator/Run.json", "AnimationClip", "Animator/Run",
         [](ResourceManager& r, const std::string& n) { return r.LoadAnimationClip(n) != nullptr; }},
        {"LoadEffectObj", "Effect/E00001.json", "Template", "Effect/E00001",
         [](ResourceManager& r, const std::string& n) { return r.LoadEffectObj(n) != nullptr; }},
    };
    return loaders;
}

// "Prefabs/UI/StoreUI" gives "StoreUI". Without a slash, npos + 1 wraps around to 0 and the whole
// string comes back.
std::string NameOf(const std::string& assetPath) {
    return assetPath.substr(assetPath.find_last_of('/') + 1);
}

} // namespace

// The second load happens after the file is deleted, so it can succeed only from the cache. The
// log count of 0 covers both loads.
TEST(ResourceManager, EachTypedLoaderReadsItsFolderAndCachesTheAsset) {
    for (const TypedLoader& l : Loaders()) {
        SCOPED_TRACE(l.Name);
        ResourceTestWorld w;
        WriteFixtureFile(w, l.File);
        ResourceManager& r = w.Resources();
        EXPECT_TRUE(l.Load(r, NameOf(l.Asset)));
        EXPECT_TRUE(r.IsCached(l.Kind, l.Asset));
        // Cached: the file is no longer needed.
        w.Remove(l.File);
        EXPECT_TRUE(l.Load(r, NameOf(l.Asset)));
        EXPECT_EQ(w.CountLog(std::string(l.Asset) + kSuffix), 0);
    }
}

// No fixture file is written here, so each loader meets a missing path. The failed load must not
// leave an empty entry in the cache either.
TEST(ResourceManager, EachTypedLoaderLogsAMissingAssetAndReturnsNull) {
    for (const TypedLoader& l : Loaders()) {
        SCOPED_TRACE(l.Name);
        ResourceTestWorld w;
        EXPECT_FALSE(l.Load(w.Resources(), NameOf(l.Asset)));
        // Load<T> reports the path, and the typed loader reports it too.
        EXPECT_EQ(w.CountLog(std::string(l.Asset) + kSuffix), 2);
        EXPECT_FALSE(w.Resources().IsCached(l.Kind, l.Asset));
    }
}

// Comparing the pointers shows that the second load hands out the same object and not an equal
// copy. The failing template load goes through the generic Load directly, so its error is counted
// once and not twice as with a typed loader.
TEST(ResourceManager, LoadReturnsTheSameCachedAssetAndNullForAnotherKind) {
    ResourceTestWorld w;
    w.WritePng("Image/Icon.png", 8, 6);
    auto first = w.Resources().Load<game::SpriteAsset>("Image/Icon");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width, 8);
    EXPECT_EQ(first->Height, 6);
    EXPECT_EQ(w.Resources().Load<game::SpriteAsset>("Image/Icon"), first);
    EXPECT_EQ(w.Resources().CachedCount(), 1u);
    // A template cannot be read from a picture: null, reported, nothing cached.
    EXPECT_EQ(w.Resources().Load<wh::TemplateAsset>("Image/Icon"), nullptr);
    EXPECT_EQ(w.CountLog(std::string("Image/Icon") + kSuffix), 1);
    EXPECT_EQ(w.Resources().CachedCount(), 1u);
}

// One file serves as two assets, and the cache must hold an entry for each kind. If the path alone
// were the key, whichever kind came second would meet the wrong asset, hence the run in both
// orders.
TEST(ResourceManager, ASpriteAndATextureOfOneNameAreBothFoundInEitherOrder) {
    for (bool spriteFirst : {true, false}) {
        SCOPED_TRACE(spriteFirst ? "sprite first" : "texture first");
        ResourceTestWorld w;
        w.WritePng("Image/Hero.png", 16, 16);
        ResourceManager& r = w.Resources();
        std::shared_ptr<game::SpriteAsset> sprite;
        std::shared_ptr<game::TextureAsset> texture;
        if (spriteFirst) {
            sprite = r.LoadSprite("Hero");
            texture = r.LoadTexture("Hero");
        } else {
            texture = r.LoadTexture("Hero");
            sprite = r.LoadSprite("Hero");
        }
        EXPECT_NE(sprite, nullptr);
        EXPECT_NE(texture, nullptr);
        EXPECT_EQ(r.CachedCount(), 2u);
        EXPECT_FALSE(w.Log.Contains("asset == null", wh::LogLevel::Error));
    }
}

// Reason is a piece of the expected error text and not the full message. For the sound and the
// template just the path is checked, so the wording of those errors may change freely.
TEST(ResourceManager, BadFilesAreReportedAndNotCached) {
    struct Case {
        const char* File;
        const char* Contents;
        std::function<bool(ResourceManager&)> Load;
        const char* Reason;
    };
    // The two Animator rows are valid JSON with bad values: a negative length is out of range, and
    // the number 1 is not accepted in place of true. The template row likewise has a number where
    // the name should be a string.
    const std::vector<Case> cases = {
        {"Image/Broken.png", "not a png at all",
         [](ResourceManager& r) { return r.LoadSprite("Broken") != nullptr; }, "not a picture file"},
        {"Sound/Broken.wav", "RIFF....",
         [](ResourceManager& r) { return r.LoadAudioClip("Broken") != nullptr; }, "Sound/Broken"},
        {"Font/Broken.ttf", "hello, not a font file",
         [](ResourceManager& r) { return r.LoadFont("Broken") != nullptr; },
         "not a TrueType or OpenType font"},
        {"Animator/Broken.json", R"({"length": -2})",
         [](ResourceManager& r) { return r.LoadAnimationClip("Broken") != nullptr; },
         "\"length\" out of range"},
        {"Animator/Loop.json", R"({"loop": 1})",
         [](ResourceManager& r) { return r.LoadAnimationClip("Loop") != nullptr; },
         "\"loop\" must be true or false"},
        {"Prefabs/UI/Broken.json", R"({"name": 3})",
         [](ResourceManager& r) { return r.LoadUI("Broken") != nullptr; }, "Prefabs/UI/Broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        ResourceTestWorld w;
        w.Write(c.File, c.Contents);
        EXPECT_FALSE(c.Load(w.Resources()));
        EXPECT_TRUE(w.Log.Contains(c.Reason, wh::LogLevel::Error));
        EXPECT_EQ(w.Resources().CachedCount(), 0u);
    }
}

// The values are picked to show real reading of the file: loop is false here and true in the
// shared fixture, and speed is written as the integer 2 but must arrive as a float.
TEST(ResourceManager, AnimationClipFieldsAreRead) {
    ResourceTestWorld w;
    w.Write("Animator/Attack.json", R"({"length": 0.75, "loop": false, "speed": 2})");
    auto clip = w.Resources().LoadAnimationClip("Attack");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length, 0.75f);
    EXPECT_FALSE(clip->Loop);
    EXPECT_FLOAT_EQ(clip->Speed, 2.0f);
}

// Sprite and texture are both cached under one path, and a single call without a kind has to drop
// them both.
TEST(ResourceManager, UnloadAssetForgetsEveryKindOfThePath) {
    ResourceTestWorld w;
    w.WritePng("Image/Icon.png", 4, 4);
    ResourceManager& r = w.Resources();
    ASSERT_NE(r.LoadSprite("Icon"), nullptr);
    ASSERT_NE(r.LoadTexture("Icon"), nullptr);
    r.UnloadAsset("Image/Icon");
    EXPECT_FALSE(r.IsCached("Sprite", "Image/Icon"));
    EXPECT_FALSE(r.IsCached("Texture", "Image/Icon"));
    // The asset database keeps a cache of its own below the manager. If it still held the sprite,
    // the manager would get the old asset back without touching the file.
    EXPECT_FALSE(wh::AssetDatabase::Global().IsCached("Sprite", "Image/Icon"));
    // Forgotten for real: the next load goes to the (now missing) file.
    w.Remove("Image/Icon.png");
    EXPECT_EQ(r.LoadSprite("Icon"), nullptr);
    // A path that is not cached: nothing happens.
    r.UnloadAsset("Image/Other");
    EXPECT_EQ(r.CachedCount(), 0u);
}

// Follows one asset through the whole asynchronous path: not answered inside the call, marked as
// loading until the world steps, then delivered and cached. A plain Load afterwards returns the
// very same object.
TEST(ResourceManager, AsyncLoadAnswersOnALaterFrameAndCaches) {
    ResourceTestWorld w;
    w.Write("Prefabs/UI/TestPanel.json", kTemplate);
    ResourceManager& r = w.Resources();
    int calls = 0;
    std::shared_ptr<wh::TemplateAsset> got;
    r.LoadAsync<wh::TemplateAsset>("Prefabs/UI/TestPanel", [&](std::shared_ptr<wh::TemplateAsset> a) {
        ++calls;
        got = std::move(a);
    });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(r.IsLoading("Template", "Prefabs/UI/TestPanel"));
    w.Step(2);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_FALSE(r.IsLoading("Template", "Prefabs/UI/TestPanel"));
    EXPECT_EQ(r.Load<wh::TemplateAsset>("Prefabs/UI/TestPanel"), got);

    // Cached: answered at once, inside the call.
    int cachedCalls = 0;
    // The callback can thus run before LoadAsync returns or on a later frame, depending on the
    // cache. Callers must have their state ready before they make the request.
    r.LoadAsync<wh::TemplateAsset>("Prefabs/UI/TestPanel", [&](std::shared_ptr<wh::TemplateAsset> a) {
        ++cachedCalls;
        EXPECT_EQ(a, got);
    });
    EXPECT_EQ(cachedCalls, 1);
}

// Four requests for one path count as a single load in progress, and the three with callbacks get
// one answer each, all with the same object. The empty callback has to be skipped when the answers
// go out.
TEST(ResourceManager, EveryRequestForALoadingPathIsAnsweredOnce) {
    ResourceTestWorld w;
    w.WritePng("Image/Icon.png", 2, 2);
    ResourceManager& r = w.Resources();
    std::vector<std::shared_ptr<game::SpriteAsset>> answers;
    for (int i = 0; i < 3; ++i)
        r.LoadAsync<game::SpriteAsset>(
            "Image/Icon", [&](std::shared_ptr<game::SpriteAsset> a) { answers.push_back(std::move(a)); });
    r.LoadAsync<game::SpriteAsset>("Image/Icon", {}); // no callback: allowed
    EXPECT_EQ(r.LoadingCount(), 1u);
    w.Step(3);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[1], answers[0]);
    EXPECT_EQ(answers[2], answers[0]);
}

// A missing file still produces an answer, so a waiting caller is released with null. One log line
// is expected here, as no typed loader adds its own, and the path must leave the loading list too.
TEST(ResourceManager, AsyncLoadOfAMissingAssetAnswersNullOnceAndLogs) {
    ResourceTestWorld w;
    ResourceManager& r = w.Resources();
    int calls = 0;
    bool gotNull = false;
    r.LoadAsync<game::AudioClipAsset>("Sound/Nope", [&](std::shared_ptr<game::AudioClipAsset> a) {
        ++calls;
        gotNull = a == nullptr;
    });
    w.Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gotNull);
    EXPECT_EQ(w.CountLog(std::string("Sound/Nope") + kSuffix), 1);
    EXPECT_EQ(r.LoadingCount(), 0u);
    EXPECT_EQ(r.CachedCount(), 0u);
}

// The asset has to be in the cache before the callbacks run. Otherwise the inner request would
// join or start a load and be answered later, and the check inside the callback would see 0.
TEST(ResourceManager, ARequestMadeFromAnAnswerIsServedFromTheCache) {
    ResourceTestWorld w;
    w.WritePng("Image/Icon.png", 2, 2);
    ResourceManager& r = w.Resources();
    int inner = 0;
    r.LoadAsync<game::SpriteAsset>("Image/Icon", [&](std::shared_ptr<game::SpriteAsset> outer) {
        // The outer pointer is captured by value, so the inner callback holds its own reference to
        // the asset.
        r.LoadAsync<game::SpriteAsset>("Image/Icon", [&, outer](std::shared_ptr<game::SpriteAsset> a) {
            ++inner;
            EXPECT_EQ(a, outer);
        });
        EXPECT_EQ(inner, 1); // at once, not a frame later
    });
    // The check after the steps is needed as well: if the outer callback did not run, the
    // expectation inside it would not run either and could not fail.
    w.Step(2);
    EXPECT_EQ(inner, 1);
}

// The throwing callback is registered first, so its exception must be caught around that one call
// and logged with its text. If it escaped from the loop over the callbacks, the second request
// would get no answer.
TEST(ResourceManager, ACallbackThatThrowsDoesNotCostTheOthersTheirAnswer) {
    ResourceTestWorld w;
    w.WritePng("Image/Icon.png", 2, 2);
    ResourceManager& r = w.Resources();
    int calls = 0;
    r.LoadAsync<game::SpriteAsset>(
        "Image/Icon", [](std::shared_ptr<game::SpriteAsset>) { throw std::runtime_error("boom"); });
    r.LoadAsync<game::SpriteAsset>("Image/Icon", [&](std::shared_ptr<game::SpriteAsset>) { ++calls; });
    w.Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(w.Log.Contains("a load callback failed: boom", wh::LogLevel::Error));
}

// The host registers the engine's clip kind before the game registers its
// own kinds; the sound loader must read clips either way.
TEST(ResourceManager, SoundClipsLoadWhenTheHostRegisteredTheClipKindFirst) {
    // Repeats the host's order explicitly: the engine's clip kind goes in first and the game's
    // kinds follow. The second registration must leave a clip kind that LoadAudioClip can use.
    ResourceTestWorld w;
    wh::InstallAudioClipAssets();
    game::RegisterResourceKinds(wh::AssetDatabase::Global());
    WriteFixtureFile(w, "Sound/Click.wav");
    auto clip = w.Resources().LoadAudioClip("Click");
    ASSERT_NE(clip, nullptr);
    // The asset and the clip inside it are separate pointers, so a non-null asset does not yet
    // prove that the sound was read.
    EXPECT_NE(clip->Clip, nullptr);
}

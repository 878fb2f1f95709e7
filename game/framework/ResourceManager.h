#pragma once
// The game's door to its packaged assets. Everything loads by resource path
// through the engine's asset database and stays in this manager's cache for
// the rest of the run (only UnloadAsset forgets an entry), so repeated loads
// of icons and clips cost one map lookup. One typed loader per asset folder
// puts the folder prefix in front of a name:
//
//   LoadUI            "Prefabs/UI/"  screen layout (template)
//   LoadSprite        "Image/"       sprite
//   LoadTexture       "Image/"       texture
//   LoadAudioClip     "Sound/"       sound clip
//   LoadBytes         "Config/"      compiled design table
//   LoadFont          "Font/"        font
//   LoadAnimationClip "Animator/"    animation clip
//   LoadEffectObj     "Effect/"      effect template
//
// The cache is keyed by kind and path, so a sprite and a texture with the
// same name under "Image/" are two entries and neither hides the other.
// A missing asset logs "<path> asset == null pls check the path" and gives
// null; a typed loader logs its own such line as well.
//
// Asynchronous loads answer on a later frame. Every request gets exactly one
// answer: a second request for an asset that is still loading waits for the
// same load and is answered with it.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateAsset.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/ResourceAssets.h"

namespace wh {
class AssetDatabase;
}

namespace game {

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    static constexpr const char* MissingSuffix = " asset == null pls check the path";

    static constexpr const char* UIPrefix = "Prefabs/UI/";
    static constexpr const char* ImagePrefix = "Image/";
    static constexpr const char* SoundPrefix = "Sound/";
    static constexpr const char* ConfigPrefix = "Config/";
    static constexpr const char* FontPrefix = "Font/";
    static constexpr const char* AnimatorPrefix = "Animator/";
    static constexpr const char* EffectPrefix = "Effect/";

    using AssetCallback = std::function<void(const std::shared_ptr<wh::Asset>&)>;

    /// The asset of kind T at `path`: cached, else loaded now and cached. Null (logged) when missing.
    template <class T> std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadKind(T::Kind, path));
    }
    /// Answers `endcall` (may be empty) once with the asset or null: at once
    /// when cached, else on the frame the load completes.
    template <class T>
    void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> endcall) {
        AssetCallback cb;
        if (endcall)
            cb = [endcall = std::move(endcall)](const std::shared_ptr<wh::Asset>& a) {
                endcall(std::dynamic_pointer_cast<T>(a));
            };
        LoadKindAsync(T::Kind, path, std::move(cb));
    }
    /// Forgets every kind cached under `path` here and in the engine's database.
    void UnloadAsset(std::string_view path);

    std::shared_ptr<wh::TemplateAsset> LoadUI(std::string_view name);
    std::shared_ptr<SpriteAsset> LoadSprite(std::string_view name);
    std::shared_ptr<TextureAsset> LoadTexture(std::string_view name);
    std::shared_ptr<AudioClipAsset> LoadAudioClip(std::string_view name);
    std::shared_ptr<wh::BytesAsset> LoadBytes(std::string_view name);
    std::shared_ptr<FontAsset> LoadFont(std::string_view name);
    std::shared_ptr<AnimationClipAsset> LoadAnimationClip(std::string_view name);
    std::shared_ptr<wh::TemplateAsset> LoadEffectObj(std::string_view name);

    // ---- by kind name, for the templates above and for tools
    std::shared_ptr<wh::Asset> LoadKind(std::string_view kind, std::string_view path);
    void LoadKindAsync(std::string_view kind, std::string_view path, AssetCallback endcall);

    bool IsCached(std::string_view kind, std::string_view path) const;
    bool IsLoading(std::string_view kind, std::string_view path) const;
    std::size_t CachedCount() const { return Loadeds_.size(); }
    std::size_t LoadingCount() const { return Loadings_.size(); }

    /// The database loads go through (the global one unless a test sets another).
    wh::AssetDatabase& Database() const;
    void SetDatabase(wh::AssetDatabase* db);

    void Init() override;

private:
    using Key = std::pair<std::string, std::string>; ///< (kind, path)

    template <class T> std::shared_ptr<T> LoadTyped(const char* prefix, std::string_view name) {
        std::string path = std::string(prefix) + std::string(name);
        auto asset = Load<T>(path);
        if (!asset) LogMissing(path);
        return asset;
    }
    static void LogMissing(const std::string& path);
    using Waiters = std::shared_ptr<std::vector<AssetCallback>>;
    static void Answer(const Waiters& waiters, const std::shared_ptr<wh::Asset>& asset);

    std::map<Key, std::shared_ptr<wh::Asset>> Loadeds_; ///< every successful load, by kind and path
    std::map<Key, Waiters> Loadings_;                   ///< loads under way and who waits for them
    wh::AssetDatabase* Database_ = nullptr;             ///< null: the global database
};

} // namespace game

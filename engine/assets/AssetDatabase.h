#pragma once
// One path-keyed database over the runtime asset tree (build/assets/, or the
// folder given with --assets). Resource paths have no extension and use '/':
// "Prefabs/UI/StoreUI" finds "Prefabs/UI/StoreUI.json", "Config/HeroData"
// finds "Config/HeroData.bytes". Each asset kind names the extensions it
// accepts, in order, and the loader that turns a file into the asset.
//
// Kinds are an extension point: a later engine folder declares its asset
// class with a static `Kind` name and calls RegisterKind once at start-up;
// this folder never needs to know it. Built in: Text, Bytes, Json, Template,
// Scene.
//
// The cache is keyed by (kind, path). Loads run on the main thread; an
// asynchronous load completes on the next frame's input phase of the
// current World (at once when no World exists, as in tools).
//
// Failures stay local: a missing or unreadable asset, a path that leaves the
// root ("../", absolute) or a malformed file logs "<path>: <reason>" at error
// level and yields null; what is already cached is untouched.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRequest.h"

namespace wh {

class SceneObject;
class Transform;

/// What a kind's loader gets: the file found for a resource path, read whole.
struct AssetFile {
    std::string Path;           ///< resource path, "Config/HeroData"
    std::filesystem::path File; ///< the file found under the root
    std::string Extension;      ///< ".bytes"; "" when the file has none
    std::string Bytes;          ///< contents, at most AssetDatabase::MaxFileBytes
};

class AssetDatabase {
public:
    /// Builds the asset from the file, or returns null with `reason` set.
    using LoadFn =
        std::function<std::shared_ptr<Asset>(const AssetFile& file, AssetDatabase& db, std::string& reason)>;

    static constexpr std::uintmax_t MaxFileBytes = 64u * 1024u * 1024u; ///< bytes per asset file
    static constexpr std::size_t MaxPathLength = 1024;                  ///< characters of a resource path

    explicit AssetDatabase(std::filesystem::path root = "build/assets");
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    /// The database the game and the engine's own folders load through; the
    /// host points it at --assets.
    static AssetDatabase& Global();

    /// Changes the root folder and drops the cache.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return Root_; }

    // ---- kinds
    /// Registers (or replaces) a kind: its extensions in the order tried
    /// (".png"), and its loader. Replacing a kind drops its cached assets.
    void RegisterKind(const std::string& kind, std::vector<std::string> extensions, LoadFn load);
    bool HasKind(std::string_view kind) const;

    // ---- synchronous loads
    /// The asset of kind `kind` at `path`: from the cache, else loaded and cached. Null on failure.
    std::shared_ptr<Asset> Load(std::string_view kind, std::string_view path);
    template <class T> std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(T::Kind, path));
    }

    /// "<path>: <reason>" of the latest failed load.
    const std::string& LastError() const { return LastError_; }

    // ---- asynchronous loads
    /// Completes on the next frame. A second request for the same asset while
    /// the first is in flight returns the same request; both callbacks run.
    std::shared_ptr<AssetRequest> LoadAsync(std::string_view kind, std::string_view path,
                                            AssetRequest::Callback done = {});
    template <class T>
    std::shared_ptr<AssetRequest> LoadAsync(std::string_view path,
                                            std::function<void(std::shared_ptr<T>)> done = {}) {
        AssetRequest::Callback cb;
        if (done)
            cb = [done = std::move(done)](const std::shared_ptr<Asset>& a) {
                done(std::dynamic_pointer_cast<T>(a));
            };
        return LoadAsync(T::Kind, path, std::move(cb));
    }
    /// Requests still waiting for their frame.
    std::size_t PendingCount() const { return Pending_.size(); }

    // ---- templates
    /// Loads the template at `path` and builds an instance under `parent`
    /// (null: a root of the active scene). Null when the template cannot load.
    SceneObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);

    // ---- lookup without loading
    /// The file that would load for (kind, path); empty with `reason` when none.
    std::filesystem::path Resolve(std::string_view kind, std::string_view path,
                                  std::string* reason = nullptr) const;
    bool Exists(std::string_view kind, std::string_view path) const { return !Resolve(kind, path).empty(); }
    /// A resource path is relative, '/'-separated, without empty, "." or ".."
    /// segments, backslashes or control characters.
    static bool ValidatePath(std::string_view path, std::string& reason);

    // ---- cache
    bool IsCached(std::string_view kind, std::string_view path) const;
    /// Forgets one asset (every kind when `kind` is empty). Holders keep their copy.
    void Unload(std::string_view kind, std::string_view path);
    /// Forgets every asset nobody else holds; returns how many.
    std::size_t UnloadUnused();
    void ClearCache() { Cache_.clear(); }
    std::size_t CacheSize() const { return Cache_.size(); }

private:
    struct KindEntry {
        std::vector<std::string> Extensions;
        LoadFn Load;
    };
    using Key = std::pair<std::string, std::string>; ///< (kind, path)

    std::shared_ptr<Asset> LoadUncached(const std::string& kind, const std::string& path);
    void CompletePending(const Key& key);
    void RegisterBuiltInKinds();

    void Fail(const std::string& message);

    std::filesystem::path Root_;
    std::string LastError_;
    std::map<std::string, KindEntry, std::less<>> Kinds_;
    std::map<Key, std::shared_ptr<Asset>> Cache_;
    std::map<Key, std::shared_ptr<AssetRequest>> Pending_;
    std::vector<Key> Loading_; ///< loads under way, to catch a template including itself
    std::shared_ptr<bool> Alive_ = std::make_shared<bool>(true); ///< posted completions check it
};

} // namespace wh

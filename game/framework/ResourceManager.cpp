/*
 * Loads assets by kind and path, answering from its own cache before asking the engine's database.
 * The typed loaders add a folder prefix and end up in LoadKind, which loads at once; LoadKindAsync
 * instead records its callers in Loadings_ until the database answers. Both store successes in
 * Loadeds_, and failures are not stored, so a later request tries again. The asset kinds must be
 * registered before the first load, which Init and SetDatabase both do.
 */
#include "game/framework/ResourceManager.h"

#include <exception>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace game {

void ResourceManager::Init() {
    RegisterResourceKinds(Database());
}

wh::AssetDatabase& ResourceManager::Database() const {
    return Database_ ? *Database_ : wh::AssetDatabase::Global();
}

// Null selects the global database again. Cached assets came from the previous database, so they
// are dropped, and the kinds are registered on the new one.
void ResourceManager::SetDatabase(wh::AssetDatabase* db) {
    Database_ = db;
    Loadeds_.clear();
    RegisterResourceKinds(Database());
}

void ResourceManager::LogMissing(const std::string& path) {
    wh::Log::Error(path + MissingSuffix);
}

// Does not join an asynchronous load of the same key that is under way; it asks the database
// directly.
std::shared_ptr<wh::Asset> ResourceManager::LoadKind(std::string_view kind, std::string_view path) {
    Key key{std::string(kind), std::string(path)};
    if (auto it = Loadeds_.find(key); it != Loadeds_.end()) return it->second;
    std::shared_ptr<wh::Asset> asset = Database().Load(kind, path);
    if (!asset) {
        LogMissing(key.second);
        return nullptr;
    }
    Loadeds_.emplace(std::move(key), asset);
    return asset;
}

void ResourceManager::Answer(const Waiters& waiters, const std::shared_ptr<wh::Asset>& asset) {
    // One caller's failing callback must not cost the others their answer.
    for (const AssetCallback& cb : *waiters) {
        if (!cb) continue;
        try {
            cb(asset);
        } catch (const std::exception& e) {
            wh::Log::Error(std::string("ResourceManager: a load callback failed: ") + e.what());
        } catch (...) {
            wh::Log::Error("ResourceManager: a load callback failed");
        }
    }
}

void ResourceManager::LoadKindAsync(std::string_view kind, std::string_view path, AssetCallback endcall) {
    Key key{std::string(kind), std::string(path)};
    if (auto it = Loadeds_.find(key); it != Loadeds_.end()) {
        // The callback runs before this function returns, so callers must be ready for the answer
        // when they make the request.
        if (endcall) endcall(it->second);
        return;
    }
    if (auto it = Loadings_.find(key); it != Loadings_.end()) {
        // Same load, one more listener: everyone who asked is answered.
        it->second->push_back(std::move(endcall));
        return;
    }
    auto waiters = std::make_shared<std::vector<AssetCallback>>();
    waiters->push_back(std::move(endcall));
    // Recorded before the load starts, so the completion below finds its entry to erase. The key
    // is copied because the lambda needs it too.
    Loadings_.emplace(key, waiters);

    // The manager may be destroyed before the load completes. The lambda shares ownership of the
    // waiters, and LogMissing and Answer are static, so the callers are still answered.
    wh::Ref<ResourceManager> self(this);
    Database().LoadAsync(kind, path, [self, key, waiters](const std::shared_ptr<wh::Asset>& asset) {
        if (ResourceManager* rm = self.Get()) {
            // Erased before the answers go out: if the load failed and a callback asks again, that
            // starts a new load instead of growing the list Answer is iterating.
            rm->Loadings_.erase(key);
            // Cached before the answers go out, so a request made from a
            // callback is answered from the cache at once.
            if (asset) rm->Loadeds_.emplace(key, asset);
        }
        if (!asset) LogMissing(key.second);
        Answer(waiters, asset);
    });
}

// The map is ordered by kind first, so finding a path under every kind takes a full scan. The
// database is asked to unload only if something was cached here.
void ResourceManager::UnloadAsset(std::string_view path) {
    bool found = false;
    for (auto it = Loadeds_.begin(); it != Loadeds_.end();) {
        if (it->first.second == path) {
            found = true;
            it = Loadeds_.erase(it);
        } else {
            ++it;
        }
    }
    if (found) Database().Unload({}, path);
}

// Looks only at this manager's cache, and `path` must include the folder prefix.
bool ResourceManager::IsCached(std::string_view kind, std::string_view path) const {
    return Loadeds_.count(Key{std::string(kind), std::string(path)}) != 0;
}

bool ResourceManager::IsLoading(std::string_view kind, std::string_view path) const {
    return Loadings_.count(Key{std::string(kind), std::string(path)}) != 0;
}

std::shared_ptr<wh::TemplateAsset> ResourceManager::LoadUI(std::string_view name) {
    return LoadTyped<wh::TemplateAsset>(UIPrefix, name);
}
std::shared_ptr<SpriteAsset> ResourceManager::LoadSprite(std::string_view name) {
    return LoadTyped<SpriteAsset>(ImagePrefix, name);
}
std::shared_ptr<TextureAsset> ResourceManager::LoadTexture(std::string_view name) {
    return LoadTyped<TextureAsset>(ImagePrefix, name);
}
std::shared_ptr<AudioClipAsset> ResourceManager::LoadAudioClip(std::string_view name) {
    return LoadTyped<AudioClipAsset>(SoundPrefix, name);
}
std::shared_ptr<wh::BytesAsset> ResourceManager::LoadBytes(std::string_view name) {
    return LoadTyped<wh::BytesAsset>(ConfigPrefix, name);
}
std::shared_ptr<FontAsset> ResourceManager::LoadFont(std::string_view name) {
    return LoadTyped<FontAsset>(FontPrefix, name);
}
std::shared_ptr<AnimationClipAsset> ResourceManager::LoadAnimationClip(std::string_view name) {
    return LoadTyped<AnimationClipAsset>(AnimatorPrefix, name);
}
std::shared_ptr<wh::TemplateAsset> ResourceManager::LoadEffectObj(std::string_view name) {
    return LoadTyped<wh::TemplateAsset>(EffectPrefix, name);
}

} // namespace game

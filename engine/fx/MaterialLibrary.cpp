/*
 * Caches shared materials by name, with failed names remembered in Missing_ so the loader is not
 * asked again. Install the loader before the first Find: a name looked up without one is recorded
 * as missing, and SetLoader does not clear that record.
 */
#include "engine/fx/MaterialLibrary.h"

#include "engine/core/Log.h"

namespace wh {

MaterialLibrary& MaterialLibrary::Global() {
    static MaterialLibrary library;
    return library;
}

void MaterialLibrary::Add(const std::string& name, std::shared_ptr<Material> material) {
    if (!material) return;
    Missing_.erase(name);
    // Replacing an entry affects later lookups only; holders of the old pointer keep the old
    // material.
    Materials_[name] = std::move(material);
}

std::shared_ptr<Material> MaterialLibrary::Find(const std::string& name) {
    if (auto it = Materials_.find(name); it != Materials_.end()) return it->second;
    if (Missing_.count(name)) return nullptr;
    std::shared_ptr<Material> loaded;
    if (Loader_) loaded = Loader_(name);
    if (!loaded) {
        Missing_.insert(name);
        Log::Error("material not found: " + name);
        return nullptr;
    }
    if (loaded->Name().empty()) loaded->SetName(name);
    Materials_[name] = loaded;
    return loaded;
}

void MaterialLibrary::Clear() {
    Materials_.clear();
    Missing_.clear();
    Loader_ = nullptr;
}

} // namespace wh

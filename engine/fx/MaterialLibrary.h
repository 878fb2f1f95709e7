#pragma once
// Shared materials by name ("Material/Mat_Gray"). The asset layer or the game
// installs a loader that reads material files; a name is loaded once and the
// same shared material is returned from then on. A missing material is
// reported once per name and reads as null.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/fx/Material.h"

namespace wh {

class MaterialLibrary {
public:
    using Loader = std::function<std::shared_ptr<Material>(const std::string& name)>;

    static MaterialLibrary& Global();

    /// Registers (or replaces) a shared material under `name`.
    void Add(const std::string& name, std::shared_ptr<Material> material);
    /// The shared material of that name, loading it on first use; null when missing.
    std::shared_ptr<Material> Find(const std::string& name);
    bool Contains(const std::string& name) const { return Materials_.count(name) != 0; }
    void SetLoader(Loader loader) { Loader_ = std::move(loader); }
    /// Forgets every material, the loader and the missing-name reports.
    void Clear();

private:
    std::map<std::string, std::shared_ptr<Material>> Materials_;
    std::set<std::string> Missing_;
    Loader Loader_;
};

} // namespace wh

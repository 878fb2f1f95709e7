#pragma once
// Materials as assets: "Material/Mat_Gray" finds "Material/Mat_Gray.json"
// under the asset root, in the JSON form Material::FromJson reads
//   {"shader": "UI/Gray", "color": [1, 1, 1, 1], "floats": {"_Amount": 1}}
// InstallMaterialAssets makes both ways of naming one work: the database
// kind "Material" (AssetDatabase::Load<MaterialAsset>, the game's resource
// loads), and the shared material library, so a renderer's or a graphic's
// material name resolves to the same shared material on first use. A
// missing or malformed file is reported by the database ("Material/x:
// <reason>") and reads as null.
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/fx/Material.h"

namespace wh {

class AssetDatabase;
class MaterialLibrary;

class MaterialAsset : public Asset {
public:
    static constexpr const char* Kind = "Material";
    static constexpr const char* Folder = "Material/"; ///< where the game keeps its materials

    /// Shared by everyone who loads the path; change a copy (Material::Instantiate) for one user only.
    std::shared_ptr<Material> Value;
};

/// Registers only the "Material" kind (".json") with `db`.
void RegisterMaterialKind(AssetDatabase& db);
/// Registers the kind with `db` and points `library`'s loader at it. The
/// library keeps a reference to `db`: call it again (or clear the library)
/// before `db` goes away. The host calls this once at start-up.
void InstallMaterialAssets(AssetDatabase& db, MaterialLibrary& library);
/// The same over AssetDatabase::Global() and MaterialLibrary::Global().
void InstallMaterialAssets();

} // namespace wh

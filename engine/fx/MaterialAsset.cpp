/*
 * Connects material files to the asset database and the material library. LoadMaterial turns file
 * bytes into a MaterialAsset, and the installed loader lets library lookups go through the
 * database and share that asset's material.
 */
#include "engine/fx/MaterialAsset.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"
#include "engine/fx/MaterialLibrary.h"

namespace wh {

namespace {

std::shared_ptr<Asset> LoadMaterial(const AssetFile& file, AssetDatabase&, std::string& reason) {
    nlohmann::ordered_json json;
    if (!JsonText::Parse(file.Bytes, json, reason)) return nullptr;
    if (!json.is_object()) {
        reason = "a material is a JSON object";
        return nullptr;
    }
    // Bad entries are reported and skipped; the material keeps the rest.
    auto material = Material::FromJson(json, file.Path);
    // `reason` must be filled on each null return, since it carries the cause to the database.
    if (!material) {
        reason = "not a material";
        return nullptr;
    }
    // Falls back to the last path segment, extension included: "Material/Mat_Gray.json" gives
    // "Mat_Gray.json".
    if (material->Name().empty()) {
        const std::size_t slash = file.Path.rfind('/');
        material->SetName(slash == std::string::npos ? file.Path : file.Path.substr(slash + 1));
    }
    auto asset = std::make_shared<MaterialAsset>();
    asset->Value = std::move(material);
    return asset;
}

} // namespace

void RegisterMaterialKind(AssetDatabase& db) {
    db.RegisterKind(MaterialAsset::Kind, {".json"}, LoadMaterial);
}

void InstallMaterialAssets(AssetDatabase& db, MaterialLibrary& library) {
    // The check lets a second library be installed over one database without registering the kind
    // twice.
    if (!db.HasKind(MaterialAsset::Kind)) RegisterMaterialKind(db);
    library.SetLoader([&db](const std::string& name) -> std::shared_ptr<Material> {
        auto asset = db.Load<MaterialAsset>(name);
        return asset ? asset->Value : nullptr;
    });
}

void InstallMaterialAssets() {
    InstallMaterialAssets(AssetDatabase::Global(), MaterialLibrary::Global());
}

} // namespace wh

// Materials as assets: loaded from the asset tree by resource path, shared
// with the material library under the same name, and refused with the
// reason when the file is bad.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/fx/MaterialAsset.h"
#include "engine/fx/MaterialLibrary.h"

using namespace wh;

namespace {

// Gives each test an empty asset folder with its own database and library. InstallMaterialAssets
// ties the two together, so a path asked of either one leads to the same material.
class MaterialAssets : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-mat-XXXXXX").string();
        // mkdtemp creates the folder and writes its final name over the XXXXXX in place, so it
        // needs a writable string, and Root is taken only afterwards.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        Root = pattern;
        Db.SetRoot(Root);
        InstallMaterialAssets(Db, Library);
    }
    void TearDown() override {
        Library.Clear();
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::filesystem::remove_all(Root, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        // An ofstream does not create folders. The stream is a temporary that closes at the end of
        // its statement, so the text is on disk before a test loads it.
        std::filesystem::create_directories((Root / relative).parent_path());
        std::ofstream(Root / relative) << text;
    }

    std::filesystem::path Root;
    AssetDatabase Db;
    MaterialLibrary Library;
};

TEST_F(MaterialAssets, TheAssetAndTheLibraryShareOneMaterial) {
    Write("Material/Mat_Circle.json",
          R"({"shader": "UI/HoleCircle", "color": [0, 0, 0, 0.7], "floats": {"_Radius": 40},
              "vectors": {"_Center": [10, 20, 0, 0]}})");
    auto asset = Db.Load<MaterialAsset>("Material/Mat_Circle");
    ASSERT_TRUE(asset && asset->Value) << Db.LastError();
    const Material& m = *asset->Value;
    EXPECT_EQ(m.Shader(), "UI/HoleCircle");
    EXPECT_EQ(m.Name(), "Mat_Circle") << "named after its file when it names nothing";
    EXPECT_FLOAT_EQ(m.Color().w, 0.7f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Radius"), 40.0f);
    EXPECT_EQ(m.GetVector("_Center"), glm::vec4(10, 20, 0, 0));
    // A change through one name is seen through the other: it is one shared material.
    EXPECT_EQ(Library.Find("Material/Mat_Circle"), asset->Value);
    Library.Find("Material/Mat_Circle")->SetFloat("_Radius", 0.0f);
    // Loading again yields the changed 0 and not the 40 still in the file, so the path is not read
    // afresh.
    EXPECT_FLOAT_EQ(Db.Load<MaterialAsset>("Material/Mat_Circle")->Value->GetFloat("_Radius"), 0.0f);
}

TEST_F(MaterialAssets, BadFilesAreRefusedWithTheirPathAndReason) {
    struct Case {
        const char* File;
        const char* Text; ///< null: no file
        const char* Reason;
    } cases[] = {
        {"Material/Missing", nullptr, "Material/Missing: not found"},
        {"Material/Broken", "{\"shader\": ", "Material/Broken"},
        {"Material/List", "[1, 2]", "Material/List: a material is a JSON object"},
    };
    for (const Case& k : cases) {
        // Assets are asked for without the extension; only the file on disk carries ".json".
        if (k.Text) Write(std::string(k.File) + ".json", k.Text);
        LogCapture log(LogLevel::Error);
        EXPECT_FALSE(Db.Load<MaterialAsset>(k.File)) << k.File;
        EXPECT_TRUE(log.Contains(k.Reason, LogLevel::Error)) << Db.LastError();
        // The library must not hand out a blank material in place of a refused one.
        EXPECT_FALSE(Library.Find(k.File)) << k.File;
    }
}

// Runs on the real asset tree, whose root comes from a build definition. RegisterMaterialKind is
// enough here, as no library takes part.
TEST(ShippedMaterials, TheLockedLookAndTheMasksLoad) {
    AssetDatabase db(WARHOST_TEST_ASSETS);
    RegisterMaterialKind(db);
    struct Case {
        const char* Path;
        const char* Shader;
    } cases[] = {{"Material/Mat_Gray", "UI/Gray"},
                 {"Material/Mat_Circle", "UI/HoleCircle"},
                 {"Material/Mat_Rectangle", "UI/HoleRectangle"},
                 {"Material/Mat_Fog", "Zone/SquareBorder"}};
    for (const Case& k : cases) {
        auto m = db.Load<MaterialAsset>(k.Path);
        // Stops at the first material that fails to load, because the next line reads through the
        // pointer.
        ASSERT_TRUE(m) << db.LastError();
        EXPECT_EQ(m->Value->Shader(), k.Shader) << k.Path;
    }
}

} // namespace

/*
 * Covers materials from the property bag up to the renderers that use them: typed properties by
 * name, reading from JSON, the library's cache, and sharing against copying. Renderers hold a
 * common Material until GetMaterial is called on one, which gives that renderer a copy of its own.
 * A tint is the lighter way: it overlays the shared material without a copy. RendererTest supplies
 * the world and the shared material for these cases.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/FxComponents.h"
#include "engine/fx/Material.h"
#include "engine/fx/MaterialLibrary.h"
#include "engine/fx/MeshRenderer.h"

using namespace wh;

TEST(MaterialProperties, StoresEachKindByNameAndRefusesBadNames) {
    MaterialProperties p;
    EXPECT_TRUE(p.SetFloat("_Radius", 90.0f));
    EXPECT_TRUE(p.SetColor("_MaskColor", {1, 0, 0, 1}));
    EXPECT_TRUE(p.SetVector("_Center", {1, 2, 3, 4}));
    EXPECT_TRUE(p.SetTexture("_MainTex", "Image/Strip"));
    EXPECT_TRUE(p.SetTextureOffset("_MainTex", {0.5f, 0.0f}));
    // An empty name and one a single character over the limit are refused, and the return value is
    // the only sign of it.
    EXPECT_FALSE(p.SetFloat("", 1.0f));
    EXPECT_FALSE(p.SetFloat(std::string(MaterialProperties::MaxNameLength + 1, 'x'), 1.0f));

    EXPECT_EQ(p.GetFloat("_Radius"), 90.0f);
    // The second argument comes back when the name is not set.
    EXPECT_EQ(p.GetFloat("_Missing", -1.0f), -1.0f);
    EXPECT_EQ(p.GetColor("_MaskColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(p.GetVector("_Center"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(p.GetTexture("_MainTex"), "Image/Strip");
    // Only the offset was set, so the scale still reads as its default of 1.
    EXPECT_EQ(p.GetTextureScale("_MainTex"), glm::vec2(1.0f));
    EXPECT_EQ(p.GetTextureOffset("_MainTex"), glm::vec2(0.5f, 0.0f));
    EXPECT_TRUE(p.HasProperty("_Center"));
    EXPECT_TRUE(p.Remove("_Center"));
    EXPECT_FALSE(p.HasProperty("_Center"));
    // Remove tells whether there was something to remove, so the second call returns false.
    EXPECT_FALSE(p.Remove("_Center"));
}

TEST(MaterialProperties, BagIsBoundedPerKind) {
    MaterialProperties p;
    // Distinct names fill the float kind exactly to its limit; a repeated name would replace an
    // entry and not add to the count.
    for (std::size_t i = 0; i < MaterialProperties::MaxProperties; ++i)
        // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
        ASSERT_TRUE(p.SetFloat(std::string("f").append(std::to_string(i)), 1));
    EXPECT_FALSE(p.SetFloat("one_more", 1));
    EXPECT_TRUE(p.SetFloat("f0", 2)); // replacing stays possible
    EXPECT_EQ(p.GetFloat("f0"), 2.0f);
    EXPECT_TRUE(p.SetColor("a_colour", glm::vec4(1))); // other kinds have their own budget
}

TEST(Material, InstanceIsACopyThatLeavesTheSharedOneAlone) {
    Material shared("Custom/Zone", "Zone");
    shared.SetFloat("_Radius", 90);
    shared.SetColor({0.5f, 0.5f, 0.5f, 1});
    // Instantiate copies the properties, so changes to the instance stay out of the shared
    // material and the name gets a suffix that tells them apart.
    auto inst = shared.Instantiate();
    EXPECT_EQ(inst->Name(), "Zone (Instance)");
    EXPECT_EQ(inst->Shader(), "Custom/Zone");
    EXPECT_EQ(inst->GetFloat("_Radius"), 90.0f);
    inst->SetFloat("_Radius", 30);
    EXPECT_EQ(shared.GetFloat("_Radius"), 90.0f);
    EXPECT_EQ(shared.Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Material().Color(), glm::vec4(1.0f)); // unset main colour reads white
}

TEST(Material, FromJsonReadsEveryKindAndReportsBadEntries) {
    // Two entries are bad on purpose: a string given as a float and a vector with one number
    // instead of four. They are dropped one by one with an error, and the rest of the material
    // still loads.
    auto node = nlohmann::ordered_json::parse(R"({
        "name": "Mat_Gray", "shader": "UI/Gray", "renderQueue": 3000, "passCount": 2,
        "color": "#808080FF", "mainTexture": "Image/Atlas",
        "floats": {"_Saturation": 0.2, "_Bad": "x"},
        "colors": {"_MaskColor": [0, 1, 0, 1]},
        "vectors": {"_Center": [1, 2, 3, 4], "_Short": [1]},
        "textures": {"_Noise": {"texture": "Image/Noise", "scale": [2, 2], "offset": [0.25, 0]}}
    })");
    LogCapture log;
    // The second argument labels the error messages; the name comes from the JSON when it has one.
    auto m = Material::FromJson(node, "Material/Mat_Gray");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Name(), "Mat_Gray");
    EXPECT_EQ(m->Shader(), "UI/Gray");
    EXPECT_EQ(m->RenderQueue(), 3000);
    EXPECT_EQ(m->PassCount(), 2);
    // Hex 80 is 128, so the channel is 128 / 255, about 0.502.
    EXPECT_NEAR(m->Color().x, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(m->MainTexture(), "Image/Atlas");
    EXPECT_EQ(m->GetFloat("_Saturation"), 0.2f);
    EXPECT_FALSE(m->HasProperty("_Bad"));
    EXPECT_EQ(m->GetColor("_MaskColor"), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(m->GetVector("_Center"), glm::vec4(1, 2, 3, 4));
    EXPECT_FALSE(m->HasProperty("_Short"));
    EXPECT_EQ(m->GetTextureScale("_Noise"), glm::vec2(2, 2));
    EXPECT_EQ(m->GetTextureOffset("_Noise"), glm::vec2(0.25f, 0));
    EXPECT_TRUE(log.Contains("Material/Mat_Gray: float '_Bad'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("vector '_Short'", LogLevel::Error));

    // A root that is not an object gives no material at all, unlike a single bad entry.
    EXPECT_EQ(Material::FromJson(nlohmann::ordered_json::array(), "Material/X"), nullptr);
    EXPECT_TRUE(log.Contains("Material/X", LogLevel::Error));
}

TEST(MaterialLibrary, LoadsOnceAndReportsAMissingNameOnce) {
    MaterialLibrary lib;
    int loads = 0;
    // Counts its calls, so the test can tell a cached answer from a new load.
    lib.SetLoader([&](const std::string& name) -> std::shared_ptr<Material> {
        ++loads;
        if (name == "Material/Mat_Gray") return std::make_shared<Material>("UI/Gray");
        return nullptr;
    });
    auto a = lib.Find("Material/Mat_Gray");
    auto b = lib.Find("Material/Mat_Gray");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    // The loader returned a material without a name, and the library named it after the path asked
    // for.
    EXPECT_EQ(a->Name(), "Material/Mat_Gray");
    LogCapture log;
    EXPECT_EQ(lib.Find("Material/None"), nullptr);
    EXPECT_EQ(lib.Find("Material/None"), nullptr);
    // Four lookups of two names make two loads. A failure is remembered too, so the missing name
    // is neither loaded nor reported again.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(log.Messages().size(), 1u);
}

class RendererTest : public ::testing::Test {
protected:
    World world;
    std::shared_ptr<Material> Shared = std::make_shared<Material>("Standard", "Unit");
    // The world owns the object and its component; the reference is good only until they are
    // destroyed.
    MeshRenderer& Make(const char* name) {
        auto* r = world.CreateObject(name).AddComponent<MeshRenderer>();
        r->SetSharedMaterial(Shared);
        return *r;
    }
};

TEST_F(RendererTest, OwnMaterialIsCopiedOnFirstUseAndOnlyForThatRenderer) {
    MeshRenderer& a = Make("A");
    MeshRenderer& b = Make("B");
    EXPECT_FALSE(a.HasOwnMaterial(0));
    // GetMaterial is more than a getter: the first call copies the shared material and puts the
    // copy in this renderer's slot. After that SharedMaterial returns the copy as well, as checked
    // below. Code that only reads should use SharedMaterial, or it breaks the sharing.
    Material& own = a.GetMaterial();
    EXPECT_TRUE(a.HasOwnMaterial(0));
    EXPECT_EQ(&own, &a.GetMaterial()); // the same copy from then on
    own.SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(Shared->MainTextureOffset(), glm::vec2(0.0f));
    EXPECT_EQ(b.SharedMaterial(), Shared);
    EXPECT_NE(a.SharedMaterial(), Shared);
    // A renderer without any material still gets one to change.
    auto* bare = world.CreateObject("Bare").AddComponent<MeshRenderer>();
    bare->GetMaterial().SetFloat("_MinX", 1);
    EXPECT_EQ(bare->SharedMaterial()->GetFloat("_MinX"), 1.0f);
}

TEST_F(RendererTest, TintIsAPerRendererOverrideOverTheSharedMaterial) {
    Shared->SetColor("_MaskColor", {1, 1, 1, 1});
    Shared->SetFloat("_Glow", 2);
    MeshRenderer& red = Make("Red");
    MeshRenderer& plain = Make("Plain");
    // EffectiveProperties lays the renderer's overrides over the material, so the tint replaces
    // _MaskColor while _Glow still shows the material's 2.
    red.SetTint({1, 0, 0, 1});
    EXPECT_EQ(red.EffectiveProperties(0).GetColor("_MaskColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(red.EffectiveProperties(0).GetFloat("_Glow"), 2.0f);
    EXPECT_EQ(plain.EffectiveProperties(0).GetColor("_MaskColor"), glm::vec4(1));
    EXPECT_EQ(red.SharedMaterial(), Shared); // no copy was needed
    ASSERT_TRUE(red.Tint().has_value());
    red.ClearTint();
    EXPECT_FALSE(red.Tint().has_value());
    // Slot 5 has no material and the tint is gone, so the result is an empty bag and not a
    // failure.
    EXPECT_TRUE(red.EffectiveProperties(5).Empty());
}

TEST_F(RendererTest, RenderersAreListedWhileEnabledInEnableOrder) {
    MeshRenderer& a = Make("A");
    MeshRenderer& b = Make("B");
    EXPECT_EQ(Renderer::AllRenderers(world), (std::vector<Renderer*>{&a, &b}));
    a.GetObject().SetActive(false);
    EXPECT_EQ(Renderer::AllRenderers(world), (std::vector<Renderer*>{&b}));
    // Enabling again appends to the end, so the order goes from a, b to b and then to b, a.
    a.GetObject().SetActive(true);
    EXPECT_EQ(Renderer::AllRenderers(world), (std::vector<Renderer*>{&b, &a}));
    // The destroyed renderer has to leave the list at once, or the list would hold a dangling
    // pointer.
    world.DestroyImmediate(b.GetObject());
    EXPECT_EQ(Renderer::AllRenderers(world), (std::vector<Renderer*>{&a}));
}

TEST_F(RendererTest, CloneGetsItsOwnCopyOfAnOwnMaterial) {
    MeshRenderer& a = Make("A");
    a.GetMaterial().SetFloat("_X", 1);
    a.SetMeshName("Capsule");
    MeshRenderer& b = *world.CreateObject("B").AddComponent<MeshRenderer>();
    // An own material is cloned along with the fields. If only the pointer were copied, the change
    // to b below would show up in a.
    b.CopyFieldsFrom(a);
    EXPECT_EQ(b.Shape(), MeshShape::Capsule);
    EXPECT_TRUE(b.HasOwnMaterial(0));
    EXPECT_NE(b.SharedMaterial(), a.SharedMaterial());
    b.GetMaterial().SetFloat("_X", 2);
    EXPECT_EQ(a.GetMaterial().GetFloat("_X"), 1.0f);
}

TEST(MeshRenderer, MeshNamesPickAShapeOrAModelMesh) {
    World world;
    auto* r = world.CreateObject("M").AddComponent<MeshRenderer>();
    r->SetMeshName("Sphere");
    EXPECT_EQ(r->Shape(), MeshShape::Sphere);
    // A built-in shape name is turned into the shape and not kept; other names are stored, and the
    // shape becomes Named.
    EXPECT_EQ(r->MeshName(), "");
    r->SetMeshName("Hero/Body");
    EXPECT_EQ(r->Shape(), MeshShape::Named);
    EXPECT_EQ(r->MeshName(), "Hero/Body");
    // Negative sizes are raised to zero on their own axis, and the other axes keep their values.
    r->SetSize({-1, 2, 3});
    EXPECT_EQ(r->Size(), glm::vec3(0, 2, 3));
}

TEST(FxComponents, RegistersTheComponentsByName) {
    // Registration has to come first, since AddComponentByName finds the types by their registered
    // names.
    RegisterFxComponents();
    World world;
    auto& o = world.CreateObject("E");
    for (const char* name : {"MeshRenderer", "SpriteRenderer", "LineRenderer", "ParticleSystem"})
        EXPECT_NE(o.AddComponentByName(name), nullptr) << name;
}

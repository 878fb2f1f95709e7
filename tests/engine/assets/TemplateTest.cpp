/*
 * Builds object trees from JSON templates and checks their placement, references and wake order.
 * Instantiate creates the nodes, loads the component fields, binds references by id and only then
 * wakes the active objects; the journal written by Linker shows that order. Mistakes in a file's
 * structure reject it whole, while mistakes in its content are logged and the rest is built. The
 * last tests clone live objects, from the template node where there is one and by copying fields
 * where there is not.
 */
#include "engine/assets/Instantiator.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace wh::test {
namespace {

class TemplateTest : public AssetDirTest {
protected:
    void SetUp() override {
        AssetDirTest::SetUp();
        // The references cross the tree in each direction: the root points down to Label, Label
        // points up to the root, and the inactive Hidden points at its parent. The root's "label"
        // field is plain text that happens to read like an id.
        Write("Prefabs/UI/Panel.json", R"({
            "name": "Panel", "id": "root", "tag": "Screen", "layer": "UI",
            "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
            "components": [{"type": "Linker", "target": {"ref": "label"}, "value": 7, "label": "root"}],
            "children": [
                {"name": "Content", "id": "content", "children": [
                    {"name": "Label", "id": "label", "layer": 3,
                     "components": [{"type": "Linker", "target": {"ref": "root"}, "value": 1}]},
                    {"name": "Hidden", "active": false,
                     "components": [{"type": "Linker", "target": {"ref": "content"}}]}
                ]}
            ]
        })");
    }
    // An empty path means the root itself. Null comes back both when the path finds nothing and
    // when the object there has no Linker.
    static Linker* LinkerAt(const SceneObject& root, const char* path) {
        Transform* t = *path ? root.GetTransform().Find(path) : &root.GetTransform();
        return t ? t->GetObject().GetComponent<Linker>() : nullptr;
    }
};

TEST_F(TemplateTest, BuildsTheTreeWithPlacementAndComponents) {
    World world;
    AssetDatabase db(Root);
    SceneObject* panel = db.Instantiate("Prefabs/UI/Panel");
    ASSERT_NE(panel, nullptr);

    EXPECT_EQ(panel->Name(), "Panel");
    EXPECT_EQ(panel->Tag(), "Screen");
    // A layer may be written by name, as here, or by number, as on Label with 3.
    EXPECT_EQ(panel->Layer(), Layers::UI);
    EXPECT_EQ(panel->GetScene(), &world.ActiveScene());
    EXPECT_EQ(panel->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    // Position and scale come back exactly, but the angle is compared with a tolerance because the
    // rotation may be rounded on the way.
    EXPECT_NEAR(panel->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(panel->GetTransform().LocalScale(), glm::vec3(2));
    ASSERT_EQ(panel->GetTransform().ChildCount(), 1);
    Transform* content = panel->GetTransform().GetChild(0);
    ASSERT_EQ(content->ChildCount(), 2);
    EXPECT_EQ(content->GetChild(0)->GetObject().Name(), "Label");
    EXPECT_EQ(content->GetChild(0)->GetObject().Layer(), 3);
    EXPECT_EQ(content->GetChild(1)->GetObject().Name(), "Hidden");

    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_FALSE(content->GetChild(1)->GetObject().ActiveSelf());
    EXPECT_EQ(LinkerAt(*panel, "")->Value, 7);
    EXPECT_EQ(LinkerAt(*panel, "")->Label, "root");
    // An instance remembers the JSON node it was built from; cloning relies on this further down.
    EXPECT_NE(panel->TemplateSource(), nullptr);
    EXPECT_EQ((*panel->TemplateSource())["name"], "Panel");
}

TEST_F(TemplateTest, ReferencesResolveBeforeAnythingWakes) {
    World world;
    AssetDatabase db(Root);
    SceneObject* panel = db.Instantiate("Prefabs/UI/Panel");
    ASSERT_NE(panel, nullptr);

    Linker* root = LinkerAt(*panel, "");
    Linker* label = LinkerAt(*panel, "Content/Label");
    Linker* hidden = LinkerAt(*panel, "Content/Hidden");
    EXPECT_EQ(root->Target.Get(), &label->GetObject()) << "down the tree";
    EXPECT_EQ(label->Target.Get(), panel) << "up the tree";
    EXPECT_EQ(hidden->Target.Get(), &panel->GetTransform().GetChild(0)->GetObject());
    EXPECT_EQ(root->TargetAtAwake, "Label");
    EXPECT_EQ(label->TargetAtAwake, "Panel");
    EXPECT_EQ(hidden->TargetAtAwake, "<none>") << "an inactive node does not wake";

    // Every field load before the first Awake; the inactive node loads but never wakes.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"load:Panel", "load:Label", "load:Hidden", "awake:Panel",
                                                   "enable:Panel", "awake:Label", "enable:Label"}));
}

TEST_F(TemplateTest, InstancesGoUnderTheGivenParent) {
    World world;
    AssetDatabase db(Root);
    SceneObject& holder = world.CreateObject("Holder");
    // Must come before Instantiate: under an active holder the panel would wake at once and the
    // journal below would be longer.
    holder.SetActive(false);
    SceneObject* panel = db.Instantiate("Prefabs/UI/Panel", &holder.GetTransform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(panel->ActiveInHierarchy());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"load:Panel", "load:Label", "load:Hidden"}));
    holder.SetActive(true);
    // Waking late loses nothing, as the references were bound when the instance was built.
    EXPECT_EQ(LinkerAt(*panel, "")->TargetAtAwake, "Label");
}

TEST_F(TemplateTest, ContentProblemsAreReportedAndTheRestBuilds) {
    Write("Prefabs/Odd.json", R"({
        "name": "Odd",
        "children": [
            {"name": "A", "components": [{"type": "NoSuchType"}, {"type": "Linker", "value": 3}]},
            {"name": "B", "components": [{"type": "Linker", "target": {"ref": "ghost"}, "value": "many"}]},
            {"name": "C", "components": [{"type": "Linker", "target": "C", "label": 5}]},
            {"name": "D", "layer": "NoSuchLayer", "components": [{"type": "Thrower"}, {"type": "Linker"}]}
        ]
    })");
    World world;
    AssetDatabase db(Root);
    LogCapture log;
    SceneObject* odd = db.Instantiate("Prefabs/Odd");
    ASSERT_NE(odd, nullptr);

    // Each message names the file, then the node path after '#', then the component after ':'
    // where a field is at fault. In Prefabs/Odd#Odd/B:Linker the fault is in the Linker on B.
    const char* expected[] = {
        "Prefabs/Odd#Odd/A: unknown component type 'NoSuchType'",
        "Prefabs/Odd#Odd/B:Linker: field 'target' names id 'ghost', which no node has",
        "Prefabs/Odd#Odd/B:Linker: field 'value' is not a number",
        "Prefabs/Odd#Odd/C:Linker: field 'target' is not a reference",
        "Prefabs/Odd#Odd/C:Linker: field 'label' is not a string",
        "Prefabs/Odd#Odd/D: unknown layer 'NoSuchLayer'",
        "LoadFields of 'D' failed: boom",
    };
    // Goes through the whole list without stopping, so a failing run names each message that is
    // missing.
    for (const char* e : expected)
        EXPECT_TRUE(log.Contains(e, LogLevel::Error)) << e;

    ASSERT_EQ(odd->GetTransform().ChildCount(), 4);
    EXPECT_EQ(LinkerAt(*odd, "A")->Value, 3) << "the known component still loads";
    // The text "many" is not converted; the field keeps the default of 0, just as the unknown id
    // leaves the target null.
    EXPECT_EQ(LinkerAt(*odd, "B")->Value, 0);
    EXPECT_EQ(LinkerAt(*odd, "B")->Target.Get(), nullptr);
    EXPECT_EQ(LinkerAt(*odd, "D")->TargetAtAwake, "") << "the component after the throwing one still wakes";
    // An unknown layer name falls back to the default layer, while a layer number out of range
    // rejects the whole file, as the Layer case in the next test shows.
    EXPECT_EQ(odd->GetTransform().Find("D")->GetObject().Layer(), Layers::Default);
}

TEST_F(TemplateTest, MalformedTemplatesAreRejectedWithPathAndReason) {
    struct Case {
        const char* Name;
        std::string Text;
        const char* Reason;
    };
    // Each entry breaks one rule of the file's structure. The reasons start with the file and
    // mostly give the node too, where "?" stands for a node that is not an object and "(root)" for
    // a root without a usable name.
    const Case cases[] = {
        {"NotJson", R"({"name": )", "Prefabs/Bad/NotJson: invalid JSON"},
        {"Array", R"([{"name": "A"}])", "Prefabs/Bad/Array: a template is an object, not array"},
        {"Children", R"({"name": "R", "children": {"name": "A"}})",
         "Prefabs/Bad/Children#R: 'children' is not an array"},
        {"ChildType", R"({"name": "R", "children": [3]})",
         "Prefabs/Bad/ChildType#R/?: node is number, not an object"},
        {"NoType", R"({"name": "R", "children": [{"name": "A", "components": [{"value": 1}]}]})",
         "Prefabs/Bad/NoType#R/A: component 0 has no \"type\" name"},
        {"DupId", R"({"name": "R", "id": "x", "children": [{"name": "A", "id": "x"}]})",
         "Prefabs/Bad/DupId#R/A: id 'x' is used twice"},
        {"NameType", R"({"name": 5})", "Prefabs/Bad/NameType#(root): 'name' is not a string"},
        {"Position", R"({"name": "R", "transform": {"position": [1, 2]}})",
         "Prefabs/Bad/Position#R: transform 'position' is not [x, y, z]"},
        {"Layer", R"({"name": "R", "layer": 40})", "Prefabs/Bad/Layer#R: 'layer' is not 0..31"},
        {"Active", R"({"name": "R", "active": "yes"})",
         "Prefabs/Bad/Active#R: 'active' is not true or false"},
        {"IncludeEscapes", R"({"name": "R", "children": [{"template": "../x"}]})",
         "template '../x': path leaves the asset root"},
    };
    std::string deep = R"({"name": "N0")";
    // Opens one child list per turn and leaves it open; the loop after it closes them. With a
    // single turn the text would be {"name": "N0", "children": [{"name": "N1"}]}.
    for (int i = 1; i <= 70; ++i)
        deep += R"(, "children": [{"name": "N)" + std::to_string(i) + "\"";
    for (int i = 1; i <= 70; ++i)
        deep += "}]";
    // Closes N0. The result is 71 nested nodes, N0 to N70, which is over the limit of 64. As JSON
    // it is 141 levels deep, one for the root and two for each child, and that has to pass the
    // JSON depth check for the node limit to be the one reported.
    deep += "}";
    for (const Case& c : cases)
        Write(std::string("Prefabs/Bad/") + c.Name + ".json", c.Text);
    Write("Prefabs/Bad/Deep.json", deep);

    World world;
    AssetDatabase db(Root);
    SceneObject* before = db.Instantiate("Prefabs/UI/Panel");
    ASSERT_NE(before, nullptr);
    // Taken after the valid panel is built, so that any object left over from a rejected file
    // shows up as a difference.
    const std::size_t objects = world.ObjectCount();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LogCapture log;
        // A path that escapes the root rejects the whole file even inside an include, whereas an
        // include that is merely missing is left out on its own.
        EXPECT_EQ(db.Instantiate(std::string("Prefabs/Bad/") + c.Name), nullptr);
        EXPECT_TRUE(log.Contains(c.Reason, LogLevel::Error)) << db.LastError();
    }
    {
        LogCapture log;
        EXPECT_EQ(db.Instantiate("Prefabs/Bad/Deep"), nullptr);
        EXPECT_TRUE(log.Contains("nodes nested deeper than 64", LogLevel::Error)) << db.LastError();
    }
    EXPECT_EQ(world.ObjectCount(), objects) << "a rejected file builds nothing";

    // A template that includes itself loads without that include.
    Write("Prefabs/Bad/SelfInclude.json",
          R"({"name": "R", "children": [{"template": "Prefabs/Bad/SelfInclude"}]})");
    {
        LogCapture log;
        SceneObject* self = db.Instantiate("Prefabs/Bad/SelfInclude");
        ASSERT_NE(self, nullptr);
        EXPECT_EQ(self->GetTransform().ChildCount(), 0);
        EXPECT_TRUE(log.Contains("Prefabs/Bad/SelfInclude: includes itself", LogLevel::Error));
        // The loop is reported twice: once for the file that includes itself and once for the node
        // that asked for it. That node has no name, so the last part of the included path stands
        // in for it.
        EXPECT_TRUE(
            log.Contains("Prefabs/Bad/SelfInclude#R/SelfInclude: included template", LogLevel::Error));
    }
    EXPECT_EQ(before->GetTransform().Find("Content/Label")->GetObject().Name(), "Label")
        << "nothing loaded is lost";
    EXPECT_NE(db.Instantiate("Prefabs/UI/Panel"), nullptr) << "the cached template still instantiates";
}

TEST_F(TemplateTest, IncludedTemplatesTakeOverridesAndKeepTheirOwnIds) {
    // Item and List both use the id "root", and Item is included twice. This is no duplicate,
    // because ids are only compared within one file; DupId above repeats an id inside a single
    // file.
    Write("Prefabs/Item.json", R"({
        "name": "Item", "id": "root",
        "children": [{"name": "Icon", "id": "icon", "components": [{"type": "Linker", "target": {"ref": "root"}}]}]
    })");
    Write("Prefabs/List.json", R"({
        "name": "List", "id": "root",
        "components": [{"type": "Linker", "target": {"ref": "second"}}],
        "children": [
            {"template": "Prefabs/Item", "name": "First", "transform": {"position": [0, 1, 0]}},
            {"template": "Prefabs/Item", "name": "Second", "id": "second", "active": false},
            {"template": "Prefabs/Missing", "name": "Gone"},
            {"name": "After"}
        ]
    })");
    World world;
    AssetDatabase db(Root);
    LogCapture log;
    SceneObject* list = db.Instantiate("Prefabs/List");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/List#List/Gone: included template 'Prefabs/Missing' cannot be loaded",
                             LogLevel::Error));

    // Four entries less the missing one. The later ones move up, which is why After is found at
    // index 2.
    ASSERT_EQ(list->GetTransform().ChildCount(), 3) << "the missing include is left out, the rest builds";
    SceneObject& first = list->GetTransform().GetChild(0)->GetObject();
    SceneObject& second = list->GetTransform().GetChild(1)->GetObject();
    // The name on the include replaces "Item", and the position applies although Item sets none.
    EXPECT_EQ(first.Name(), "First");
    EXPECT_EQ(first.GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(second.Name(), "Second");
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(list->GetTransform().GetChild(2)->GetObject().Name(), "After");

    // The id belongs to the List file here, so the outer tree can refer to the included root
    // without knowing the ids used inside Item.
    EXPECT_EQ(LinkerAt(*list, "")->Target.Get(), &second) << "an id on the include names the included root";
    // Icon asks for "root", which List has as well; it must get the root of its own Item and not
    // the list.
    EXPECT_EQ(LinkerAt(first, "Icon")->Target.Get(), &first) << "ids inside an include are its own";
    EXPECT_EQ(LinkerAt(second, "Icon")->Target.Get(), &second);
}

TEST_F(TemplateTest, RectGoesToTheRegisteredRectComponent) {
    // Registered here and not with the shared test components, as only this test needs it. The
    // registration is not undone afterwards.
    ComponentRegistry::Register<FakeRect>("RectTransform");
    Write("Prefabs/UI/Rect.json", R"({"name": "R", "rect": {"size": [100, 40]}})");
    World world;
    AssetDatabase db(Root);
    SceneObject* r = db.Instantiate("Prefabs/UI/Rect");
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->GetComponent<FakeRect>(), nullptr);
    // The "rect" object stands on the node itself and not among its components, yet its keys reach
    // LoadFields like any other component's.
    EXPECT_EQ(r->GetComponent<FakeRect>()->Size, glm::vec2(100, 40));
}

// ---------------------------------------------------------------- clones

TEST_F(TemplateTest, CloneOfATemplateInstanceRebuildsFromItsNode) {
    World world;
    AssetDatabase db(Root);
    SceneObject* panel = db.Instantiate("Prefabs/UI/Panel");
    ASSERT_NE(panel, nullptr);
    SceneObject& content = panel->GetTransform().GetChild(0)->GetObject();
    content.SetName("Renamed");
    content.GetTransform().SetLocalPosition({5, 0, 0});
    // The path starts with "Renamed" because Find goes by the current name, changed two lines
    // above.
    LinkerAt(*panel, "Renamed/Label")->Value = 99; // runtime state is not template state

    SceneObject& holder = world.CreateObject("Holder");
    // Drops the events of the first instance, so that the list checked below holds those of the
    // clone alone.
    Journal().clear();
    SceneObject* copy = Instantiate(content, &holder.GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &content);
    // Name and position are taken from the live object, so the changes made at run time carry
    // over, unlike component fields.
    EXPECT_EQ(copy->Name(), "Renamed");
    EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(copy->GetTransform().Parent(), &holder.GetTransform());
    // The very same node, shared and not copied, so a clone can be cloned again in the same way.
    EXPECT_EQ(copy->TemplateSource().get(), content.TemplateSource().get());

    Linker* label = LinkerAt(*copy, "Label");
    Linker* hidden = LinkerAt(*copy, "Hidden");
    ASSERT_NE(label, nullptr);
    // The template's 1, not the 99 set on the source.
    EXPECT_EQ(label->Value, 1) << "fields come from the template";
    EXPECT_EQ(hidden->Target.Get(), copy) << "a reference inside the cloned subtree points into the copy";
    EXPECT_EQ(label->Target.Get(), panel) << "a reference outside it points at the source's instance";
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"load:Label", "load:Hidden", "awake:Label", "enable:Label"}));

    // An inactive source gives an inactive copy that has not woken.
    content.SetActive(false);
    SceneObject* dormant = Instantiate(content);
    ASSERT_NE(dormant, nullptr);
    EXPECT_FALSE(dormant->ActiveSelf());
    // Still the starting value, so Label did not wake: its own flag is on, but the copied root
    // above it is inactive.
    EXPECT_EQ(LinkerAt(*dormant, "Label")->TargetAtAwake, "<none>");
}

TEST_F(TemplateTest, CloneOfACodeBuiltObjectCopiesRegisteredComponents) {
    World world;
    // Made in code and so without a template node to rebuild from; its components are copied one
    // by one through CopyFieldsFrom.
    SceneObject& src = world.CreateObject("Unit");
    src.SetTag("Enemy");
    src.SetLayer(4);
    src.GetTransform().SetLocalPosition({1, 0, 2});
    auto* l = src.AddComponent<Linker>();
    l->Value = 42;
    l->Label = "boss";
    // Has no entry in the registry, so the clone cannot create one. It is left out with an error,
    // and the components and children that follow are still copied.
    src.AddComponent<Unregistered>();
    SceneObject& child = world.CreateObject("Hp", &src.GetTransform());
    // Points from the child up to the object being cloned, to show what becomes of a reference
    // inside the copied tree.
    child.AddComponent<Linker>()->Target = &src;
    child.SetActive(false);

    LogCapture log;
    SceneObject* copy = Instantiate(src);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Contains("'/Unit' has a component of an unregistered type", LogLevel::Error));
    EXPECT_EQ(copy->Name(), "Unit");
    EXPECT_EQ(copy->Tag(), "Enemy");
    EXPECT_EQ(copy->Layer(), 4);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(1, 0, 2));
    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    ASSERT_NE(copy->GetComponent<Linker>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Linker>()->Value, 42);
    EXPECT_EQ(copy->GetComponent<Linker>()->Label, "boss");
    EXPECT_EQ(copy->GetComponent<Linker>()->TargetAtAwake, "") << "fields are copied before Awake";
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
    SceneObject& copiedChild = copy->GetTransform().GetChild(0)->GetObject();
    EXPECT_FALSE(copiedChild.ActiveSelf());
    // The copied child still points at the original and not at the copy: copying fields takes the
    // reference as it is. A clone made from a template differs here, as its inner references lead
    // into the copy.
    EXPECT_EQ(copiedChild.GetComponent<Linker>()->Target.Get(), &src);
    EXPECT_EQ(copiedChild.GetComponent<Linker>()->TargetAtAwake, "<none>");
}

} // namespace
} // namespace wh::test

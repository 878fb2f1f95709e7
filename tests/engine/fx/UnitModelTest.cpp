// The unit models shipped under Models/ with their controllers under
// Animator/: built from the runtime asset tree, their parts, the army tint
// slot, the shadow, and the attack data the battle's state behaviour reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorResolver.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/FxComponents.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/PlanarShadow.h"

using namespace wh;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

/// Stands in for the battle's "PlayEvent": reads the hit records and notes
/// when the state's normalized time passes each one (strictly, as the
/// battle fires them), and the state's entry and exit.
class RecordingPlayEvent : public StateBehaviour {
public:
    bool Load(const nlohmann::json& fields, std::string& error) override {
        if (!fields.contains("HitDatas") || !fields["HitDatas"].is_array() || fields["HitDatas"].empty()) {
            error = "no HitDatas";
            return false;
        }
        for (const auto& h : fields["HitDatas"]) {
            HitTimes.push_back(h.at("HitTime").get<float>());
            HitSounds.push_back(h.value("HitSoundName", ""));
        }
        for (const auto& s : fields.value("SoundDatas", nlohmann::json::array()))
            Sounds.push_back(s.at("SoundName").get<std::string>());
        return true;
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
        Fired.assign(HitTimes.size(), false);
        Journal().push_back("enter:" + s.Name());
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override {
        for (std::size_t i = 0; i < HitTimes.size(); ++i)
            if (!Fired[i] && HitTimes[i] < s.NormalizedTime) {
                Fired[i] = true;
                Journal().push_back("hit:" + s.Name());
            }
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        Journal().push_back("exit:" + s.Name());
    }
    std::vector<float> HitTimes;
    std::vector<std::string> HitSounds, Sounds;
    std::vector<bool> Fired;
};

class UnitModelTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        RegisterFxComponents();
        RegisterAnimComponents();
        StateBehaviour::Register<RecordingPlayEvent>("PlayEvent");
    }
    void SetUp() override {
        Journal().clear();
        SetAnimatorControllerResolver(
            [this](const std::string& path) -> std::shared_ptr<const AnimatorController> {
                auto json = Db.Load<JsonAsset>(path);
                return json ? LoadController(nlohmann::json(json->Json), path) : nullptr;
            });
    }
    void TearDown() override { SetAnimatorControllerResolver(nullptr); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.0 / 60);
    }
    std::string State(const Animator& a) const { return a.GetCurrentStateInfo().Name(); }

    AssetDatabase Db{WARHOST_TEST_ASSETS};
    World world;
};

TEST_P(UnitModelTest, PartsTintSlotAndShadow) {
    const std::string name = GetParam();
    LogCapture log(LogLevel::Warning);
    SceneObject* model = Db.Instantiate("Models/" + name);
    ASSERT_TRUE(model) << Db.LastError();
    EXPECT_EQ(model->Name(), name);
    EXPECT_FALSE(log.Contains("", LogLevel::Warning)) << "the model builds without complaints";

    // Procedural body parts, and the anchors the battle looks up by name.
    struct Part {
        const char* Path;
        MeshShape Shape;
    };
    for (const Part& p : {Part{"Body", MeshShape::Capsule}, Part{"Head", MeshShape::Sphere},
                          Part{"Weapon", MeshShape::Box}, Part{"Shadow", MeshShape::Plane}}) {
        SCOPED_TRACE(p.Path);
        Transform* t = model->GetTransform().Find(p.Path);
        ASSERT_TRUE(t);
        auto* mesh = t->GetObject().GetComponent<MeshRenderer>();
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->Shape(), p.Shape);
        EXPECT_GT(mesh->Size().x, 0.0f);
    }
    Transform* hp = model->GetTransform().Find("HP");
    Transform* head = model->GetTransform().Find("Head");
    ASSERT_TRUE(hp && head && model->GetTransform().Find("Hint"));
    EXPECT_GT(hp->Position().y, head->Position().y); // the HP bar floats above the head

    // The army tint: every body renderer's material has the "_MaskColor"
    // slot, the body carries the per-renderer override, and tinting every
    // renderer (as the battle does) changes what each draws with.
    auto* body = model->GetTransform().Find("Body")->GetObject().GetComponent<MeshRenderer>();
    ASSERT_TRUE(body->Tint());
    EXPECT_EQ(*body->Tint(), glm::vec4(1.0f));
    const glm::vec4 red{0.9f, 0.1f, 0.1f, 1.0f};
    int tinted = 0;
    for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>()) {
        if (r->GetObject().Name() == "Shadow") continue;
        SCOPED_TRACE(r->GetObject().Name());
        ASSERT_TRUE(r->SharedMaterial());
        EXPECT_TRUE(r->SharedMaterial()->HasProperty(MeshRenderer::TintProperty));
        r->SetTint(red);
        EXPECT_EQ(r->EffectiveProperties(0).GetColor(MeshRenderer::TintProperty), red);
        EXPECT_EQ(r->SharedMaterial()->GetColor(MeshRenderer::TintProperty), glm::vec4(1.0f)); // shared stays
        ++tinted;
    }
    EXPECT_GE(tinted, 3);

    // The blob shadow follows the model across the ground.
    auto* shadow = model->GetTransform().Find("Shadow")->GetObject().GetComponent<PlanarShadow>();
    ASSERT_TRUE(shadow);
    model->GetTransform().SetPosition({4.0f, 1.5f, -2.0f});
    Step(1);
    const glm::vec3 at = shadow->GetTransform().Position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f);
    EXPECT_NEAR(at.z, -2.0f, 1e-4f);
    EXPECT_NEAR(at.y, shadow->GroundHeight + shadow->Lift, 1e-4f);
    EXPECT_LT(shadow->ScaleFactor(), 1.0f);
}

TEST_P(UnitModelTest, ControllerRunsTheBattleStatesAndFiresTheAttack) {
    const std::string name = GetParam();
    SceneObject* model = Db.Instantiate("Models/" + name);
    ASSERT_TRUE(model) << Db.LastError();
    auto* animator = model->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    ASSERT_TRUE(animator->Controller()) << "Animator/" << name;
    const AnimatorController& c = *animator->Controller();

    // The parameters the battle sets, with their types.
    struct Param {
        const char* Name;
        AnimatorParameterType Type;
    };
    for (const Param& p :
         {Param{"Speed", AnimatorParameterType::Float}, Param{"Action", AnimatorParameterType::Int},
          Param{"Dead", AnimatorParameterType::Bool}, Param{"Freeze", AnimatorParameterType::Bool},
          Param{"OnGround", AnimatorParameterType::Bool}, Param{"Dizziness", AnimatorParameterType::Bool},
          Param{"Cheer", AnimatorParameterType::Bool}}) {
        SCOPED_TRACE(p.Name);
        const int i = c.FindParameter(p.Name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(c.Parameters()[std::size_t(i)].Type, p.Type);
    }
    const AnimatorLayerDef& layer = c.Layers().front();
    for (const char* s : {"Ground", "Dead", "Dizziness", "Freeze", "Attack"})
        EXPECT_GE(layer.FindState(s), 0) << s;
    const AnimatorStateDef& dead = layer.States[std::size_t(layer.FindState("Dead"))];
    EXPECT_FALSE(dead.Loop) << "a body is recycled once Dead has played once";

    // Born frozen; activation stands it on the ground.
    Step(1);
    EXPECT_EQ(State(*animator), "Freeze");
    animator->SetBool("Freeze", false);
    animator->SetBool("OnGround", true);
    Step(1);
    EXPECT_EQ(State(*animator), "Ground");

    // The general attack: the skill id in "Action" enters its state, whose
    // hit record fires once as its time passes, and the state returns to Ground.
    const AnimatorStateDef& attack = layer.States[std::size_t(layer.FindState("Attack"))];
    ASSERT_EQ(attack.Behaviours.size(), 1u);
    EXPECT_EQ(attack.Behaviours[0].Type, "PlayEvent");
    const AnimatorTransition& in = layer.States[std::size_t(layer.FindState("Ground"))].Transitions.front();
    ASSERT_EQ(in.Conditions.size(), 1u);
    const int skillId = int(in.Conditions[0].Threshold);
    EXPECT_EQ(skillId, name == "Hero_11" ? 1101 : 10101);
    animator->SetInteger("Action", skillId);
    Step(1);
    EXPECT_EQ(State(*animator), "Attack");
    animator->SetInteger("Action", 0); // the battle clears it once the state switched
    const int frames = int(attack.Length * 60.0f) + 10;
    Step(frames);
    EXPECT_EQ(State(*animator), "Ground");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter:Attack", "hit:Attack", "exit:Attack"}));

    // Stun and recovery, then death from any state, which plays once and stays.
    animator->SetBool("Dizziness", true);
    Step(2);
    EXPECT_EQ(State(*animator), "Dizziness");
    animator->SetBool("Dead", true);
    Step(2);
    EXPECT_EQ(State(*animator), "Dead");
    Step(70);
    EXPECT_EQ(State(*animator), "Dead");
    EXPECT_GE(animator->GetCurrentStateInfo().NormalizedTime, 1.0f);
}

TEST(UnitModelSounds, AttackSoundsAreSoundsTheBuildMakes) {
    // The sounds the attack records name are generated into Sound/.
    AssetDatabase db(WARHOST_TEST_ASSETS);
    for (const char* controller : {"Animator/Hero_11", "Animator/Soldier_101"}) {
        SCOPED_TRACE(controller);
        auto json = db.Load<JsonAsset>(controller);
        ASSERT_TRUE(json) << db.LastError();
        int named = 0;
        for (const auto& state : json->Json["layers"][0]["states"])
            for (const auto& b : state.value("behaviours", nlohmann::ordered_json::array())) {
                std::vector<std::string> sounds;
                for (const auto& h : b["fields"]["HitDatas"])
                    sounds.push_back(h.value("HitSoundName", ""));
                for (const auto& s : b["fields"]["SoundDatas"])
                    sounds.push_back(s.value("SoundName", ""));
                for (const std::string& s : sounds) {
                    if (s.empty()) continue;
                    EXPECT_TRUE(std::filesystem::exists(db.Root() / "Sound" / (s + ".wav"))) << s;
                    ++named;
                }
            }
        EXPECT_GT(named, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, UnitModelTest, ::testing::Values("Hero_11", "Soldier_101"));

} // namespace

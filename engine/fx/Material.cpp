/*
 * Copies materials and builds them from JSON. FromJson creates a Material, sets its fixed fields,
 * then fills the named groups through ReadNamed, which checks the group and its names and hands
 * accepted entries to a lambda that checks or converts the value. Errors in an entry are reported
 * without giving up the material, so null comes back only when the node is not an object.
 * Instantiate makes a new object with a marked name, while CopyPropertiesFrom overwrites an
 * existing one.
 */
#include "engine/fx/Material.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/fx/JsonFields.h"

namespace wh {

Material::Material(std::string shader, std::string name)
    : Name_(std::move(name)), Shader_(std::move(shader)) {}

// Clamps instead of refusing: 0 becomes 1 and 40 becomes 16.
void Material::SetPassCount(int passes) {
    PassCount_ = passes < 1 ? 1 : (passes > MaxPasses ? MaxPasses : passes);
}

void Material::CopyPropertiesFrom(const Material& other) {
    Shader_ = other.Shader_;
    RenderQueue_ = other.RenderQueue_;
    PassCount_ = other.PassCount_;
    Props_ = other.Props_;
}

std::shared_ptr<Material> Material::Instantiate() const {
    // Props_ is held by value, so edits to the copy do not reach this material. The suffix is
    // added each time, so copying "Gray (Instance)" gives "Gray (Instance) (Instance)".
    auto copy = std::make_shared<Material>(*this);
    copy->Name_ = Name_ + " (Instance)";
    return copy;
}

namespace {
// Needs exactly n numbers. On false, `out` may already be partly written, so use it only after
// true.
bool ReadVec(const nlohmann::ordered_json& v, int n, float* out) {
    if (!v.is_array() || int(v.size()) != n) return false;
    for (int i = 0; i < n; ++i) {
        if (!v[std::size_t(i)].is_number()) return false;
        out[i] = v[std::size_t(i)].get<float>();
    }
    return true;
}

void ReadNamed(const nlohmann::ordered_json& node, const char* key, JsonFields& fields,
               const std::function<void(const std::string&, const nlohmann::ordered_json&)>& take) {
    auto it = node.find(key);
    if (it == node.end()) return;
    if (!it->is_object()) {
        fields.Error(std::string("'") + key + "' is not an object");
        return;
    }
    std::size_t n = 0;
    for (auto e = it->begin(); e != it->end(); ++e) {
        // Entries refused below for their name count too, so the 257th entry ends the group
        // however many were taken.
        if (++n > MaterialProperties::MaxProperties) {
            fields.Error(std::string("'") + key + "' has more than " +
                         std::to_string(MaterialProperties::MaxProperties) +
                         " entries; the rest are ignored");
            return;
        }
        if (e.key().empty() || e.key().size() > MaterialProperties::MaxNameLength) {
            fields.Error(std::string("'") + key + "' has an empty or too long property name");
            continue;
        }
        take(e.key(), e.value());
    }
}
} // namespace

std::shared_ptr<Material> Material::FromJson(const nlohmann::ordered_json& node, const std::string& where) {
    if (!node.is_object()) {
        Log::Error(where + ": a material must be a JSON object");
        return nullptr;
    }
    JsonFields f(node, where);
    auto m = std::make_shared<Material>(f.String("shader", "Standard"), f.String("name"));
    m->SetRenderQueue(f.Int("renderQueue", -1));
    m->SetPassCount(f.Int("passCount", 1));
    // Set before the "colors" and "textures" groups, which can write the same "_Color" and
    // "_MainTex" entries; a value given there replaces this one.
    if (f.Has("color")) m->SetColor(f.Color("color"));
    if (f.Has("mainTexture")) m->SetMainTexture(f.String("mainTexture"));

    ReadNamed(node, "floats", f, [&](const std::string& k, const nlohmann::ordered_json& v) {
        if (v.is_number())
            m->SetFloat(k, v.get<float>());
        else
            f.Error("float '" + k + "' is not a number");
    });
    ReadNamed(node, "colors", f, [&](const std::string& k, const nlohmann::ordered_json& v) {
        // The colour reader looks fields up by key, so the bare value is wrapped in a one-field
        // object to go through the same parsing as "color".
        nlohmann::ordered_json holder = nlohmann::ordered_json::object();
        holder["c"] = v;
        JsonFields one(holder, where + " colour '" + k + "'");
        m->SetColor(k, one.Color("c"));
    });
    ReadNamed(node, "vectors", f, [&](const std::string& k, const nlohmann::ordered_json& v) {
        float x[4];
        if (ReadVec(v, 4, x))
            m->SetVector(k, glm::vec4(x[0], x[1], x[2], x[3]));
        else
            f.Error("vector '" + k + "' is not four numbers");
    });
    ReadNamed(node, "textures", f, [&](const std::string& k, const nlohmann::ordered_json& v) {
        if (v.is_string()) {
            m->SetTexture(k, v.get<std::string>());
            return;
        }
        if (!v.is_object()) {
            f.Error("texture '" + k + "' is neither a name nor an object");
            return;
        }
        JsonFields t(v, where + " texture '" + k + "'");
        m->SetTexture(k, t.String("texture"));
        m->SetTextureScale(k, t.Vec2("scale", glm::vec2(1.0f)));
        m->SetTextureOffset(k, t.Vec2("offset", glm::vec2(0.0f)));
    });
    return m;
}

} // namespace wh

/*
 * Turns child paths from the template into transform references in two stages. LoadFields or
 * CopyFieldsFrom fills the path list, and Awake later looks each path up under this object.
 */
#include "game/battle/EmbattlePoint.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

void EmbattlePoint::LoadFields(wh::FieldReader& fields) {
    ArenaPaths_.clear();
    if (!fields.Has("ArenaPoint")) return;
    const auto& list = fields.Fields()["ArenaPoint"];
    if (!list.is_array()) {
        fields.Error("'ArenaPoint' must be a list of child paths");
        return;
    }
    for (const auto& p : list)
        if (p.is_string()) ArenaPaths_.push_back(p.get<std::string>());
}

// Copies the paths but not the resolved transforms, so the copy finds its own children in Awake.
void EmbattlePoint::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* o = dynamic_cast<const EmbattlePoint*>(&source)) ArenaPaths_ = o->ArenaPaths_;
}

void EmbattlePoint::Awake() {
    // Points that are already set win over the paths.
    if (!ArenaPoint.empty()) return;
    for (const std::string& path : ArenaPaths_) {
        if (wh::Transform* t = GetTransform().Find(path))
            ArenaPoint.emplace_back(t);
        else
            wh::Log::Error(GetObject().Name() + ": arena point '" + path + "' not found");
    }
}

} // namespace game

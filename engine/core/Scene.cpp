/*
 * Finds a scene's named point by linear scan; the first match wins.
 */
#include "engine/core/Scene.h"

namespace wh {

const NamedPoint* Scene::FindPoint(std::string_view name) const {
    // The result points into Points_, so a later AddPoint may invalidate it.
    for (const auto& p : Points_)
        if (p.Name == name) return &p;
    return nullptr;
}

} // namespace wh

#pragma once
// A component that rewrites the mesh of the graphic on its object each time
// the graphic builds it (vertex-colour gradients, outlines, shadows).
#include "engine/core/Behaviour.h"
#include "engine/ui/VertexHelper.h"

namespace wh {

class MeshEffect : public Behaviour {
public:
    /// Called with the graphic's mesh after the graphic filled it.
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

} // namespace wh

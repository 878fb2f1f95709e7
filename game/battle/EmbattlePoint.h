#pragma once
// The spawn points of a battle scene. The arena's starting points are the
// transforms listed in ArenaPoint, in scene order; the template names them
// by child path ("ArenaPoint": ["P0", "P1", ...]).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace wh {
class Transform;
}

namespace game {

struct EmbattlePointLine {};

class EmbattlePoint : public wh::Behaviour {
public:
    std::vector<EmbattlePointLine> PlayerPoint; ///< not read by the battle
    std::vector<EmbattlePointLine> EnemyPoint;  ///< not read by the battle
    std::vector<wh::Ref<wh::Transform>> ArenaPoint;

    void Initialize() {}

protected:
    void Awake() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    std::vector<std::string> ArenaPaths_;
};

} // namespace game

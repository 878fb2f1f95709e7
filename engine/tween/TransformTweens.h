#pragma once
// Tweens of a Transform: moves, one-axis moves, scales, rotations and path
// flights. Each targets the transform (Tweens::Kill(&transform) stops them)
// and ends quietly when the transform's object is destroyed.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace wh {

class TransformTweens {
public:
    static Tween DoMove(Transform& t, const glm::vec3& to, float duration);
    static Tween DoMoveX(Transform& t, float to, float duration);
    static Tween DoMoveY(Transform& t, float to, float duration);
    static Tween DoMoveZ(Transform& t, float to, float duration);
    static Tween DoLocalMove(Transform& t, const glm::vec3& to, float duration);
    static Tween DoLocalMoveX(Transform& t, float to, float duration);
    static Tween DoLocalMoveY(Transform& t, float to, float duration);
    static Tween DoLocalMoveZ(Transform& t, float to, float duration);
    static Tween DoScale(Transform& t, const glm::vec3& to, float duration);
    static Tween DoScale(Transform& t, float to, float duration);
    /// To the world rotation given in Euler degrees, the shortest way.
    static Tween DoRotate(Transform& t, const glm::vec3& eulerDegrees, float duration);
    /// To the local rotation given in Euler degrees, the shortest way.
    static Tween DoLocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration);
    /// World-space flight through `points`, starting where the transform is.
    static Tween DoPath(Transform& t, std::vector<glm::vec3> points, float duration,
                        PathType type = PathType::Linear);
    static Tween DoLocalPath(Transform& t, std::vector<glm::vec3> points, float duration,
                             PathType type = PathType::Linear);
};

} // namespace wh

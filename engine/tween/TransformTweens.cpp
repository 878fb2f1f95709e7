/*
 * Builds tweens whose getter and setter lambdas read and write one property of a Transform. Make
 * covers single values, MoveAxis narrows it to one coordinate, and PathOf does the same job for
 * waypoint flights. The public functions only choose the property, the space and the end value.
 */
#include "engine/tween/TransformTweens.h"

namespace wh {

namespace {

// The lambdas hold a weak handle, so a tween that outlives its transform
// (it is killed on the next update, but a sequence may still render it)
// never touches freed memory.
template <class T, class Get, class Set>
Tween Make(Transform& t, Get get, Set set, const T& to, float duration) {
    // Both lambdas capture their own copy of this handle and test it on each call, so the getter
    // yields a default value and the setter does nothing once the transform is gone.
    Ref<Transform> ref(t);
    Tween tw = Tweens::To<T>([ref, get]() -> T { return ref ? get(*ref) : T{}; },
                             [ref, set](const T& v) {
                                 if (ref) set(*ref, v);
                             },
                             to, duration);
    // Sets both the key and the object handle. A later SetTarget on the returned tween replaces
    // both, and the tween is then no longer tied to this transform's lifetime.
    tw.SetTarget(&t);
    return tw;
}

// Axis indexes a glm vector: 0 is x, 1 is y, 2 is z.
template <int Axis> Tween MoveAxis(Transform& t, float to, float duration, bool local) {
    return Make<float>(
        t, [local](Transform& x) { return local ? x.LocalPosition()[Axis] : x.Position()[Axis]; },
        [local](Transform& x, float v) {
            // The position is read afresh on every update and only one component replaced, so
            // tweens on different axes can run together. At (1, 2, 3) an x value of 5 writes (5,
            // 2, 3), and a y tween that follows keeps the 5.
            glm::vec3 p = local ? x.LocalPosition() : x.Position();
            p[Axis] = v;
            if (local)
                x.SetLocalPosition(p);
            else
                x.SetPosition(p);
        },
        to, duration);
}

// Uses Tweens::Path rather than Make because a path takes a list of points instead of one end
// value. The local flag must select the same space in getter and setter, or the flight would start
// from coordinates of the wrong space.
Tween PathOf(Transform& t, std::vector<glm::vec3> points, float duration, PathType type, bool local) {
    Ref<Transform> ref(t);
    Tween tw = Tweens::Path(
        [ref, local] { return ref ? (local ? ref->LocalPosition() : ref->Position()) : glm::vec3(0.0f); },
        [ref, local](const glm::vec3& p) {
            if (!ref) return;
            if (local)
                ref->SetLocalPosition(p);
            else
                ref->SetPosition(p);
        },
        std::move(points), duration, type);
    tw.SetTarget(&t);
    return tw;
}

} // namespace

// Writes all three coordinates on each update, so it overwrites what a one-axis move running at
// the same time has set.
Tween TransformTweens::DoMove(Transform& t, const glm::vec3& to, float duration) {
    return Make<glm::vec3>(
        t, [](Transform& x) { return x.Position(); },
        [](Transform& x, const glm::vec3& v) { x.SetPosition(v); }, to, duration);
}
Tween TransformTweens::DoMoveX(Transform& t, float to, float duration) {
    return MoveAxis<0>(t, to, duration, false);
}
Tween TransformTweens::DoMoveY(Transform& t, float to, float duration) {
    return MoveAxis<1>(t, to, duration, false);
}
Tween TransformTweens::DoMoveZ(Transform& t, float to, float duration) {
    return MoveAxis<2>(t, to, duration, false);
}

Tween TransformTweens::DoLocalMove(Transform& t, const glm::vec3& to, float duration) {
    return Make<glm::vec3>(
        t, [](Transform& x) { return x.LocalPosition(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalPosition(v); }, to, duration);
}
Tween TransformTweens::DoLocalMoveX(Transform& t, float to, float duration) {
    return MoveAxis<0>(t, to, duration, true);
}
Tween TransformTweens::DoLocalMoveY(Transform& t, float to, float duration) {
    return MoveAxis<1>(t, to, duration, true);
}
Tween TransformTweens::DoLocalMoveZ(Transform& t, float to, float duration) {
    return MoveAxis<2>(t, to, duration, true);
}

Tween TransformTweens::DoScale(Transform& t, const glm::vec3& to, float duration) {
    return Make<glm::vec3>(
        t, [](Transform& x) { return x.LocalScale(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalScale(v); }, to, duration);
}
// Uniform scale: 2 becomes (2, 2, 2), so differing proportions are evened out by the end.
Tween TransformTweens::DoScale(Transform& t, float to, float duration) {
    return DoScale(t, glm::vec3(to), duration);
}

// The angles become a quaternion once, when the tween is made. A quaternion holds an orientation
// and not a number of turns, so 370 degrees about an axis ends where 10 degrees would.
Tween TransformTweens::DoRotate(Transform& t, const glm::vec3& eulerDegrees, float duration) {
    return Make<glm::quat>(
        t, [](Transform& x) { return x.Rotation(); },
        [](Transform& x, const glm::quat& q) { x.SetRotation(q); }, Transform::FromEuler(eulerDegrees),
        duration);
}
Tween TransformTweens::DoLocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration) {
    return Make<glm::quat>(
        t, [](Transform& x) { return x.LocalRotation(); },
        [](Transform& x, const glm::quat& q) { x.SetLocalRotation(q); }, Transform::FromEuler(eulerDegrees),
        duration);
}

Tween TransformTweens::DoPath(Transform& t, std::vector<glm::vec3> points, float duration, PathType type) {
    return PathOf(t, std::move(points), duration, type, false);
}
// The points are in the parent's space, like the start position read from LocalPosition.
Tween TransformTweens::DoLocalPath(Transform& t, std::vector<glm::vec3> points, float duration,
                                   PathType type) {
    return PathOf(t, std::move(points), duration, type, true);
}

} // namespace wh

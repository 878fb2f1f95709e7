#pragma once
// The arena's shrinking safe zone: an axis-aligned square on the ground
// around the scene's "CustomFog" marker. It starts at half-size 90 and,
// every 30 seconds, shrinks by 18 over 10 seconds until its half-size is 30
// or less; five seconds before each shrink the battle screen gets a warning
// line. Once a second every living unit of a side standing outside the
// square loses a tenth of its maximum HP. The match starts it, ticks it
// every frame, pauses it and clears it at exit.
//
// All times are absolute game times (scaled), so a pause that stops game
// time moves the whole schedule with it; the flag pause only skips ticks.
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/battle/ArenaZoneQuery.h"
#include "game/framework/Singleton.h"

namespace wh {
class Material;
class Transform;
} // namespace wh

namespace game {

class FogofwarSystem : public Singleton<FogofwarSystem>, public ArenaZoneQuery {
public:
    /// Seconds before a shrink at which the warning shows.
    static constexpr float TipsAhead = 5.0f;
    /// The constant text of the warning line.
    static constexpr unsigned WarningTextId = 59;

    /// Finds the marker and starts the zone; without a marker material it does not run.
    void Start();
    /// One tick; the match calls it every frame.
    void OnFixedUpdate();
    /// Back to the initial values, stopped (match exit); the material's values are left alone.
    void Clear();

    bool Pause() const { return _pause; }
    void SetPause(bool pause) { _pause = pause; }
    bool Started() const { return _start; }
    bool Reducing() const { return _beginReduce; }

    /// The current half-size, world units.
    float mRadius() const { return _radius; }
    glm::vec3 CenterPoint{0.0f};       ///< the marker's position when the zone started
    wh::Ref<wh::Transform> CenterTrans; ///< the marker; computer armies walk to it
    glm::vec3 LeftBottom{0.0f}, RightTop{0.0f};         ///< the zone square's corners
    glm::vec3 LeftBottom_Tip{0.0f}, RightTop_Tip{0.0f}; ///< the inner warning square's corners

    /// Outside the zone square (x and z only; the border is inside).
    bool IsOutsideTheCircle(const glm::vec3& position) const override;
    /// Outside the inner warning square, 10 smaller in half-size.
    bool IsOutsideTipCircle(const glm::vec3& position) const override;
    // What the armies ask of the zone while it runs (installed by Start, removed by Clear).
    glm::vec3 Centre() const override { return CenterPoint; }
    wh::Transform* CentreTransform() const override { return CenterTrans.Get(); }
    float HalfSize() const override { return _radius; }
    ~FogofwarSystem() override;

    /// Game time of the next shrink's beginning and of the next warning.
    float NextReduceTime() const { return _startTime; }
    float NextTipsTime() const { return _tipsTime; }
    wh::Material* ZoneMaterial() const { return _material.get(); }

private:
    friend class Singleton<FogofwarSystem>;
    FogofwarSystem() = default;

    void FindMarker();
    void UpdateCorners();
    void DamageTick();
    void SetMaterialFloat(const char* name, float value);

    float _radius = 90;
    bool _pause = false;
    bool _start = false;
    float _startTime = 30;
    float _tipsTime = 25;
    float _executeTime = 0;
    float _poisonOnceReduceValue = 18;
    bool _beginReduce = false;
    float _currentRadius = 90;
    float _startReduceTime = 0;
    std::shared_ptr<wh::Material> _material;
};

} // namespace game

#pragma once
// One HP-change number of the 2D layer "HPUI": a gain in green ("+n"), a
// loss in red, in the short number format. It rises by MoveUp over
// timeMoveUp, fades out over the last timeFade of the rise, and hands itself
// back through its callback when the fade ends. Part: "TextHP" (Text).
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerHPItem : public wh::Behaviour {
public:
    static constexpr std::uint32_t GainText = 72, LossText = 73;
    static void Register();

    float MoveUp = 100;      ///< local units the text rises
    float timeMoveUp = 0.5f; ///< seconds of game time of the rise
    float timeFade = 0.2f;   ///< seconds of game time of the fade, ending with the rise

    void Awake() override { Bind(); }
    void SetValue(float hp, std::function<void(PlayerHPItem&)> callback);

    bool Running() const { return Running_; }
    const std::string& Shown() const { return Shown_; }
    glm::vec4 Color() const;
    float Alpha() const;
    float Rise() const;

protected:
    void Update() override;

private:
    void Bind();
    void Apply();

    wh::Ref<wh::Text> TextHP;
    std::function<void(PlayerHPItem&)> CallBack;
    std::string Shown_;
    bool Gain_ = false;
    bool Running_ = false;
    float Elapsed_ = 0; ///< seconds since SetValue
    bool Bound_ = false;
};

} // namespace game

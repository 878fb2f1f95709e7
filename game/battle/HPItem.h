#pragma once
// One floating HP-change number: a gain or a loss, in the own-side, other
// side or group style, with one of four rise animations drawn from the
// cosmetic stream. It hides itself after its show time (twice as long for a
// group loss) and hands itself back through its callback.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class HPItem : public wh::Behaviour {
public:
    static constexpr float ShowTime = 1.0f; ///< seconds of game time
    static constexpr int AnimationCount = 4;

    void SetValue(float change, bool isSelf, bool isGroup, std::function<void(HPItem&)> done);

    const std::string& ValueText() const { return Text_; }
    bool IsGain() const { return Gain_; }
    bool IsSelf() const { return Self_; }
    bool IsGroup() const { return Group_; }
    int AnimationIndex() const { return Animation_; }
    bool Showing() const { return Left_ > 0; }
    glm::vec4 TextColor() const;

protected:
    void Update() override;

private:
    std::function<void(HPItem&)> Done_;
    std::string Text_;
    glm::vec3 Start_{0.0f};
    float Left_ = 0; ///< seconds still to show
    float Total_ = 0;
    int Animation_ = 0;
    bool Gain_ = false, Self_ = false, Group_ = false;
};

} // namespace game

#include "game/battle/HPItem.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/fx/TextMesh.h"
#include "game/battle/BattleRandom.h"

namespace game {

namespace {
// Rise directions of the four animations (world units over the show time).
constexpr glm::vec3 Rises[HPItem::AnimationCount] = {
    {0, 1.2f, 0}, {0.5f, 1.0f, 0}, {-0.5f, 1.0f, 0}, {0, 0.8f, 0}};
} // namespace

void HPItem::SetValue(float change, bool isSelf, bool isGroup, std::function<void(HPItem&)> done) {
    Done_ = std::move(done);
    Gain_ = change > 0;
    Self_ = isSelf;
    Group_ = isGroup && !Gain_;
    const long long value = std::llround(change);
    Text_ = (Gain_ ? "+" : "") + std::to_string(value);
    Animation_ = BattleRandom::Cosmetic().Range(0, AnimationCount);
    Total_ = Left_ = Group_ ? ShowTime * 2.0f : ShowTime;
    Start_ = GetTransform().Position();
    if (auto* text = GetObject().GetComponent<wh::TextMesh>()) {
        text->SetText(Text_);
        text->SetColor(TextColor());
    }
    GetObject().SetActive(true);
}

glm::vec4 HPItem::TextColor() const {
    if (Gain_) return {0.3f, 1.0f, 0.3f, 1.0f};
    if (Group_) return {1.0f, 0.55f, 0.1f, 1.0f};
    return Self_ ? glm::vec4(1.0f, 0.25f, 0.25f, 1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 1.0f);
}

void HPItem::Update() {
    if (Left_ <= 0) return;
    Left_ -= wh::Time::DeltaTime();
    const float done = 1.0f - std::max(0.0f, Left_) / Total_;
    GetTransform().SetPosition(Start_ + Rises[Animation_] * done);
    if (Left_ > 0) return;
    GetObject().SetActive(false);
    if (auto done_ = std::move(Done_)) done_(*this);
}

} // namespace game

/*
 * Animates one HP number from a single clock, Elapsed_. SetValue restarts the clock and Update
 * advances it, while Alpha and Rise derive the look from it and Apply writes that to the text. The
 * object can be reused after its callback has run.
 */
#include "game/ui/hud/PlayerHPItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/formats/TextFormat.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

namespace {
constexpr glm::vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 Red{1.0f, 0.0f, 0.0f, 1.0f};
} // namespace

void PlayerHPItem::Register() {
    daily::RegisterComponent<PlayerHPItem>("PlayerHPItem");
}

void PlayerHPItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Text* text = daily::Child<wh::Text>(GetTransform(), "TextHP");
    if (!text) text = GetObject().GetComponent<wh::Text>();
    TextHP = wh::Ref<wh::Text>(text);
}

void PlayerHPItem::SetValue(float hp, std::function<void(PlayerHPItem&)> callback) {
    Bind();
    GetObject().SetActive(true);
    // A change of exactly 0 takes the loss text and colour. The number is formatted without its
    // sign, so only the text and colour tell gain from loss.
    Gain_ = hp > 0;
    const std::uint32_t text = Gain_ ? GainText : LossText;
    Shown_ = wh::Format(CommonFunction::GetConstString(text), wh::FloatExtension::ToShortFormat(std::fabs(hp)));
    CallBack = std::move(callback);
    Elapsed_ = 0;
    Running_ = true;
    if (wh::Text* t = TextHP.Get()) t->SetText(Shown_);
    // Applied at once, so a reused number does not keep the faded colour and raised position of
    // its last run until the next Update.
    Apply();
}

glm::vec4 PlayerHPItem::Color() const {
    glm::vec4 c = Gain_ ? Green : Red;
    c.w = Alpha();
    return c;
}

float PlayerHPItem::Alpha() const {
    const float start = timeMoveUp - timeFade;
    if (Elapsed_ <= start) return 1.0f;
    if (timeFade <= 0) return 0.0f;
    // With the default times the fade starts at 0.3 s, so at 0.4 s the alpha is 1 - 0.1 / 0.2 =
    // 0.5. The clamp covers a frame that runs past the end.
    return std::clamp(1.0f - (Elapsed_ - start) / timeFade, 0.0f, 1.0f);
}

float PlayerHPItem::Rise() const {
    if (timeMoveUp <= 0) return MoveUp;
    return MoveUp * std::clamp(Elapsed_ / timeMoveUp, 0.0f, 1.0f);
}

void PlayerHPItem::Apply() {
    wh::Text* t = TextHP.Get();
    if (!t) return;
    t->Color = Color();
    // When the text sits on the item's own object it fades without rising, because moving it would
    // overwrite the position HPUI gave the item.
    if (&t->GetObject() != &GetObject()) t->GetTransform().SetLocalPosition({0.0f, Rise(), 0.0f});
}

void PlayerHPItem::Update() {
    if (!Running_) return;
    Elapsed_ += wh::Time::DeltaTime();
    Apply();
    // The fade ends with the rise (it starts timeFade before the rise's end).
    if (Elapsed_ < std::max(timeMoveUp, timeFade)) return;
    Running_ = false;
    // The callback is moved out and Running_ cleared before the call, so a callback that starts
    // this number again with SetValue keeps its new state.
    if (auto done = std::move(CallBack)) done(*this);
}

} // namespace game

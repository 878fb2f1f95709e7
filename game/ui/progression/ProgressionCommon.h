#pragma once
// Small helpers the progression screens share: constant texts with their
// arguments, null-safe widget writes, the price kind in effect (a video
// price reads as gold while no video button is offered), the price colour,
// the ad-button reports and the level-up feedback (one vibration pulse and
// the sound "levelup").
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/formats/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/ConfigEnums.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/ui/WidgetRefs.h"
#include "game/services/ServiceEnums.h"

namespace game::progression {

/// Constant text `id` in the player's language, formatted with `args`.
template <class... A> std::string ConstText(std::uint32_t id, const A&... args) {
    if constexpr (sizeof...(A) == 0) return CommonFunction::GetConstString(id);
    else return wh::Format(CommonFunction::GetConstString(id), args...);
}

inline std::string Short(float value) {
    return wh::FloatExtension::ToShortFormat(value);
}

/// `value` in a custom number pattern such as "0.00%" (0.1 reads "10.00%").
inline std::string Percent(float value, std::string_view pattern) {
    return wh::Format("{0:" + std::string(pattern) + "}", value);
}

using game::SetActive;
template <class T> bool IsActive(const wh::Ref<T>& ref) {
    return ActiveSelf(ref);
}
inline void SetText(const wh::Ref<wh::Text>& ref, const std::string& text) {
    if (wh::Text* t = ref.Get()) t->SetText(text);
}
inline void SetText(const wh::Ref<wh::Text>& ref, const std::string& text, const glm::vec4& color) {
    if (wh::Text* t = ref.Get()) {
        t->SetText(text);
        t->Color = color;
    }
}

/// The row's kind, Gold instead of AD while video buttons are not offered.
wh::SpendTypeEnum SpendKindInEffect(int rowKind);
/// White when the player holds `price` of Gold or Gem (other kinds: white), else ColorNoEnough.
glm::vec4 PriceColor(wh::SpendTypeEnum kind, float price, bool enoughIsWhite = true);
bool HasEnough(wh::SpendTypeEnum kind, float price);
/// Pays `price` (its whole part) in `kind`, gold or gems, and runs `bought`, the
/// price and what it buys reaching the disk together, when `priced` (the row asks
/// for this kind) and the player has enough; otherwise the kind's "not enough" tip
/// and its refill screen.
void PayThen(wh::SpendTypeEnum kind, bool priced, float price, const std::function<void()>& bought);

void ReportAd(EADBtnState state, AwardAdType placement);
/// Reports Show or Close when `visible` differs from `flag`, and keeps it in `flag`.
void ReportAdVisibility(bool& flag, bool visible, AwardAdType placement);
void PlayAwardVideo(const std::string& placement);

/// Vibration pulse and the sound "levelup" at volume 1, pitch 1.
void LevelUpFeedback();
/// The tutorial's next step of guide `idx` (acts only while that guide runs).
void NextGuideIdx(int idx);
/// The current step of guide `idx` is done (acts only while that guide runs).
void CloseGuide(int idx);

} // namespace game::progression

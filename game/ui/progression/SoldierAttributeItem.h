#pragma once
// One stat row of the soldier screen: the value with the passive bonus, the
// bonus itself and the bonus share. Children "TextValue", "TextAddValue",
// "TextGroupAddValue".
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class SoldierAttributeItem : public wh::Behaviour {
public:
    static constexpr std::uint32_t AddText = 71; ///< "+{0}"

    void SetValue(float base, float add, float groupAdd);
    wh::Text* TextValue() { return Bind(), TextValue_.Get(); }
    wh::Text* TextAddValue() { return Bind(), TextAddValue_.Get(); }
    wh::Text* TextGroupAddValue() { return Bind(), TextGroupAddValue_.Get(); }

    void Awake() override { Bind(); }
    static void Register();

private:
    void Bind();
    bool Bound_ = false;
    wh::Ref<wh::Text> TextValue_, TextAddValue_, TextGroupAddValue_;
};

} // namespace game

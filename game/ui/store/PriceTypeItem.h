#pragma once
// The small price widget: a gold, gem or video mark with the price. Gold and
// gem prices show in the short number format, white when the player can pay
// and ColorFalse when not.
//
// Children: "Gold" (with "Gold/Text"), "Gem" (with "Gem/Text"), "Ad".
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/ConfigEnums.h"

namespace game {

class PriceTypeItem : public wh::Behaviour {
public:
    glm::vec4 ColorFalse{0.91764706f, 0.24705882f, 0.06666667f, 1.0f};

    void SetValue(wh::SpendTypeEnum spendtype, int price, bool enough);

    wh::SceneObject* GoldObject() { return Bind(), Obj_Gold.Get(); }
    wh::SceneObject* GemObject() { return Bind(), Obj_Gem.Get(); }
    wh::SceneObject* AdObject() { return Bind(), Obj_Ad.Get(); }

    void Awake() override { Bind(); }
    static void Register();

private:
    void Bind();
    bool Bound_ = false;
    wh::Ref<wh::SceneObject> Obj_Gold, Obj_Gem, Obj_Ad;
    wh::Ref<wh::Text> TextGold, TextGem;
};

} // namespace game

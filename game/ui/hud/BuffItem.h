#pragma once
// One buff icon on a unit's HP bar: the sprite named by the buff's row, with
// its cooldown overlay always off. Parts: "ImgIcon" (Image, or the item's
// own), "ImgCD" (Image, optional).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

class BuffBase;

class BuffItem : public wh::Behaviour {
public:
    static void Register();
    void Awake() override { Bind(); }
    void SetValue(const BuffBase& buff);
    const std::string& IconName() const { return Icon_; }

private:
    void Bind();
    wh::Ref<wh::Image> ImgIcon, ImgCD;
    std::string Icon_;
    bool Bound_ = false;
};

} // namespace game

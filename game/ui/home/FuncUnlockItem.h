#pragma once
// One row of newly unlocked functions (the grade-up pop-up's list): the
// function's unlock tip and its icon. Parts: "textTip" (Text) and "ImgIcon" (Image).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wh {
class UnlockData;
}

namespace game {

class FuncUnlockItem : public wh::Behaviour {
public:
    void SetValue(const wh::UnlockData& data);

    void Awake() override { Bind(); }
    static void Register();

private:
    void Bind();

    wh::Ref<wh::Text> textTip;
    wh::Ref<wh::Image> ImgIcon;
    bool Bound_ = false;
};

} // namespace game

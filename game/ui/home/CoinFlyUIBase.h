#pragma once
// Widget bindings of the reward fly-in layer "CoinFlyUI" (layout
// "Prefabs/UI/CoinFlyUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class CoinFlyUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Top; }

protected:
    wh::Ref<wh::SceneObject> Gobj_Package; ///< the layer's own bag icon (the store covers the home's)
    wh::Ref<wh::Image> Img_RankIcon;
    wh::Ref<wh::SceneObject> Gobj_CoinItem;
    wh::Ref<wh::SceneObject> Gobj_PropItem; ///< the icon source of items and equipment (inactive)

    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_Package = FindObject(uiRoot, "Top/Package");
        Img_RankIcon = Find<wh::Image>(uiRoot, "RankIcon");
        Gobj_CoinItem = FindObject(uiRoot, "CoinItem");
        Gobj_PropItem = FindObject(uiRoot, "PropItem");
    }
};

} // namespace game

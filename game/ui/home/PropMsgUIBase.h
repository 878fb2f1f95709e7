#pragma once
// Widget bindings of the special drop's tooltip "PropMsgUI" (layout
// "Prefabs/UI/PropMsgUI").
#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class PropMsgUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::VerticalLayoutGroup> VrtL_Content; ///< sizes itself to its texts
    wh::Ref<wh::Text> Txt_TextTitle;
    wh::Ref<wh::Text> Txt_TextContent;

    void OnInitialize(wh::Transform& uiRoot) override {
        VrtL_Content = Find<wh::VerticalLayoutGroup>(uiRoot, "Content");
        Txt_TextTitle = Find<wh::Text>(uiRoot, "Content/TextTitle");
        Txt_TextContent = Find<wh::Text>(uiRoot, "Content/TextContent");
    }
};

} // namespace game

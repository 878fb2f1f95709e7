/*
 * Fills the tooltip's texts on a show and places the block two frames later, once the layout has
 * sized it. OnShow stores the cell's world position, and ChangePos turns it into canvas
 * coordinates and adds the shift.
 */
#include "game/ui/home/PropMsgUI.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"

namespace game {

void PropMsgUI::OnInitialize(wh::Transform& uiRoot) {
    PropMsgUIBase::OnInitialize(uiRoot);
    CanOpenRepeat = true;
    if (wh::VerticalLayoutGroup* group = VrtL_Content.Get())
        RTContent = group->GetObject().GetComponent<wh::RectTransform>();
    // Measured once, here: a 720 by 1280 canvas gives (360, 640), which ChangePos passes to Shift.
    if (wh::Transform* middle = UIManager::Instance().MiddleCanvas())
        if (auto* rect = middle->GetObject().GetComponent<wh::RectTransform>())
            HalfSize = rect->GetRect().Size() * 0.5f;
}

void PropMsgUI::OnShow(const wh::Args& paras) {
    const auto data = paras.TryGet<wh::DropPropData>(0);
    const auto pos = paras.TryGet<glm::vec3>(1);
    if (!data || !pos) {
        wh::Log::Error("PropMsgUI: wants [DropPropData, world position]; the tooltip is left as it was");
        return;
    }
    if (data->PropType == wh::PropType::Special) {
        const wh::ConfigManager& tables = wh::ConfigManager::Instance();
        // Uses the same PropID + 1 lookup as PropItem. Without a row the texts stay as they are,
        // but the block is still placed.
        if (const wh::SpecialDropData* row =
                tables.SpecialDropData ? tables.SpecialDropData->GetData(data->PropID + 1) : nullptr) {
            if (wh::Text* title = Txt_TextTitle.Get())
                title->SetText(CommonFunction::GetConstString(TitleText));
            if (wh::Text* content = Txt_TextContent.Get()) content->SetText(row->Des());
        }
    }
    ClickPointPos = *pos;
    // Dropping a pending placement first means that a second show within the two frames leaves one
    // callback, with its wait started anew.
    Scheduler::Instance().RemoveFrame(OnScheduler(this, &PropMsgUI::ChangePos));
    Scheduler::Instance().AddFrame(PlaceAfterFrames, false, OnScheduler(this, &PropMsgUI::ChangePos));
}

void PropMsgUI::OnClose() {
    // A placement still waiting must not run after the screen has closed.
    Scheduler::Instance().RemoveFrame(OnScheduler(this, &PropMsgUI::ChangePos));
}

glm::vec2 PropMsgUI::Shift(glm::vec2 h, glm::vec2 H, glm::vec2 o) {
    const float dx = H.x > 2.0f * h.x + o.x ? 0.0f : H.x - h.x - o.x;
    // With H.y 640, o.y 20 and h.y 50, 640 > 120 holds and the block's centre moves up 70. With
    // h.y 400, 640 > 820 fails and it moves down 420.
    const float dy = H.y > 2.0f * h.y + o.y ? h.y + o.y : -(h.y + o.y);
    return {dx, dy};
}

void PropMsgUI::ChangePos() {
    wh::RectTransform* content = RTContent.Get();
    wh::Transform* middle = UIManager::Instance().MiddleCanvas();
    if (!content || !middle) return;
    const glm::vec3 local = middle->InverseTransformPoint(ClickPointPos);
    const glm::vec2 h = content->GetRect().Size() * 0.5f;
    const glm::vec2 p = glm::vec2(local) + Shift(h, HalfSize, PointOffset);
    // The block hangs from the screen's root, which fills the Middle canvas
    // with the same centre, so canvas-local and block-local coordinates agree.
    content->GetTransform().SetLocalPosition({p.x, p.y, 0.0f});
}

} // namespace game

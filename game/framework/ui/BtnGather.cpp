/*
 * Expands and collapses a button group: the click handlers switch which objects are shown, then a
 * routine resizes the background. The routine sets islock and the finished tween clears it, so
 * clicks in between are ignored. Start ends with a close, which makes the group begin collapsed.
 */
#include "game/framework/ui/BtnGather.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/home/GuideManager.h"

namespace game {

void BtnGather::Register() {
    // The check lets Register be called repeatedly while the name is registered once.
    if (!wh::ComponentRegistry::Contains("BtnGather"))
        wh::ComponentRegistry::Register<BtnGather>("BtnGather");
}

void BtnGather::Start() {
    if (wh::Button* open = BtnOpen.Get()) open->OnClick += wh::Delegate(this, &BtnGather::BtnEvent_Open);
    if (wh::Button* close = BtnClose.Get()) close->OnClick += wh::Delegate(this, &BtnGather::BtnEvent_Close);
    BtnEvent_Close();
}

void BtnGather::OnEnable() {
    // Routines stop when the object is deactivated; the resize they were
    // running must not leave the group locked.
    StopAllRoutines();
    if (Resize_.IsActive()) Resize_.Kill();
    islock = false;
}

void BtnGather::OnDestroy() {
    // The resize's completion writes to this component: it must not outlive it.
    if (Resize_.IsActive()) Resize_.Kill();
    if (wh::Button* open = BtnOpen.Get()) open->OnClick -= wh::Delegate(this, &BtnGather::BtnEvent_Open);
    if (wh::Button* close = BtnClose.Get()) close->OnClick -= wh::Delegate(this, &BtnGather::BtnEvent_Close);
}

void BtnGather::SetShown(wh::Component* c, bool shown) {
    if (c) c->GetObject().SetActive(shown);
}

void BtnGather::BtnEvent_Open() {
    if (islock) return;
    SetShown(RTContent.Get(), true);
    SetShown(BtnClose.Get(), true);
    SetShown(BtnOpen.Get(), false);
    StartRoutine(ChangeBg(true));
    GuideManager::Instance().NextGuideIdx(OpenGuideIdx);
}

void BtnGather::BtnEvent_Close() {
    if (islock) return;
    SetShown(RTContent.Get(), false);
    SetShown(BtnClose.Get(), false);
    SetShown(BtnOpen.Get(), true);
    StartRoutine(ChangeBg(false));
}

wh::Routine BtnGather::ChangeBg(bool open) {
    islock = true;
    co_await wh::NextFrame();
    // Looked up after the wait, so the null check reflects the state after that frame.
    wh::RectTransform* bg = RTBg.Get();
    if (!bg) {
        // No tween will start, so nothing else would release the lock and both buttons would stop
        // responding.
        islock = false;
        co_return;
    }
    const wh::RectTransform* content = RTContent.Get();
    // Opening without a content reference also falls back to SizeClose.
    const glm::vec2 to = open && content ? content->Size() : SizeClose;
    Resize_ = wh::UiTweens::DoSizeDelta(*bg, to, ChangeTime);
    // The lock lasts beyond the routine, which ends here while the tween is still to finish.
    Resize_.OnComplete([this] { islock = false; });
}

void BtnGather::LoadFields(wh::FieldReader& fields) {
    // A reference that resolves to null keeps the one already set, here and for the three below.
    if (auto* r = fields.ComponentRef<wh::RectTransform>("RTBg")) RTBg = r;
    if (auto* r = fields.ComponentRef<wh::RectTransform>("RTContent")) RTContent = r;
    if (auto* b = fields.ComponentRef<wh::Button>("BtnOpen")) BtnOpen = b;
    if (auto* b = fields.ComponentRef<wh::Button>("BtnClose")) BtnClose = b;
    SizeClose = fields.Vec2("SizeClose", SizeClose);
    const float t = fields.Float("ChangeTime", ChangeTime);
    // Negative times become 0, and so does NaN, for which the comparison is false.
    ChangeTime = t >= 0 ? t : 0;
}

} // namespace game

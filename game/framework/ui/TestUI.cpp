/*
 * Sends a text over the message bus when a button is clicked and puts the text of the delivered
 * message into the title, so the click handlers never touch the title directly. OnInitialize lets
 * the base class look the widgets up and then binds the buttons. Showing and closing slide the
 * first button along its local y, and the close reports its end through a callback.
 */
#include "game/framework/ui/TestUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"

namespace game {

namespace {

/// An argument as text: strings as they are, numbers written out.
std::string ArgText(const wh::Args& args, std::size_t i) {
    if (auto s = args.TryGet<std::string>(i)) return *s;
    if (args.Is<int>(i)) return std::to_string(*args.TryGet<int>(i));
    // std::to_string writes six decimals, so 1.5 is shown as "1.500000".
    if (args.Is<float>(i) || args.Is<double>(i)) return std::to_string(*args.TryGet<double>(i));
    if (args.Is<bool>(i)) return *args.TryGet<bool>(i) ? "True" : "False";
    return {};
}

} // namespace

void TestUI::OnInitialize(wh::Transform& uiRoot) {
    // Has to run before the bindings: it fills Btn_Click1 and Btn_Click2, and BindingBtnEvent
    // attaches nothing to a null button.
    TestUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_Click1, wh::Delegate(this, &TestUI::BtnEvnt_Click1));
    BindingBtnEvent(Btn_Click2, wh::Delegate(this, &TestUI::BtnEvnt_Click2));
    wh::Log::Info("TestUI OnInitialize");
}

std::optional<std::vector<std::uint32_t>> TestUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_TEST_CHANGE_NAME};
}

void TestUI::NotificationHandle(std::uint32_t msgID, const wh::Args& content) {
    if (msgID != MessageID::UI_TEST_CHANGE_NAME) return;
    if (wh::Text* title = Txt_Title.Get()) title->SetText(ArgText(content, 0));
}

void TestUI::BtnEvnt_Click1() {
    wh::Log::Info("BtnEvnt_Click1");
    MessageCenter::Instance().SendNotification(MessageID::UI_TEST_CHANGE_NAME, wh::Args::Of("click1"));
}

void TestUI::BtnEvnt_Click2() {
    wh::Log::Info("BtnEvnt_Click2");
    MessageCenter::Instance().SendNotification(MessageID::UI_TEST_CHANGE_NAME, wh::Args::Of("click2"));
}

void TestUI::OnShow(const wh::Args& paras) {
    wh::Log::Info("TestUI OnShow " + ArgText(paras, 0) + " " + ArgText(paras, 1));
}

void TestUI::DoShowAnimation() {
    if (wh::Button* b = Btn_Click1.Get())
        wh::TransformTweens::DoLocalMoveY(b->GetTransform(), ShownY, SlideSeconds);
    wh::Log::Info("TestUI DoShowAnimation");
}

// The close counts as done when `callback` runs: after the slide of SlideSeconds, or at once when
// the button is missing.
void TestUI::DoCloseAnimation(UICallback callback) {
    wh::Log::Info("TestUI DoCloseAnimation");
    wh::Button* b = Btn_Click1.Get();
    if (!b) {
        // Nothing to slide: close at once rather than stay on screen.
        if (callback) callback();
        return;
    }
    wh::TransformTweens::DoLocalMoveY(b->GetTransform(), HiddenY, SlideSeconds)
        .OnComplete([callback = std::move(callback)] {
            // Calling an empty std::function throws, so a close without a callback ends here.
            if (!callback) return;
            wh::Log::Info("TestUI DoCloseAnimation Callback");
            callback();
        });
}

void TestUI::OnClose() {
    wh::Log::Info("TestUI OnClose");
}

void TestUI::OnDestory() {
    wh::Log::Info("TestUI OnDestory");
}

} // namespace game

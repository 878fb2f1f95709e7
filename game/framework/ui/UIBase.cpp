/*
 * Gives screens their shared tools: widget lookup by path, click binding, and the show and close
 * steps. The Find functions go through LookUp and then Record, which logs a miss and keeps the
 * result for MissingBindings, so a missing widget yields a null reference and the binding step
 * carries on. Closing hands a completion callback from step to step until one of them runs it.
 */
#include "game/framework/ui/UIBase.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/Scheduler.h"

namespace game {

// The click handlers own shares of this flag, so it outlives the screen and still tells them to do
// nothing.
UIBase::~UIBase() {
    *Alive_ = false;
}

void UIBase::DoCloseAnimation(UICallback callback) {
    if (callback) callback();
}

void UIBase::PlayCloseAnimation(const wh::Ref<wh::Animator>& animator, UICallback callback) {
    if (wh::Animator* a = animator.Get()) a->Play(CloseState);
    if (!callback) return;
    // The timer is set even without an animator, so the close still completes.
    Scheduler::Instance().AddTimer(CloseDelay, false,
                                   OnScheduler::Lambda([callback = std::move(callback)] { callback(); }));
}

void UIBase::ShowUI(const wh::Args& paras) {
    DoShowAnimation();
    OnShow(paras);
}

void UIBase::CloseUI(UICallback callback) {
    OnClose();
    DoCloseAnimation(std::move(callback));
}

std::vector<std::string> UIBase::MissingBindings() const {
    std::vector<std::string> out;
    for (const Binding& b : Bindings_)
        if (!b.Found) out.push_back(b.Type + " at '" + b.Path + "'");
    return out;
}

wh::SceneObject* UIBase::LookUp(wh::Transform& uiRoot, std::string_view path) const {
    if (path.empty()) return &uiRoot.GetObject();
    wh::Transform* t = uiRoot.Find(path);
    return t ? &t->GetObject() : nullptr;
}

void UIBase::Record(std::string_view path, std::type_index type, bool found) {
    std::string name = wh::ComponentRegistry::NameOf(type);
    // A type the registry has no name for is recorded under its type_info name, whose spelling
    // depends on the toolchain.
    Record(path, name.empty() ? std::string(type.name()) : name, found);
}

void UIBase::Record(std::string_view path, std::string type, bool found) {
    if (!found)
        wh::Log::Error((ScreenName_.empty() ? std::string("UIBase") : ScreenName_) + ": no " + type +
                       " at '" + std::string(path) + "'");
    Bindings_.push_back(Binding{std::string(path), std::move(type), found});
}

wh::Ref<wh::SceneObject> UIBase::FindObject(wh::Transform& uiRoot, std::string_view path) {
    wh::SceneObject* object = LookUp(uiRoot, path);
    Record(path, std::string("SceneObject"), object != nullptr);
    return wh::Ref<wh::SceneObject>(object);
}

wh::Ref<wh::Transform> UIBase::FindTransform(wh::Transform& uiRoot, std::string_view path) {
    wh::SceneObject* object = LookUp(uiRoot, path);
    Record(path, std::string("Transform"), object != nullptr);
    return wh::Ref<wh::Transform>(object ? &object->GetTransform() : nullptr);
}

void UIBase::BindingBtnEvent(const wh::Ref<wh::Button>& btn, const wh::Delegate<void()>& handler) {
    wh::Button* b = btn.Get();
    // A missing button was already recorded by its lookup, so screens can bind without testing
    // each widget first.
    if (!b || !handler) return;
    // The lambda gets its own share of the flag, since reading Alive_ through `this` would fail
    // once the screen is gone.
    std::shared_ptr<bool> alive = Alive_;
    b->OnClick += wh::Delegate<void()>::Lambda(b, [alive, handler] {
        if (*alive) handler();
    });
}

} // namespace game

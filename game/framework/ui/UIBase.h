#pragma once
// The base of every screen. A screen object is a plain object made by the
// screen factory and driven by UIManager, which hands it the root transform
// of its view (the instantiated layout) and calls its hooks:
//
//   first show:   OnInitialize(uiRoot), DoShowAnimation(), OnShow(args), then
//                 the message-bus registration (NotificationRegister, OnRegister)
//   later shows:  DoShowAnimation(), OnShow(args), registration
//   show while shown: DoShowAnimation() and OnShow(args) only when CanOpenRepeat
//   close:        bus removal (NotificationRegister, OnRemove), OnClose(),
//                 DoCloseAnimation(done); the view is hidden when the screen
//                 calls done
//   destroy:      OnDestory() once the close has completed
//
// Every screen follows the same two-class pattern: a binding class
// <Screen>Base that fixes the layer and looks its widgets up by path in
// OnInitialize (fields prefixed by kind: Gobj_ object, Btn_ button, Txt_
// text, Img_ image, Tog_ toggle, Sld_ slider, ScrR_ scroll view, RImg_ raw
// image, Tran_ transform), and the screen class that derives from it and
// holds the behaviour. Every lookup is recorded, so one test can build every
// screen from its layout and check that each bound path exists.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Args.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/framework/IObserver.h"
#include "game/framework/ui/EUICanvas.h"

namespace game {

/// A parameterless completion callback; empty means none.
using UICallback = std::function<void()>;

class UIBase : public IObserver {
public:
    static constexpr const char* NAME = "UIBase";

    UIBase() = default;
    ~UIBase() override;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    /// True: a show while shown runs DoShowAnimation and OnShow again.
    /// Screens that accept that set it in their OnInitialize.
    bool CanOpenRepeat = false;

    // ---- IObserver (the bus calls these)
    void OnRegister() override {}
    void OnRemove() override {}
    /// The message ids the screen listens to while shown; none by default.
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override { return std::nullopt; }
    void NotificationHandle(std::uint32_t /*msgID*/, const wh::Args& /*content*/) override {}

    // ---- hooks (the manager calls these)
    virtual EUICanvas GetUICanvas() const { return EUICanvas::Middle; }
    virtual void DoShowAnimation() {}
    /// Must call `callback` (when given) exactly once, when the close
    /// animation has ended; the default calls it at once.
    virtual void DoCloseAnimation(UICallback callback);
    virtual void OnInitialize(wh::Transform& /*uiRoot*/) {}
    virtual void OnShow(const wh::Args& /*paras*/) {}
    virtual void OnClose() {}
    virtual void OnDestory() {}
    virtual void OnChangeLanguage(std::int32_t /*language*/) {}

    // ---- wrappers (kept for screens that drive themselves; the manager calls the hooks)
    void InitializeUI(wh::Transform& uiRoot) { OnInitialize(uiRoot); }
    void ShowUI(const wh::Args& paras);
    void CloseUI(UICallback callback);
    void DestoryUI() { OnDestory(); }
    void ChangeLanguage(std::int32_t language) { OnChangeLanguage(language); }

    /// The name the screen was made under ("TestUI"); empty for one made by hand.
    const std::string& ScreenName() const { return ScreenName_; }
    void SetScreenName(std::string name) { ScreenName_ = std::move(name); }

    /// One widget lookup of the binding step.
    struct Binding {
        std::string Path; ///< under the view root; "" is the root itself
        std::string Type; ///< the component type's registered name, or "SceneObject"/"Transform"
        bool Found = false;
    };
    const std::vector<Binding>& Bindings() const { return Bindings_; }
    /// "Type at 'Path'" for each lookup that found nothing.
    std::vector<std::string> MissingBindings() const;

protected:
    /// The component T of the object at `path` under `uiRoot` ("" is the root).
    /// Null, with an error naming the screen, path and type, when missing.
    template <class T> wh::Ref<T> Find(wh::Transform& uiRoot, std::string_view path) {
        wh::SceneObject* object = LookUp(uiRoot, path);
        T* component = object ? object->GetComponent<T>() : nullptr;
        Record(path, typeid(T), component != nullptr);
        return wh::Ref<T>(component);
    }
    wh::Ref<wh::SceneObject> FindObject(wh::Transform& uiRoot, std::string_view path);
    wh::Ref<wh::Transform> FindTransform(wh::Transform& uiRoot, std::string_view path);

    static constexpr const char* CloseState = "Close"; ///< animator state of the pop-ups' close
    static constexpr float CloseDelay = 0.05f;         ///< seconds of game time from "Close" to done
    /// The pop-ups' close animation: plays "Close" on `animator` (when there
    /// is one) and calls `callback` CloseDelay seconds later through a
    /// one-shot Scheduler timer.
    void PlayCloseAnimation(const wh::Ref<wh::Animator>& animator, UICallback callback);

    /// Runs `handler` on each click of `btn`; a click after the screen has
    /// gone (destroyed before its view) reaches nothing.
    void BindingBtnEvent(const wh::Ref<wh::Button>& btn, const wh::Delegate<void()>& handler);

private:
    wh::SceneObject* LookUp(wh::Transform& uiRoot, std::string_view path) const;
    void Record(std::string_view path, std::type_index type, bool found);
    void Record(std::string_view path, std::string type, bool found);

    std::string ScreenName_;
    std::vector<Binding> Bindings_;
    /// False once the screen is gone; the click handlers it bound check it.
    /// (The screen may go after its widgets, even after the engine itself.)
    std::shared_ptr<bool> Alive_ = std::make_shared<bool>(true);
};

} // namespace game

#pragma once
// Owns every screen of the game. A screen is addressed by its name alone
// (its class's NAME): show it with an untyped argument list, close it with an
// optional completion callback, ask whether it is showing.
//
// The first show makes the screen object through the factory, instantiates
// its layout "Prefabs/UI/<name>" under its layer of "/UIRoot" (BottomCanvas,
// MiddleCanvas or TopCanvas) as a canvas of its own that hit-tests its own
// touches, and from then on the view is only hidden and shown again. The
// manager runs the screen's hooks in a fixed order (UIBase.h) and keeps the
// screen on the message bus exactly while it is shown:
//
//   show:  to the front of its layer, CurrentView_Name set; if already shown,
//          only DoShowAnimation + OnShow again and only with CanOpenRepeat;
//          else view on, listed, OnInitialize (first time), DoShowAnimation,
//          OnShow(args), bus registration
//   close: off the bus, unlisted, OnClose, DoCloseAnimation(done); done hides
//          the view and runs the closer's callback, unless the screen was
//          shown again meanwhile
//
// Problems are logged with the tag "UIM" and never raised to the caller.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Args.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/framework/Singleton.h"
#include "game/framework/ui/EUICanvas.h"
#include "game/framework/ui/UIBase.h"
#include "game/framework/ui/UIManager_GetUIClass.h"

namespace wh {
class Camera;
class World;
} // namespace wh

namespace game {

class UIManager : public Singleton<UIManager> {
public:
    static constexpr const char* LogTag = "UIM";

    UIManager();
    ~UIManager();

    /// Binds start-up step 9 and the framework's own screens. Safe to call
    /// again.
    static void RegisterEntryPoints();
    /// For callers that also run where no screens exist (a process that never
    /// initialized the manager, or before start-up step 9): these act only
    /// while the manager exists and is initialized, else they do nothing and
    /// IsShowing answers false.
    static bool IsUp();
    static void ShowIfUp(const std::string& name, const wh::Args& args = {});
    static void CloseIfUp(const std::string& name);
    static bool IsShowing(const std::string& name);
    /// For developers (the executable's --show-screen): shows `name` once at
    /// the end of the first frame in which the manager is initialized.
    static void ShowWhenReady(wh::World& world, std::string name, wh::Args args = {});

    /// The prefix of every layout resource.
    std::string respath = "Prefabs/UI/";

    /// Binds "/UIRoot", its three layers (made canvases with sort orders 0, 1
    /// and 2 when the scene left them plain) and its camera, and the layer
    /// numbers of "UI" and "HideUI".
    void Initialize();
    bool IsInitialized() const { return _getUIClass != nullptr; }

    void ShowGameUI(const std::string& UIName, const wh::Args& args = {});
    void CloseGameUI(const std::string& UIName, UICallback callback = {});
    /// The cached screen object (never made here), or null.
    UIBase* GetGameUIBase(const std::string& UIName) const;
    template <class T> T* GetGameUIBase(const std::string& UIName) const {
        return dynamic_cast<T*>(GetGameUIBase(UIName));
    }

    bool IsTheUIShowing(const std::string& UIName) const;
    /// Shown at least once: a screen object and a view exist, shown or hidden.
    bool IsUIOpened(const std::string& UIName) const;
    bool IsUILoad(const std::string& UIName) const;
    bool IsTheUICurrent(const std::string& UIName) const { return UIName == CurrentView_Name_; }

    /// Closes the shown screens in the order they were shown.
    void CloseAllGameUI();
    void CloseAllGameUIInCanvas(EUICanvas canvas);
    /// Closes the screen and, once the close has completed, destroys it.
    void DestoryGameUI(const std::string& UIName);
    void DestroyAllGameUI();
    void DestroyAllGameUIInCanvas(EUICanvas canvas);
    void PreloadUIObj() {}
    void JustLoadUIObj(const std::string& /*name*/, int /*layer*/) {}
    /// Moves `tran` and everything under it to the "UI" (show) or "HideUI"
    /// layer and switches their hit-testers on or off.
    void SetGameObjLayer(wh::Transform& tran, bool show);

    const std::string& CurrentView_Name() const { return CurrentView_Name_; }
    std::size_t ShowingViewCount() const { return _showingView.size(); }
    /// The shown screens, in the order they were shown.
    const std::vector<std::string>& ShowingViews() const { return _showingView; }
    /// The view (layout instance) of a screen, or null.
    wh::SceneObject* GetView(const std::string& UIName) const;
    wh::Transform* BottomCanvas() const { return BottomCanvas_.Get(); }
    wh::Transform* MiddleCanvas() const { return MiddleCanvas_.Get(); }
    wh::Transform* TopCanvas() const { return TopCanvas_.Get(); }
    wh::Transform* CanvasOf(EUICanvas canvas) const;
    wh::Camera* UICamera() const;
    int LayerShow() const { return _layerShow; }
    int LayerHide() const { return _layerHide; }

private:
    struct ViewEntry {
        std::string Name;
        wh::Ref<wh::SceneObject> View;
    };
    struct UIEntry {
        std::string Name;
        std::unique_ptr<UIBase> UI;
    };
    /// Counts nested manager calls; screens dropped during a call are deleted
    /// only when no call (and so no hook of theirs) is running.
    class CallScope {
    public:
        explicit CallScope(UIManager& m);
        ~CallScope();

    private:
        UIManager& M_;
    };

    ViewEntry* FindViewEntry(const std::string& name);
    const ViewEntry* FindViewEntry(const std::string& name) const;
    wh::SceneObject* FindView(const std::string& name) const;
    UIBase* FindUI(const std::string& name) const;
    /// The cached screen object, else a new one from the factory (cached); null for an unknown name.
    UIBase* GetGameUI(const std::string& name);
    /// Takes the screen object out of the cache; deleted once no call runs.
    void Retire(const std::string& name);
    void Unlist(const std::string& name);
    void LoadViewPerfab(const std::string& name, UIBase& ui, const wh::Args& args);
    void SetUIRectTrans(wh::SceneObject& view);
    void DoShowGameUI(const std::string& name, wh::SceneObject* view, UIBase* ui, bool isNew,
                      const wh::Args& args);
    void FinishClose(const std::string& name, const wh::Ref<wh::SceneObject>& view,
                     const UICallback& callback);
    void DestroyClosed(const std::string& name);
    std::vector<std::string> ViewNamesIn(wh::Transform* layer) const;

    static void Report(wh::LogLevel level, const std::string& message);
    template <class F> void Hook(const UIBase& ui, const char* hook, F&& call);

    std::string CurrentView_Name_;
    std::vector<ViewEntry> _mViewDic; ///< name -> view, in creation order
    std::vector<UIEntry> _openedView; ///< name -> screen object, in creation order
    std::vector<std::string> _showingView;
    wh::Ref<wh::Transform> BottomCanvas_;
    wh::Ref<wh::Transform> MiddleCanvas_;
    wh::Ref<wh::Transform> TopCanvas_;
    wh::Ref<wh::Camera> UICamera_;
    std::unique_ptr<UIManager_GetUIClass> _getUIClass;
    int _layerShow = -1;
    int _layerHide = -1;

    int CallDepth_ = 0;
    std::vector<std::unique_ptr<UIBase>> Retired_;
    std::shared_ptr<bool> Alive_ = std::make_shared<bool>(true); ///< close callbacks check it
};

} // namespace game

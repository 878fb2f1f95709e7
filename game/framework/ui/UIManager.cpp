/*
 * Shows, closes and destroys screens by name, where a screen is a logic object paired with a view
 * built from a template. Three lists keyed by name carry the state: loaded views, logic objects,
 * and the names now showing. Initialize has to find the canvas layers under the UI root before a
 * screen can be shown. A show finds or builds both halves, then runs the screen's hooks and puts
 * it on the message bus; a close undoes this and may finish later, when the screen's animation
 * reports its end. Hooks may call back into the manager, so logic objects are freed only once the
 * outermost call has ended.
 */
#include "game/framework/ui/UIManager.h"

#include <algorithm>
#include <exception>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/ui/TestUI.h"

namespace game {

namespace {

// The order matters: Initialize pairs these names with the layer members by index, and the index
// is also the sort order, so the top layer gets 2.
constexpr const char* kLayerNames[] = {"BottomCanvas", "MiddleCanvas", "TopCanvas"};

/// The layer object as a canvas of its own sort order that takes touches.
void PrepareLayer(wh::SceneObject& layer, int sortOrder) {
    // A canvas already on the layer keeps its own sort order; sortOrder applies only to one added
    // here.
    wh::Canvas* canvas = layer.GetComponent<wh::Canvas>();
    if (!canvas) {
        canvas = layer.AddComponent<wh::Canvas>();
        canvas->SortOrder = sortOrder;
    }
    canvas->Rect();
    if (!layer.GetComponent<wh::GraphicRaycaster>()) layer.AddComponent<wh::GraphicRaycaster>();
}

} // namespace

// ------------------------------------------------------------------ set-up

UIManager::UIManager() = default;

UIManager::~UIManager() {
    *Alive_ = false;
}

void UIManager::RegisterEntryPoints() {
    // The instance is looked up when the startup entry runs, not when it is bound.
    StartupSequence::Bind(StartupEntry::UIManager, [] { UIManager::Instance().Initialize(); });
    UIManager_GetUIClass::Register<TestUI>();
}

bool UIManager::IsUp() {
    return HasInstance() && Instance().IsInitialized();
}

// The request is dropped if the manager is not up yet; ShowWhenReady is the variant that waits.
void UIManager::ShowIfUp(const std::string& name, const wh::Args& args) {
    if (IsUp()) Instance().ShowGameUI(name, args);
}

void UIManager::CloseIfUp(const std::string& name) {
    if (IsUp()) Instance().CloseGameUI(name);
}

bool UIManager::IsShowing(const std::string& name) {
    return IsUp() && Instance().IsTheUIShowing(name);
}

void UIManager::ShowWhenReady(wh::World& world, std::string name, wh::Args args) {
    // The hook's id is known only after AddHook returns, yet the hook needs it to remove itself,
    // so both share it through this pointer. The hook tries again at each end of frame until the
    // manager is initialized, then shows the screen once.
    auto token = std::make_shared<int>(0);
    *token = world.AddHook(wh::FramePhase::EndOfFrame, [&world, token, name = std::move(name), args] {
        if (!UIManager::HasInstance() || !UIManager::Instance().IsInitialized()) return;
        world.RemoveHook(*token);
        UIManager::Instance().ShowGameUI(name, args);
    });
}

void UIManager::Report(wh::LogLevel level, const std::string& message) {
    wh::Log::Write(level, std::string(LogTag) + ": " + message);
}

// Counts how deeply manager calls are nested. If a screen's OnShow destroys that same screen, the
// inner calls only move its object to Retired_, and it is freed when the outer ShowGameUI leaves
// its scope, after OnShow has returned.
UIManager::CallScope::CallScope(UIManager& m) : M_(m) {
    ++M_.CallDepth_;
}

UIManager::CallScope::~CallScope() {
    if (--M_.CallDepth_ == 0) M_.Retired_.clear();
}

template <class F> void UIManager::Hook(const UIBase& ui, const char* hook, F&& call) {
    // A screen's failure stays with the screen: logged, and the manager goes on.
    try {
        // As exceptions end here, the steps after a hook still run: a screen whose OnShow throws
        // stays listed as showing and is still registered on the message bus.
        call();
    } catch (const std::exception& e) {
        Report(wh::LogLevel::Error, ui.ScreenName() + "." + hook + " failed: " + e.what());
    } catch (...) {
        Report(wh::LogLevel::Error, ui.ScreenName() + "." + hook + " failed");
    }
}

void UIManager::Initialize() {
    wh::World* world = wh::World::TryCurrent();
    wh::SceneObject* root = world ? world->Find("/UIRoot") : nullptr;
    if (!root) {
        // Without the UI root no screen can ever show: the game cannot run.
        Report(wh::LogLevel::Error, "the first scene has no \"/UIRoot\"; screens cannot be shown");
        StartupSequence::Abort("the first scene has no \"/UIRoot\"");
        return;
    }
    // Same order as kLayerNames. A layer that is not found is logged and stays null, and the loop
    // goes on with the others.
    wh::Ref<wh::Transform>* layers[] = {&BottomCanvas_, &MiddleCanvas_, &TopCanvas_};
    for (int i = 0; i < 3; ++i) {
        wh::Transform* t = root->GetTransform().Find(kLayerNames[i]);
        *layers[i] = t;
        if (t)
            PrepareLayer(t->GetObject(), i);
        else
            Report(wh::LogLevel::Error, std::string("\"/UIRoot\" has no \"") + kLayerNames[i] + "\"");
    }
    if (wh::Transform* cam = root->GetTransform().Find("UICamera")) {
        wh::SceneObject& o = cam->GetObject();
        wh::Camera* camera = o.GetComponent<wh::Camera>();
        // Only a camera added here gets these settings; one already on the object is used as it
        // is.
        if (!camera) {
            // Screens convert between world, screen and canvas positions through it.
            camera = o.AddComponent<wh::Camera>();
            camera->SetOrthographic(true);
            camera->SetClearFlags(wh::CameraClearFlags::Depth);
            camera->SetCullingMask(wh::Layers::GetMask({"UI"}));
            camera->SetDepth(10.0f);
        }
        UICamera_ = camera;
    } else {
        Report(wh::LogLevel::Error, "\"/UIRoot\" has no \"UICamera\"");
    }
    _layerShow = wh::Layers::NameToLayer("UI");
    _layerHide = wh::Layers::NameToLayer("HideUI");
    _getUIClass = std::make_unique<UIManager_GetUIClass>();
    wh::UiSystem::Of(*world).Refresh();
}

wh::Camera* UIManager::UICamera() const {
    return UICamera_.Get();
}

wh::Transform* UIManager::CanvasOf(EUICanvas canvas) const {
    switch (canvas) {
    case EUICanvas::Bottom:
        return BottomCanvas();
    case EUICanvas::Middle:
        return MiddleCanvas();
    case EUICanvas::Top:
        return TopCanvas();
    }
    // Reached only by a value outside the enum, which falls back to the middle layer.
    return MiddleCanvas();
}

// ------------------------------------------------------------------ lookups

UIManager::ViewEntry* UIManager::FindViewEntry(const std::string& name) {
    for (ViewEntry& e : _mViewDic)
        if (e.Name == name) return &e;
    return nullptr;
}

const UIManager::ViewEntry* UIManager::FindViewEntry(const std::string& name) const {
    // Casting const away is sound here because the other overload only reads the list.
    return const_cast<UIManager*>(this)->FindViewEntry(name);
}

// Null also when the entry exists but its object is gone or about to be destroyed. So
// FindViewEntry can succeed where this fails, and callers use that difference to spot stale
// entries.
wh::SceneObject* UIManager::FindView(const std::string& name) const {
    const ViewEntry* e = FindViewEntry(name);
    wh::SceneObject* view = e ? e->View.Get() : nullptr;
    return view && !view->IsDestroyPending() ? view : nullptr;
}

UIBase* UIManager::FindUI(const std::string& name) const {
    for (const UIEntry& e : _openedView)
        if (e.Name == name) return e.UI.get();
    return nullptr;
}

UIBase* UIManager::GetGameUIBase(const std::string& UIName) const {
    return FindUI(UIName);
}

wh::SceneObject* UIManager::GetView(const std::string& UIName) const {
    return FindView(UIName);
}

// Goes by the list of names, not by the view's active flag: a screen playing its close animation
// already counts as not showing.
bool UIManager::IsTheUIShowing(const std::string& UIName) const {
    return std::find(_showingView.begin(), _showingView.end(), UIName) != _showingView.end();
}

// Stays true after a plain close, which hides the view but keeps both halves for the next show.
bool UIManager::IsUIOpened(const std::string& UIName) const {
    return FindUI(UIName) && FindView(UIName);
}

bool UIManager::IsUILoad(const std::string& UIName) const {
    return FindView(UIName) != nullptr;
}

UIBase* UIManager::GetGameUI(const std::string& name) {
    if (UIBase* cached = FindUI(name)) return cached;
    if (!_getUIClass) return nullptr;
    std::unique_ptr<UIBase> made = _getUIClass->GetUIClass(name);
    if (!made) return nullptr;
    // Taken before the move; it stays valid when the vector grows, since only the owning pointers
    // are moved.
    UIBase* raw = made.get();
    _openedView.push_back(UIEntry{name, std::move(made)});
    return raw;
}

void UIManager::Retire(const std::string& name) {
    auto it = std::find_if(_openedView.begin(), _openedView.end(),
                           [&](const UIEntry& e) { return e.Name == name; });
    if (it == _openedView.end()) return;
    // Moved out rather than deleted, because one of this object's own hooks may be running further
    // up the call stack. Outside any manager call it is freed at once below.
    Retired_.push_back(std::move(it->UI));
    _openedView.erase(it);
    if (CallDepth_ == 0) Retired_.clear();
}

void UIManager::Unlist(const std::string& name) {
    std::erase(_showingView, name);
}

// ------------------------------------------------------------------ show

void UIManager::ShowGameUI(const std::string& UIName, const wh::Args& args) {
    CallScope scope(*this);
    wh::SceneObject* view = FindView(UIName);
    UIBase* ui = FindUI(UIName);
    // The two lookups give four cases: both halves present is a plain reopen without OnInitialize;
    // a view alone gets a new logic object; a logic object alone is discarded and both are
    // rebuilt; with neither, both are made.
    if (view && ui) {
        DoShowGameUI(UIName, view, ui, false, args);
        return;
    }
    if (view) {
        ui = GetGameUI(UIName);
        if (!ui) {
            Report(wh::LogLevel::Error, "The name of the UIClass [ " + UIName + " ] is not exist");
            return;
        }
        // A name left in the list would send DoShowGameUI down its repeat branch, and the new
        // object would never get OnInitialize.
        Unlist(UIName);
        DoShowGameUI(UIName, view, ui, true, args);
        return;
    }
    if (ui) {
        Report(wh::LogLevel::Warning, "The conflict in viewDic&uiDic.Skip...");
        // A screen whose view went while it was shown must not stay on the bus.
        if (IsTheUIShowing(UIName)) MessageCenter::Instance().RemoveObserver(*ui);
        Hook(*ui, "OnDestory", [&] { ui->OnDestory(); });
        Retire(UIName);
        if (FindViewEntry(UIName))
            std::erase_if(_mViewDic, [&](const ViewEntry& e) { return e.Name == UIName; });
    }
    Unlist(UIName);
    ui = GetGameUI(UIName);
    if (!ui) {
        Report(wh::LogLevel::Error, "The name of the UIClass [ " + UIName + " ] is not exist");
        return;
    }
    LoadViewPerfab(UIName, *ui, args);
}

// If the template or the view cannot be had, view stays null and DoShowGameUI logs it. The logic
// object stays cached, so the next show finds it without a view, discards it and tries the load
// again.
void UIManager::LoadViewPerfab(const std::string& name, UIBase& ui, const wh::Args& args) {
    wh::SceneObject* view = nullptr;
    ResourceManager* resources = ResourceManager::Instance();
    std::shared_ptr<wh::TemplateAsset> tpl =
        resources ? resources->Load<wh::TemplateAsset>(respath + name) : nullptr;
    if (tpl) {
        wh::Transform* parent = CanvasOf(ui.GetUICanvas());
        if (!parent)
            Report(wh::LogLevel::Error, "no canvas layer for " + name + "; is the UIManager initialized?");
        view = CommonFunction::InstantiateGameObject(tpl.get(), parent);
        if (view) {
            view->SetName(name);
            SetUIRectTrans(*view);
            // An entry left by a view destroyed from outside is replaced, or
            // every later show would build yet another view.
            if (ViewEntry* entry = FindViewEntry(name)) {
                if (!FindView(name)) entry->View = view;
            } else {
                _mViewDic.push_back(ViewEntry{name, wh::Ref<wh::SceneObject>(view)});
            }
        }
    }
    DoShowGameUI(name, view, &ui, true, args);
}

void UIManager::SetUIRectTrans(wh::SceneObject& view) {
    // A template that brings its own canvas keeps it, and no raycaster is added to it here.
    if (!view.GetComponent<wh::Canvas>()) {
        view.AddComponent<wh::Canvas>();
        view.AddComponent<wh::GraphicRaycaster>();
    }
    wh::Transform& t = view.GetTransform();
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalPosition(glm::vec3(0.0f));
    wh::RectTransform* rect = view.GetOrAddComponent<wh::RectTransform>();
    rect->SetPivot(glm::vec2(0.5f));
    rect->StretchToParent();
    // Stays inactive until DoShowGameUI switches it on, just before the first hooks run.
    view.SetActive(false);
}

// Runs inside ShowGameUI's call scope, so `ui` stays valid between the hooks even if one of them
// destroys the screen.
void UIManager::DoShowGameUI(const std::string& name, wh::SceneObject* view, UIBase* ui, bool isNew,
                             const wh::Args& args) {
    if (!view || !ui) {
        Report(wh::LogLevel::Error, "The Game view/ui [ " + name + " ] is not exist");
        return;
    }
    view->GetTransform().SetAsLastSibling();
    CurrentView_Name_ = name;
    // Already showing: the view has been moved to the end of its siblings and made current. Only a
    // screen that allows repeats gets its animation and OnShow again, with the new arguments; it
    // is not registered on the bus a second time.
    if (IsTheUIShowing(name)) {
        if (!ui->CanOpenRepeat) return;
        Hook(*ui, "DoShowAnimation", [&] { ui->DoShowAnimation(); });
        Hook(*ui, "OnShow", [&] { ui->OnShow(args); });
        return;
    }
    view->SetActive(true);
    // Listed before the hooks run, because CloseGameUI ignores names that are not listed and a
    // hook could not close its own screen otherwise.
    _showingView.push_back(name);
    if (isNew) Hook(*ui, "OnInitialize", [&] { ui->OnInitialize(view->GetTransform()); });
    Hook(*ui, "DoShowAnimation", [&] { ui->DoShowAnimation(); });
    Hook(*ui, "OnShow", [&] { ui->OnShow(args); });
    // A screen its own hooks closed (or replaced) meanwhile is not registered.
    if (IsTheUIShowing(name) && FindUI(name) == ui) MessageCenter::Instance().RegisterObserver(*ui);
}

// ------------------------------------------------------------------ close and destroy

void UIManager::CloseGameUI(const std::string& UIName, UICallback callback) {
    CallScope scope(*this);
    // A screen that is not showing is left as it is, and the callback is not called.
    if (!IsTheUIShowing(UIName)) return;
    UIBase* ui = FindUI(UIName);
    // Held as a Ref because the object may be gone by the time the animation ends; FinishClose
    // tests it again.
    wh::Ref<wh::SceneObject> view(FindView(UIName));
    if (ui) MessageCenter::Instance().RemoveObserver(*ui);
    // Done before the hooks: a second close from within OnClose then returns at once, and a show
    // during the animation lists the name again, which FinishClose detects.
    Unlist(UIName);
    if (!ui) {
        FinishClose(UIName, view, callback);
        return;
    }
    Hook(*ui, "OnClose", [&] { ui->OnClose(); });
    // `done` may come later (the end of a close animation), once at most, and
    // only while this manager still exists.
    auto called = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = Alive_;
    // Captures copies of the name, view and callback, since it may run long after this call has
    // returned. The screen has to call it: until then the view stays active and the callback
    // waits.
    UICallback done = [this, alive, called, UIName, view, callback] {
        if (*called || alive.expired()) return;
        *called = true;
        FinishClose(UIName, view, callback);
    };
    Hook(*ui, "DoCloseAnimation", [&] { ui->DoCloseAnimation(done); });
}

void UIManager::FinishClose(const std::string& name, const wh::Ref<wh::SceneObject>& view,
                            const UICallback& callback) {
    // When an animation calls in later, this is the outermost scope, so an object retired by the
    // callback is freed when it ends.
    CallScope scope(*this);
    // The callback is dropped as well: if a screen is being destroyed and is shown again before
    // its animation ends, it survives.
    if (IsTheUIShowing(name)) return; // shown again during the close animation
    if (wh::SceneObject* v = view.Get()) v->SetActive(false);
    Unlist(name);
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Report(wh::LogLevel::Error, "the close callback of " + name + " failed: " + e.what());
    } catch (...) {
        Report(wh::LogLevel::Error, "the close callback of " + name + " failed");
    }
}

void UIManager::DestoryGameUI(const std::string& UIName) {
    CallScope scope(*this);
    if (!FindViewEntry(UIName)) {
        Report(wh::LogLevel::Warning, "The _mViewDic doesn't contain GameObject [ " + UIName + " ].");
        return;
    }
    // Destruction is passed as the close callback, so the view outlives the close animation.
    CloseGameUI(UIName, [this, UIName] { DestroyClosed(UIName); });
}

void UIManager::DestroyClosed(const std::string& name) {
    if (UIBase* ui = FindUI(name)) {
        // Runs while the view still exists, so the screen can still reach its objects for
        // clean-up.
        Hook(*ui, "OnDestory", [&] { ui->OnDestory(); });
        Retire(name);
    }
    ViewEntry* entry = FindViewEntry(name);
    if (!entry) return;
    // Copied out first, as erasing the entry leaves the `entry` pointer dangling.
    wh::Ref<wh::SceneObject> view = entry->View;
    std::erase_if(_mViewDic, [&](const ViewEntry& e) { return e.Name == name; });
    if (wh::SceneObject* v = view.Get()) v->GetWorld().Destroy(*v);
}

std::vector<std::string> UIManager::ViewNamesIn(wh::Transform* layer) const {
    std::vector<std::string> out;
    for (const ViewEntry& e : _mViewDic) {
        wh::SceneObject* v = e.View.Get();
        // Only direct children of the layer count, whether showing or closed; a null layer gives
        // an empty list.
        if (v && layer && v->GetTransform().Parent() == layer) out.push_back(e.Name);
    }
    return out;
}

void UIManager::CloseAllGameUI() {
    CallScope scope(*this);
    const std::vector<std::string> names = _showingView; // closes may change the list
    for (const std::string& name : names)
        CloseGameUI(name);
}

void UIManager::CloseAllGameUIInCanvas(EUICanvas canvas) {
    CallScope scope(*this);
    wh::Transform* layer = CanvasOf(canvas);
    // A copy, since each close removes a name from the list being walked.
    const std::vector<std::string> names = _showingView;
    for (const std::string& name : names) {
        wh::SceneObject* v = FindView(name);
        if (v && layer && v->GetTransform().Parent() == layer) CloseGameUI(name);
    }
}

void UIManager::DestroyAllGameUI() {
    CallScope scope(*this);
    // Names are gathered first, because destroying a screen erases its entry from _mViewDic and
    // would break a loop over it.
    std::vector<std::string> names;
    for (const ViewEntry& e : _mViewDic)
        names.push_back(e.Name);
    for (const std::string& name : names)
        DestoryGameUI(name);
}

void UIManager::DestroyAllGameUIInCanvas(EUICanvas canvas) {
    CallScope scope(*this);
    for (const std::string& name : ViewNamesIn(CanvasOf(canvas)))
        DestoryGameUI(name);
}

// Hides or shows a subtree without closing it: no hooks run and the lists stay as they are.
// Raycasters are switched along with the layer, so the hidden part takes no touches through them.
void UIManager::SetGameObjLayer(wh::Transform& tran, bool show) {
    const int layer = show ? _layerShow : _layerHide;
    tran.GetObject().VisitSubtree(true, [&](const wh::SceneObject& o) {
        auto& object = const_cast<wh::SceneObject&>(o);
        // A negative layer index is skipped and the object keeps its layer, while its raycasters
        // are still switched.
        if (layer >= 0) object.SetLayer(layer);
        for (wh::GraphicRaycaster* r : object.GetComponents<wh::GraphicRaycaster>())
            r->SetEnabled(show);
        return true;
    });
}

} // namespace game

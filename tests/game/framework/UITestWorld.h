/*
 * Lets a test show a screen by name on the real screen manager and read back what was called on
 * it. The UITestWorld constructor registers a ProbeUI factory for each listed name, writes the
 * layouts and then initialises the bus and the manager; the destructor takes the names out and
 * resets the singletons. The probes write to one journal shared by the whole process, and the
 * manager is a singleton too, so two worlds must not be alive at once.
 */
#pragma once
// Shared by the screen-manager tests: a World with the first scene's UI root
// (three plain layers and the camera object), the screen manager and the
// message bus initialised, and probe screens that journal every hook the
// manager calls. Layouts are written into the throw-away asset root.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ResourceTestWorld.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/Singletons.h"
#include "game/framework/ui/UIManager.h"

namespace game::test {

/// What the probes did, in order ("ProbeUI.OnShow:a").
inline std::vector<std::string>& UIJournal() {
    // One vector for the whole program, created at the first call. It keeps its entries between
    // tests, which is why the world's constructor clears it.
    static std::vector<std::string> j;
    return j;
}

// An aggregate, so DefaultProbes can name just the options that differ; {} gives a Middle screen
// whose close completes within the call.
struct ProbeOptions {
    EUICanvas Canvas = EUICanvas::Middle;
    bool Repeat = false;        ///< sets CanOpenRepeat in OnInitialize
    bool AnimatedClose = false; ///< keeps `done` for the test to call
    bool ThrowOnShow = false;
};

class ProbeUI : public UIBase {
public:
    explicit ProbeUI(ProbeOptions o) : Options(o) {}
    ProbeOptions Options;
    // Stays empty unless AnimatedClose is set. It is not cleared after use, so a test can call the
    // same `done` again.
    UICallback PendingDone; ///< the latest close animation's `done`
    std::vector<std::string> Heard;

    EUICanvas GetUICanvas() const override { return Options.Canvas; }
    // The probes share this one id, so the bus's observer count for it equals the number of probe
    // screens registered at that moment.
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{0x7701};
    }
    void NotificationHandle(std::uint32_t, const wh::Args& content) override {
        Heard.push_back(content.GetOr<std::string>(0, ""));
    }
    void OnRegister() override { Note("OnRegister"); }
    void OnRemove() override { Note("OnRemove"); }
    void OnInitialize(wh::Transform& uiRoot) override {
        Note("OnInitialize");
        Root = &uiRoot;
        Body = Find<wh::RectTransform>(uiRoot, "Body");
        if (Options.Repeat) CanOpenRepeat = true;
    }
    void DoShowAnimation() override { Note("DoShowAnimation"); }
    void OnShow(const wh::Args& paras) override {
        // Noted before the throw below, so the journal holds the OnShow entry of a failing screen
        // as well.
        Note("OnShow:" + paras.GetOr<std::string>(0, ""));
        if (Options.ThrowOnShow) throw std::runtime_error("broken screen");
    }
    void OnClose() override { Note("OnClose"); }
    void DoCloseAnimation(UICallback callback) override {
        Note("DoCloseAnimation");
        if (Options.AnimatedClose)
            PendingDone = std::move(callback);
        else
            UIBase::DoCloseAnimation(std::move(callback));
    }
    void OnDestory() override { Note("OnDestory"); }

    wh::Ref<wh::Transform> Root;
    wh::Ref<wh::RectTransform> Body;

private:
    // Writes "Screen.Hook"; tests split the entry at the dot to sort hooks by screen.
    void Note(const std::string& what) { UIJournal().push_back(ScreenName() + "." + what); }
};

class UITestWorld : public ResourceTestWorld {
public:
    /// Probe screens: name and options; each gets a layout unless listed in `noLayout`.
    struct Probe {
        // Serves as factory key, layout file name and name of the layout's root object, so the
        // three agree.
        std::string Name;
        ProbeOptions Options;
        bool Layout = true;
    };

    explicit UITestWorld(std::vector<Probe> probes = DefaultProbes()) : Probes_(std::move(probes)) {
        UIJournal().clear();
        wh::Input::Reset();
        wh::Screen::Reset();
        World.AddHook(wh::FramePhase::Input, [] { wh::Input::BeginFrame(); });
        // The root, its three layers and the camera object are in place before
        // UIManager::Initialize runs at the end of this constructor.
        wh::SceneObject& root = World.CreateObject("UIRoot");
        for (const char* name : {"BottomCanvas", "MiddleCanvas", "TopCanvas", "UICamera"})
            World.CreateObject(name, &root.GetTransform());
        World.DontDestroyOnLoad(root);
        for (const Probe& p : Probes_) {
            // The factory outlives this loop, so it captures its own copy of the options instead
            // of a reference.
            const ProbeOptions options = p.Options;
            UIManager_GetUIClass::AddUnlisted(p.Name,
                                              [options] { return std::make_unique<ProbeUI>(options); });
            if (p.Layout)
                Write("Prefabs/UI/" + p.Name + ".json",
                      R"({"name": ")" + p.Name + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                          "children": [{"name": "Body", "rect": {"sizeDelta": [300, 200]}}]})");
        }
        MessageCenter::Instance().Initialize();
        UIManager::Instance().Initialize();
    }
    ~UITestWorld() {
        for (const Probe& p : Probes_)
            UIManager_GetUIClass::Remove(p.Name);
        // Drops the manager and the bus state, so the next world starts with no screens and no
        // observers.
        Singletons::ResetAll();
        wh::Input::Reset();
    }

    // Static because it supplies the constructor's default argument, before there is an object to
    // call it on.
    static std::vector<Probe> DefaultProbes() {
        return {
            {"PlainUI", {}},
            {"RepeatUI", {.Repeat = true}},
            {"AnimatedUI", {.AnimatedClose = true}},
            {"TopUI", {.Canvas = EUICanvas::Top}},
            {"BottomUI", {.Canvas = EUICanvas::Bottom}},
            {"NoLayoutUI", {}, false},
            {"ThrowingUI", {.ThrowOnShow = true}},
        };
    }

    UIManager& UI() { return UIManager::Instance(); }
    // Gives null for a name that has not been shown, since asking does not create the screen.
    ProbeUI* GetProbe(const std::string& name) { return UI().GetGameUIBase<ProbeUI>(name); }
    std::vector<std::string> Journal() const { return UIJournal(); }

private:
    std::vector<Probe> Probes_;
};

} // namespace game::test

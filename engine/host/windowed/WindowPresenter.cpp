/*
 * Shows purchase, video and alert requests as modal panels made of engine UI objects, and shakes
 * the window for vibrations. The public calls turn their arguments into a Request and queue it;
 * ShowNext makes the front one current, and Build creates its canvas. A button click, Answer or
 * the end of a video's countdown leads to Close, which takes the screen down and passes the result
 * to the request's callback. Tick, hooked to the end of each frame, drives both the countdown and
 * the shake on unscaled time, so slowing or stopping game time does not hold them up.
 */
#include "engine/host/windowed/WindowPresenter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wh {

namespace {

// With both anchors at the same point, size is the rectangle's own size. With anchors at opposite
// corners of the parent it is added to the parent's size, so {0, 0} fills the parent exactly.
RectTransform& MakeRect(World& world, SceneObject& parent, const std::string& name, glm::vec2 anchorMin,
                        glm::vec2 anchorMax, glm::vec2 pos, glm::vec2 size) {
    SceneObject& o = world.CreateObject(name, &parent.GetTransform());
    auto* r = o.AddComponent<RectTransform>();
    r->SetAnchors(anchorMin, anchorMax);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return *r;
}

Text& MakeLabel(World& world, SceneObject& parent, const std::string& name, const std::string& text, int size,
                glm::vec2 pos, glm::vec2 box, glm::vec4 colour) {
    RectTransform& r = MakeRect(world, parent, name, glm::vec2(0.5f), glm::vec2(0.5f), pos, box);
    auto* t = r.GetObject().AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->Alignment = TextAnchor::MiddleCenter;
    t->Color = colour;
    // A label lies over its button; as a raycast target it would take the press meant for the
    // button.
    t->RaycastTarget = false;
    return *t;
}

} // namespace

WindowPresenter::WindowPresenter(World& world, SDL_Window* window) : World_(world), Window_(window) {
    Hook_ = World_.AddHook(FramePhase::EndOfFrame, [this] { Tick(); });
}

// The hook captures this and must not outlive the presenter. Pending callbacks are not called
// here, so CancelAll has to run first if the callers need an answer.
WindowPresenter::~WindowPresenter() {
    World_.RemoveHook(Hook_);
    if (SceneObject* root = Root_.Get()) World_.DestroyImmediate(*root);
}

void WindowPresenter::CancelAll() {
    // All requests move to a local list and the state is emptied before any callback runs, so a
    // callback that makes a new request cannot disturb the loop.
    std::deque<Request> open = std::move(Queue_);
    Queue_.clear();
    // The request on show was made before those waiting, so it goes to the front and answers
    // follow request order.
    if (!Showing_.empty()) open.push_front(std::move(Current_));
    Showing_.clear();
    Countdown_ = Ref<Text>();
    if (SceneObject* root = Root_.Get()) World_.DestroyImmediate(*root);
    Root_ = Ref<SceneObject>();
    for (Request& r : open)
        if (r.Done) r.Done(false);
}

void WindowPresenter::ConfirmPurchase(const std::string& productName, const std::string& price,
                                      std::function<void(bool)> done) {
    Enqueue({"purchase", "Confirm purchase", "Buy " + productName + " for " + price + "?", "OK", "Cancel", 0,
             std::move(done)});
}

void WindowPresenter::PlayRewardedVideo(float seconds, std::function<void(bool)> done) {
    // A negative, infinite or NaN length becomes 0, and such a video ends as watched on the next
    // Tick.
    Enqueue({"video", "Rewarded video", "", "Close", "", std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f,
             std::move(done)});
}

void WindowPresenter::ShowAlert(const std::string& title, const std::string& message, const std::string& button) {
    // An alert has no callback; Close and CancelAll both test for an empty one.
    Enqueue({"alert", title, message, button.empty() ? "OK" : button, "", 0, nullptr});
}

void WindowPresenter::Vibrate(std::int64_t milliseconds, int amplitude) {
    // A request for 5000 ms is cut to 2 seconds, and a negative one becomes 0, which means no
    // shake.
    ShakeLeft_ = double(std::clamp<std::int64_t>(milliseconds, 0, MaxShakeMilliseconds)) / 1000.0;
    // Integer division gives the steps: 63 yields 1 pixel, 64 yields 2, 128 yields 3 and 255
    // yields 4.
    ShakeAmplitude_ = 1 + std::clamp(amplitude, 1, 255) / 64; // 1..4 pixels
    if (Window_) SDL_GetWindowPosition(Window_, &ShakeOrigin_[0], &ShakeOrigin_[1]);
}

void WindowPresenter::Enqueue(Request r) {
    Queue_.push_back(std::move(r));
    if (Showing_.empty()) ShowNext();
}

void WindowPresenter::ShowNext() {
    if (Queue_.empty()) return;
    Current_ = std::move(Queue_.front());
    Queue_.pop_front();
    Showing_ = Current_.Kind;
    VideoLeft_ = Current_.Seconds;
    Build(Current_);
}

void WindowPresenter::Build(const Request& r) {
    SceneObject& root = World_.CreateObject("DevicePresenterCanvas");
    // Keeps the panel alive across a scene load, so a request cannot lose its screen before it is
    // answered.
    World_.DontDestroyOnLoad(root);
    auto* canvas = root.AddComponent<Canvas>();
    canvas->SortOrder = SortOrder;
    root.AddComponent<GraphicRaycaster>();
    Root_ = Ref<SceneObject>(&root);
    // The dimmed backdrop takes every touch, so the game below is modal-blocked.
    RectTransform& dim = MakeRect(World_, root, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    dim.GetObject().AddComponent<Image>()->Color =
        r.Kind == "video" ? glm::vec4(0.02f, 0.02f, 0.05f, 0.96f) : glm::vec4(0, 0, 0, 0.6f);

    RectTransform& panel = MakeRect(World_, root, "Panel", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {860, 520});
    panel.GetObject().AddComponent<Image>()->Color = {0.16f, 0.18f, 0.24f, 1};
    SceneObject& p = panel.GetObject();
    MakeLabel(World_, p, "Title", r.Title, 56, {0, 180}, {800, 90}, {1, 0.85f, 0.4f, 1});
    MakeLabel(World_, p, "Message", r.Message, 44, {0, 40}, {800, 180}, {1, 1, 1, 1});
    if (r.Kind == "video") Countdown_ = Ref<Text>(&MakeLabel(World_, p, "Countdown", "", 96, {0, 20}, {800, 140}, {1, 1, 1, 1}));

    // The lambda given to OnClick copies result, because it runs long after this helper has
    // returned. In the two-button layout the centres at -190 and 190 with a width of 320 span -350
    // to -30 and 30 to 350, leaving a gap of 60.
    auto button = [&](const std::string& name, const std::string& label, float x, bool result) {
        RectTransform& b = MakeRect(World_, p, name, glm::vec2(0.5f), glm::vec2(0.5f), {x, -170}, {320, 110});
        b.GetObject().AddComponent<Image>()->Color = result ? glm::vec4(0.2f, 0.6f, 0.3f, 1) : glm::vec4(0.5f, 0.2f, 0.2f, 1);
        b.GetObject().AddComponent<Button>()->OnClick += Delegate<void()>::Lambda([this, result] { Close(result); });
        MakeLabel(World_, b.GetObject(), "Text", label, 48, {0, 0}, {300, 100}, {1, 1, 1, 1});
    };
    if (r.Second.empty()) {
        // The video's close button ends it early (false); an alert's button just closes it.
        button("BtnFirst", r.First, 0, r.Kind != "video");
    } else {
        button("BtnFirst", r.First, -190, true);
        button("BtnSecond", r.Second, 190, false);
    }
}

// The video's only button means "closed early", so Answer(true) closes with false, and
// Answer(false) stands for watching to the end. Other kinds pass the value through unchanged.
void WindowPresenter::Answer(bool first) {
    if (Showing_.empty()) return;
    Close(Current_.Kind == "video" ? !first : first);
}

void WindowPresenter::Close(bool result) {
    if (Showing_.empty()) return;
    // The callback is taken out and the state cleared before it is called, so a repeated Close for
    // the same request stops at the check above and cannot answer twice.
    std::function<void(bool)> done = std::move(Current_.Done);
    Showing_.clear();
    Countdown_ = Ref<Text>();
    if (SceneObject* root = Root_.Get()) World_.Destroy(*root); // we may be inside its button's click
    Root_ = Ref<SceneObject>();
    if (done) done(result);
    ShowNext();
}

void WindowPresenter::Tick() {
    const double dt = Time::UnscaledDeltaTime();
    if (Showing_ == "video") {
        VideoLeft_ -= dt;
        if (Text* t = Countdown_.Get()) {
            char buf[32];
            // Rounds up, so 2.1 seconds left reads 3, and 0 appears only when the time is up.
            std::snprintf(buf, sizeof buf, "%d", int(std::ceil(std::max(VideoLeft_, 0.0))));
            t->SetText(buf);
        }
        if (VideoLeft_ <= 0) Close(true);
    }
    if (ShakeLeft_ > 0 && Window_) {
        ShakeLeft_ -= dt;
        const int f = int(Time::FrameCount());
        // Alternates sides by frame parity. On the step that uses up the time the offset is 0,
        // which puts the window back at its origin.
        const int dx = ShakeLeft_ > 0 ? ((f % 2) ? ShakeAmplitude_ : -ShakeAmplitude_) : 0;
        SDL_SetWindowPosition(Window_, ShakeOrigin_[0] + dx, ShakeOrigin_[1]);
    }
}

} // namespace wh

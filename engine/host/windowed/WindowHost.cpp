/*
 * Runs the world inside an SDL window by turning SDL events into engine input and pause
 * notifications, stepping the world once per loop pass and putting the picture on screen. Run owns
 * the window, renderer, presenter and device services as locals, and set-up and tear-down mirror
 * each other because each layer uses the one below it. Each pass drains the events, tests the stop
 * conditions, follows the drawable size, steps the world, presents, and then sleeps off what is
 * left of the frame. If no window or renderer can be had, the same world and boot function go to
 * the headless host, unless a screenshot was asked for.
 */
#include "engine/host/windowed/WindowHost.h"

#include <chrono>
#include <thread>

#include <SDL2/SDL.h>

#if WARHOST_IMGUI
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#endif

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/host/windowed/WindowPresenter.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/windowed/GlRenderBackend.h"
#include "engine/render/windowed/GlWindow.h"
#include "engine/ui/Screen.h"

namespace wh {

namespace {

using Clock = std::chrono::steady_clock;

// Pause notifications follow "the player can see and use the window": lost
// focus or a minimised window pause, and only a change is reported.
class PauseTracker {
public:
    explicit PauseTracker(World& world) : World_(world) {}
    void Focus(bool focused) {
        Focused_ = focused;
        Update();
    }
    void Minimised(bool minimised) {
        Minimised_ = minimised;
        Update();
    }

private:
    // Folds the two window states into one flag and notifies on change only. Losing focus and then
    // being minimised sends a single pause (true); being restored without focus sends nothing, and
    // the resume goes out once focus is back as well.
    void Update() {
        const bool paused = !Focused_ || Minimised_;
        if (paused == Paused_) return;
        Paused_ = paused;
        if (paused) Input::InjectCancelAll(); // presses held when focus went never get their release
        World_.SendApplicationPause(paused);
    }
    World& World_;
    bool Focused_ = true, Minimised_ = false, Paused_ = false;
};

} // namespace

bool WindowHost::DisplayAvailable() {
    return GlWindow::DisplayAvailable();
}

KeyCode WindowHost::MapKey(SDL_Keycode key) {
    // The Android back key and Escape both arrive as Escape, so game code needs to handle only one
    // of them.
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return KeyCode::Escape;
    // SDL names printable keys by their lowercase ASCII code, as the engine does.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_SPACE ||
        key == SDLK_RETURN || key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_DELETE)
        return KeyCode(key);
    // Works by offset, so F3 becomes KeyCode::F1 + 2. This relies on the engine's F1 to F12 being
    // consecutive, as SDL's are.
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + int(key - SDLK_F1));
    switch (key) {
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    // Keypad Enter shares Return with the main key, so the game cannot tell the two apart.
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    default:
        return KeyCode::None;
    }
}

// Scales window units to drawable pixels and flips y, aiming at the middle of the window point.
// With a 540 x 960 window on a 1080 x 1920 drawable the scale is 2, so (0, 0) becomes (1, 1919)
// and the bottom row, y = 959, becomes 1. The lower bound of 1 on the window size prevents a
// division by zero.
glm::vec2 WindowHost::ToScreen(int x, int y, glm::ivec2 window, glm::ivec2 drawable) {
    const glm::vec2 scale = glm::vec2(drawable) / glm::vec2(glm::max(window, glm::ivec2(1)));
    return {(float(x) + 0.5f) * scale.x, float(drawable.y) - (float(y) + 0.5f) * scale.y};
}

int WindowHost::Run(World& world, const HostConfig& config, const HeadlessHost::Boot& boot) {
    // Prepare sets the filter too, but the window's own lines come first.
    Log::SetFilter(config.Level);
    GlWindow::Options options;
    options.Width = config.Width;
    options.Height = config.Height;
    std::string why;
    // The renderer is created only once a window exists, since it needs the window's drawable
    // size. Both calls report into the same string, so the messages below can name whichever step
    // failed.
    std::unique_ptr<GlWindow> window = GlWindow::Open(options, why);
    std::unique_ptr<GlRenderBackend> renderer;
    if (window) renderer = GlRenderBackend::Create(window->DrawableSize(), why);
    if (!window || !renderer) {
        if (!config.Screenshot.empty()) {
            // A headless run draws nothing, so the picture asked for cannot be made.
            Log::Error("no window (" + why + "); the screenshot needs one");
            return 1;
        }
        Log::Warning("no window (" + why + "); running headless");
        // The renderer goes before the window, the same order as at the end of the run, because
        // its GL objects need the window's context.
        renderer.reset();
        window.reset();
        HostConfig headless = config;
        headless.Headless = true;
        headless.Announce = true;
        // Only a run without any limit is paced to real time. With Frames = 100, say, the fallback
        // runs as fast as it can and then stops.
        headless.RealTimePace = config.Frames < 0 && config.Seconds < 0;
        return HeadlessHost::Run(world, headless, boot);
    }
    Log::Info("window " + std::to_string(config.Width) + " x " + std::to_string(config.Height) + ", " +
              window->Describe());

    HostConfig windowed = config;
    windowed.Headless = false;
    HeadlessHost::Prepare(world, windowed);
    InstallQuitSignals(); // after SDL, which installs its own handlers for the same signals

    glm::ivec2 drawable = window->DrawableSize();
    Screen::SetSize(drawable.x, drawable.y);
    // Taken before the move below empties the pointer; the loop still calls the backend directly
    // to resize and present.
    GlRenderBackend& gl = *renderer;
    Graphics::SetBackend(std::move(renderer));
    Graphics::SetCanvasSource(&GlRenderBackend::CollectCanvases);
    // The frame driver renders while cameras exist; a UI-only frame still has to be drawn.
    const int renderHook = world.AddHook(FramePhase::Render, [&world] {
        if (Graphics::Cameras(world).empty()) Graphics::Render(world);
    });

#if WARHOST_IMGUI
    // Developer tools draw over the game's picture; the game's own input
    // skips the mouse while a tool window has it.
    IMGUI_CHECKVERSION();
    // The context has to exist before the two backends are initialised, and it is destroyed after
    // both have shut down.
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // no imgui.ini next to the player's files
    ImGui_ImplSDL2_InitForOpenGL(window->Native(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    ImmediateGui::SetAvailable(true);
#endif
    // Must outlive the device services, which are handed a pointer to it. Declaring it first
    // ensures that, as locals are destroyed in reverse order.
    WindowPresenter presenter(world, window->Native());
    DeviceServices::Options deviceOptions;
    deviceOptions.DataFolder = DataFolder::Path();
    deviceOptions.SoundFolder = AssetDatabase::Global().Root() / "Sound";
    deviceOptions.Presenter = &presenter;
    auto devices = std::make_unique<DeviceServices>(
        world, DeviceServices::LoadSettings(DataFolder::Path(), config.DeviceOptions), std::move(deviceOptions));
    // Boot comes after the screen size, render backend and devices are set up, so start-up code
    // can already use them.
    if (boot) boot(world);

    PauseTracker pause(world);
    bool closing = false;
    std::int64_t frames = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (!closing) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
#if WARHOST_IMGUI
            // ImGui sees the event first, so the capture flag read next takes it into account.
            ImGui_ImplSDL2_ProcessEvent(&e);
            const bool guiHasMouse = ImGui::GetIO().WantCaptureMouse;
#else
            const bool guiHasMouse = false;
#endif
            int ww = 0, wh = 0;
            // Mouse events come in window units, which differ from drawable pixels on high-DPI
            // displays, so ToScreen needs both sizes.
            SDL_GetWindowSize(window->Native(), &ww, &wh);
            switch (e.type) {
            case SDL_QUIT:
                closing = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    pause.Focus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    pause.Focus(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    pause.Minimised(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                // A minimised window can come back straight to maximised, so either event ends the
                // minimised state.
                case SDL_WINDOWEVENT_MAXIMIZED:
                    pause.Minimised(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    closing = true;
                    break;
                default:
                    break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL synthesises from touches carry SDL_TOUCH_MOUSEID and are
                // skipped here and in the two cases below.
                if (!guiHasMouse && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    Input::InjectPointerDown(ToScreen(e.button.x, e.button.y, {ww, wh}, drawable));
                break;
            case SDL_MOUSEBUTTONUP:
                // Unlike the press, the release is not held back by a tool window. A press that
                // began in the game and ends over a tool would otherwise stay down.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    Input::InjectPointerUp(ToScreen(e.button.x, e.button.y, {ww, wh}, drawable));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::InjectPointerMove(ToScreen(e.motion.x, e.motion.y, {ww, wh}, drawable));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is dropped, so a held key gives one down and one up.
                if (!e.key.repeat) {
                    const KeyCode k = MapKey(e.key.keysym.sym);
                    if (k != KeyCode::None) {
                        if (e.type == SDL_KEYDOWN)
                            Input::InjectKeyDown(k);
                        else
                            Input::InjectKeyUp(k);
                    }
                }
                break;
            default:
                break;
            }
        }
        // Tested after the events and before the step, so a close request is not followed by
        // another frame.
        if (closing || world.QuitRequested() || QuitSignalled()) break;
        // Frames = 0 leaves before the first step; Frames = 3 steps with the counter at 0, 1 and
        // 2.
        if (config.Frames >= 0 && frames >= config.Frames) break;
        // The small tolerance keeps a time sum that rounding left a hair under the limit from
        // costing one more frame.
        if (config.Seconds >= 0 && Time::UnscaledTime() + 1e-9 >= config.Seconds) break;

        // The drawable follows the window (resizing, high-DPI moves).
        const glm::ivec2 size = window->DrawableSize();
        // Screen and backend change together and before the step, so layout and drawing agree on
        // the size within a frame.
        if (size != drawable) {
            drawable = size;
            Screen::SetSize(drawable.x, drawable.y);
            gl.SetScreenSize(drawable);
        }

        const Clock::time_point now = Clock::now();
        // After a 3 second stall the world advances by 0.25 s only, while the real time set below
        // still counts the whole stall.
        const double delta = std::min(std::chrono::duration<double>(now - last).count(), MaxFrameDelta);
        last = now;
        world.SetRealTime(std::chrono::duration<double>(now - start).count());
        // The first frame has no predecessor to measure, and the delta since the loop began would
        // be close to zero, so it gets the nominal length.
        world.Step(frames == 0 ? FrameTime : delta);
        ++frames;
        gl.Present(drawable);
#if WARHOST_IMGUI
        // With no tool registered the whole ImGui frame is skipped. Otherwise the backends must
        // start their frame before ImGui::NewFrame, and the draw has to fall between Present and
        // Swap to land on top of the game.
        if (ImmediateGui::Count() > 0) {
            ImGui_ImplOpenGL3_NewFrame();
            ImGui_ImplSDL2_NewFrame();
            ImGui::NewFrame();
            ImmediateGui::DrawAll();
            ImGui::Render();
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        }
#endif
        window->Swap();

        // Vsync usually paces already; without it (or under Xvfb) sleep out the frame.
        const Clock::time_point due = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameTime));
        // The deadline counts from the start of the frame, so 5 ms of work leaves about 11.7 ms of
        // sleep. A late frame does not sleep, and the next one does not try to catch up.
        if (Clock::now() < due) std::this_thread::sleep_until(due);
    }
    if (QuitSignalled()) Log::Info("quit signal received");
    // The status the game asked for (1 when start-up stopped); a picture that
    // could not be written fails an otherwise clean run.
    int code = world.ExitCode();
    if (!config.Screenshot.empty()) {
        std::string error;
        // Captured before Shutdown, while the world and the backend are still in place.
        if (!Graphics::CaptureScreenshot(config.Screenshot, error)) {
            Log::Error("screenshot: " + error);
            // A non-zero code from the game is kept, so the screenshot failure does not hide the
            // earlier reason.
            if (code == 0) code = 1;
        }
    }
    HeadlessHost::Shutdown(world);
    // Open requests are answered while the device services still exist, since the callbacks may
    // lead into them; only then are the services released.
    presenter.CancelAll();
    devices.reset(); // stops the SDK threads while the world still stands
    world.RemoveHook(renderHook);
#if WARHOST_IMGUI
    ImmediateGui::SetAvailable(false);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
#endif
    // GL objects go while the context still exists.
    Graphics::SetCanvasSource(nullptr);
    // Gives up the backend handed over at start-up; the gl reference must not be used past this
    // point.
    Graphics::SetBackend(nullptr);
    window.reset();
    return code;
}

} // namespace wh

#pragma once
// The UI of one World. It hooks two frame phases:
//   input:        root canvases follow the screen size, the layout pass
//                 runs over the canvases that changed, then the frame's
//                 pointer events are handled;
//   end of frame: canvases and layout again, so the renderer and the next
//                 frame's touches see this frame's changes.
// Input::BeginFrame must run before it in the input phase: the host
// registers that hook when it starts, before any UI exists; tests do the same.
#include <memory>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace wh {

class UiSystem : public WorldService {
public:
    /// The system of World::Current(), created and hooked on first use.
    static UiSystem& Current();
    static UiSystem& Of(World& world);
    static UiSystem* Find(const World& world);

    explicit UiSystem(World& world);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    EventSystem& Events() { return Events_; }
    /// Fits root canvases to the screen and lays out every canvas now.
    void Refresh();
    /// Handles this frame's pointer events from Input.
    void ProcessInput();

private:
    World* World_;
    EventSystem Events_;
    int InputHook_ = 0;
    int EndOfFrameHook_ = 0;
};

} // namespace wh

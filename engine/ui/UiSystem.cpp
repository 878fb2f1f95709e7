#include "engine/ui/UiSystem.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace wh {

UiSystem& UiSystem::Current() {
    return Of(World::Current());
}

UiSystem* UiSystem::Find(const World& world) { return world.FindService<UiSystem>(); }
UiSystem& UiSystem::Of(World& world) { return world.Service<UiSystem>(); }

UiSystem::UiSystem(World& world) : World_(&world), Events_(world) {
    InputHook_ = world.AddHook(FramePhase::Input, [this] {
        Refresh();
        ProcessInput();
    });
    EndOfFrameHook_ = world.AddHook(FramePhase::EndOfFrame, [this] { Refresh(); });
}

UiSystem::~UiSystem() {
    World_->RemoveHook(InputHook_);
    World_->RemoveHook(EndOfFrameHook_);
}

void UiSystem::Refresh() {
    // The enabled canvases, not a walk over every object: a battle holds
    // hundreds of unit objects and none of them is a canvas.
    std::vector<Ref<Canvas>> roots;
    for (Canvas* c : Canvas::EnabledCanvases(*World_))
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.emplace_back(c);
    const glm::vec2 screen = Screen::Size();
    for (auto& ref : roots)
        if (Canvas* c = ref.Get()) {
            c->FitToScreen(screen);
            LayoutRebuilder::RebuildIfChanged(c->Rect(), c->LayoutCache());
        }
}

void UiSystem::ProcessInput() {
    // Copy: a handler may step input-dependent code that reads the list.
    const std::vector<PointerEvent> events = Input::PointerEvents();
    for (const PointerEvent& e : events)
        Events_.Process(e);
}

} // namespace wh

#include "engine/ui/UiSystem.h"

#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace wh {

namespace {

// One system per World; the World's hook list owns a guard that forgets
// it when the World goes, so a later World at the same address starts fresh.
std::map<const World*, std::unique_ptr<UiSystem>>& Systems() {
    static std::map<const World*, std::unique_ptr<UiSystem>> systems;
    return systems;
}

struct SystemGuard {
    explicit SystemGuard(const World* w) : Owner(w) {}
    SystemGuard(const SystemGuard&) = delete;
    SystemGuard& operator=(const SystemGuard&) = delete;
    ~SystemGuard() { Systems().erase(Owner); }
    const World* Owner;
};

} // namespace

UiSystem& UiSystem::Current() {
    return Of(World::Current());
}

UiSystem* UiSystem::Find(const World& world) {
    auto it = Systems().find(&world);
    return it == Systems().end() ? nullptr : it->second.get();
}

UiSystem& UiSystem::Of(World& world) {
    if (UiSystem* s = Find(world)) return *s;
    auto owned = std::make_unique<UiSystem>(world);
    UiSystem& s = *owned;
    Systems()[&world] = std::move(owned);
    auto guard = std::make_shared<SystemGuard>(&world);
    World* w = &world;
    world.AddHook(FramePhase::Input, [guard, w] {
        if (UiSystem* found = UiSystem::Find(*w)) {
            found->Refresh();
            found->ProcessInput();
        }
    });
    world.AddHook(FramePhase::EndOfFrame, [guard, w] {
        if (UiSystem* found = UiSystem::Find(*w)) found->Refresh();
    });
    return s;
}

UiSystem::UiSystem(World& world) : World_(&world), Events_(world) {}

void UiSystem::Refresh() {
    std::vector<Ref<Canvas>> roots;
    World_->VisitAll(false, [&](const SceneObject& o) {
        for (Canvas* c : o.GetComponents<Canvas>())
            if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.emplace_back(c);
        return true;
    });
    const glm::vec2 screen = Screen::Size();
    for (auto& ref : roots)
        if (Canvas* c = ref.Get()) {
            c->FitToScreen(screen);
            LayoutRebuilder::RebuildImmediate(c->Rect());
        }
}

void UiSystem::ProcessInput() {
    // Copy: a handler may step input-dependent code that reads the list.
    const std::vector<PointerEvent> events = Input::PointerEvents();
    for (const PointerEvent& e : events)
        Events_.Process(e);
}

} // namespace wh

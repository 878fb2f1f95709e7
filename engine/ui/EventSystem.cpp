/*
 * Turns pointer events into handler calls, with one PointerEventData per pointer id carrying the
 * state from event to event. Process refreshes that record, hit-tests the new position through
 * RaycastAll, and then runs EnterExit, Press, Drag and Release in an order that depends on the
 * event type. RaycastAll lists the canvases that sort on their own, and a HitWalker descends each
 * of them, numbering graphics as they are met. Handlers run synchronously inside these steps, so
 * object references are read again between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace wh {

namespace {

struct RootEntry {
    Canvas* Root;
    int Order; ///< scene walk order, the tie-break of equal sort orders
};

// Passed by value down the walk: what an object changes reaches its descendants but not its
// siblings.
struct WalkState {
    bool Blocks = true;
    bool Raycaster = false;
    std::vector<RectTransform*> Masks;
};

// Walks one canvas tree depth first, parents before children, and appends each graphic hit by the
// point to the caller's list.
class HitWalker {
public:
    HitWalker(glm::vec2 point, std::vector<RaycastResult>& out) : Point_(point), Out_(out) {}

    void WalkCanvas(Canvas& root) {
        SortOrder_ = root.EffectiveSortOrder();
        // Stays null for canvases that are not in world space. Nested canvases that do not
        // override sorting are tested with this same projection.
        Camera_ = root.RenderMode == CanvasRenderMode::WorldSpace ? root.WorldCamera() : nullptr;
        WalkState state;
        Walk(root.GetObject(), state, &root);
    }

private:
    void Walk(SceneObject& o, WalkState state, Canvas* root) {
        if (!o.ActiveInHierarchy()) return;
        for (Canvas* c : o.GetComponents<Canvas>()) {
            if (!c->Enabled()) continue;
            if (c != root && c->OverrideSorting) return; // walked on its own, at its own sort order
            // A nested canvas does not inherit the raycaster of the one above; it needs an enabled
            // one on its own object for its graphics to be hit.
            state.Raycaster = false;
            for (GraphicRaycaster* r : o.GetComponents<GraphicRaycaster>())
                if (r->Enabled()) state.Raycaster = true;
        }
        for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // A group that ignores its parents replaces the inherited value instead of narrowing
            // it: under a parent that does not block, it can turn hits back on for its subtree.
            state.Blocks = g->IgnoreParentGroups ? g->BlocksRaycasts : (state.Blocks && g->BlocksRaycasts);
        }
        for (Graphic* g : o.GetComponents<Graphic>()) {
            if (!g->Enabled()) continue;
            // Counted before the filters below, so the depth reflects the place among all enabled
            // graphics walked, including those that take no touches.
            const int depth = Depth_++;
            if (!g->RaycastTarget || !state.Blocks || !state.Raycaster) continue;
            bool inside = true;
            for (RectTransform* m : state.Masks)
                if (!UiSpace::RectangleContainsScreenPoint(*m, Point_, Camera_)) inside = false;
            if (inside && g->Raycast(Point_, Camera_)) Out_.push_back({&o, g, SortOrder_, depth, Point_});
        }
        // Added after this object's own graphics were tested, so a mask limits only what lies
        // below it. One enabled mask is enough, since masks on the same object would share its
        // rect.
        for (Mask* m : o.GetComponents<Mask>())
            if (m->Enabled()) {
                state.Masks.push_back(o.GetComponent<RectTransform>() ? o.GetComponent<RectTransform>()
                                                                      : nullptr);
                // Without a RectTransform there is no area to test, so the null entry is removed
                // and the mask has no effect.
                if (!state.Masks.back()) state.Masks.pop_back();
                break;
            }
        // Children may be reordered by handlers later; the walk reads the order now.
        const std::vector<Transform*> children = o.GetTransform().Children();
        for (Transform* child : children)
            Walk(child->GetObject(), state, root);
    }

    glm::vec2 Point_;
    std::vector<RaycastResult>& Out_;
    int SortOrder_ = 0;
    int Depth_ = 0;
    const ScreenProjection* Camera_ = nullptr;

public:
    void ContinueDepthFrom(int d) { Depth_ = d; }
    int Depth() const { return Depth_; }
};

} // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 point) const {
    std::vector<RootEntry> roots;
    int order = 0;
    World_->VisitAll(false, [&](const SceneObject& o) {
        for (Canvas* c : o.GetComponents<Canvas>()) {
            if (!c->IsActiveAndEnabled()) continue;
            // Overriding canvases are listed beside the roots because Walk stops when it meets one
            // inside another canvas. Only the first active canvas of an object is considered.
            if (c->IsRootCanvas() || c->OverrideSorting) roots.push_back({c, order++});
            break;
        }
        return true;
    });
    // Ascending order puts the canvas drawn last at the end; the stable sort keeps scene walk
    // order among equal sort orders.
    std::stable_sort(roots.begin(), roots.end(), [](const RootEntry& a, const RootEntry& b) {
        return a.Root->EffectiveSortOrder() < b.Root->EffectiveSortOrder();
    });
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (const RootEntry& r : roots) {
        HitWalker walker(point, hits);
        // Depth runs on from canvas to canvas. If the first has three enabled graphics they take 0
        // to 2 and the next canvas starts at 3, so the single sort by depth below also ranks hits
        // across canvases.
        walker.ContinueDepthFrom(depth);
        walker.WalkCanvas(*r.Root);
        depth = walker.Depth();
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.Depth > b.Depth; });
    return hits;
}

RaycastResult EventSystem::Raycast(glm::vec2 point) const {
    std::vector<RaycastResult> hits = RaycastAll(point);
    return hits.empty() ? RaycastResult{} : hits.front();
}

// Entries stay in the map after a release, so the result then still shows the last position, with
// press and drag cleared.
const PointerEventData* EventSystem::Pointer(int id) const {
    auto it = Pointers_.find(id);
    return it == Pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process(const PointerEvent& ev) {
    auto [it, fresh] = Pointers_.try_emplace(ev.PointerId);
    PointerEventData& e = it->second;
    e.PointerId = ev.PointerId;
    // Must be computed before Position is overwritten. A pointer seen for the first time has no
    // earlier position, so its delta is zero.
    e.Delta = fresh ? glm::vec2(0.0f) : ev.Position - e.Position;
    e.Position = ev.Position;
    e.Used = false;
    e.CurrentRaycast = Raycast(ev.Position);
    SceneObject* hit = e.CurrentRaycast.Object;
    switch (ev.Type) {
    case PointerEventType::Down:
        EnterExit(e, hit);
        Press(e);
        break;
    case PointerEventType::Move:
        EnterExit(e, hit);
        Drag(e);
        break;
    case PointerEventType::Up:
        // The last movement is delivered as a drag before Release clears the drag target. The
        // hover ends last, and the next event for this id enters its chain anew.
        Drag(e);
        Release(e, ev.Canceled);
        EnterExit(e, nullptr);
        break;
    }
}

void EventSystem::CancelAll() {
    for (auto& [id, e] : Pointers_) {
        Release(e, true);
        EnterExit(e, nullptr);
    }
}

void EventSystem::Press(PointerEventData& e) {
    e.EligibleForClick = true;
    // The jump from where this pointer was last seen is not movement of the new press.
    e.Delta = glm::vec2(0.0f);
    e.Dragging = false;
    e.UseDragThreshold = true;
    e.PressPosition = e.Position;
    e.PressRaycast = e.CurrentRaycast;
    SceneObject* hit = e.CurrentRaycast.Object;
    SceneObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // With no down handler in the chain, the nearest click handler becomes the pressed object, so
    // it can still be clicked and receive the up.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
    e.ClickCount = 1;
    e.PointerPress = pressed;
    e.RawPointerPress = hit;
    SceneObject* drag = GetEventHandler<IDragHandler>(hit);
    e.PointerDrag = drag;
    // Runs after UseDragThreshold was set to true, so a handler that clears the flag makes the
    // first movement start the drag.
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Drag(PointerEventData& e) {
    SceneObject* drag = e.PointerDrag.Get();
    if (!drag) return;
    const bool moved = e.Delta != glm::vec2(0.0f);
    if (!e.Dragging && moved) {
        // Measured from the press point, not per event, so slow movement adds up. With a threshold
        // of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 pixels away.
        const bool far = glm::length(e.Position - e.PressPosition) >= DragThreshold;
        if (!e.UseDragThreshold || far) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            e.Dragging = true;
        }
    }
    if (e.Dragging && moved) {
        // The pressed object gives up the press only when another object is dragged. If both are
        // the same, it stays pressed and can still be clicked on release.
        if (SceneObject* press = e.PointerPress.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.EligibleForClick = false;
            e.PointerPress = nullptr;
            e.RawPointerPress = nullptr;
        }
        // Read again because a handler above may have called CancelAll, which clears the drag
        // target.
        if (SceneObject* d = e.PointerDrag.Get())
            Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
    }
}

// Sends up, then click, then end-drag, and clears the record last, so handlers still see the press
// and a second call sends nothing. Canceling suppresses only the click.
void EventSystem::Release(PointerEventData& e, bool canceled) {
    SceneObject* press = e.PointerPress.Get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Looked up from the object now under the pointer: releasing on a child of the pressed button
    // still clicks it, releasing elsewhere does not.
    SceneObject* clickHandler = GetEventHandler<IPointerClickHandler>(e.CurrentRaycast.Object);
    if (press && press == clickHandler && e.EligibleForClick && !canceled)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (SceneObject* drag = e.PointerDrag.Get(); drag && e.Dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.EligibleForClick = false;
    e.PointerPress = nullptr;
    e.RawPointerPress = nullptr;
    e.PointerDrag = nullptr;
    e.Dragging = false;
}

void EventSystem::EnterExit(PointerEventData& e, SceneObject* newEnter) {
    SceneObject* old = e.PointerEnter.Get();
    if (old == newEnter) return;
    // The deepest object that both chains share keeps its hover.
    SceneObject* common = nullptr;
    // If either side is null there is no shared object, and the whole remaining chain gets its
    // exits or enters. Moving from Panel/A to Panel/B gives exit A and enter B, while Panel hears
    // nothing.
    if (old && newEnter) {
        for (Transform* t = &old->GetTransform(); t && !common; t = t->Parent())
            if (&newEnter->GetTransform() == t || newEnter->GetTransform().IsChildOf(*t))
                common = &t->GetObject();
    }
    // Both chains are collected before the first handler runs, so a handler that reparents objects
    // does not change who is notified.
    std::vector<Ref<SceneObject>> exits, enters;
    for (Transform* t = old ? &old->GetTransform() : nullptr; t && &t->GetObject() != common; t = t->Parent())
        exits.emplace_back(&t->GetObject());
    for (Transform* t = newEnter ? &newEnter->GetTransform() : nullptr; t && &t->GetObject() != common;
         t = t->Parent())
        enters.emplace_back(&t->GetObject());
    for (auto& r : exits)
        if (SceneObject* o = r.Get())
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    // Set between the two loops: exit handlers see the old hovered object, enter handlers the new
    // one. Exits run from the deepest object upwards, enters from the outermost down.
    e.PointerEnter = newEnter;
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        if (SceneObject* o = it->Get())
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::SendPointerClick(SceneObject* target, PointerEventData& e) {
    ExecuteHierarchy<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
}

void EventSystem::SendSubmit(SceneObject* target, PointerEventData& e) {
    ExecuteHierarchy<ISubmitHandler>(target, [&](ISubmitHandler& h) { h.OnSubmit(e); });
}

} // namespace wh

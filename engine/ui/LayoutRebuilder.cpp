/*
 * Runs the layout pass over a subtree and decides whether one is needed. A pass handles x
 * completely before y; on each axis sizes are gathered from the leaves up, then applied from the
 * root down. RebuildIfChanged skips the pass when the state is not dirty and neither the tree's
 * shape nor the components' settings differ from those stored after the last pass. MarkDirty
 * supplies the changes that these fingerprints cannot show.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace wh {

namespace {

int Rebuilding = 0; ///< depth of running passes: their own changes mark nothing
std::int64_t Passes = 0;

// The destructor lowers the depth even if a pass ends by an exception; a depth left above zero
// would make MarkDirty ignore all later changes.
struct PassGuard {
    PassGuard() { ++Rebuilding; }
    ~PassGuard() { --Rebuilding; }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;
};

// Components that are not a Behaviour have no enabled state to ask for, so they count as live
// until destruction is pending.
bool Live(Component* c) {
    if (c->IsDestroyPending()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->IsActiveAndEnabled();
    return true;
}

// Children go first because a group's totals are built from the sizes its children have just
// computed.
void Inputs(SceneObject& o, int axis) {
    if (!o.ActiveInHierarchy()) return;
    for (Transform* child : o.GetTransform().Children())
        Inputs(child->GetObject(), axis);
    for (const auto& c : o.Components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && Live(c.get()))
            e->CalculateLayoutInput(axis);
}

void Controllers(SceneObject& o, int axis) {
    if (!o.ActiveInHierarchy()) return;
    std::vector<ILayoutController*> self, groups;
    for (const auto& c : o.Components())
        if (auto* l = dynamic_cast<ILayoutController*>(c.get()); l && Live(c.get()))
            (l->IsSelfController() ? self : groups).push_back(l);
    // Fitters settle the object's own rect first, so that the groups after them divide the final
    // size among the children.
    for (ILayoutController* l : self)
        l->SetLayout(axis);
    for (ILayoutController* l : groups)
        l->SetLayout(axis);
    // Works on a copy of the list, so the loop stays valid if a controller further down changes
    // the children. Parents are laid out first because a nested group reads the size its parent
    // has just set.
    const std::vector<Transform*> children = o.GetTransform().Children();
    for (Transform* child : children)
        Controllers(child->GetObject(), axis);
}

std::uint64_t EntrySettings(const LayoutState::Entry& e) {
    std::uint64_t h = 1469598103934665603ull;
    // Mixing in the active state makes switching a component on or off count as a change. An entry
    // without a Behaviour counts as active.
    h = LayoutMix(h, e.Owner ? e.Owner->IsActiveAndEnabled() : true);
    if (e.Element) h = LayoutMix(h, e.Element->LayoutSettings());
    if (e.Controller) h = LayoutMix(h, e.Controller->LayoutSettings());
    return h;
}

/// The tree's shape: which objects are active, in which order, under which
/// parent, with how many components; and the layout components found.
std::uint64_t Structure(const SceneObject& root, std::vector<LayoutState::Entry>* entries) {
    std::uint64_t h = 1469598103934665603ull;
    root.VisitSubtree(false, [&](const SceneObject& o) {
        // Hashes the object's address, not its contents, so swapping two siblings or replacing one
        // changes the result.
        h = LayoutMix(h, &o);
        // Objects and components waiting for destruction already count as gone.
        h = LayoutMix(h, o.IsDestroyPending());
        std::size_t live = 0;
        for (const auto& c : o.Components())
            live += c->IsDestroyPending() ? 0 : 1;
        h = LayoutMix(h, live);
        h = LayoutMix(h, o.GetTransform().ChildCount());
        if (entries)
            for (const auto& c : o.Components()) {
                auto* element = dynamic_cast<const ILayoutElement*>(c.get());
                auto* controller = dynamic_cast<const ILayoutController*>(c.get());
                if (!element && !controller) continue;
                LayoutState::Entry e{c->Handle(), dynamic_cast<const Behaviour*>(c.get()), element,
                                     controller, 0};
                e.Settings = EntrySettings(e);
                entries->push_back(e);
            }
        return true;
    });
    return h;
}

bool SettingsChanged(const LayoutState& state) {
    for (const LayoutState::Entry& e : state.Entries) {
        // The handle must be checked before EntrySettings, which follows the stored raw pointers;
        // these dangle once the component is destroyed.
        if (!Object::Resolve(e.Handle)) return true;
        if (EntrySettings(e) != e.Settings) return true;
    }
    return false;
}

} // namespace

void LayoutRebuilder::RebuildImmediate(RectTransform& root) {
    PassGuard guard;
    ++Passes;
    // Finishing x before y lets heights depend on final widths, as in a flexible grid that counts
    // its rows from its width.
    for (int axis = 0; axis < 2; ++axis) {
        Inputs(root.GetObject(), axis);
        Controllers(root.GetObject(), axis);
    }
}

bool LayoutRebuilder::RebuildIfChanged(RectTransform& root, LayoutState& state) {
    // The shape is read before any stored component is touched: a component
    // destroyed since changes the shape (or fails to resolve below).
    const std::uint64_t shape = Structure(root.GetObject(), nullptr);
    if (!state.Dirty && shape == state.Structure && !SettingsChanged(state)) return false;
    RebuildImmediate(root);
    // Settings are read after the pass: a group's inputs are its own to change.
    state.Entries.clear();
    // The shape is taken again because the pass itself may have altered the tree; keeping the
    // earlier value would then trigger another pass next time.
    state.Structure = Structure(root.GetObject(), &state.Entries);
    state.Dirty = false;
    return true;
}

void LayoutRebuilder::MarkDirty(const Transform& t) {
    // Without this test, a pass on a nested canvas could mark the canvases above it dirty through
    // its own changes.
    if (Rebuilding > 0) return;
    // The walk continues to the root and marks each canvas on the way, not just the nearest.
    for (const Transform* p = &t; p; p = p->Parent())
        for (const auto& c : p->GetObject().Components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get())) canvas->LayoutCache().Dirty = true;
}

std::int64_t LayoutRebuilder::PassCount() {
    return Passes;
}

} // namespace wh

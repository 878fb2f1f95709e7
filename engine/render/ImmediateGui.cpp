/*
 * Keeps one process-wide list of drawing callbacks, each paired with a token, behind the static
 * methods. Add and Remove edit the list, and DrawAll runs a snapshot of it. The availability flag
 * is only stored and reported; DrawAll does not consult it.
 */
#include "engine/render/ImmediateGui.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace wh {

namespace {

struct Entry {
    int Token;
    ImmediateGui::DrawCallback Draw;
};

struct GuiState {
    std::vector<Entry> Entries;
    int NextToken = 1;
    bool Available = false;
};

// Main thread only, like everything the frame draws.
GuiState& State() {
    static GuiState state;
    return state;
}

} // namespace

int ImmediateGui::Add(DrawCallback draw) {
    if (!draw) return 0;
    GuiState& s = State();
    // Tokens start at 1 and are not reused after a removal, so the 0 returned for an empty
    // callback cannot match an entry.
    const int token = s.NextToken++;
    s.Entries.push_back({token, std::move(draw)});
    return token;
}

void ImmediateGui::Remove(int token) {
    auto& entries = State().Entries;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->Token == token) {
            entries.erase(it);
            return;
        }
}

int ImmediateGui::Count() {
    return int(State().Entries.size());
}

bool ImmediateGui::Available() {
    return State().Available;
}

void ImmediateGui::SetAvailable(bool available) {
    State().Available = available;
}

void ImmediateGui::DrawAll() {
    // A copy: a callback may add or remove callbacks while it draws.
    const std::vector<Entry> entries = State().Entries;
    // A callback removed during this pass still runs in it, and one added waits for the next pass.
    // An exception derived from std::exception ends only its own callback.
    for (const Entry& e : entries) {
        try {
            e.Draw();
        } catch (const std::exception& ex) {
            Log::Error(std::string("immediate-mode draw failed: ") + ex.what());
        }
    }
}

} // namespace wh

/*
 * Holds the process-wide current culture behind a mutex and swaps the decimal point in number
 * text. Readers get a copy made under the lock, so a later change cannot alter text being
 * formatted.
 */
#include "engine/platform/Culture.h"

#include <mutex>

namespace wh {

namespace {

struct CultureState {
    std::mutex Mutex;
    Culture Current;
};

CultureState& State() {
    static CultureState state;
    return state;
}

} // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::Current() {
    CultureState& state = State();
    std::lock_guard lock(state.Mutex);
    return state.Current;
}

void Culture::SetCurrent(const Culture& culture) {
    CultureState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Current = culture;
}

void Culture::ResetCurrent() {
    SetCurrent(Invariant());
}

// Replaces each '.', so with a "," separator "1234.5" becomes "1234,5"; no group separators are
// added.
std::string Culture::LocalizeNumber(std::string_view invariantNumber) const {
    std::string out;
    out.reserve(invariantNumber.size() + 4);
    for (char c : invariantNumber) {
        if (c == '.')
            out += NumberDecimalSeparator;
        else
            out += c;
    }
    return out;
}

} // namespace wh

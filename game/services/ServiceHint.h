#pragma once
// The toasts the services show (no video ready, store unavailable). They go
// through the game's toast path, CommonFunction::ShowHint and the screen
// "HintUI"; while that screen is not there the text is logged instead, so a
// toast is never dropped without a trace.
#include <cstdint>
#include <string>

namespace game {

class ServiceHint {
public:
    ServiceHint() = delete;
    /// Shows constant text `textId`; returns the text shown (or logged).
    static std::string Show(std::uint32_t textId);
};

} // namespace game

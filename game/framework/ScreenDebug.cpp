/*
 * Keeps a short list of recent log entries and draws it as an ImGui window over the game. Logging
 * threads append under the lock, while drawing works on a copy taken under that same lock. Init
 * registers Draw with the GUI layer and OnDestroy takes it out again; Update only flips
 * visibility. Without WARHOST_IMGUI, entries are still collected but Draw does nothing.
 */
#include "game/framework/ScreenDebug.h"

#include "engine/platform/Input.h"
#include "engine/render/ImmediateGui.h"

#if WARHOST_IMGUI
#include <imgui.h>
#endif

namespace game {

std::mutex& ScreenDebug::LinesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<ScreenDebug::Log>& ScreenDebug::mLines() {
    static std::vector<Log> lines;
    return lines;
}

void ScreenDebug::LogInfo(const std::string& message, const std::string& stackTrace, wh::LogLevel type) {
    std::lock_guard lock(LinesMutex());
    auto& lines = mLines();
    // Trims to 20 entries before the push, so the list never holds more than 21.
    while (lines.size() >= MaxLines)
        lines.erase(lines.begin());
    lines.push_back({message, stackTrace, type});
}

void ScreenDebug::Clear() {
    std::lock_guard lock(LinesMutex());
    mLines().clear();
}

std::vector<ScreenDebug::Log> ScreenDebug::Lines() {
    std::lock_guard lock(LinesMutex());
    return mLines();
}

glm::vec4 ScreenDebug::ColorOf(wh::LogLevel type) {
    switch (type) {
    case wh::LogLevel::Error:
        return {1.0f, 0.0f, 0.0f, 1.0f};
    case wh::LogLevel::Warning:
        return {1.0f, 0.92f, 0.016f, 1.0f};
    default:
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

void ScreenDebug::Init() {
    // A token of 0 means not registered, so a repeated Init adds no second drawing. The callback
    // captures this, which is why OnDestroy has to remove it.
    if (DrawToken_ == 0) DrawToken_ = wh::ImmediateGui::Add([this] { Draw(); });
}

void ScreenDebug::OnDestroy() {
    if (DrawToken_ != 0) wh::ImmediateGui::Remove(DrawToken_);
    DrawToken_ = 0;
}

void ScreenDebug::Update() {
    if (wh::Input::GetKeyUp(wh::KeyCode::Escape)) isVisible = !isVisible;
}

void ScreenDebug::Draw() {
#if WARHOST_IMGUI
    if (!isVisible) return;
    // Draws from a copy, so the lock is not held during the ImGui calls and a message logged
    // meanwhile cannot invalidate the loop.
    const std::vector<Log> lines = Lines();
    if (lines.empty()) return;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x, io.DisplaySize.y * 0.4f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.75f);
    if (ImGui::Begin(WindowTitle, &isVisible)) {
        ImGui::BeginChild("scroll", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
        for (const Log& line : lines) {
            const glm::vec4 c = ColorOf(line.type);
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(c.x, c.y, c.z, c.w));
            ImGui::TextUnformatted(line.message.c_str());
            ImGui::PopStyleColor(); // the content colour goes back to white
        }
        scrollPosition = {ImGui::GetScrollX(), ImGui::GetScrollY()};
        ImGui::EndChild();
    }
    ImGui::End();
#endif
}

} // namespace game

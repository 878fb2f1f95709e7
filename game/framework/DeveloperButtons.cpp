/*
 * Add hands the immediate-mode GUI a callback that draws the buttons and runs their actions, and
 * Remove takes it away by token. Without WARHOST_IMGUI the callback draws nothing, but the token
 * is still issued.
 */
#include "game/framework/DeveloperButtons.h"

#include "engine/render/ImmediateGui.h"

#if WARHOST_IMGUI
#include <imgui.h>
#endif

namespace game {

int DeveloperButtons::Add(std::string windowName, std::vector<Button> buttons) {
    // The callback owns the name and buttons, so they outlive this call; whatever OnPress captures
    // must live until Remove.
    return wh::ImmediateGui::Add([name = std::move(windowName), buttons = std::move(buttons)] {
#if WARHOST_IMGUI
        // One borderless window over the whole screen holds the buttons at their pixels.
        const ImGuiIO& io = ImGui::GetIO();
        // Cursor positions count from the window's corner, so placing it at the origin makes them
        // screen pixels.
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(io.DisplaySize);
        const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus;
        if (ImGui::Begin(name.c_str(), nullptr, flags)) {
            for (const Button& b : buttons) {
                ImGui::SetCursorPos(ImVec2(b.Position.x, b.Position.y));
                if (ImGui::Button(b.Label.c_str(), ImVec2(b.Size.x, b.Size.y)) && b.OnPress) b.OnPress();
            }
        }
        // ImGui requires End even when Begin returns false.
        ImGui::End();
#else
        (void)buttons;
#endif
    });
}

void DeveloperButtons::Remove(int token) {
    wh::ImmediateGui::Remove(token);
}

} // namespace game

#pragma once
// Immediate-mode buttons at fixed pixel rectangles for the developer test
// scenes, drawn through the window's immediate-mode GUI. Headless there is
// nothing to press; the scenes' actions stay callable directly.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace game {

class DeveloperButtons {
public:
    struct Button {
        std::string Label;
        glm::vec2 Position; ///< pixels from the window's top-left corner
        glm::vec2 Size;     ///< pixels
        std::function<void()> OnPress;
    };

    /// Registers the buttons' drawing; returns a token for Remove.
    static int Add(std::string windowName, std::vector<Button> buttons);
    static void Remove(int token);
};

} // namespace game

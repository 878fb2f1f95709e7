#pragma once
// The screen factory: a new screen object for a screen name, made with the
// screen class's parameterless constructor. Names compare exactly (case
// matters); an unknown name gives null.
//
// Every screen of the game is listed in KnownScreens with its layer and
// whether it accepts a show while shown. A screen class joins the factory
// when its folder registers it (Register<StoreUI>() from the folder's
// registration call), so the list of makeable screens grows as screens land.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/framework/ui/EUICanvas.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class UIManager_GetUIClass {
public:
    using Maker = std::function<std::unique_ptr<UIBase>()>;

    struct ScreenInfo {
        const char* Name;
        EUICanvas Canvas;
        bool CanOpenRepeat; ///< set by the screen in its OnInitialize
    };
    static constexpr std::size_t ScreenCount = 57;
    /// Every screen of the game, by subsystem (home and battle flow, progression, economy, developer).
    static const std::array<ScreenInfo, ScreenCount>& KnownScreens();
    /// The entry of a known screen name, or null.
    static const ScreenInfo* FindKnown(std::string_view name);

    /// Makes `T` the class of the screen named T::NAME. A name outside
    /// KnownScreens is refused with an error; registering again replaces.
    template <class T> static bool Register() {
        return Add(T::NAME, [] { return std::unique_ptr<UIBase>(new T()); });
    }
    static bool Add(std::string_view name, Maker maker);
    /// For tests and tools: a screen outside the game's list (probes, samples).
    static bool AddUnlisted(std::string_view name, Maker maker);
    /// Forgets one registration.
    static void Remove(std::string_view name);
    /// Forgets every registration (a new session in the same process).
    static void Clear();
    /// Names with a class, in registration order.
    static std::vector<std::string> RegisteredNames();
    static bool IsRegistered(std::string_view name);

    /// A new screen object for `name` with its name set, or null.
    std::unique_ptr<UIBase> GetUIClass(std::string_view name) const;

private:
    static std::vector<std::pair<std::string, Maker>>& Makers();
    static bool Put(std::string_view name, Maker maker);
};

} // namespace game

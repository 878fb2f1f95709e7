#pragma once
// Calls the game data and the shared helpers make into screens that live in
// later folders: the static fields some screens keep for the next time they
// open (the hero to focus, the bottom bar's tab, the reward fly-in queue). As with GameHooks, each of
// those folders sets its own entries from its registration function, and an
// entry that is not set is skipped or answers its documented default, so
// tasks, rewards and hints work before those screens exist.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/ConfigScripts/ConfigEnums.h"
#include "game/ConfigScripts/DropPropData.h"

namespace wh {
class Transform;
class LevelData;
} // namespace wh

namespace game {

/// The points reward flights start from and land on.
enum class FlyAnchor : std::uint8_t {
    Center = 0,   ///< ResourceUI.centerTrans, the start of every reward flight
    GoldIcon,     ///< ResourceUI.GoldIconTrans
    GemIcon,      ///< ResourceUI.GemIconTrans
    VitIcon,      ///< ResourceUI.VitIconTrans
    Package,      ///< CommonBtnUI.PackageTrans, the bag button
    StorePackage, ///< CoinFlyUI.PackageTrans, the store's own bag anchor
};

/// One queued reward flight (CoinFlyUI.SetFlyData).
struct FlyData {
    wh::PropType propType = wh::PropType::None; ///< Gold, Gem, Vit or Prop
    int count = 0;                              ///< amount shown, > 0
    wh::Transform* fromTrans = nullptr;
    wh::Transform* iconPrentTrans = nullptr; ///< where the flying icons are parented
    wh::Transform* targetTrans = nullptr;
    std::string sprIcon;      ///< sprite name of the icon
    bool hasPropData = false; ///< items and equipment carry their reward record
    wh::DropPropData propdata;
};

struct ServiceHooks {
    // Reward fly-in (ResourceUI, CommonBtnUI, CoinFlyUI).
    std::function<wh::Transform*(FlyAnchor)> Anchor; ///< unset or missing: null
    /// CoinFlyUI.AllFlyData: flights queued and not yet started, oldest
    /// first. The fly-in layer starts them all at its next show, so a
    /// flight queued before the layer exists waits instead of being lost.
    static std::vector<FlyData>& AllFlyData();

    // Screens' fields for their next show.


    static ServiceHooks& Get();
    /// Clears every entry (a new session in the same process).
    static void Reset();

    // Callers' shorthands with the defaults above.
    static wh::Transform* AnchorOf(FlyAnchor anchor);
};

} // namespace game

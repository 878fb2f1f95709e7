#pragma once
// A hero row of the prayer-hero chooser: the hero's icon in an item cell and
// a toggle that is on for the chosen prayer hero.
//
// Children: "PropItem" (an item cell), "TogChoose" (Toggle).
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/home/PropItem.h"

namespace game {

class FHeroData;

class PrayHeroItem : public wh::Behaviour {
public:
    static constexpr int HeroColor = 100;

    void SetValue(const FHeroData& herodata, std::function<void(std::uint32_t)> callback);
    std::uint32_t HeroUID() const { return HeroUID_; }
    bool Chosen() const { return togChoose.Get() && togChoose->IsOn(); }

    void Awake() override;
    void Start() override;
    static void Register();

private:
    void Bind();
    void OnToggle(bool on);
    bool Bound_ = false, Started_ = false;
    wh::Ref<PropItem> propItem;
    wh::Ref<wh::Toggle> togChoose;
    std::uint32_t HeroUID_ = 0;
    std::function<void(std::uint32_t)> ChooseCallBack;
};

} // namespace game

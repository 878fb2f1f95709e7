#pragma once
// The resource bar: gold, gems and stamina with the time to the next stamina
// point. A change announced with a fly-in keeps the old number until its
// flight starts, then rolls up from the old to the new value, starting
// RollDelayTime (1.6 s) later — when the first icons land — and lasting the
// fly-in's time for that amount plus 0.1 s. The bar's icons are the flights'
// targets and its centre their start. Its buttons open the store once the
// store is unlocked.
#include <cstdint>

#include "engine/core/Delegate.h"
#include "game/ConfigScripts/ConfigEnums.h"
#include "game/ui/home/ResourceUIBase.h"

namespace wh {
class UnlockData;
}

namespace game {

class ResourceUI : public ResourceUIBase {
public:
    static constexpr const char* NAME = "ResourceUI";
    static constexpr const char* StoreUnlockName = "UNLOCK_FUNC_STORE";
    static constexpr std::uint32_t VitTimeText = 147; ///< "{0}m {1}s"
    static constexpr float RollExtraTime = 0.1f;      ///< seconds added to the fly-in's time of an amount

    ResourceUI() = default;
    /// The events it hears outlive it (the fly-in's is static): leave them.
    ~ResourceUI() override;

    /// Published for the reward flights; null before the bar's first show.
    static wh::Transform* centerTrans();
    static wh::Transform* GoldIconTrans();
    static wh::Transform* GemIconTrans();
    static wh::Transform* VitIconTrans();
    static float RollDelayTime();
    /// Seconds a roll-up of `change` lasts.
    static float RollTime(double change);

    int NeedTime() const { return needtime; }
    void VitCountDown();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;
    void OnDestory() override;

private:
    void UpdateGold();
    void UpdateGem();
    void UpdateVit();
    void UpdateGoldNum(double change, bool needNumAnim);
    void UpdateGemNum(double change, bool needNumAnim);
    void UpdateVitNum(double change, bool needNumAnim);
    void CoinFlyUI_eventUpdateNum(wh::PropType type);
    void ShowNumAnim(wh::Text* text, double current, double change, void (ResourceUI::*done)());
    void CheckStore();
    void Subscribe(bool on);

    const wh::UnlockData* StoreUnlockData = nullptr;
    int needtime = 0; ///< seconds to the next stamina point
    double LastChangeGold = 0, LastChangeGem = 0, LastChangeVit = 0;
    bool Subscribed_ = false;
};

} // namespace game

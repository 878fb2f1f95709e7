#pragma once
// The periodic treasure box: its contents, rolled once per box and kept
// until claimed, shown as reward cells; claimed once, or three times over
// for a rewarded video. A claim counts one box for the day and restarts the
// wait of the gift-box button. Closing claims nothing and keeps the same
// contents for the next opening.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/ui/economy/TreasureBoxUIBase.h"

namespace game {

class DropItem;

class TreasureBoxUI : public TreasureBoxUIBase {
public:
    static constexpr const char* NAME = "TreasureBoxUI";
    static constexpr const char* Placement = "supply";
    static constexpr int VideoMultip = 3;

    TreasureBoxUI() = default;
    /// The video event is static and outlives the screen: leave it.
    ~TreasureBoxUI() override;

    /// The entries shown (specials already concrete).
    const std::vector<wh::DropPropData>& Shown() const { return Shown_; }
    int dropCount() const { return int(Shown_.size()); }
    /// Grants every shown entry `k` times and ends the box.
    void GetDrop(int k);

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;
    void DoCloseAnimation(UICallback callback) override;

private:
    void BtnEvnt_BtnGet();
    void BtnEvnt_BtnRewardAD();
    void BtnEvnt_BtnClose();
    void OnAwardVideo(std::string placement);
    void Subscribe(bool on);

    std::vector<wh::Ref<DropItem>> AllDrop;
    std::vector<wh::DropPropData> Shown_;
    bool Subscribed_ = false;
    bool Claimed_ = false; ///< this show's box is claimed: a late second grant pays nothing
};

} // namespace game

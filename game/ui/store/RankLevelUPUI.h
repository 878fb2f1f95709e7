#pragma once
// The rank-up pop-up: the rank reached with the reward the rank table gives
// for it, taken once or three times after a rewarded video; a rank without a
// reward shows the plain block and counts as acknowledged at once. Each
// close asks the player data to show the next pending rank-up 0.1 s later.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class DropItem;

class RankLevelUPUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::SceneObject> Gobj_Reward;
    wh::Ref<wh::Image> Img_IconRank_Reward;
    wh::Ref<wh::Text> Txt_Text_LevelReward, Txt_Text_Title;
    wh::Ref<wh::SceneObject> Gobj_DropParent, Gobj_DropItem;
    wh::Ref<wh::Button> Btn_BtnGet, Btn_BtnRewardAD, Btn_BtnGetClose;
    wh::Ref<wh::SceneObject> Gobj_Nomal;
    wh::Ref<wh::Image> Img_IconRank_Nomal;
    wh::Ref<wh::Text> Txt_Text_LevelNomal, Txt_Text_CurRankNomal;
    wh::Ref<wh::Button> Btn_BtnClose;

    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_Reward = FindObject(uiRoot, "Reward");
        Img_IconRank_Reward = Find<wh::Image>(uiRoot, "Reward/IconRank");
        Txt_Text_LevelReward = Find<wh::Text>(uiRoot, "Reward/IconRank/Text_Level");
        Txt_Text_Title = Find<wh::Text>(uiRoot, "Reward/Text_Title");
        Gobj_DropParent = FindObject(uiRoot, "Reward/DropParent");
        Gobj_DropItem = FindObject(uiRoot, "Reward/DropParent/DropItem");
        Btn_BtnGet = Find<wh::Button>(uiRoot, "Reward/BtnGet");
        Btn_BtnRewardAD = Find<wh::Button>(uiRoot, "Reward/BtnRewardAD");
        Btn_BtnGetClose = Find<wh::Button>(uiRoot, "Reward/BtnGetClose");
        Gobj_Nomal = FindObject(uiRoot, "Nomal");
        Img_IconRank_Nomal = Find<wh::Image>(uiRoot, "Nomal/IconRank");
        Txt_Text_LevelNomal = Find<wh::Text>(uiRoot, "Nomal/IconRank/Text_Level");
        Txt_Text_CurRankNomal = Find<wh::Text>(uiRoot, "Nomal/Text_CurRank");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Nomal/BtnClose");
    }
};

class RankLevelUPUI : public RankLevelUPUIBase {
public:
    static constexpr const char* NAME = "RankLevelUPUI";
    static constexpr const char* Placement = "rankLvUp";
    static constexpr int VideoMultip = 3;
    static constexpr float NextTipDelay = 0.1f;

    RankLevelUPUI() = default;
    ~RankLevelUPUI() override;

    /// Rolls the reward of drop row `awardid` into the cells.
    void ShowDrop(std::uint32_t awardid);
    /// Grants the cells `multip` times, acknowledges the rank-up and closes.
    void GetReward(int multip);
    /// The entries the cells show, which are what a take grants.
    std::vector<wh::DropPropData> Shown() const;
    bool RewardBlock() const;

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void UpdateValue();
    void OnAwardVideo(std::string placement);
    void BtnEvnt_BtnGet() { GetReward(1); }
    void BtnEvnt_BtnRewardAD();
    void BtnEvnt_BtnClose();
    void Subscribe(bool on);

    std::vector<wh::Ref<DropItem>> AllDrop;
    std::vector<wh::DropPropData> Entries;
    int dropCount = 0;
    bool Subscribed_ = false;
    bool Taken_ = false;
};

} // namespace game

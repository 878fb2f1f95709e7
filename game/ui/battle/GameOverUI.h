#pragma once
// The result screen: the outcome and the placing (a cup per place), the
// battle's drops, paid once on Home or three times after a rewarded video,
// the arena's task counts, Replay after a chapter level and the strengthen
// shortcut after a loss.
//
// Arena drops are rolled here from the rank's drop table, scaled by the
// placing's rate, and granted once when the player leaves. A chapter level
// records its win, drops and first clear itself when the result is decided;
// this screen only shows them, and the video pays the two extra shares.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/framework/ui/UIBase.h"

namespace wh {
class DropData;
class UnlockData;
} // namespace wh

namespace game {

class DropItem;

class GameOverUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::SceneObject> Gobj_GameOverUI;
    wh::Ref<wh::Button> Btn_BtnHome;
    wh::Ref<wh::SceneObject> Gobj_Success, Gobj_Succed_0, Gobj_Succed_1, Gobj_Succed_2, Gobj_Succed_3, Gobj_Succed_4;
    wh::Ref<wh::Text> Txt_Text_result;
    wh::Ref<wh::SceneObject> Gobj_Fail;
    wh::Ref<wh::Button> Btn_BtnBetter, Btn_BtnReplay;
    wh::Ref<wh::SceneObject> Gobj_Reward, Gobj_DropParent, Gobj_DropItem;
    wh::Ref<wh::Button> Btn_BtnRewardAD;

    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_GameOverUI = FindObject(uiRoot, "");
        Btn_BtnHome = Find<wh::Button>(uiRoot, "BtnHome");
        Gobj_Success = FindObject(uiRoot, "Success");
        Gobj_Succed_0 = FindObject(uiRoot, "Success/Succed_0");
        Gobj_Succed_1 = FindObject(uiRoot, "Success/Succed_1");
        Gobj_Succed_2 = FindObject(uiRoot, "Success/Succed_2");
        Gobj_Succed_3 = FindObject(uiRoot, "Success/Succed_3");
        Gobj_Succed_4 = FindObject(uiRoot, "Success/Succed_4");
        Txt_Text_result = Find<wh::Text>(uiRoot, "Success/Succed_4/Text_result");
        Gobj_Fail = FindObject(uiRoot, "Fail");
        Btn_BtnBetter = Find<wh::Button>(uiRoot, "Fail/BtnBetter");
        Btn_BtnReplay = Find<wh::Button>(uiRoot, "Fail/BtnReplay");
        Gobj_Reward = FindObject(uiRoot, "Reward");
        Gobj_DropParent = FindObject(uiRoot, "Reward/DropParent");
        Gobj_DropItem = FindObject(uiRoot, "Reward/DropParent/DropItem");
        Btn_BtnRewardAD = Find<wh::Button>(uiRoot, "Reward/BtnRewardAD");
    }
};

class GameOverUI : public GameOverUIBase {
public:
    static constexpr const char* NAME = "GameOverUI";
    static constexpr int VideoMultip = 3;
    static constexpr std::uint32_t ResultTextBase = 36; ///< constant text of place n is n + 36
    static constexpr std::uint32_t GotoMarketLevel = 1006; ///< the level whose first clear may ask for a rating

    ~GameOverUI() override;

    /// Rolls `dropdata` into the cells with every amount scaled by `droprate`
    /// (a rate below 1 drops no items, equipment or heroes).
    void ShowDrop(const wh::DropData* dropdata, float droprate);
    /// Shows the given entries as they are (a chapter level's recorded drops).
    void ShowEntries(const std::vector<wh::DropPropData>& entries);
    void ShowCup(int rank);
    /// Pays the shown drops `multip` times (once per result screen) and finishes its guides.
    void GetDrop(int multip);
    void RewardCallBack();
    static std::string ResultText(int rank);

    bool isWin() const { return isWin_; }
    int dropCount() const { return dropCount_; }
    const std::vector<wh::DropPropData>& Entries() const { return Entries_; }
    std::string Placement() const;

    void BtnEvnt_BtnHome();
    void BtnEvnt_BtnRewardAD();
    void BtnEvnt_BtnBetter();
    void BtnEvnt_BtnReplay();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void AddCell(const wh::DropPropData& entry);
    void Leave();
    void Subscribe(bool on);
    void OnAwardVideo(std::string placement);

    std::vector<wh::Ref<DropItem>> AllDrop;
    std::vector<wh::DropPropData> Entries_;
    int dropCount_ = 0;
    bool isWin_ = false;
    bool Paid_ = false;
    bool Subscribed_ = false;
    const wh::UnlockData* TripleUnlockData = nullptr;
    const wh::UnlockData* StrengthenUnlockData = nullptr;
};

} // namespace game

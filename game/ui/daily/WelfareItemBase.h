#pragma once
// What a daily-gift row and a sign-in row share: the rolled rewards in item
// cells made from the row's cell template, whether they allow doubling, and
// the four claim buttons (finished, can't get, get, get twice over).
//
// The rewards of a claimable day are rolled once and kept in the preference
// store under the row's key with the day they belong to, so neither a
// redraw, a reopening nor a restart rolls them again; a new day rolls anew.
//
// Children: "TextName", "Awards/PropItem" (the cell template), "BtnCantGetAward",
// "BtnGetAward", "BtnDoubleAward", "BtnFinished".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/ui/daily/WelfareAwardType.h"
#include "game/ui/home/DropItem.h"

namespace game {

class WelfareItemBase : public wh::Behaviour {
public:
    /// The screen's claim: the rewards, the kind, the row id and the multiplier.
    using AwardFunc = std::function<void(const std::vector<wh::DropPropData>&, WelfareAwardType, std::uint32_t, int)>;

    /// Whether rolled rewards allow doubling: the first entry that is gold,
    /// gems, equipment, rank or grade experience, or an item marked for it.
    static bool CanDouble(const std::vector<wh::DropPropData>& rewards);
    /// The rewards of drop `dropId` for `day`, rolled at the first ask of that
    /// day under `key` and read back afterwards.
    static std::vector<wh::DropPropData> RollOnce(const std::string& key, const std::string& day,
                                                  std::uint32_t dropId);

    const std::vector<wh::DropPropData>& AllDropData() const { return AllDropData_; }
    bool CheckCanDouble() const { return checkCanDouble; }

    void Awake() override;
    void Start() override;

protected:
    void Bind();
    /// Shows the rewards in the cells (made on demand, extra ones hidden).
    void ShowRewards(std::vector<wh::DropPropData> rewards);
    void ShowButtons(bool claimed, bool claimable);
    virtual void BtnEvnt_CantGet() {}
    virtual void Claim(int multip) = 0;

    wh::Ref<wh::Text> TextName;
    wh::Ref<wh::SceneObject> ObjPropItem;
    wh::Ref<wh::Button> BtnCantGetAward, BtnGetAward, BtnDoubleAward, BtnFinished;
    std::vector<wh::Ref<DropItem>> dropItemList;
    std::vector<wh::DropPropData> AllDropData_;
    int dropCount = 0;
    bool checkCanDouble = false;
    AwardFunc GetAwardFunc;

private:
    void BtnEvnt_Get() { Claim(1); }
    void BtnEvnt_Double() { Claim(2); }
    void BtnEvnt_CantGetBound() { BtnEvnt_CantGet(); }
    bool Bound_ = false, Started_ = false;
};

} // namespace game

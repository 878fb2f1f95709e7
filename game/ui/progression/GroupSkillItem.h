#pragma once
// One row of the group-skill screen: the skill's level, description, this
// and the next level's values, the level-up price (gold, gems or a video)
// with its rank gate, and for an active skill its Use and Unload buttons.
// The row's widgets are found by name anywhere under the row ("Icon",
// "BtnLevelUp", "TextSkillLevel", ...; see the row templates of the layout).
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/ConfigEnums.h"

namespace wh {
class GroupSkillData;
class GroupSkillUpgradeData;
} // namespace wh

namespace game {

class GroupSkillItem : public wh::Behaviour {
public:
    const wh::GroupSkillData* groupSkillData = nullptr;
    int curlevel = 0;
    bool unlock = false;
    const wh::GroupSkillUpgradeData* curdata = nullptr;
    wh::SpendTypeEnum spendtype = wh::SpendTypeEnum::Gold;
    std::vector<wh::Ref<wh::SceneObject>> curShowingEffLevelUp;

    void SetValue(const wh::GroupSkillData& row);
    void UpdateValue();
    void UpdatePrice();
    /// Refreshes Use/Unload; whether the (active) skill is equipped.
    bool UpdateUsingState();
    void OnClickeLevelUp();
    void OnClickeUse();
    void OnClickeUnload();
    void SkillLevelUp();
    void RewardAdCallBack(const std::string& placement);
    /// Names the tutorial looks for ("GroupSkillActive{id}" and its level-up button).
    void NameForGuide();

    bool Shown(const char* child) const;
    std::string TextOf(const char* child) const;
    bool LevelUpOffered() const;

    void Awake() override { Bind(); }
    void Start() override;
    void OnEnable() override;
    static void Register();

private:
    void Bind();
    void SetSpend(const wh::GroupSkillUpgradeData& next);
    void AttributeLine1(float cur, float next, bool showNext);
    void AttributeLine2(const std::string& label, float cur, float next);
    wh::SceneObject* Obj(const char* name) const;
    wh::Text* Txt(const char* name) const;

    bool Bound_ = false, Started_ = false;
    wh::Ref<wh::Image> Icon, ImgLevelUp, Spr_true, Spr_false;
    wh::Ref<wh::Button> BtnLevelUp, BtnUse, BtnUnload;
    wh::Ref<wh::SceneObject> GuidePos;
};

} // namespace game

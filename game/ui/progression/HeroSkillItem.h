#pragma once
// One skill cell of the hero screen: icon (grey while locked), the skill's
// level, the hero level that unlocks it, a mark when it can level up now,
// and a red dot. A tap opens the skill's detail.
//
// Children: "Icon" (Image with a UIButton), "Level" (the can-level mark), "Lock" with
// "Lock/TextUnlockLevel", "TextCurLevel", "Unlock", "RedPoint".
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/AttributeData.h"

namespace wh {
class SkillData;
}

namespace game {

class HeroSkillItem : public wh::Behaviour {
public:
    static constexpr std::uint32_t LevelText = 19;  ///< "Lv.{0}"
    static constexpr std::uint32_t UnlockText = 20; ///< "Unlocks at hero Lv.{0}"

    const wh::SkillData* mSkillData = nullptr;
    std::uint32_t SkillID = 0;
    std::uint32_t HeroUID = 0;
    int HeroLv = 0;
    bool isUnlock = false;
    int curSkillLevel = 0;

    /// Fills the cell; returns the combat the skill adds at its level (0 while locked).
    float SetValue(std::uint32_t skillId, int heroLv, std::uint32_t heroUid);
    /// What a stat skill adds at `skillLv`; zero while locked.
    wh::AttributeData AttributeValue(std::uint32_t skillLv) const;
    void OnClicked();
    void SetRedPoint(bool on);
    bool RedPointShown() const;

    void Awake() override { Bind(); }
    void Start() override;
    static void Register();

private:
    void Bind();
    bool Bound_ = false, Started_ = false;
    wh::Ref<wh::Image> ImgIcon;
    wh::Ref<wh::Button> BtnSkill;
    wh::Ref<wh::SceneObject> ObjLevel, ObjLock, ObjUnlock, RedPoint;
    wh::Ref<wh::Text> TextUnlockLevel, TextCurLevel;
};

} // namespace game

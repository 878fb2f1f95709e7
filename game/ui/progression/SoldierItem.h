#pragma once
// One row of the soldier list: a soldier kind with its icon, the rank that
// unlocks it, its level and a dot when it can level up now. The row is a
// toggle; turning it on chooses the kind.
//
// Children: "TextSoldierName", "Lock/TextUnlockCondition", "Lock/TextUnlockGroupLevel",
// "TextCurLevel", "ImgIcon", "Lock/ImgRankIcon", "Lock", "Unlock", "Tip"; a Toggle
// on the row's own object.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace wh {
class NPCData;
class NPCLevelData;
} // namespace wh

namespace game {

class SoldierItem : public wh::Behaviour {
public:
    static constexpr std::uint32_t UnlockText = 1; ///< "Unlocks at {0}"
    static constexpr std::uint32_t LevelText = 13; ///< "Lv.{0}"

    const wh::NPCData* SoldierData = nullptr;
    int curlevel = 1;
    bool unlock = false;
    const wh::NPCLevelData* leveldata = nullptr;
    std::function<void(const wh::NPCData&)> ChooseFunc;

    void SetValue(const wh::NPCData& data, std::function<void(const wh::NPCData&)> choose);
    void UpdateUnlock();
    void UpdateValue();
    void TogEvent_Soldier(bool on);
    wh::Toggle* TogSoldier() { return Bind(), TogSoldier_.Get(); }
    bool TipShown() const;
    bool LockShown() const;

    void Awake() override { Bind(); }
    void Start() override;
    static void Register();

private:
    void Bind();
    bool Bound_ = false, Started_ = false;
    wh::Ref<wh::Toggle> TogSoldier_;
    wh::Ref<wh::Text> TextSoldierName, TextUnlockCondition, TextUnlockGroupLevel, TextCurLevel;
    wh::Ref<wh::Image> ImgIcon, ImgRankIcon;
    wh::Ref<wh::SceneObject> ObjLock, ObjUnlock, ObjTip;
};

} // namespace game

#pragma once
// One level point of a chapter map. A territory level (CanOccupy 1) shows
// locked, current and taken looks; another level only locked and current.
// The current level also shows the reward box and the current button, a
// cleared level its finished button. The point's button opens the level
// pop-up for its level; the optional battle effects open it for the level to
// play next.
//
// Parts (set in the layout): "TextName", "TextRevenue" (Text); "Nomal" with
// "Nomal/Base", "Nomal/Cur"; "Occupy" with "Occupy/Base", "Occupy/Cur",
// "Occupy/Finish"; "Box", "BtnCur", "BtnFinish"; the button "BtnChoose";
// optional buttons "BtnEffBattle1", "BtnEffBattle2".
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace wh {
class LevelData;
}

namespace game {

class LevelPointItem : public wh::Behaviour {
public:
    static constexpr std::uint32_t RevenueText = 17; ///< "{0}" the grade that unlocks the territory
    static constexpr std::uint32_t NoLevelText = 35;
    static void Register();

    void Awake() override { Bind(); }
    void Start() override;

    void SetBaseData(const wh::LevelData& row);
    /// The looks for `cur`, the level to play next in the point's chapter.
    void SetValue(std::uint32_t cur);

    const wh::LevelData* Level() const { return mLevelData; }
    bool IsOccupy() const { return isOccupy; }

    void BtnEvent_EnterLevel();
    void BtnEvent_EffBattle();

    wh::Ref<wh::Text> TextName, TextRevenue;
    wh::Ref<wh::SceneObject> Obj_Nomal, Obj_Nomal_Base, Obj_Nomal_Cur;
    wh::Ref<wh::SceneObject> Obj_Occupy, Obj_Occupy_Base, Obj_Occupy_Cur, Obj_Occupy_Finish;
    wh::Ref<wh::SceneObject> Obj_Box, Obj_BtnCur, Obj_BtnFinish;
    wh::Ref<wh::Button> BtnChoose, BtnEffBattle1, BtnEffBattle2;

private:
    void Bind();

    const wh::LevelData* mLevelData = nullptr;
    bool isOccupy = false;
    bool Bound_ = false;
    bool Started_ = false;
};

} // namespace game

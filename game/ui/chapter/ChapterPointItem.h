#pragma once
// One chapter point of the world map: its name and a finished, current or
// later look. Both its buttons open the chapter pop-up.
// Parts: "TextName" (Text), "Occupy_Base", "Occupy_Cur", "Occupy_Finish",
// buttons "BtnCur" and "BtnFinish".
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace wh {
class ChapterData;
}

namespace game {

class ChapterPointItem : public wh::Behaviour {
public:
    static void Register();

    void Awake() override { Bind(); }
    void Start() override;
    void SetBaseData(const wh::ChapterData& row);
    /// The looks for `cur`, the chapter in progress.
    void SetValue(std::uint32_t cur);
    const wh::ChapterData* Chapter() const { return mChapterData; }
    void BtnEvent_Show();

    wh::Ref<wh::Text> TextName;
    wh::Ref<wh::SceneObject> Obj_Occupy_Base, Obj_Occupy_Cur, Obj_Occupy_Finish;
    wh::Ref<wh::Button> BtnCur, BtnFinish;

private:
    void Bind();
    const wh::ChapterData* mChapterData = nullptr;
    bool Bound_ = false, Started_ = false;
};

} // namespace game

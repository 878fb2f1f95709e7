#pragma once
// One of the three equipped-skill slots under the active list: the skill's
// icon; a tap unloads it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace wh {
class GroupSkillData;
}

namespace game {

class SkillUseItem : public wh::Behaviour {
public:
    const wh::GroupSkillData* groupSkillData = nullptr;
    wh::Ref<wh::Image> ImgIcon;    ///< the slot's own image unless set
    wh::Ref<wh::Button> BtnUnlocd; ///< the slot's own button unless set

    void SetValue(const wh::GroupSkillData* data);
    void BtnEvnt_Unload();

    void Awake() override { Bind(); }
    void Start() override;
    static void Register();

private:
    void Bind();
    bool Bound_ = false, Started_ = false;
};

} // namespace game

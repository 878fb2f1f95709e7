#pragma once
// A grade lock laid over a button: while the player's grade is below the
// unlock row's level, the lock object (with its padlock) covers the button,
// greys its icon and answers a click with the row's lock tip; unlocked, it
// steps aside and the button underneath takes the clicks.
//
// Layout fields: "UnlockKey" (the FuncName of an UnlockData row), and the
// references "Obj_Lock" (padlock), "ImgIcon" (the button's icon, optional)
// and "BtnClick" (the button taking clicks; default: the one on this object).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace wh {
class UnlockData;
}

namespace game {

class LockItem : public wh::Behaviour {
public:
    static constexpr const char* BadKeyLog = "unlock key配置错误";

    std::string UnlockKey;
    wh::Ref<wh::SceneObject> Obj_Lock;
    wh::Ref<wh::Image> ImgIcon;
    std::vector<wh::Ref<wh::Image>> OtherIcon;
    wh::Ref<wh::Button> BtnClick;

    /// Takes the row; a missing row is logged and the previous one kept.
    void SetValue(const wh::UnlockData* data);
    /// Locks or unlocks by the player's grade (nothing without a row).
    void UpdateState();
    void OnBtnClick();

    bool IsUnlock() const { return IsUnlock_; }
    const wh::UnlockData* Data() const { return UnlockData_; }

    void Start() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;
    static void Register();

private:
    void BindClick();

    const wh::UnlockData* UnlockData_ = nullptr;
    bool IsUnlock_ = false;
    bool ClickBound_ = false;
};

} // namespace game

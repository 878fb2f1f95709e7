#include "game/ui/progression/ProgressionScreens.h"

#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/progression/AttributeItem.h"
#include "game/ui/progression/AttributeUpUI.h"
#include "game/ui/progression/HeroSkillItem.h"
#include "game/ui/progression/HeroUI.h"
#include "game/ui/progression/SlotItem.h"
#include "game/ui/progression/ShowHeroDrag.h"
#include "game/ui/progression/ShowUnit.h"

namespace game {

void ProgressionScreens::Register() {
    AttributeItem::Register();
    ShowUnit::Register();
    ShowHeroDrag::Register();
    SlotItem::Register();
    HeroSkillItem::Register();
    UIManager_GetUIClass::Register<AttributeUpUI>();
    UIManager_GetUIClass::Register<HeroUI>();
}

} // namespace game

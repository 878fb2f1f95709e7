/*
 * Makes the folder's cells and screens known to the two registries that work with them. The cells
 * bring a Register of their own, and those of ShowUnit, ShowHeroDrag, SlotItem and SkillUseItem
 * test the component registry first, so a repeated call leaves their entries alone. The screens
 * are handed over by type to UIManager_GetUIClass. Nothing is created or shown here.
 */
#include "game/ui/progression/ProgressionScreens.h"

#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/progression/AttributeItem.h"
#include "game/ui/progression/AttributeUpUI.h"
#include "game/ui/progression/EquipItem.h"
#include "game/ui/progression/EquipMsgUI.h"
#include "game/ui/progression/EquipTipsUI.h"
#include "game/ui/progression/EquipUI.h"
#include "game/ui/progression/GroupSkillItem.h"
#include "game/ui/progression/GroupSkillUI.h"
#include "game/ui/progression/HeroSkillItem.h"
#include "game/ui/progression/HeroUI.h"
#include "game/ui/progression/SkillTipsUI.h"
#include "game/ui/progression/SkillUseItem.h"
#include "game/ui/progression/SlotItem.h"
#include "game/ui/progression/SoldierAttributeItem.h"
#include "game/ui/progression/SoldierItem.h"
#include "game/ui/progression/SoldierUI.h"
#include "game/ui/progression/ShowHeroDrag.h"
#include "game/ui/progression/ShowUnit.h"

namespace game {

void ProgressionScreens::Register() {
    AttributeItem::Register();
    ShowUnit::Register();
    ShowHeroDrag::Register();
    SlotItem::Register();
    HeroSkillItem::Register();
    EquipItem::Register();
    SoldierItem::Register();
    SoldierAttributeItem::Register();
    GroupSkillItem::Register();
    SkillUseItem::Register();
    // SkillTipsUI has no Register of its own, so this list is where it becomes known; a screen
    // added in the same style needs its include and a line here.
    UIManager_GetUIClass::Register<AttributeUpUI>();
    UIManager_GetUIClass::Register<HeroUI>();
    UIManager_GetUIClass::Register<EquipUI>();
    UIManager_GetUIClass::Register<EquipMsgUI>();
    UIManager_GetUIClass::Register<EquipTipsUI>();
    UIManager_GetUIClass::Register<SoldierUI>();
    UIManager_GetUIClass::Register<SkillTipsUI>();
    UIManager_GetUIClass::Register<GroupSkillUI>();
}

} // namespace game

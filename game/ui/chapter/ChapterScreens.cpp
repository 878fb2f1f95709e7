/*
 * Hands two map point components and then five screen classes to their registries in one call; a
 * screen added to this folder needs its own line here before it can be created through the
 * factory.
 */
#include "game/ui/chapter/ChapterScreens.h"

#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/chapter/ChapterAwardUI.h"
#include "game/ui/chapter/ChapterMsgUI.h"
#include "game/ui/chapter/ChapterPointItem.h"
#include "game/ui/chapter/FarLevelUI.h"
#include "game/ui/chapter/LevelMsgUI.h"
#include "game/ui/chapter/LevelPointItem.h"
#include "game/ui/chapter/WorldMapUI.h"

namespace game {

void ChapterScreens::Register() {
    LevelPointItem::Register();
    ChapterPointItem::Register();
    UIManager_GetUIClass::Register<FarLevelUI>();
    UIManager_GetUIClass::Register<LevelMsgUI>();
    UIManager_GetUIClass::Register<WorldMapUI>();
    UIManager_GetUIClass::Register<ChapterMsgUI>();
    UIManager_GetUIClass::Register<ChapterAwardUI>();
}

} // namespace game

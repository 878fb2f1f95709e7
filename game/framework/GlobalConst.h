/*
 * Collects fixed values as static members of one class, so no instance is needed. The numbers and
 * texts are compile-time constants and the colours are const objects, while two switches and a
 * small id table can be written as the game runs. Lists and the language-dependent icon name come
 * from accessor functions, which build them at the first call. Texts holding {0} are patterns that
 * must be filled in before use. The texts are plain character pointers, so compare them by content
 * and not with ==.
 */
#pragma once
// Game-wide constants that are not design data: resource paths and name
// formats, tags and layers, animation and sound names, icons and colours,
// unlock keys, tutorial guide ids, id multipliers and tuning numbers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/ConfigScripts/DropPropData.h"
#include "game/framework/ColorType.h"
#include "game/framework/RandomObject.h"

#ifndef WARHOST_APP_ID
// Used only when the build defines no value of its own. Pass the same value to every source file,
// because APP_ID below is built from it and a class must have one definition across the program.
#define WARHOST_APP_ID 0 // the store identifier; set by the release build
#endif

namespace wh {

class GlobalConst {
public:
    // Resource paths and name formats ({0} = an id or a name).
    static constexpr const char* PATH_UI = "Prefabs/UI/";
    // The folder prefixes down to PATH_ANIMATOR end in a slash, so a resource name can be appended
    // directly.
    static constexpr const char* PATH_IMAGE = "Image/";
    static constexpr const char* PATH_CONFIG = "Config/";
    static constexpr const char* PATH_EFFECT = "Effect/";
    static constexpr const char* PATH_SOUND = "Sound/";
    static constexpr const char* PATH_FONT = "Font/";
    static constexpr const char* PATH_ANIMATOR = "Animator/";
    // With "Knight" for {0} this gives "Role/Knight", and the pattern below gives
    // "Role/Knight_show".
    static constexpr const char* PATH_ROLEMODEL = "Role/{0}";
    static constexpr const char* PATH_SHOWROLEMODEL = "Role/{0}_show";
    static constexpr const char* PATH_PLAYERGROUP = "Role/PlayerGroup";
    static constexpr const char* PATH_GROUPSKILL_EFFECT = "Config/GroupSkill/{0}";
    static constexpr const char* PATH_BUFF_EFFECT = "Config/EffectConfig/{0}";
    static constexpr const char* PATH_LEVELDATA = "Prefabs/Level/{0}";
    static constexpr const char* PATH_SCENARIO = "Prefabs/Scenario/Scenario_{0}";
    static constexpr const char* SOUND_BGM = "Sound/Bgm";
    // The zeros after the colon ask for at least five digits in .NET-style notation: id 42 becomes
    // "E00042". The three patterns below differ only in the leading letter, which keeps equal ids
    // of different kinds apart.
    static constexpr const char* FORMAT_EFFECTNAME = "E{0:00000}";
    static constexpr const char* FORMAT_P_EFFECTNAME = "P{0:00000}";
    static constexpr const char* FORMAT_BUFF_EFFECTNAME = "B{0:00000}";
    static constexpr const char* FORMAT_GROUP_EFFECTNAME = "G{0:00000}";
    static constexpr const char* Scene_Battle = "PVP2_dorv";
    static constexpr const char* EFFECT_DEAD_COINT = "E_Coin";
    static constexpr const char* EFF_LEVELUP = "P_levelup";
    static constexpr const char* EFFECT_COLOR = "UI_QF_{0}";
    static constexpr const char* MAT_GRAY = "Material/Mat_Gray";
    static constexpr const char* FORMAT_DEBUGPATH = "Debug/{0}";
    static constexpr const char* RESOURCE_DEBUG_NAME_ATTACKBOX = "AttackBox";
    static constexpr const char* RESOURCE_DEBUG_NAME_HITBOX = "HitBox";
    static constexpr const char* HPPOS_NAME = "HP";
    // D2 means at least two digits, so 2 and 5 give "02:05".
    static constexpr const char* TIMEFORMAT = "{0:D2}:{1:D2}";
    // Two values around a slash: 3 and 10 give "3/10".
    static constexpr const char* STR_PRO = "{0}/{1}";

    // Tags, layer codes and switches.
    static constexpr const char* FOG_TAG = "CustomFog";
    static constexpr const char* WAREXERCISEPOINT_TAG = "WarExercisePoint";
    static constexpr const char* WAREXERCISEPOINT_LOCAL_TAG = "LocalGroupPoint";
    static constexpr const char* MOBILEFASTSHADOW_TAG = "MobileFastShadow";
    // The codes are distinct, and the two negative ones cannot be mistaken for the player, enemy
    // or friend code.
    static constexpr int LAYER_PLAYER = 0;
    static constexpr int LAYER_ENEMY = 1;
    static constexpr int LAYER_FRIEND = 100;
    static constexpr int LAYER_NO = -100;
    static constexpr int LAYER_FOG = -101;
    // This switch and the next are writable and shared by the whole program. They are plain bools
    // without a lock, so keep reads and writes on one thread.
    static inline bool DEBUG_BOUNDING_BOX_ISOPEN = false; ///< show units' debug attack and hit boxes
    static inline bool ALL_UNIT_PAUSE = false; ///< true from a PVP match's end until the next match or menu battle

    // Animation states and parameters.
    static constexpr const char* ANIM_STATE_GROUND = "Ground";
    // Hurt, Dead, Freeze and Dizziness appear both as a state and as a parameter with the same
    // text. Keep the pairs separate in use: renaming a state does not rename the parameter, and
    // the reverse.
    static constexpr const char* ANIM_STATE_HURT = "Hurt";
    static constexpr const char* ANIM_STATE_DEAD = "Dead";
    static constexpr const char* ANIM_STATE_DIZZINESS = "Dizziness";
    static constexpr const char* ANIM_STATE_FREEZE = "Freeze";
    static constexpr const char* ANIM_PARAM_HURT = "Hurt";
    static constexpr const char* ANIM_PARAM_DEAD = "Dead";
    static constexpr const char* ANIM_PARAM_CANTHURT = "CantHurt";
    static constexpr const char* ANIM_PARAM_ACTION = "Action";
    static constexpr const char* ANIM_PARAM_SPEED = "Speed";
    static constexpr const char* ANIM_PARAM_ONGROUND = "OnGround";
    static constexpr const char* ANIM_PARAM_FREEZE = "Freeze";
    static constexpr const char* ANIM_PARAM_DIZZINESS = "Dizziness";
    static constexpr const char* ANIM_PARAM_CHEER = "Cheer";

    // Sounds.
    static constexpr const char* BGM_HOME = "bgm_home";
    static constexpr const char* BGM_BATTLE = "bgm_battle";
    static constexpr const char* SOUND_BUTTON = "button";
    static constexpr const char* SOUND_GET = "get";
    // GameState::EnterSound holds the same text on its own, so a renamed clip has to be changed in
    // both places.
    static constexpr const char* SOUND_ENTER = "enter";
    static constexpr const char* SOUND_FAIL = "fail";
    static constexpr const char* SOUND_WIN = "win";
    static constexpr const char* SOUND_LEVELUP = "levelup";
    static constexpr const char* SOUND_BAG = "bag";
    static constexpr const char* SOUND_GEM = "gold"; ///< gems and gold share one clip
    static constexpr const char* SOUND_GOLD = "gold";
    static constexpr float SOUND_MAXDISTANCE = 10; ///< world units

    // Icons and colours.
    static constexpr const char* ICON_SPECIAL = "icon_special";
    static constexpr const char* ICON_GRADEEXP = "icon_exp";
    static constexpr const char* ICON_GOLD = "icon_gold";
    static constexpr const char* ICON_GEM = "icon_gem";
    static constexpr const char* ICON_VIT = "icon_vit";
    static constexpr const char* ICON_COLOR = "color_{0}"; ///< {0} = a ColorType value
    /// "icon_Rank_CN" in Chinese, else "icon_Rank_EN"; worked out at the first use and kept.
    static const std::string& ICON_RANKEXP();
    // The constants from here to COLOR_SPECIAL are all Blue, so the colour alone does not tell
    // these items apart.
    static constexpr ColorType COLOR_GOLD = ColorType::Blue;
    static constexpr ColorType COLOR_GEM = ColorType::Blue;
    static constexpr ColorType COLOR_VIT = ColorType::Blue;
    static constexpr ColorType COLOR_EXP = ColorType::Blue;
    static constexpr ColorType COLOR_SPECIAL = ColorType::Blue;
    static constexpr ColorType COLOR_HERO = ColorType::Hero;
    static constexpr std::uint32_t ID_FULLLEVEL_COLOR = 0;
    // The channels run from 0 to 1, so the 0 to 255 values are divided by 255.0f: 246 becomes
    // about 0.965. Keep the f suffix or a decimal point, since integer division would turn 246 /
    // 255 into 0.
    static inline const glm::vec4 ColorEnough{246 / 255.0f, 200 / 255.0f, 66 / 255.0f, 1.0f};   ///< an affordable price
    static inline const glm::vec4 ColorNoEnough{255 / 255.0f, 67 / 255.0f, 67 / 255.0f, 1.0f};  ///< a price out of reach
    static inline const glm::vec4 ColorEnough_Green{72 / 255.0f, 246 / 255.0f, 66 / 255.0f, 1.0f};
    // White at half opacity: the fourth channel is alpha, here 0.5.
    static inline const glm::vec4 ColorNoMaterial{1.0f, 1.0f, 1.0f, 0.5f};

    // Unlock keys (the unlock conditions are design data).
    static constexpr const char* UNLOCK_FUNC_PVE = "UNLOCK_FUNC_PVE";
    static constexpr const char* UNLOCK_FUNC_GROUPSKILL = "UNLOCK_FUNC_GROUPSKILL";
    static constexpr const char* UNLOCK_FUNC_HERO = "UNLOCK_FUNC_HERO";
    static constexpr const char* UNLOCK_FUNC_SOLDIER = "UNLOCK_FUNC_SOLDIER";
    static constexpr const char* UNLOCK_FUNC_BAG = "UNLOCK_FUNC_BAG";
    static constexpr const char* UNLOCK_FUNC_TREASUREBOX = "UNLOCK_FUNC_TREASUREBOX";
    static constexpr const char* UNLOCK_FUNC_STORE = "UNLOCK_FUNC_STORE";
    static constexpr const char* UNLOCK_FUNC_REVENUE = "UNLOCK_FUNC_REVENUE";
    static constexpr const char* UNLOCK_FUNC_QUICK = "UNLOCK_FUNC_QUICK";
    static constexpr const char* UNLOCK_FUNC_PVP = "UNLOCK_FUNC_PVP";
    static constexpr const char* UNLOCK_FUNC_SETTING = "UNLOCK_FUNC_SETTING";
    static constexpr const char* UNLOCK_TRIPLE = "UNLOCK_TRIPLE";
    static constexpr const char* UNLOCK_STRENGTHEN = "UNLOCK_STRENGTHEN";
    static constexpr const char* UNLOCK_TASK = "UNLOCK_TASK";

    // Tutorial guide ids.
    static constexpr int GUID_PVE1 = 0;
    static constexpr int GUID_PVP1 = 0;
    static constexpr int GUID_USEGROUPSKILL = 1;
    static constexpr int GUID_USEGROUPSKILL_PVE = 2;
    static constexpr int GUID_HERO = 3;
    static constexpr int GUID_SOLDIER = 4;
    static constexpr int GUID_TREASURE = 5;
    static constexpr int GUID_REVENUE = 6;
    static constexpr int GUID_REVENUEQUICK = 7;
    static constexpr int GUID_STORE = 8;
    static constexpr int GUID_PVP = 9;

    // Id multipliers: composite ids are owner * multiplier + level.
    static constexpr std::uint32_t ID_LEVEL_EQUIPDEGREE = 1000;
    static constexpr std::uint32_t ID_LEVEL_EQUIPLEVEL = 1000;
    // Hero 11 at level 200 becomes 11 * 1000 + 200 = 11200; dividing by 1000 gives back 11 and the
    // remainder gives 200. This works only while the level stays below the multiplier. In 32
    // unsigned bits, owners up to 4294966 fit with every level from 0 to 999.
    static constexpr std::uint32_t ID_LEVEL_HERO = 1000;
    static constexpr std::uint32_t ID_LEVEL_GROUPSKILL = 1000;
    static constexpr std::uint32_t ID_LEVEL_CHAPTER = 1000;
    static constexpr std::uint32_t ID_LEVEL_HELP = 1000;
    // Integer division drops the rest of the id: 30012 / 10000 is kind 3.
    static constexpr std::uint32_t ID_TASK = 10000; ///< task kind = id / 10000
    // A float on purpose of the arithmetic: a table value of 1500 divided by it gives 1.5, where
    // an integer divisor would give 1.
    static constexpr float IntToFloatPer = 1000;    ///< design-table thousandths to fractions

    // Battle tuning.
    static constexpr float MOVE_RUNSPEED = 10;
    static constexpr float MOVE_RUNDISTANCE = 3;
    static constexpr float MOVE_PURSUE_ACCELERATION = 1.6f;
    static constexpr float MOVE_REVISE_ACCELERATION = 1.3f;
    // The far value is the larger one, so a clamp between the two takes CAMEAR_ZOOM_NEAR as its
    // lower bound.
    static constexpr float CAMERA_ZOOM_FAR = 35;
    static constexpr float CAMEAR_ZOOM_NEAR = 25;
    static constexpr float CLOSEUP_GAMESPEEDOVER_TIME = 1.5f; ///< seconds
    static constexpr float CLOSEUP_GAMESPEED = 1.0f;
    static constexpr float AttValue = 1.0f;
    static constexpr int AttConstValue = 10;
    static constexpr int DefenceConstValue = 200;
    // Beating an army with a maximum of 50 soldiers gives back 50 * 0.6 = 30.
    static constexpr float KILL_BACK_RATE = 0.6f; ///< share of a defeated army's maximum soldiers the victor gains
    static constexpr int SOLDIER_MAXLEVELUP = 100;
    static constexpr int SOLDIER_MAXTYPE = 5;
    // Has to stay below ID_LEVEL_HERO. At level 1000, hero 11 would get 11 * 1000 + 1000 = 12000,
    // which is also hero 12 at level 0.
    static constexpr int LEVEL_HEROMAX = 200;
    // The same limit holds here against ID_LEVEL_EQUIPLEVEL, which is 1000.
    static constexpr int LEVEL_EQUIPMAX = 200;
    static constexpr std::uint32_t HERO_FIRSTUNLOCKID = 11;
    static constexpr int EquipType_Common = 0;
    // Index 0 to 5 gives 2 to 7, which is the index plus 2. The array is not const, so a write
    // changes it for the whole program, and an index of 6 or more reads past its end.
    static inline std::uint32_t SlotTypeNameID[6] = {2, 3, 4, 5, 6, 7};
    static constexpr int MAX_GROUPSKILL_USE = 3;
    static constexpr std::uint32_t GROUPSKILLID_SPEED = 1;
    // Joined with GROUPSKILLID_SPEED by the group skill multiplier, this makes 1 * 1000 + 21 =
    // 1021.
    static constexpr int GROUPSKILLLV_SPEED = 21;
    // A fraction and not a percentage, as is the 0.8 below; compare both with a ratio from 0 to 1.
    static constexpr float AUTO_GROUPSKILL_HP_PRIORITY = 0.5f;
    static constexpr float AUTO_GROUPSKILL_HP_CanUse = 0.8f;
    static constexpr int EFF_BLOOD = 10001;
    static constexpr int EFF_BLOOD2 = 10002;
    static constexpr int EMBATTLE_NUM_HORIZONTAL = 5;
    static constexpr int EMBATTLE_NUM_VERTICAL = 3;
    // Keep it no larger than the maximum below, or the range from 25 to 31 turns inside out.
    static constexpr int RANDOME_SOLIDER_RADIUS_MIN = 25;
    static constexpr int RANDOME_SOLIDER_RADIUS_MAX = 31;
    static constexpr int RANDOME_GROUP_RANAWARY = 30;
    /// Level offsets of stronger PVP opponents (+1 to +5) and their weights.
    static const std::vector<std::shared_ptr<GroupLevelWeight>>& GroupAddLevelWeight();
    /// Level offsets of weaker PVP opponents (0 to -4) and their weights.
    static const std::vector<std::shared_ptr<GroupLevelWeight>>& GroupSubtractLevelWeight();

    // PVP safe zone.
    static constexpr float PVPTIME = 150; ///< match length, seconds
    // The larger end of the pair; INIT_MIN_RADIUS is a third of it.
    static constexpr float INIT_MAX_RADIUS = 90;
    static constexpr float INIT_MIN_RADIUS = 30;
    static constexpr float INIT_MIN__WIDTH = 3;
    static constexpr float FOG_SAFETYDISTANCE = 10;
    static constexpr float POISON_START_REDUCE_TIME = 30;
    static constexpr float POISON_ONCE_REDUCE_SCALE = 0.2f;
    static constexpr float POISON_REDUCE_TIME = 10;
    static constexpr float POISON_REDUCE_GAP_TIME = 30;
    static constexpr float POISON_DAMAGE_SCALE = 0.1f;
    static constexpr float POISON_DAMAGE_GAP_TIME = 1;

    // Economy.
    static constexpr int VIT_BASE = 50;
    // Equal to VIT_BASE but a separate constant, so raising one leaves the other at 50.
    static constexpr int VIT_MAX = 50;
    static constexpr int VIT_PROPMAX = 300;
    // Filling up from 0 to VIT_MAX takes 50 * 300 = 15000 seconds, a little over four hours.
    static constexpr float VIT_ADDONETIME = 300; ///< seconds per stamina point
    static constexpr int MATCH_VIT = 5;
    static constexpr int MAX_QUICKCOUNT_Revenue = 9;
    static constexpr int MAX_QUICKCOUNT_OnHook = 9;
    static constexpr int QUICKTIME = 120;
    // The MULTIP_ factors are whole numbers, so an integer amount stays exact: 40 times 3 is 120.
    static constexpr int MULTIP_TREASUREAWARD = 3;
    static constexpr int MULTIP_GAMEOVER = 3;
    static constexpr int MULTIP_GROUPLEVELUP = 3;
    static constexpr int MULTIP_CHAPTERAWARD = 2;
    static constexpr int MULTIP_WELFARE_DAILY = 2;
    static constexpr int MULTIP_TASK = 2;
    static constexpr int TREASURE_UNLOCKLEVEL = 3;
    // 10800 seconds are three hours.
    static constexpr int TREASURE_CD = 10800; ///< seconds
    static constexpr int TREASURE_COUNT = 3;
    static constexpr int WELFARE_SIGN_ONEPAGE = 7;
    static constexpr int WELFARE_PRAY1 = 10;
    static constexpr int WELFARE_PRAY10 = 90;
    static constexpr int PRAYFREE_COUNT = 5;
    // Read by the chapter multiplier, 1006 splits into chapter 1 and level 6.
    static constexpr std::uint32_t GOTOMARKET_LEVELID = 1006;
    /// Gold 100000 and gems 10 for rating the app.
    static const std::vector<DropPropData>& RateAward();
    // Wider than 32 bits, so a long store identifier fits; it is 0 when the build sets none.
    static constexpr long long APP_ID = WARHOST_APP_ID;

    // User-interface timing, seconds.
    static constexpr float TIME_OPENUI = 0.2f;
    // At 60 frames a second this is three frames, against twelve for TIME_OPENUI.
    static constexpr float TIME_CLOSEUI = 0.05f;
};

} // namespace wh

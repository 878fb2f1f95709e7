#pragma once
// Numbers of the messages posted on the MessageCenter. Screen updates from
// 0x01, red-point hints from 0x100001, tutorial steps from 0x200006. The
// payload of each is agreed between its sender and its listeners (noted
// here); "none" means an empty argument list, "unused" an id nobody sends.
#include <cstdint>

namespace game {

struct MessageID {
    static constexpr std::uint32_t UI_TEST_CHANGE_NAME = 0x01;     ///< [text] "click1" or "click2"
    static constexpr std::uint32_t UI_TIPS_GAMEMSG = 0x02;         ///< [message] or [message, true]
    static constexpr std::uint32_t UI_LEVEL_TARGET_KILLONE = 0x03; ///< [name of the defeated group's object]
    static constexpr std::uint32_t UI_LEVEL_TARGET_KILLALL = 0x04; ///< none; never sent
    static constexpr std::uint32_t UI_GAME_HERODIE = 0x05;         ///< [the chief unit]
    static constexpr std::uint32_t UI_TASK_UPDATE = 0x09;          ///< none
    static constexpr std::uint32_t UI_TASKLIVENESS_UPDATE = 0x10;  ///< none
    static constexpr std::uint32_t UI_HEROHELP_UPDATE = 0x11;      ///< none
    static constexpr std::uint32_t UI_TASK_UPDATESTATE = 0x12;     ///< none
    static constexpr std::uint32_t UI_GOTOMARKER_UPDATESTATE = 0x13; ///< none
    static constexpr std::uint32_t UI_WELFARE_DALIY = 0x14;          ///< none
    static constexpr std::uint32_t UI_WELFARE_SIGN = 0x15;           ///< none
    static constexpr std::uint32_t UI_WELFARE_PRAY = 0x16;           ///< none
    static constexpr std::uint32_t UI_PRAY_BOXAWARD = 0x17;          ///< none
    static constexpr std::uint32_t UI_UPDATE_GROUPSKILL = 0x18;      ///< unused
    static constexpr std::uint32_t UI_UPDATE_OCCUPATION = 0x19;      ///< unused
    static constexpr std::uint32_t UI_UPDATE_REDUCECD = 0x20;        ///< none; nobody listens
    static constexpr std::uint32_t UI_UPDATE_HEROSKILL = 0x21;       ///< unused
    static constexpr std::uint32_t UI_UPDATE_GROUPSKILLUSE = 0x22;   ///< [group-skill level id, unsigned]
    static constexpr std::uint32_t UI_UPDATE_HEROSKILLUSE = 0x23;    ///< unused
    static constexpr std::uint32_t UI_HEROAWAKEN = 0x24;             ///< unused
    static constexpr std::uint32_t UI_UPDATE_BOSSSTATE = 0x25;       ///< unused
    static constexpr std::uint32_t UI_UPDATE_EMBATTLENUM = 0x26;     ///< unused
    static constexpr std::uint32_t UI_SOTRE_UPDATE = 0x27;           ///< none
    static constexpr std::uint32_t UI_UPDATA_GROUPCOLOR = 0x28;      ///< none

    static constexpr std::uint32_t REDPOINT_SOLDIER = 0x100001;      ///< none
    static constexpr std::uint32_t REDPOINT_HERO = 0x100002;         ///< none
    static constexpr std::uint32_t REDPOINT_GROUPSKILL = 0x100003;   ///< none
    static constexpr std::uint32_t REDPOINT_PVP = 0x100004;          ///< unused
    static constexpr std::uint32_t REDPOINT_PVE = 0x100005;          ///< unused
    static constexpr std::uint32_t REDPOINT_PVP_QUICKGET = 0x100006; ///< none
    static constexpr std::uint32_t REDPOINT_PVE_QUICKGET = 0x100007; ///< none
    static constexpr std::uint32_t REDPOINT_QUICKTASK = 0x100008;    ///< none
    static constexpr std::uint32_t REDPOINT_WELFAREPRAY = 0x100009;  ///< none; never sent
    static constexpr std::uint32_t REDPOINT_WELFADAILY = 0x100010;   ///< none
    static constexpr std::uint32_t REDPOINT_WELFASIGN = 0x100011;    ///< none

    static constexpr std::uint32_t GUIDE_CLOSEGUIDE = 0x200006;       ///< none
    static constexpr std::uint32_t GUIDE_UPDATEGUIDE = 0x200007;      ///< none
    static constexpr std::uint32_t GUIDE_CLEARGUIDE = 0x200008;       ///< none
    static constexpr std::uint32_t GUIDE_GUIDESKILL_SPEED = 0x200009; ///< none
    static constexpr std::uint32_t GUID_MOVE8 = 0x200010;             ///< unused
};

} // namespace game

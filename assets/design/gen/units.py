#!/usr/bin/env python3
"""Generates the levelled unit, skill, buff and army tables.

Usage: units.py <output folder>

Reads the authored tables beside it (NPCData, SkillData, GroupSkillData,
EquipData, EquipColorData) and writes NPCLevelData, SkillLevel, BuffData,
GroupSkillUpgradeData, GroupNPCData and GroupData as <RowClass>.tsv.
Every number below is a curve: change the curve, not the rows.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(HERE, "lib"))
from designtables import read_table, round_to, write_table  # noqa: E402
BALANCE = json.load(open(os.path.join(HERE, "balance.json"), encoding="utf-8"))


# --- units ------------------------------------------------------------------

# Level-1 stats: HP, attack, defence, move speed, attack distance.
UNIT_BASE = {
    11: (800, 60, 20, 4.5, 2.0), 12: (900, 70, 24, 5.0, 2.5), 13: (750, 80, 18, 4.5, 8.0),
    14: (1300, 85, 40, 4.2, 2.0), 15: (1500, 110, 40, 4.5, 2.5), 21: (1000, 80, 28, 4.8, 2.0),
    22: (950, 95, 24, 4.8, 8.0),
    101: (220, 22, 8, 4.0, 1.8), 102: (200, 26, 6, 4.0, 2.4), 103: (150, 28, 4, 4.0, 7.0),
    104: (280, 30, 10, 5.5, 2.0), 105: (380, 18, 18, 3.6, 1.8),
}
RANGED = {13, 22, 103}


def is_hero(npc):
    return int(npc["NPCType"]) == 100


def hero_growth(level):
    n = level - 1
    return 1 + 0.08 * n + 0.0006 * n * n


def soldier_growth(level):
    n = level - 1
    return 1 + 0.1 * n + 0.001 * n * n


def unit_levels(npcs):
    rows = []
    for npc in npcs:
        uid = int(npc["ID"])
        hp, atk, dfn, speed, dist = UNIT_BASE[uid]
        hero = is_hero(npc)
        cap = BALANCE["HeroMaxLevel"] if hero else BALANCE["SoldierMaxLevel"]
        for level in range(1, cap + 1):
            g = hero_growth(level) if hero else soldier_growth(level)
            # Price of the next level; the last row has none.
            price = 0 if level == cap else max(10, round_to((50 if hero else 30) * level ** 1.3, 10))
            rows.append({"ID": uid * 1000 + level, "Type": 1 if hero else 2, "Level": level, "SpendType": 3,
                         "SpendNum": float(price), "Speed": speed, "Attack": round(atk * g),
                         "Defence": round(dfn * g), "HP": round(hp * g), "AttackDistance": dist})
    return rows


# --- skills and buffs -------------------------------------------------------

# Buffs a special skill puts on what it hits, and on its caster.
HIT_BUFF = {1102: 1120, 1202: 1220, 1302: 1320, 1402: 1420, 1502: 1520, 2102: 2120, 2202: 2220,
            10202: 10220, 10302: 10320, 10402: 10420, 10502: 10520}
SELF_BUFF = {1502: 1521, 2202: 2221, 10502: 10521}
AREA_RADIUS = {10302: 3000}  # thousandths of a world unit

# Timed buffs: id -> (type, name text, lifetime, gap, count, value1, value2). A buff's name and
# description are the localized constant strings "#<name text>" and "#<name text + 1>".
TIMED_BUFFS = {
    1120: (4, 1701, 4.0, 0.0, 0, 0, 200),  # Broken Guard: defence -20%
    1220: (13, 1703, 1.5, 0.0, 0, 0, 0),  # Dazed
    1320: (10, 1705, 4.5, 1.0, 4, 30, 0),  # Poisoned: 3% of max HP a second
    1420: (3, 1707, 5.0, 0.0, 0, 0, 200),  # Intimidated: attack -20%
    1520: (7, 1709, 0.0, 0.0, 1, 60, 0),  # Drained: 6% of max HP
    1521: (11, 1711, 3.0, 1.0, 3, 50, 0),  # Bloodlust: 5% of max HP a second
    2120: (9, 1713, 5.0, 0.0, 0, 0, 150),  # Frostbite: max HP -15%
    2220: (13, 1715, 2.0, 0.0, 0, 0, 0),  # Bound
    2221: (14, 1717, 2.0, 0.0, 0, 0, 0),  # Shadow Veil
    10220: (4, 1719, 3.0, 0.0, 0, 0, 150),  # Pierced: defence -15%
    10320: (6, 1721, 3.0, 0.0, 0, 300, 0),  # Slowed: speed -30%
    10420: (13, 1723, 1.0, 0.0, 0, 0, 0),  # Stunned
    10520: (3, 1725, 3.0, 0.0, 0, 0, 150),  # Weakened: attack -15%
    10521: (2, 1727, 3.0, 0.0, 0, 5, 150),  # Braced: defence +5, +15%
    9007: (13, 1729, 1.5, 0.0, 0, 0, 0),  # Thunderstruck
}
THUNDER_BUFF = 9007
SPEED_TEXT = 1731  # Forced March


def speed_buff(level):
    """The march-speed buff group skill 1 hands out at this level."""
    return 9100 + level


def speed_values(level):
    """Speed per mille and seconds of group skill 1: +20 % for 5 s at level 1 up to +40 % for 8 s at the
    level every army carries."""
    n = level - 1
    return 200 + 10 * n, 5.0 + 0.15 * n

# Stat skills: the level row names a Permanent buff that hands its stat buff to the whole army.
STAT_KIND = {1103: 1, 1203: 2, 1303: 8, 1403: 1, 1503: 8, 2103: 2, 2203: 1}  # IncAtt 1, IncDef 2, IncHP 8
# Name texts of the Permanent buff and of the stat buff it hands out (descriptions: the next id).
STAT_TEXT = {1: (1733, 1735), 2: (1737, 1739), 8: (1741, 1743)}


def permanent_buff(skill, level):
    return 100000 + (skill // 100) * 100 + level


def stat_buff(skill, level):
    return 200000 + (skill // 100) * 100 + level


def stat_values(kind, level):
    flat = {1: 8, 2: 4, 8: 80}[kind] * level
    return flat, 15 * level


def skill_levels(skills):
    rows = []
    for s in skills:
        sid = int(s["ID"])
        unit = sid // 100
        hero = unit < 100
        kind = int(s["Type"])
        general = s["isGeneralAttack"] == "1"
        cap = BALANCE["HeroSkillMaxLevel"] if hero else BALANCE["SoldierSkillMaxLevel"]
        for level in range(1, cap + 1):
            row = {"ID": sid * 1000 + level, "SkillID": sid, "Level": level, "ActNum": 1, "CastBuffID": 0,
                   "SummonNPCLevel": 0, "SummonLifeTime": 0.0, "SpendType": 3, "CastSelfBuffID": 0,
                   "BuffID": HIT_BUFF.get(sid, 0), "SelfBuffID": SELF_BUFF.get(sid, 0),
                   "Radius": AREA_RADIUS.get(sid, 0)}
            if general:
                flat = (4 + 3 * (level - 1)) if hero else (2 + 2 * (level - 1))
                row.update(SkillAttack=flat, SkillAttackValue=0, InitCDTime=0.0,
                           CDTime=1.6 if unit in RANGED else 1.2, DesLevel=str(flat),
                           Combat=float((10 if hero else 5) * level))
                need = 10 * level - 5
            elif kind == 2:
                buff = permanent_buff(sid, level)
                flat, rate = stat_values(STAT_KIND[sid], level)
                # Used once per match: the Permanent buff lasts the whole match. The skill targets its caster,
                # so BuffID alone reaches it (a CastSelfBuffID as well would hand the bonus out twice).
                row.update(SkillAttack=0, SkillAttackValue=0, InitCDTime=0.0, CDTime=0.0, BuffID=buff,
                           DesLevel="%d (+%g%%)" % (flat, rate / 10.0),
                           Combat=float(20 * level))
                need = 10 * level
            elif kind == 0:
                bonus = 500 + 50 * (level - 1)
                row.update(SkillAttack=20 + 12 * (level - 1), SkillAttackValue=bonus, InitCDTime=6.0,
                           CDTime=12.0 - 0.25 * (level - 1), Radius=4000, DesLevel="%g%%" % ((1000 + bonus) / 10.0),
                           Combat=float(25 * level))
                need = 10 * level - 5
            else:
                bonus = 300 + 30 * (level - 1)
                row.update(SkillAttack=10 + 6 * (level - 1), SkillAttackValue=bonus, InitCDTime=4.0, CDTime=8.0,
                           DesLevel="%g%%" % ((1000 + bonus) / 10.0), Combat=float(12 * level))
                need = 10 * level + 5
            last = level == cap
            row["HeroLv"] = 0 if last else need
            row["SpendNum"] = 0.0 if last else float(round_to((200 if hero else 100) * level ** 1.5, 10))
            rows.append(row)
    return rows


def text(text_id):
    return "#%d" % text_id


# Effect timelines ("Config/EffectConfig/<id>") by buff kind: one per kind that shows effects.
# SuckBlood (7) and Permanent (12) show none.
def buff_effect(kind):
    return 0 if kind in (7, 12) else 100 + kind


def buffs(skills):
    rows = []
    for bid, (kind, name, life, gap, count, v1, v2) in sorted(TIMED_BUFFS.items()):
        rows.append({"ID": bid, "Name": text(name), "Icon": "buff_%d" % kind, "EffectID": buff_effect(kind), "Type": kind,
                     "StartTime": 0.0, "LiftTime": life, "GapTime": gap, "ExecuteCount": count, "Value1": v1,
                     "Value2": v2, "Value3": 0, "Value4": 0, "Des": text(name + 1)})
    for level in range(1, BALANCE["SpeedSkillLevel"] + 1):
        speed, life = speed_values(level)
        rows.append({"ID": speed_buff(level), "Name": text(SPEED_TEXT), "Icon": "buff_5", "EffectID": buff_effect(5), "Type": 5,
                     "StartTime": 0.0, "LiftTime": life, "GapTime": 0.0, "ExecuteCount": 0, "Value1": speed,
                     "Value2": 0, "Value3": 0, "Value4": 0, "Des": text(SPEED_TEXT + 1)})
    for s in skills:
        sid = int(s["ID"])
        if sid not in STAT_KIND:
            continue
        kind = STAT_KIND[sid]
        cap = BALANCE["HeroSkillMaxLevel"]
        for level in range(1, cap + 1):
            flat, rate = stat_values(kind, level)
            # Repeats every second so soldiers who join later get the bonus too.
            army, up = STAT_TEXT[kind]  # the numbers are shown by the skill's level text
            rows.append({"ID": permanent_buff(sid, level), "Name": text(army), "Icon": "buff_12",
                         "EffectID": 0, "Type": 12, "StartTime": 0.0, "LiftTime": 0.0, "GapTime": 1.0,
                         "ExecuteCount": 0, "Value1": stat_buff(sid, level), "Value2": 0, "Value3": 0,
                         "Value4": 0, "Des": text(army + 1)})
            rows.append({"ID": stat_buff(sid, level), "Name": text(up), "Icon": "buff_%d" % kind,
                         "EffectID": buff_effect(kind), "Type": kind, "StartTime": 0.0, "LiftTime": 0.0, "GapTime": 0.0,
                         "ExecuteCount": 0, "Value1": flat, "Value2": rate, "Value3": 0, "Value4": 0,
                         "Des": text(up + 1)})
    rows.sort(key=lambda r: r["ID"])
    return rows


# --- group skills -----------------------------------------------------------

# Group skills whose level rows name an effect timeline, "Config/GroupSkill/<id>" (written with its
# effects by assets/Effect/gen/group_skills.py). The speed skill shows its march buff, the summon its
# soldiers; the passive ones show nothing.
TIMELINES = (2, 3, 4, 5, 6, 7, 15)


def group_skill_level(gid, kind, active, unlock, level, cap, max_rank):
    """One level row of a group skill: (CD, InitCD, Value, Value2, Value3, Radius, LifeTime, Interval, shown 1, shown 2)."""
    n = level - 1
    speed, speed_life = speed_values(level)
    table = {
        # Faster and longer with each level; the cooldown falls from 30 s to 20 s at level 21.
        1: (30.0 - 0.5 * n, 0.0, 0.0, float(speed_buff(level)), 0.0, 0.0, 0.0, 0.0, speed / 10.0, speed_life),
        2: (25.0, 5.0, 50.0 + 5 * n, 0.0, 0.0, 8.0, 4.0, 1.0, (50.0 + 5 * n) / 10, 4.0),
        3: (20.0, 8.0, 60.0 + 20 * n, 0.0, 0.0, 6.0, 3.0, 0.5, 60.0 + 20 * n, 3.0),
        4: (25.0, 10.0, 300.0 + 10 * n, 0.0, 0.0, 8.0, 6.0, 0.5, (300.0 + 10 * n) / 10, 6.0),
        5: (30.0, 10.0, 150.0 + 15 * n, 0.0, 0.0, 10.0, 8.0, 0.5, (150.0 + 15 * n) / 10, 8.0),
        6: (40.0, 15.0, 0.0, 0.0, 0.0, 8.0, 3.0 + 0.1 * n, 0.5, 3.0 + 0.1 * n, 0.0),
        7: (30.0, 12.0, 80.0 + 10 * n, float(THUNDER_BUFF), 30.0 + 15 * n, 5.0, 1.0, 0.0, (80.0 + 10 * n) / 10, 0.0),
        15: (45.0, 15.0, 104.0, 5.0 * level, 0.0, 0.0, 20.0, 0.0, 5.0 * level, 20.0),
        16: (40.0 - 0.5 * n, 20.0, 3.0 + n // 3, 0.0, 0.0, 0.0, 0.0, 0.0, 3.0 + n // 3, 0.0),
    }
    if active:
        cd, init, v, v2, v3, radius, life, interval, d1, d2 = table[kind]
    else:
        per_level = {9: 20, 10: 20, 11: 20, 14: 30}.get(kind, 50)  # per mille per level
        cd, init, v, v2, v3, radius, life, interval = 0.0, 0.0, float(per_level * level), 0.0, 0.0, 0.0, 0.0, 0.0
        d1, d2 = per_level * level / 10.0, 0.0
    last = level == cap
    timeline = str(gid) if gid in TIMELINES else ""
    return {"ID": gid * 1000 + level, "CD": cd, "InitCD": init, "EffectTypeID": timeline, "GroupSkillType": kind,
            "DesValue": d1, "DesValue2": d2, "Value": v, "Value2": v2, "Value3": v3, "Type": 0 if active else 2,
            "Radius": radius, "LifeTime": life, "Interval": interval, "SpendType": 3,
            "SpendNum": 0.0 if last or gid == 1 else float(round_to(300 * level ** 1.6, 10)),
            "GroupLevel": 1 if gid == 1 else min(max_rank, max(unlock, level + 1)), "Sound": ""}


def group_skill_levels(group_skills):
    max_rank = BALANCE["MaxRank"]
    # The army's built-in speed skill: levels 1 (tutorial) up to the level every army carries.
    rows = [group_skill_level(1, 1, True, 1, lv, BALANCE["SpeedSkillLevel"], max_rank)
            for lv in range(1, BALANCE["SpeedSkillLevel"] + 1)]
    cap = BALANCE["GroupSkillMaxLevel"]
    for g in group_skills:
        gid, kind = int(g["ID"]), int(g["GroupSkillType"])
        active = int(g["Type"]) == 0
        for lv in range(1, cap + 1):
            rows.append(group_skill_level(gid, kind, active, int(g["UnlockGrade"]), lv, cap, max_rank))
    rows.sort(key=lambda r: r["ID"])
    return rows


# --- armies -----------------------------------------------------------------

def clamp(value, low, high):
    return max(low, min(high, value))


def army_piece(equips, slot, hero_class, chief_level):
    """The piece a chief wears in a slot: the best set the chief's level allows, of a class that fits the
    chief (0 fits every hero)."""
    fits = [e for e in equips if int(e["Slot"]) == slot and int(e["EquipType"]) in (0, hero_class)
            and int(e["WearLevel"]) <= chief_level]
    if not fits:
        raise SystemExit("no piece for slot %d, class %d, level %d" % (slot, hero_class, chief_level))
    best = max(fits, key=lambda e: (int(e["WearLevel"]), -int(e["ID"])))
    return int(best["ID"])


def armies(npcs, skills, group_skills, equips, colours):
    """Three armies per army level. Army level L meets players of rank L-5 to L+4, so an army of level L is
    about as strong as a player two or three ranks below L: a new player meets level-1 chiefs with level-1
    soldiers and the lowest equipment."""
    heroes = [int(n["ID"]) for n in npcs if is_hero(n)]
    soldiers = [int(n["ID"]) for n in npcs if int(n["NPCType"]) <= 9]
    unit_skills = {}
    for s in skills:
        unit_skills.setdefault(int(s["ID"]) // 100, []).append(s)
    caps = {int(c["ID"]): [int(c["MaxLevel_%d" % k]) for k in range(6)] for c in colours}
    classes = {int(n["ID"]): int(n["EquipType"]) for n in npcs}
    actives = sorted(((int(g["UnlockGrade"]), int(g["ID"])) for g in group_skills
                      if int(g["Type"]) == 0), key=lambda t: t)
    battle_passives = sorted((int(g["UnlockGrade"]), int(g["ID"])) for g in group_skills
                             if int(g["Type"]) == 2 and int(g["GroupSkillType"]) in (9, 10, 11, 14))
    gs_cap = BALANCE["GroupSkillMaxLevel"]
    top = BALANCE["MaxRank"] + BALANCE["ArmyLevelsAboveMaxRank"]

    def pairs(unit, level):
        out = []
        hero = unit < 100
        for s in unit_skills[unit]:
            if level < int(s["UnlockLV"]):
                continue
            cap = BALANCE["HeroSkillMaxLevel"] if hero else BALANCE["SoldierSkillMaxLevel"]
            out.append("%s,%d" % (s["ID"], clamp(1 + level // 10, 1, cap)))
        return ";".join(out)

    npc_rows, army_rows = [], []
    for level in range(1, top + 1):
        chief_level = clamp(round(1.8 * (level - 4)) + 1, 1, BALANCE["HeroMaxLevel"])
        soldier_level = clamp(round(1.2 * (level - 4)) + 1, 1, BALANCE["SoldierMaxLevel"])
        if level <= 3:
            pool = [11]
        elif level <= 5:
            pool = [11, 21, 11]
        elif level <= 12:
            pool = [11, 12, 13]
        elif level <= 20:
            pool = [12, 13, 21, 14, 22]
        else:
            pool = [14, 15, 22, 13, 21]
        grade = clamp(1 + (level - 5) // 2, 1, len(BALANCE["Grades"]))
        colour, stars = BALANCE["Grades"][grade - 1]
        slot_level = clamp(level - 4, 1, caps[colour][min(stars, 5)])
        for variant in range(1, 4):
            army = level * 10 + variant
            chief = pool[(level + variant) % len(pool)]
            if chief not in heroes:
                raise SystemExit("army %d: unknown chief %d" % (army, chief))
            npc_rows.append({"ID": army * 10, "NPCLevelID": chief * 1000 + chief_level,
                             "Skill": pairs(chief, chief_level)})
            soldier_ids = []
            for k, unit in enumerate(soldiers):
                nid = army * 10 + k + 1
                npc_rows.append({"ID": nid, "NPCLevelID": unit * 1000 + soldier_level,
                                 "Skill": pairs(unit, soldier_level)})
                soldier_ids.append(str(nid))
            row = {"ID": army, "GroupLevel": level, "ChiefID": army * 10, "SoldierID": ",".join(soldier_ids),
                   "HelpHP": 20 * max(0, level - 7), "HelpAttack": 2 * max(0, level - 7),
                   "HelpDefence": max(0, level - 7), "IsBoss": level % 5 == 0 and variant == 3}
            for slot in range(1, 7):
                equip = army_piece(equips, slot, classes[chief], chief_level)
                row["Slot_%d" % slot] = equip * 1000 + grade
                row["SlotLevel_%d" % slot] = slot_level
            unlocked = [gid for ug, gid in actives if ug <= level]
            count = 0 if level < 2 else 1 if level < 8 else 2 if level < 16 else 3
            chosen = [unlocked[(variant + k) % len(unlocked)] for k in range(min(count, len(unlocked)))]
            chosen = list(dict.fromkeys(chosen))
            ug_of = {gid: ug for ug, gid in actives + battle_passives}
            for k in range(3):
                gid = chosen[k] if k < len(chosen) else 0
                row["GS_LevelID_%d" % (k + 1)] = gid * 1000 + clamp(1 + (level - ug_of[gid]) // 2, 1, gs_cap) if gid else 0
            passives = [gid for ug, gid in battle_passives if ug <= level - 3]
            row["PassiveSkill"] = ",".join(str(gid * 1000 + clamp(1 + (level - ug_of[gid]) // 3, 1, gs_cap))
                                           for gid in passives)
            army_rows.append(row)
    return npc_rows, army_rows


COLUMNS = {
    "NPCLevelData": "ID Type Level SpendType SpendNum Speed Attack Defence HP AttackDistance",
    "SkillLevel": "ID SkillID Level SkillAttack SkillAttackValue ActNum CastSelfBuffID CastBuffID BuffID SelfBuffID "
                  "InitCDTime CDTime SummonNPCLevel SummonLifeTime Radius SpendType SpendNum HeroLv DesLevel Combat",
    "BuffData": "ID Name Icon EffectID Type StartTime LiftTime GapTime ExecuteCount Value1 Value2 Value3 Value4 Des",
    "GroupSkillUpgradeData": "ID CD InitCD EffectTypeID GroupSkillType DesValue DesValue2 Value Value2 Value3 Type "
                             "Radius LifeTime Interval SpendType SpendNum GroupLevel Sound",
    "GroupNPCData": "ID NPCLevelID Skill",
    "GroupData": "ID GroupLevel ChiefID Slot_1 SlotLevel_1 Slot_2 SlotLevel_2 Slot_3 SlotLevel_3 Slot_4 SlotLevel_4 "
                 "Slot_5 SlotLevel_5 Slot_6 SlotLevel_6 SoldierID GS_LevelID_1 GS_LevelID_2 GS_LevelID_3 "
                 "PassiveSkill HelpHP HelpAttack HelpDefence IsBoss",
}


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: units.py <output folder>")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    npcs = read_table("NPCData")
    skills = read_table("SkillData")
    group_skills = read_table("GroupSkillData")
    npc_rows, army_rows = armies(npcs, skills, group_skills, read_table("EquipData"), read_table("EquipColorData"))
    tables = {
        "NPCLevelData": unit_levels(npcs),
        "SkillLevel": skill_levels(skills),
        "BuffData": buffs(skills),
        "GroupSkillUpgradeData": group_skill_levels(group_skills),
        "GroupNPCData": npc_rows,
        "GroupData": army_rows,
    }
    for name, rows in tables.items():
        write_table(out, name, COLUMNS[name].split(), rows)


if __name__ == "__main__":
    main()

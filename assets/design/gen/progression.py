#!/usr/bin/env python3
"""Generates the progression, equipment-curve, reward and welfare tables.

Usage: progression.py <output folder>

Reads the authored tables beside it and writes RankData, GradeData,
ReplenishData, HeroHelpData, EquipDegreeData, EquipLevelData, DropData,
SpecialDropData, WelfareSignData, WelfarePrayData and WelfareDropData as
<RowClass>.tsv.
Every reward an authored table names by drop id is made here, from the
row that names it, so the two cannot drift apart.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(HERE, "lib"))
from designtables import read_table, round_to, write_table  # noqa: E402
BALANCE = json.load(open(os.path.join(HERE, "balance.json"), encoding="utf-8"))
MAX_RANK = BALANCE["MaxRank"]

GOLD, GEM, VIT, PROP, EQUIP, HERO, RANK_EXP, SPECIAL, GRADE_EXP = 1, 2, 3, 4, 5, 6, 7, 8, 9
SURE = 10000  # drop chances are out of 10000
HERO_TOKEN = 3
# Special groups (SpecialDropData): random equipment by quality and set, random materials.
GREEN_A, BLUE_A, PURPLE_A, MATERIALS, GREEN_B, BLUE_B, PURPLE_B, YELLOW_A, YELLOW_B, ORANGE_B = (
    100, 200, 300, 400, 500, 600, 700, 800, 900, 1000)


def localized(row, name, zh, en):
    row[name + "_CNTraditional"] = zh
    row[name + "_EN"] = en


# --- random groups ----------------------------------------------------------
# A group's first row names how many rows it has; a pick is weighted by PropRate.
# Equipment degree ids are equipment id * 1000 + grade; grades 1, 7, 12, 17 and 22
# are the first of each quality. The recruit's set is worn from hero level 1, the
# knight's (one weapon per hero class, the other pieces for every class) from 30.
RECRUIT, KNIGHT = "recruit", "knight"
EQUIPMENT_GROUPS = [
    (GREEN_A, RECRUIT, 1, "隨機普通新兵裝備", "A random common recruit's piece"),
    (BLUE_A, RECRUIT, 7, "隨機精良新兵裝備", "A random fine recruit's piece"),
    (PURPLE_A, RECRUIT, 12, "隨機史詩新兵裝備", "A random epic recruit's piece"),
    (GREEN_B, KNIGHT, 1, "隨機普通騎士裝備", "A random common knight's piece"),
    (BLUE_B, KNIGHT, 7, "隨機精良騎士裝備", "A random fine knight's piece"),
    (PURPLE_B, KNIGHT, 12, "隨機史詩騎士裝備", "A random epic knight's piece"),
    (YELLOW_A, RECRUIT, 17, "隨機傳說新兵裝備", "A random legendary recruit's piece"),
    (YELLOW_B, KNIGHT, 17, "隨機傳說騎士裝備", "A random legendary knight's piece"),
    (ORANGE_B, KNIGHT, 22, "隨機神話騎士裝備", "A random mythic knight's piece"),
]
MATERIAL_WEIGHTS = [(2, 40), (4, 30), (5, 10), (6, 20)]  # item id, weight
WEAPON_WEIGHT = 20  # a set's weapons share this weight; every other piece weighs 16
KNIGHT_WEAR_LEVEL = 30


def equipment_sets(equips):
    """Equipment ids of the recruit's and the knight's set, in id order."""
    sets = {RECRUIT: [], KNIGHT: []}
    for e in sorted(equips, key=lambda e: int(e["ID"])):
        sets[KNIGHT if int(e["WearLevel"]) >= KNIGHT_WEAR_LEVEL else RECRUIT].append((int(e["ID"]), int(e["Slot"])))
    return sets


def random_groups(equips):
    def group(first_id, entries, zh, en):
        rows = []
        for k, (kind, prop, rate) in enumerate(entries):
            row = {"ID": first_id + 1 + k, "AllCount": len(entries) if k == 0 else 0, "pType": kind,
                   "PropID": prop, "PropRate": rate, "Icon": "icon_special"}
            localized(row, "Des", zh, en)
            rows.append(row)
        return rows

    groups = {}
    sets = equipment_sets(equips)
    for first_id, which, degree, zh, en in EQUIPMENT_GROUPS:
        pieces = sets[which]
        weapons = sum(1 for _, slot in pieces if slot == 1)
        entries = [(EQUIP, eid * 1000 + degree, WEAPON_WEIGHT // weapons if slot == 1 else 16) for eid, slot in pieces]
        groups[first_id] = group(first_id, entries, zh, en)
    groups[MATERIALS] = group(MATERIALS, [(PROP, item, w) for item, w in MATERIAL_WEIGHTS], "隨機材料", "A random material")
    return [row for first_id in sorted(groups) for row in groups[first_id]]


# --- ranks ------------------------------------------------------------------

TIERS = [("列兵", "Private"), ("士官", "Sergeant"), ("校尉", "Captain"), ("將軍", "General"), ("元帥", "Marshal")]
NEUTRAL_WEIGHT = {1: 30, 2: 30, 3: 25, 4: 20, 5: 15}  # by soldier NPCType


def ranks(npcs):
    soldiers = sorted((int(n["NPCType"]), int(n["ID"]), int(n["GradeLevel"])) for n in npcs if int(n["NPCType"]) <= 9)
    rows = []
    for r in range(1, MAX_RANK + 1):
        tier = (r - 1) // 5
        kinds = [(uid, NEUTRAL_WEIGHT.get(t, 10)) for t, uid, grade in soldiers if grade <= r]
        gold = 10.0 + 5 * (r - 1)
        exp = 2.0 + r
        row = {"ID": r, "Level": (r - 1) % 5 + 1, "Icon": "rank_%d" % (tier + 1), "Exp": round_to(80 * r ** 1.35, 10),
               "AwardID": 1000 + r if r < MAX_RANK else 0, "BattleDrop": 2000 + r,
               "AllNPCType": ",".join(str(k) for k, _ in kinds), "AllNPCTypeRate": ",".join(str(w) for _, w in kinds),
               "OnHoodExp": exp, "MaxOnHoodExp": exp * 480, "OnHoodGold": gold, "MaxOnHoodGold": gold * 480}
        localized(row, "Name", *TIERS[tier])
        rows.append(row)
    grades = [{"ID": r, "Exp": round_to(100 + 60 * (r - 1) ** 1.2, 10), "MaxRevenue": 3000.0 * r}
              for r in range(1, MAX_RANK + 1)]
    refills = [{"ID": r, "GradeLevel": r, "GemNum": 10 + r, "VitNum": 20, "GoldNum": round_to(800 * r ** 1.2, 100)}
               for r in range(1, MAX_RANK + 1)]
    return rows, grades, refills


ASSIST_SLOT_RANK = [5, 8, 12, 16]  # rank that opens each assist slot
ASSIST_MAX_LEVEL = 10


def assist_slots():
    rows = []
    for slot, opens in enumerate(ASSIST_SLOT_RANK, start=1):
        for level in range(0, ASSIST_MAX_LEVEL + 1):
            # Level 0 is the locked slot: its row prices the unlock.
            last = level == ASSIST_MAX_LEVEL
            rows.append({"ID": slot * 1000 + level, "HelpAdd": 0 if level == 0 else 500 + 250 * (level - 1),
                         "SpendType": 3, "SpendNum": 0 if last else round_to(1500 * (level + 1) ** 1.4 * slot, 100),
                         "UnlockGrade": min(MAX_RANK, opens + level)})
    return rows


# --- equipment --------------------------------------------------------------

# Per slot: flat attack, defence, HP of the base grade; which rate the better qualities add.
SLOT_STATS = {1: (6, 0, 0, "AttackAdd"), 2: (0, 1, 60, "HPAdd"), 3: (0, 3, 20, "DefenseAdd"),
              4: (4, 1, 0, "AttackAdd"), 5: (0, 3, 15, "DefenseAdd"), 6: (3, 0, 40, "HPAdd")}
# Per strengthen curve (one per slot): attack, defence, HP gained per level.
SLOT_CURVE = {1: (3.0, 0.0, 0.0), 2: (0.0, 0.5, 30.0), 3: (0.0, 1.5, 10.0),
              4: (2.0, 0.5, 0.0), 5: (0.0, 1.2, 8.0), 6: (1.2, 0.0, 20.0)}


def combat(attack, defense, hp):
    return float(attack * 5 + defense * 3 + hp)


def degrees(equips):
    rows = []
    grades = BALANCE["Grades"]
    for e in sorted(equips, key=lambda e: int(e["ID"])):
        eid, slot = int(e["ID"]), int(e["Slot"])
        strong = 1.6 if int(e["WearLevel"]) >= 30 else 1.0  # the knight's set
        atk0, def0, hp0, rate_column = SLOT_STATS[slot]
        for d in range(1, len(grades) + 1):
            colour, stars = grades[d - 1]
            scale = strong * (1 + 0.35 * (d - 1))
            did = eid * 1000 + d
            target = did + 1 if d < len(grades) else 0
            row = {"ID": did, "TargetID": target, "ColorType": colour, "StarNum": stars,
                   "Prop1": did if target else 0, "Prop2": did if target else 0,
                   "Prop1Num": 1 if target else 0, "Prop2Num": 1 if target else 0,
                   "Attack": round(atk0 * scale), "Defense": round(def0 * scale), "HP": round(hp0 * scale),
                   "AttackAdd": 0, "DefenseAdd": 0, "HPAdd": 0, "SalePrice": float(round_to(40 * d * strong, 10)),
                   "LevelType": slot}
            if colour >= 3:
                row[rate_column] = 20 * (colour - 2) + 5 * stars
            row["Combat"] = combat(row["Attack"], row["Defense"], row["HP"]) + 2.0 * row[rate_column]
            rows.append(row)
    return rows


def strengthen_levels():
    rows = []
    cap = BALANCE["EquipMaxLevel"]
    for curve, (atk, dfn, hp) in sorted(SLOT_CURVE.items()):
        for level in range(1, cap + 1):
            n = level - 1
            row = {"ID": curve * 1000 + level, "SpendType": 3,
                   "SpendNum": 0 if level == cap else max(10, round_to(20 * level ** 1.3, 10)),
                   "Attack": round(atk * n), "AttackAdd": 0, "Defense": round(dfn * n), "DefenseAdd": 0,
                   "HP": round(hp * n), "HPAdd": 0, "SalePrice": 0.0}
            row["Combat"] = combat(row["Attack"], row["Defense"], row["HP"])
            rows.append(row)
    return rows


# --- rewards ----------------------------------------------------------------

class Drops:
    def __init__(self):
        self.rows = {}

    def add(self, did, entries):
        if did in self.rows:
            raise SystemExit("drop %d made twice" % did)
        if not 1 <= len(entries) <= 6:
            raise SystemExit("drop %d has %d entries" % (did, len(entries)))
        row = {"ID": did}
        for k in range(6):
            kind, pid, num, rate = entries[k] if k < len(entries) else (0, 0, 0, 0)
            row.update({"PropType%d" % (k + 1): kind, "PropID%d" % (k + 1): pid,
                        "PropNum%d" % (k + 1): num, "PropRate%d" % (k + 1): rate})
        self.rows[did] = row

    def sorted_rows(self):
        return [self.rows[k] for k in sorted(self.rows)]


def equipment_group(rank):
    return GREEN_A if rank <= 12 else GREEN_B if rank <= 20 else BLUE_B


def rank_drops(drops):
    for r in range(1, MAX_RANK + 1):
        if r < MAX_RANK:
            # Every fifth rank a better piece: fine, then epic, then legendary for the last milestones.
            milestone = {5: BLUE_A, 10: PURPLE_A, 15: YELLOW_A, 20: PURPLE_B, 24: YELLOW_B}
            piece = milestone.get(r, equipment_group(r))
            drops.add(1000 + r, [(GOLD, 0, 500 * r, SURE), (GEM, 0, 20 + 5 * r, SURE), (SPECIAL, piece, 1, SURE)])
        # A PVP match: the result screen scales the counts by the placing.
        drops.add(2000 + r, [(GOLD, 0, 150 + 60 * (r - 1), SURE), (RANK_EXP, 0, 50 + 15 * r, SURE),
                             (GRADE_EXP, 0, 20 + 5 * r, SURE), (SPECIAL, equipment_group(r), 1, 2500),
                             (SPECIAL, MATERIALS, 2 + r // 5, 3000), (GEM, 0, 2 + r // 5, 1500)])


def sign_in(drops):
    rows = []
    for day in range(1, 29):
        week = (day - 1) // 7 + 1
        if day == 1:
            entries = [(SPECIAL, GREEN_A, 1, SURE), (GOLD, 0, 500, SURE)]
        elif day == 14:
            # Heroes 21 and 22 come with the gift bags only, so no reward ever names a hero owned twice.
            entries = [(PROP, HERO_TOKEN, 15, SURE), (GEM, 0, 100, SURE)]
        elif day == 28:
            entries = [(PROP, HERO_TOKEN, 25, SURE), (SPECIAL, PURPLE_B, 1, SURE)]
        elif day % 7 == 0:
            entries = [(GEM, 0, 50 * week, SURE), (PROP, HERO_TOKEN, 5, SURE)]
        elif day % 7 == 3:
            entries = [(SPECIAL, GREEN_A if week <= 2 else BLUE_A, 1, SURE)]
        elif day % 7 == 5:
            entries = [(VIT, 0, 20, SURE), (SPECIAL, MATERIALS, 3, SURE)]
        else:
            entries = [(GOLD, 0, 1000 * week + 200 * (day % 7), SURE)]
        drops.add(3000 + day, entries)
        row = {"ID": day, "Icon": "sign_%d" % (entries[0][0]), "AwardID": 3000 + day}
        localized(row, "Name", "第%d天" % day, "Day %d" % day)
        rows.append(row)
    return rows


def task_drops(drops):
    for table, base in (("MainTaskData", 4000), ("DailyTaskData", 4100), ("AchievementData", 4200)):
        for t in read_table(table):
            award, grade = int(t["AwardID"]), int(t["GradeLv"])
            if award == 0 or award in drops.rows:
                continue
            if base == 4000:
                entries = [(GOLD, 0, 200 + 150 * grade, SURE), (GEM, 0, 10 + 5 * grade, SURE),
                           (RANK_EXP, 0, 30 + 20 * grade, SURE)]
                if grade <= 2:  # the first main tasks dress a new player's hero
                    entries.append((SPECIAL, GREEN_A, 1, SURE))
            elif base == 4100:
                entries = [(GOLD, 0, 300 + 100 * grade, SURE), (GRADE_EXP, 0, 20, SURE)]
            else:
                entries = [(GEM, 0, 50 + 25 * grade, SURE), (PROP, HERO_TOKEN, 2 + grade // 2, SURE)]
            drops.add(award, entries)
    for k, row in enumerate(read_table("LivenessData"), start=1):
        # Gems only in the last chests: a full day of tasks buys about half a ten-prayer.
        entries = [(GOLD, 0, 1000 * k, SURE)] + ([(GEM, 0, 10 * (k - 2), SURE)] if k > 2 else [])
        if k == 5:
            entries.append((PROP, HERO_TOKEN, 5, SURE))
        drops.add(int(row["AwardID"]), entries)


def campaign_drops(drops):
    for k, level in enumerate(read_table("LevelData"), start=1):
        drops.add(int(level["AwardID"]), [(GOLD, 0, 300 + 150 * k, SURE), (GRADE_EXP, 0, 30 + 10 * k, SURE),
                                         (SPECIAL, MATERIALS, 2, 5000), (SPECIAL, GREEN_A, 1, 3000)])
        first = int(level["FirstAwardID"])
        if first:
            drops.add(first, [(GEM, 0, 30, SURE), (SPECIAL, BLUE_A if k >= 4 else GREEN_A, 1, SURE)])
    for chapter in read_table("ChapterData"):
        drops.add(int(chapter["AwardID"]), [(GEM, 0, 200, SURE), (PROP, HERO_TOKEN, 10, SURE),
                                            (SPECIAL, PURPLE_A, 1, SURE)])


def treasure_drops(drops):
    ids = sorted({int(row["DropID%d" % k]) for row in read_table("TreasureBoxData") for k in range(1, 6)} - {0})
    # The boxes of the higher ranks hold the better groups; the last two are the way to legendary and
    # mythic pieces besides prayers.
    groups = [GREEN_A, BLUE_A, BLUE_A, GREEN_B, BLUE_B, PURPLE_A, PURPLE_B, YELLOW_B, ORANGE_B]
    for k, did in enumerate(ids, start=1):
        drops.add(did, [(GOLD, 0, 500 * k, SURE), (GEM, 0, 5 * k, 5000),
                        (SPECIAL, groups[min(k, len(groups)) - 1], 1, SURE), (SPECIAL, MATERIALS, k, 6000)])


WELFARE_BANDS = 5


def welfare_daily(drops):
    gifts = read_table("WelfareDailyData")
    rows = []
    per_band = (MAX_RANK + WELFARE_BANDS - 1) // WELFARE_BANDS
    for band in range(1, WELFARE_BANDS + 1):
        ids = []
        for k, _ in enumerate(gifts, start=1):
            did = 7000 + band * 10 + k
            entries = [(VIT, 0, 30, SURE), (GOLD, 0, 1000 * band, SURE)]
            if k == len(gifts):
                entries = [(GEM, 0, 10 * band, SURE), (GOLD, 0, 1000 * band, SURE)]
            drops.add(did, entries)
            ids.append(str(did))
        rows.append({"ID": band, "MinLevel": (band - 1) * per_band + 1,
                     "MaxLevel": MAX_RANK if band == WELFARE_BANDS else band * per_band, "AwardID": ",".join(ids)})
    return rows


PRAY_BANDS = [(1, 50), (51, 100), (101, 150), (151, 200)]


def prayers(equips):
    rows = []
    sets = equipment_sets(equips)
    for b, (low, high) in enumerate(PRAY_BANDS, start=1):
        knight = b >= 3
        green, blue, purple = (GREEN_B, BLUE_B, PURPLE_B) if knight else (GREEN_A, BLUE_A, PURPLE_A)
        common = [(GOLD, 0, 2000 * b, 30), (GEM, 0, 20, 10), (SPECIAL, MATERIALS, 3, 25),
                  (SPECIAL, green, 1, 20), (SPECIAL, blue, 1, 10), (PROP, HERO_TOKEN, 2, 5)]
        ten = common + [(SPECIAL, purple, 1, 3)]
        # Now and then a legendary piece among the ten prayers.
        ten.append((SPECIAL, YELLOW_B if knight else YELLOW_A, 1, 1 if b % 2 else 2))
        # The guaranteed prize of ten prayers that drew nothing legendary: a legendary piece, and at the top
        # band now and then a mythic one.
        extra = [(EQUIP, eid * 1000 + 17, 1, 10) for eid, _ in (sets[KNIGHT] if knight else sets[RECRUIT])]
        if b == len(PRAY_BANDS):
            extra.append((SPECIAL, ORANGE_B, 1, 2))
        pools = {1: common, 2: ten, 3: extra}
        for pray_type, entries in pools.items():
            for k, (kind, pid, num, weight) in enumerate(entries, start=1):
                rows.append({"ID": b * 100 + pray_type * 20 + k, "MinLevel": low, "MaxLevel": high,
                             "PrayType": pray_type, "PropType": kind, "PropID": pid, "PropNum": num,
                             "PropRate": weight})
    return rows


COLUMNS = {
    "RankData": "ID Name_CNSimplified Name_CNTraditional Name_EN Level Icon Exp AwardID BattleDrop AllNPCType "
                "AllNPCTypeRate OnHoodExp MaxOnHoodExp OnHoodGold MaxOnHoodGold",
    "GradeData": "ID Exp MaxRevenue",
    "ReplenishData": "ID GradeLevel GemNum VitNum GoldNum",
    "HeroHelpData": "ID HelpAdd SpendType SpendNum UnlockGrade",
    "EquipDegreeData": "ID TargetID ColorType StarNum Prop1 Prop2 Prop1Num Prop2Num Attack AttackAdd Defense "
                       "DefenseAdd HP HPAdd Combat SalePrice LevelType",
    "EquipLevelData": "ID SpendType SpendNum Attack AttackAdd Defense DefenseAdd HP HPAdd Combat SalePrice",
    "SpecialDropData": "ID AllCount pType PropID PropRate Icon Des_CNSimplified Des_CNTraditional Des_EN",
    "DropData": " ".join(["ID"] + ["PropType%d PropID%d PropNum%d PropRate%d" % (k, k, k, k) for k in range(1, 7)]),
    "WelfareSignData": "ID Name_CNSimplified Name_CNTraditional Name_EN Icon AwardID",
    "WelfarePrayData": "ID MinLevel MaxLevel PrayType PropType PropID PropNum PropRate",
    "WelfareDropData": "ID MinLevel MaxLevel AwardID",
}


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: progression.py <output folder>")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    npcs = read_table("NPCData")
    equips = read_table("EquipData")
    rank_rows, grade_rows, refill_rows = ranks(npcs)
    drops = Drops()
    rank_drops(drops)
    sign_rows = sign_in(drops)
    task_drops(drops)
    campaign_drops(drops)
    treasure_drops(drops)
    welfare_rows = welfare_daily(drops)
    tables = {
        "RankData": rank_rows, "GradeData": grade_rows, "ReplenishData": refill_rows,
        "HeroHelpData": assist_slots(), "EquipDegreeData": degrees(equips), "EquipLevelData": strengthen_levels(),
        "DropData": drops.sorted_rows(), "WelfareSignData": sign_rows, "WelfarePrayData": prayers(equips),
        "WelfareDropData": welfare_rows, "SpecialDropData": random_groups(equips),
    }
    for name, rows in tables.items():
        write_table(out, name, COLUMNS[name].split(), rows)


if __name__ == "__main__":
    main()

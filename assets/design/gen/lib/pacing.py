#!/usr/bin/env python3
"""Expected days of play until a dedicated player owns a piece of each equipment colour.

Usage: python3 gen/lib/pacing.py [players]

Runs both generators into a temporary folder, reads the tables a player earns
equipment from and plays `players` seeded players (default 200) day by day.
The player of the model plays every day:
  - MATCHES_PER_DAY arena matches, each placing equally likely, with the
    rank's match reward scaled by the placing (rank experience climbs the ranks,
    each rank-up rolls its reward);
  - the three daily treasure boxes from rank 3, the five liveness chests, the
    sign-in calendar, one new campaign level a day while there are levels;
  - the five free prayers, and a ten-prayer whenever 90 gems are saved up;
  - half of the gold goes to the prayer hero's level (the prayer pools follow
    it), the rest to soldiers and skills;
  - every three pieces of one grade are merged into the next grade.
Not counted: ads that triple rewards, gift bags, the store, main tasks and
achievements, so a real dedicated player is a little faster.
It prints, per colour, the mean day and the 10th and 90th percentile day.
"""
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
GEN = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from designtables import read_table  # noqa: E402

MATCHES_PER_DAY = 20
FREE_PRAYERS = 5
TEN_PRAYER_GEMS = 90
TREASURE_BOXES = 3
TREASURE_RANK = 3
PVE_RANK = 3
HERO_GOLD_SHARE = 0.5
IDLE_MINUTES = 480  # the idle gold cap is reached once a day
DAYS = 400
GOLD, GEM, VIT, PROP, EQUIP, HERO, RANK_EXP, SPECIAL = 1, 2, 3, 4, 5, 6, 7, 8


def read_tsv(folder, name):
    import csv
    with open(os.path.join(folder, name + ".tsv"), encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


class Tables:
    def __init__(self, folder):
        self.drops = {int(r["ID"]): [(int(r["PropType%d" % k]), int(r["PropID%d" % k]), int(r["PropNum%d" % k]),
                                      int(r["PropRate%d" % k])) for k in range(1, 7)]
                      for r in read_tsv(folder, "DropData")}
        special = {int(r["ID"]): r for r in read_tsv(folder, "SpecialDropData")}
        self.groups = {}
        for sid, r in special.items():
            if int(r["AllCount"]) > 0:
                rows = [special[i] for i in range(sid, sid + int(r["AllCount"])) if i in special]
                self.groups[sid - 1] = [(int(x["pType"]), int(x["PropID"]), int(x["PropRate"])) for x in rows]
        self.degrees = {int(r["ID"]): (int(r["ColorType"]), int(r["TargetID"]))
                        for r in read_tsv(folder, "EquipDegreeData")}
        self.ranks = {int(r["ID"]): r for r in read_tsv(folder, "RankData")}
        self.prayers = read_tsv(folder, "WelfarePrayData")
        self.placing = [float(r["DropRate"]) for r in read_table("RankDropRateData")]
        self.treasure = [(int(r["MaxLevel"]), [(int(r["DropID%d" % k]), int(r["Rate%d" % k])) for k in range(1, 6)])
                         for r in read_table("TreasureBoxData")]
        self.levels = [(int(r["UnlockLevel"]), int(r["FirstAwardID"])) for r in read_table("LevelData")]
        self.chapter_award = int(read_table("ChapterData")[0]["AwardID"])
        self.liveness = [int(r["AwardID"]) for r in read_table("LivenessData")]


class Player:
    def __init__(self, tables, rng):
        self.t, self.rng = tables, rng
        self.rank, self.exp, self.gold, self.gems, self.hero, self.hero_gold = 1, 0.0, 0.0, 0.0, 1, 0.0
        self.pieces = {}
        self.best = 0

    def weighted(self, entries, weight):
        total = sum(weight(e) for e in entries)
        if total <= 0:
            return entries[0]
        pick = self.rng.uniform(0, total)
        for e in entries:
            pick -= weight(e)
            if pick <= 0:
                return e
        return entries[-1]

    def grant(self, kind, pid, num, scale=1.0):
        if kind == SPECIAL:
            kind, pid, _ = self.weighted(self.t.groups[pid], lambda e: e[2])
        if kind == EQUIP:
            self.pieces[pid] = self.pieces.get(pid, 0) + 1
            self.merge(pid)
        elif kind == GOLD:
            self.gold += num * scale
        elif kind == GEM:
            self.gems += num * scale
        elif kind == RANK_EXP:
            self.exp += num * scale

    def merge(self, degree):
        while True:
            colour, target = self.t.degrees[degree]
            self.best = max(self.best, colour)
            if not target or self.pieces.get(degree, 0) < 3:
                return
            self.pieces[degree] -= 3
            self.pieces[target] = self.pieces.get(target, 0) + 1
            degree = target

    def roll(self, did, scale=1.0):
        for kind, pid, num, rate in self.t.drops[did]:
            if kind and num > 0 and self.rng.randrange(10000) < rate:
                self.grant(kind, pid, num, scale)

    def climb(self):
        while self.rank in self.t.ranks and self.exp >= int(self.t.ranks[self.rank]["Exp"]):
            award = int(self.t.ranks[self.rank]["AwardID"])
            if not award:
                return
            self.exp -= int(self.t.ranks[self.rank]["Exp"])
            self.roll(award)
            self.rank += 1

    def pray(self, pool_type):
        pool = [p for p in self.t.prayers if int(p["PrayType"]) == pool_type
                and int(p["MinLevel"]) <= self.hero <= int(p["MaxLevel"])]
        p = self.weighted(pool, lambda e: int(e["PropRate"]))
        kind, pid = int(p["PropType"]), int(p["PropID"])
        if kind == SPECIAL:
            kind, pid, _ = self.weighted(self.t.groups[pid], lambda e: e[2])
        return kind, pid, int(p["PropNum"])

    def ten_prayers(self):
        legendary = False
        for k in range(10):
            kind, pid, num = self.pray(2)
            high = kind == EQUIP and pid % 100 > 16  # the draw's own test of a high-quality piece
            if k == 9 and not legendary and not high:
                kind, pid, num = self.pray(3)
            legendary = legendary or high
            self.grant(kind, pid, num)

    def level_hero(self):
        while self.hero < 200 and self.hero_gold >= 50 * self.hero ** 1.3:
            self.hero_gold -= 50 * self.hero ** 1.3
            self.hero += 1

    def day(self, d):
        for _ in range(MATCHES_PER_DAY):
            self.roll(2000 + self.rank, self.rng.choice(self.t.placing))
            self.climb()
        if self.rank >= TREASURE_RANK:
            for _ in range(TREASURE_BOXES):
                row = next((w for top, w in self.t.treasure if top >= self.rank), self.t.treasure[-1][1])
                did, _ = self.weighted([w for w in row if w[1] > 0], lambda e: e[1])
                self.roll(did)
        for did in self.t.liveness:
            self.roll(did)
        if d <= 28:
            self.roll(3000 + d)
        if self.rank >= PVE_RANK:
            opened = [award for grade, award in self.t.levels if grade <= self.rank]
            self.campaign = getattr(self, "campaign", 0)
            if self.campaign < len(opened):
                self.roll(opened[self.campaign])
                self.campaign += 1
                if self.campaign == len(self.t.levels):
                    self.roll(self.t.chapter_award)
        self.gold += (10 + 5 * (self.rank - 1)) * IDLE_MINUTES
        for _ in range(FREE_PRAYERS):
            self.grant(*self.pray(1))
        while self.gems >= TEN_PRAYER_GEMS:
            self.gems -= TEN_PRAYER_GEMS
            self.ten_prayers()
        self.hero_gold += self.gold * HERO_GOLD_SHARE
        self.gold = 0
        self.level_hero()


def main():
    players = int(sys.argv[1]) if len(sys.argv) > 1 else 200
    with tempfile.TemporaryDirectory() as out:
        for script in sorted(f for f in os.listdir(GEN) if f.endswith(".py")):
            subprocess.run([sys.executable, os.path.join(GEN, script), out], check=True)
        tables = Tables(out)
    names = ["", "common", "fine", "epic", "legendary", "mythic"]
    reached = {c: [] for c in range(1, 6)}
    for seed in range(players):
        p = Player(tables, random.Random(seed))
        for d in range(1, DAYS + 1):
            p.day(d)
            for c in range(1, p.best + 1):
                if len(reached[c]) <= seed:
                    reached[c].append(d)
            if p.best == 5:
                break
    for c in range(1, 6):
        days = sorted(reached[c])
        if len(days) < players:
            print("%-10s reached by %d of %d players within %d days" % (names[c], len(days), players, DAYS))
            continue
        print("%-10s day %5.1f on average (10%%: day %d, 90%%: day %d)" % (
            names[c], sum(days) / len(days), days[len(days) // 10], days[len(days) * 9 // 10]))


if __name__ == "__main__":
    main()

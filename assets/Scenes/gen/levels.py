#!/usr/bin/env python3
"""Writes the chapter levels' content: one scene per level of LevelData
(Scenes/<SceneName>.json: ground, navigation, the level record with its
armies, placed soldiers and the player's point, camera, spawner) and one
prop template per level (Prefabs/Level/<LevelProp>.json: its traps and
props). Together the levels place every prop kind at least once.

Run from the repository root:  python3 assets/Scenes/gen/levels.py
The output is committed; run it again after changing the tables below.
"""
import csv
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Enemy armies per level: (name, chief id, chief level, boss, position, soldiers [(id, count, level)])
# and the player's initial soldiers. Chapter 1 grows from a patrol to a warlord's camp.
LEVELS = {
    1001: dict(self=[(101, 8, 1)], armies=[("Scouts", 12, 1, True, (0, 3), [(101, 3, 1)])],
               props=["fire", "thorn"]),
    1002: dict(self=[(101, 11, 1), (102, 3, 1)], armies=[("Raiders", 21, 1, True, (0, 3), [(101, 4, 1)])],
               props=["knife", "venom", "soil"]),
    1003: dict(self=[(101, 8, 1), (103, 3, 1)], armies=[("Hunters", 13, 1, True, (3, 3), [(103, 4, 1)])],
               props=["looprock", "rock"]),
    1004: dict(self=[(101, 19, 1), (102, 5, 1)], armies=[("Vanguard", 22, 1, True, (0, 3), [(102, 3, 1)]),
                                                         ("Rearguard", 12, 1, False, (6, 1), [(101, 2, 1)])],
               props=["catapult"]),
    1005: dict(self=[(101, 14, 1), (105, 4, 1)], armies=[("Warband", 14, 1, True, (0, 3), [(105, 4, 1)])],
               props=["magic", "switch_mushroom"]),
    1006: dict(self=[(101, 10, 1), (104, 3, 1)], armies=[("Riders", 12, 2, True, (0, 3), [(104, 4, 1)])],
               props=["tree", "door"]),
    1007: dict(self=[(101, 20, 1), (103, 6, 1)], armies=[("Pikemen", 21, 1, True, (-3, 3), [(102, 4, 1)]),
                                                         ("Bowmen", 13, 1, False, (5, 2), [(103, 2, 1)])],
               props=["fire", "switch_thorn"]),
    1008: dict(self=[(101, 28, 1), (105, 11, 1), (103, 6, 1)],
               armies=[("Warlord", 15, 1, True, (0, 3), [(105, 2, 1), (101, 2, 1)])],
               props=["knife", "magic", "rock", "tree"]),
}

GROUND_HALF = 60
# Level armies hold their ground and engage what comes within their chase
# distance (10): the armies stand close to the player's point.
SELF_POINT = (0, -5)

# The traps sit beside the road between the armies and only hurt a little,
# so they shape a fight without deciding it.
SOFT = [0.25, 0.08]


def box_mesh(size, color):
    return {"type": "MeshRenderer", "mesh": "Box", "size": size,
            "materials": [{"name": "Prop", "shader": "Standard", "color": color}]}


def animator(controller="Animator/Prop"):
    return {"type": "Animator", "controller": controller}


def prop(name, at, kind, fields, children=None, yaw=0, extra=None):
    comps = [dict({"type": kind, "HpRate": SOFT}, **fields)]
    comps += extra or []
    node = {"name": name, "transform": {"position": [at[0], 0, at[1]], "rotation": [0, yaw, 0]},
            "components": comps}
    if children:
        node["children"] = children
    return node


def model(color, size=(2, 0.4, 2), anim=True):
    comps = [box_mesh(list(size), color)]
    if anim:
        comps.append(animator())
    return {"name": "Model", "transform": {"position": [0, size[1] / 2, 0]}, "components": comps}


BOX = lambda w, h, d, who=3: {"triggerType": who, "triggerSize": [w, h, d]}
CYL = lambda r, h, who=3: {"triggerType": who, "HitOutRadius": r, "HitHight": h}


def props_for(kinds):
    out = []
    for i, k in enumerate(kinds):
        side = -11 if i % 2 == 0 else 11
        z = -8 + 9 * (i // 2)
        at = (side, z)
        if k == "fire":
            out.append(prop("Fire", at, "PropFire", dict(trapType=10, shapeType=0, AutoOpen=True, DelayTime=2,
                                                          IntervalTime=6, OpenTime=3, EffOpenTime=3,
                                                          Attack=BOX(3, 2, 3), ObjEffect="Flame"),
                            [model([0.35, 0.2, 0.15, 1], anim=False),
                             {"name": "Flame", "active": False, "transform": {"position": [0, 1, 0]},
                              "components": [box_mesh([1.5, 2, 1.5], [1, 0.45, 0.1, 1])]}]))
        elif k == "thorn":
            out.append(prop("Thorn", at, "PropThorn", dict(trapType=9, shapeType=0, AutoOpen=True, DelayTime=1,
                                                            IntervalTime=5, OpenTime=2, Attack=BOX(3, 1, 3)),
                            [model([0.5, 0.5, 0.55, 1])]))
        elif k == "knife":
            out.append(prop("KnifeRest", at, "PropKnifeRest", dict(trapType=11, shapeType=0, AutoOpen=True,
                                                                   HPIntervalTime=2, Attack=BOX(3, 2, 3)),
                            [model([0.6, 0.6, 0.65, 1], (3, 1, 3), anim=False)]))
        elif k == "venom":
            out.append(prop("MarshVenom", at, "PropMarshVenom", dict(trapType=6, shapeType=1, AutoOpen=True,
                                                                     HPIntervalTime=2, Attack=CYL(2.5, 1)),
                            [model([0.3, 0.55, 0.2, 1], (5, 0.1, 5), anim=False)]))
        elif k == "soil":
            out.append({"name": "MarshSoil", "transform": {"position": [at[0], 0, at[1]]},
                        "components": [{"type": "PropMarshSoil"}, box_mesh([6, 0.05, 6], [0.4, 0.33, 0.2, 1])]})
        elif k == "looprock":
            pts = [[at[0] - 3, 0.5, at[1]], [at[0], 0.5, at[1] + 3], [at[0] + 3, 0.5, at[1]], [at[0], 0.5, at[1] - 3],
                   [at[0] - 3, 0.5, at[1]]]
            node = prop("LoopRock", (0, 0), "PropLoopRock", dict(trapType=12, shapeType=1, AutoOpen=True,
                                                                 HPIntervalTime=2, Attack=CYL(1, 1)),
                        [model([0.45, 0.4, 0.35, 1], (1, 1, 1), anim=False)],
                        extra=[{"type": "PropPathAnimation", "Points": pts, "Duration": 6, "Loop": True}])
            node["transform"]["position"] = pts[0]
            out.append(node)
        elif k == "rock":
            pts = [[at[0], 0.5, at[1] + 6], [at[0], 0.5, at[1] - 6]]
            node = prop("Rock", (0, 0), "PropRock", dict(trapType=12, shapeType=1, AutoOpen=True, DelayTime=3,
                                                         IntervalTime=10, AnimCloseTime=3, Attack=CYL(1.2, 1.5)),
                        [model([0.5, 0.45, 0.4, 1], (1.4, 1.4, 1.4))],
                        extra=[{"type": "PropPathAnimation", "Points": pts, "Duration": 3}])
            node["transform"]["position"] = pts[0]
            out.append(node)
        elif k == "catapult":
            stone_pts = [[at[0], 2, at[1]], [at[0] * 0.5, 3, at[1] + 6], [0, 0.5, at[1] + 12]]
            stone = {"name": "Stone", "transform": {"position": stone_pts[0]},
                     "components": [{"type": "PropStoneFly", "HpRate": SOFT, "trapType": 3, "shapeType": 1,
                                     "AnimCloseTime": 2, "AnimSphere": "Model", "Attack": CYL(1.5, 2)},
                                    {"type": "PropPathAnimation", "Points": stone_pts, "Duration": 1.5}],
                     "children": [model([0.4, 0.4, 0.4, 1], (1, 1, 1))]}
            catapult = prop("Catapult", at, "PropCatapult", dict(trapType=2, AutoOpen=True, DelayTime=4,
                                                                 IntervalTime=8, AnimCatapult=".",
                                                                 StoneFly="/Stone"),
                            [model([0.45, 0.3, 0.2, 1], (2, 1.5, 3), anim=False)],
                            extra=[animator("Animator/Prop_Catapult")])
            out += [catapult, stone]
        elif k == "magic":
            out.append(prop("Magic", at, "PropMagic", dict(trapType=15, shapeType=1, AutoOpen=True, IntervalTime=4,
                                                            OpenTime=2, damageDelayTime=0.2, Attack=CYL(2.5, 2),
                                                            Tigger=CYL(1.5, 2), EffOpen="Glow",
                                                            EffMagicState_StepOn=["Glow"],
                                                            EffMagicState_StepOff=["Rune"]),
                            [{"name": "Rune", "components": [box_mesh([3, 0.05, 3], [0.3, 0.3, 0.8, 1])]},
                             {"name": "Glow", "active": False,
                              "components": [box_mesh([3, 0.3, 3], [0.6, 0.5, 1, 1])]}]))
        elif k in ("switch_mushroom", "switch_thorn"):
            target_kind = "mushroom" if k == "switch_mushroom" else "thorn"
            tname = "Mushroom" if target_kind == "mushroom" else "SwitchThorn"
            tat = (at[0], at[1] + 6)
            if target_kind == "mushroom":
                out.append(prop(tname, tat, "PropMushroom", dict(trapType=4, shapeType=1, OpemTime=1.5, CloseTime=1,
                                                                  Attack=CYL(3, 2)),
                                [model([0.8, 0.2, 0.25, 1], (1.5, 1.5, 1.5))]))
            else:
                out.append(prop(tname, tat, "PropThorn", dict(trapType=9, shapeType=0, DelayTime=0, IntervalTime=4,
                                                               OpenTime=2, Attack=BOX(3, 1, 3)),
                                [model([0.5, 0.5, 0.55, 1])]))
            out.append(prop("Switch", at, "PropSwitch", dict(AutoOpen=True, shapeType=1, Attack=CYL(1.2, 1),
                                                              TargetProp="/" + tname, TargetState=True),
                            [model([0.7, 0.6, 0.2, 1], (1.2, 0.2, 1.2))]))
        elif k == "tree":
            out.append(prop("WitheredTree", at, "PropWitheredTree",
                            dict(trapType=1, shapeType=0, AutoOpen=True, DelayTime=8, OpenTime=1, AttackTimeDelay=0.5,
                                 Attack=BOX(1.5, 2, 6), EndNavObstacleCenter=[0, 0.5, 3],
                                 EndNavObstacleSize=[1, 1, 6]),
                            [model([0.35, 0.25, 0.15, 1], (0.8, 5, 0.8))]))
        elif k == "door":
            out.append(prop("Door", (0, -16), "PropDoor",
                            dict(trapType=16, shapeType=1, AutoOpen=True, IntervalTime=5, Attack=CYL(2, 2, 2),
                                 TimeEffFrom=1.0, TimeEffTo=1.0, cameraImmediately=True, OnlyOnce=True,
                                 Target="/DoorTarget", EffFrom="From", EffTo="/DoorArrival"),
                            [model([0.3, 0.7, 0.9, 1], (3, 0.1, 3), anim=False),
                             {"name": "From", "active": False,
                              "components": [box_mesh([2, 3, 2], [0.3, 0.8, 1, 0.6])]}]))
            out.append({"name": "DoorTarget", "transform": {"position": [0, 0, -6], "rotation": [0, 0, 0]},
                        "children": [{"name": "DoorArrival",
                                      "components": [box_mesh([2, 3, 2], [0.3, 0.8, 1, 0.6])]}]})
        else:
            sys.exit("unknown prop kind " + k)
    return out


def counts(entries):
    return [{"soldierID": sid, "soldierCount": n, "soldierLevel": lv} for sid, n, lv in entries]


def scene_for(level_id, plan):
    armies = []
    for i, (name, chief, lv, boss, pos, soldiers) in enumerate(plan["armies"]):
        armies.append({"name": "Army%d" % i, "transform": {"position": [pos[0], 0, pos[1]], "rotation": [0, 180, 0]},
                       "components": [{"type": "LevelGroupItem", "IsBoss": boss,
                                       "ChiefData": {"NPCID": chief, "NPCLevel": lv}, "GroupName": name,
                                       "GroupColor": [0.8, 0.2, 0.2, 1], "soldierCount": counts(soldiers)}]})
    freedom = [{"name": "Free%d" % i, "transform": {"position": [x, 0, z]},
                "components": [{"type": "LevelSoldierItem", "SoldierType": 1, "SoldierID": 101}]}
               for i, (x, z) in enumerate([(-4, -9), (4, -9), (0, -10)])]
    targets = [{"TargetType": 1}]
    boss = [a for a in plan["armies"] if a[3]]
    if boss:
        targets.insert(0, {"TargetType": 0, "GroupName": boss[0][0]})
    record = {"name": "LevelGroup",
              "components": [{"type": "LevelGroup", "GameTime": 120, "AllTarget": targets,
                              "SelfSoldier": counts(plan["self"]),
                              "StartDialogue": [{"Pos": 2, "NPCID": 0, "Content": "#%d" % 2900, "isSelf": True},
                                                {"Pos": 1, "NPCID": plan["armies"][0][1],
                                                 "NPCName": plan["armies"][0][0], "Content": "#%d" % 2901}],
                              "EndDialogue": [{"Pos": 2, "NPCID": 0, "Content": "#%d" % 2902, "isSelf": True}],
                              "CameraData": {"zoom": 34, "yaw": 0, "pitch": -50, "acceleration": 100000,
                                             "speed": 60, "angleSpeed": 120}}],
              "children": [{"name": "AllGroup", "children": armies},
                           {"name": "AllFreedomSoldier", "children": freedom},
                           {"name": "SelfBorn", "transform": {"position": [SELF_POINT[0], 0, SELF_POINT[1]],
                                                              "rotation": [0, 0, 0]}}]}
    objects = [
        {"name": "PlayerGroups"},
        {"name": "RoleParent"},
        {"name": "EmbattlePoint", "components": [{"type": "EmbattlePoint"}]},
        {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "Plane",
                                           "size": [GROUND_HALF * 2, 0, GROUND_HALF * 2],
                                           "materials": [{"name": "LevelGround", "shader": "Standard",
                                                          "color": [0.42, 0.5, 0.3, 1]}]}]},
        {"name": "LevelProps"},
        record,
        {"name": "BattleCamera", "tag": "MainCamera",
         "transform": {"position": [0, 26, -22], "rotation": [50, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": 50, "near": 0.3, "far": 600, "clearFlags": "SolidColor",
                         "backgroundColor": [0.42, 0.55, 0.68, 1]},
                        {"type": "ColorCorrentionEffect", "shader": "Hidden/Saturation", "time": 0.1,
                         "targetSaturation": 0.2},
                        {"type": "CameraControl", "zoom": 34, "targetZoom": 34, "zommSpeed": 10, "yaw": 0,
                         "pitch": -50, "acceleration": 100000, "speed": 60, "angleSpeed": 120}]},
        {"name": "HP", "components": [{"type": "HP"}]},
        {"name": "RoleSpawner", "components": [{"type": "RoleSpawner"}]},
    ]
    return {"objects": objects,
            "navigation": {"cellSize": 0.4, "agentRadius": 0.4},
            "ground": [{"shape": "quad", "center": [0, 0, 0], "size": [GROUND_HALF * 2, GROUND_HALF * 2]}],
            "obstacles": [{"shape": "box", "center": [-20, 0, 0], "size": [4, 3, 12], "yaw": 10},
                          {"shape": "box", "center": [20, 0, 4], "size": [4, 3, 12], "yaw": -10}]}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    with open(os.path.join(ROOT, "design", "LevelData.tsv"), encoding="utf-8") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    for row in rows:
        lid = int(row["ID"])
        plan = LEVELS.get(lid)
        if plan is None:
            sys.exit("no content for level %d" % lid)
        write(os.path.join(ROOT, "Scenes", row["SceneName"] + ".json"), scene_for(lid, plan))
        write(os.path.join(ROOT, "Prefabs", "Level", row["LevelProp"] + ".json"),
              {"name": row["LevelProp"], "children": props_for(plan["props"])})


if __name__ == "__main__":
    main()

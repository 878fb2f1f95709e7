#!/usr/bin/env python3
"""Generates the battle's unit models, their animation controllers and effects.

Usage: roles.py [asset folder]   (default: the assets/ folder above this one)

Reads the authored unit and skill tables (assets/design/NPCData.tsv and
SkillData.tsv) and writes, for every unit model the units name:
  Role/PlayerGroup.json         the army template
  Role/<Model>.json             the model template: unit, character, mover, animator,
                                body parts, "HP", "Head" and "Hint" parts
  Animator/Role/<Model>.json    its controller: Freeze (default), Ground (stand,
                                walk and run blended by "Speed"), Dead, Dizziness,
                                Cheer and one state per skill with its clip and its
                                timed records (hit boxes, effects, sounds, summons)
and under Effect/ every effect the records and the units name.
Change the looks and timings here, not in the written files.
"""
import csv
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", ".."))
DESIGN = os.path.join(ASSETS, "design")

# The unit curves of the design tables: attack reach (centre to centre, world
# units) and which kinds shoot, so hit boxes follow the tables.
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(HERE, "..", "..", "design", "gen"))
from units import RANGED, UNIT_BASE  # noqa: E402

REACH = {uid: stats[4] for uid, stats in UNIT_BASE.items()}

# Looks: body (width, height, depth), body colour, weapon, kind of mount.
LOOKS = {
    11: ((0.7, 1.7, 0.55), (0.75, 0.62, 0.45), "sword"),
    12: ((0.65, 1.7, 0.5), (0.55, 0.7, 0.85), "spear"),
    13: ((0.6, 1.7, 0.5), (0.45, 0.65, 0.4), "bow"),
    14: ((0.85, 1.8, 0.65), (0.6, 0.6, 0.65), "hammer"),
    15: ((0.8, 1.85, 0.6), (0.7, 0.35, 0.3), "halberd"),
    21: ((0.65, 1.7, 0.5), (0.85, 0.85, 0.9), "sword"),
    22: ((0.6, 1.7, 0.5), (0.35, 0.3, 0.45), "bow"),
    101: ((0.6, 1.5, 0.5), (0.7, 0.66, 0.6), "sword"),
    102: ((0.6, 1.5, 0.5), (0.6, 0.62, 0.7), "spear"),
    103: ((0.55, 1.5, 0.45), (0.55, 0.65, 0.5), "bow"),
    104: ((0.8, 1.9, 1.4), (0.55, 0.45, 0.35), "lance"),
    105: ((0.75, 1.5, 0.6), (0.62, 0.6, 0.55), "shield"),
}
WEAPONS = {  # mesh, size, position
    "sword": ("Box", [0.07, 0.07, 1.0], [0.4, 0.9, 0.3]),
    "spear": ("Box", [0.05, 0.05, 2.0], [0.4, 0.9, 0.5]),
    "lance": ("Box", [0.06, 0.06, 2.4], [0.45, 1.4, 0.7]),
    "bow": ("Box", [0.05, 1.1, 0.08], [0.35, 1.0, 0.2]),
    "hammer": ("Box", [0.25, 0.25, 1.1], [0.45, 1.0, 0.35]),
    "halberd": ("Box", [0.08, 0.08, 2.2], [0.45, 1.0, 0.5]),
    "shield": ("Box", [0.7, 0.9, 0.08], [0.0, 0.8, 0.45]),
}

HIT_MELEE, HIT_RANGED, HIT_HEAVY = 20001, 20002, 20003  # hit effects
ARROW = 30001                                           # the flying arrow of ranged skills
SKILL_ARROW = 30002                                     # the arrow a special skill summons as a skill object
PRESENTATION = {10001: "death flash", 10002: "death dust"}
P_EFFECTS = {10001: "birth", 10002: "frozen", 10003: "activation"}


def read(name):
    with open(os.path.join(DESIGN, name + ".tsv"), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def write(relative, data):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


def r3(v):
    return [round(x, 3) for x in v]


# --- models -----------------------------------------------------------------

def material(name, colour):
    return {"name": name, "shader": "Unit", "color": list(colour) + [1], "colors": {"_MaskColor": [1, 1, 1, 1]}}


def mesh(name, shape, size, position, colour):
    return {"name": name, "transform": {"position": r3(position)},
            "components": [{"type": "MeshRenderer", "mesh": shape, "size": r3(size),
                            "materials": [material(name, colour)]}]}


def rig(uid):
    """Base local positions of the parts the clips move, and the body's height."""
    (w, h, d), _, weapon = LOOKS[uid]
    rider_y = 0.9 if weapon == "lance" else 0.0
    body_h = h - 0.45 - rider_y
    _, _, wpos = WEAPONS[weapon]
    return {"Body": [0, rider_y + body_h / 2, 0], "HeadMesh": [0, rider_y + body_h + 0.2, 0],
            "Weapon": [wpos[0], wpos[1] + rider_y * 0.5, wpos[2]], "body_h": body_h, "rider_y": rider_y}


def model(npc, menu_battle=False):
    uid = int(npc["ID"])
    hero = int(npc["NPCType"]) == 100
    (w, h, d), colour, weapon = LOOKS[uid]
    children = []
    mounted = weapon == "lance"
    parts = rig(uid)
    rider_y, body_h = parts["rider_y"], parts["body_h"]
    if mounted:
        children.append(mesh("Horse", "Box", [w, 0.9, d], [0, 0.55, 0], (0.45, 0.32, 0.22)))
    children.append(mesh("Body", "Capsule", [w * 0.85, body_h, min(d, 0.55)], parts["Body"], colour))
    head_y = parts["HeadMesh"][1]
    children.append(mesh("HeadMesh", "Sphere", [0.42, 0.42, 0.42], parts["HeadMesh"], (0.93, 0.78, 0.65)))
    wshape, wsize, wpos = WEAPONS[weapon]
    children.append(mesh("Weapon", wshape, wsize, parts["Weapon"], (0.8, 0.8, 0.85)))
    if hero:
        children.append(mesh("Cape", "Box", [w * 0.9, body_h * 0.8, 0.05], [0, rider_y + body_h * 0.55, -0.3],
                             colour))
    children += [
        {"name": "HP", "transform": {"position": [0, round(h + 0.35, 3), 0]}},
        {"name": "Head", "transform": {"position": [0, round(head_y, 3), 0]}},
        {"name": "Hint", "transform": {"position": [0, round(h * 0.55, 3), 0]}},
        {"name": "WeaponTip", "transform": {"position": r3([wpos[0], wpos[1], wpos[2] + wsize[2] / 2])}},
        {"name": "Shadow", "components": [
            {"type": "MeshRenderer", "mesh": "Plane", "size": [round(w * 1.6, 3), 0, round(d * 1.6, 3)],
             "materials": [{"name": "Shadow", "shader": "PlanarShadow", "renderQueue": 2500,
                            "color": [0, 0, 0, 0.5]}]}]},
    ]
    return {
        "name": npc["Model"],
        "components": [
            {"type": "Animator", "controller": "Animator/Role/" + npc["Model"]},
            # The menu battle's copy carries its own unit kind alone, so one unit claims the character.
            {"type": "WarExerciseUnit" if menu_battle else ("PlayerUnit" if hero else "NPCUnit")},
            {"type": "WarExerciseUnitAI" if menu_battle else "UnitAIControler"},
            {"type": "UnitCharacter", "size": r3([w, h, d]), "parts": ["HP", "Head", "Hint", "WeaponTip"],
             "hintPart": "Hint"},
            {"type": "PlayerMove"},
        ],
        "children": children,
    }


# --- clips ------------------------------------------------------------------

def curve(path, prop, keys, interpolation="smooth"):
    return {"path": path, "property": prop, "interpolation": interpolation,
            "keys": [[round(k[0], 3)] + r3(k[1:]) for k in keys]}


def offset(base, dx=0.0, dy=0.0, dz=0.0):
    return [base[0] + dx, base[1] + dy, base[2] + dz]


def bob(parts, length, height, periods, lean=0.0):
    """A body and head bobbing `periods` times over the loop, leaning forward by `lean` degrees."""
    keys_b, keys_h, keys_r = [], [], []
    steps = 4 * periods
    for i in range(steps + 1):
        t = length * i / steps
        up = height * (1 if i % 4 == 1 else -1 if i % 4 == 3 else 0)
        keys_b.append([t] + offset(parts["Body"], dy=up))
        keys_h.append([t] + offset(parts["HeadMesh"], dy=up, dz=0.02 * lean / 8.0))
        keys_r.append([t, lean, 0, 0])
    return [curve("Body", "position", keys_b), curve("HeadMesh", "position", keys_h),
            curve("Body", "rotation", keys_r)]


def ground_blend(parts):
    return {"parameter": "Speed", "motions": [
        {"threshold": 0, "curves": bob(parts, 1.0, 0.015, 1)},
        {"threshold": 1, "curves": bob(parts, 1.0, 0.04, 2, lean=4)},
        {"threshold": 2, "curves": bob(parts, 1.0, 0.07, 3, lean=10)},
    ]}


def swing(parts, length, ranged, special):
    w = parts["Weapon"]
    if ranged:
        # Raise the bow, draw, loose.
        return [curve("Weapon", "rotation", [[0, 0, 0, 0], [0.35 * length, -80, 0, 0], [0.55 * length, -85, 0, 0],
                                            [0.7 * length, -60, 0, 0], [length, 0, 0, 0]]),
                curve("Weapon", "position", [[0] + w, [0.4 * length] + offset(w, dy=0.35, dz=0.1),
                                            [0.6 * length] + offset(w, dy=0.35, dz=0.1), [length] + w])]
    keys = [[0, 0, 0, 0], [0.35 * length, -80, 0, 0], [0.5 * length, 45, 0, 0], [0.7 * length, 20, 0, 0],
            [length, 0, 0, 0]]
    out = [curve("Weapon", "rotation", keys)]
    if special:
        out.append(curve("Body", "rotation", [[0, 0, 0, 0], [0.3 * length, 0, -40, 0], [0.55 * length, 0, 60, 0],
                                             [length, 0, 0, 0]]))
    else:
        out.append(curve("Body", "rotation", [[0, 0, 0, 0], [0.35 * length, -6, 0, 0], [0.5 * length, 10, 0, 0],
                                             [length, 0, 0, 0]]))
    return out


def fall(parts, length):
    b, hd = parts["Body"], parts["HeadMesh"]
    low = parts["rider_y"] + 0.15
    return [curve("Body", "scale", [[0, 1, 1, 1], [0.5 * length, 1.1, 0.35, 1.1], [length, 1.1, 0.35, 1.1]]),
            curve("Body", "position", [[0] + b, [0.5 * length, b[0], low + parts["body_h"] * 0.175, b[2]],
                                       [length, b[0], low + parts["body_h"] * 0.175, b[2]]]),
            curve("HeadMesh", "position", [[0] + hd, [0.5 * length, hd[0], low + 0.2, hd[2] - 0.35],
                                           [length, hd[0], low + 0.2, hd[2] - 0.35]]),
            curve("Weapon", "rotation", [[0, 0, 0, 0], [0.5 * length, 0, 0, 85], [length, 0, 0, 85]])]


def reel(parts, length):
    return [curve("HeadMesh", "rotation", [[0, 0, 0, 0], [0.25 * length, 0, 0, 18], [0.75 * length, 0, 0, -18],
                                           [length, 0, 0, 0]]),
            curve("Body", "rotation", [[0, 0, 0, 0], [0.25 * length, 0, 0, 6], [0.75 * length, 0, 0, -6],
                                       [length, 0, 0, 0]])]


def cheer(parts, length):
    b, hd, w = parts["Body"], parts["HeadMesh"], parts["Weapon"]
    return [curve("Body", "position", [[0] + b, [0.3 * length] + offset(b, dy=0.3), [0.6 * length] + b, [length] + b]),
            curve("HeadMesh", "position", [[0] + hd, [0.3 * length] + offset(hd, dy=0.3), [0.6 * length] + hd,
                                           [length] + hd]),
            curve("Weapon", "rotation", [[0, 0, 0, 0], [0.3 * length, -150, 0, 0], [0.6 * length, -150, 0, 0],
                                         [length, 0, 0, 0]])]


# --- controllers ------------------------------------------------------------

def face(time=0.0):
    return {"Time": time, "FaceTarget": True}


def skill_state(uid, skill):
    sid = int(skill["ID"])
    kind = int(skill["Type"])          # 0 active, 1 passive, 2 stat
    general = skill["isGeneralAttack"] == "1"
    reach = REACH[uid]
    ranged = uid in RANGED
    records = {"EffectDatas": [], "HitDatas": [], "SoundDatas": [], "EventDatas": [], "SummonDatas": []}
    if kind == 2:
        # A stat skill is a rallying gesture; its bonus comes through buffs.
        length = 0.8
        records["EffectDatas"].append({"EffectID": sid, "EffectTime": 0.1, "Type": 0, "Offset": [0, 0.1, 0]})
        records["SoundDatas"].append({"SoundName": "rally", "SoundTime": 0.1})
    elif general:
        length = 1.0 if ranged else (0.9 if uid < 100 else 0.8)
        records["EventDatas"].append(face())
        depth = reach + 0.5
        if ranged:
            records["EffectDatas"].append({"EffectID": ARROW, "EffectTime": 0.45, "Type": 2, "Part": "WeaponTip"})
            hit = {"HitTime": 0.55, "Size": [0.8, 2.0, depth], "Offset": [0, 0, round(depth / 2, 3)],
                   "HitCount": 1, "HitEffectID": HIT_RANGED, "HitSoundName": "arrow_hit"}
            records["SoundDatas"].append({"SoundName": "bow", "SoundTime": 0.4})
        else:
            records["EffectDatas"].append({"EffectID": sid, "EffectTime": 0.35, "Type": 0,
                                           "Offset": [0, 1.0, round(reach / 2, 3)]})
            hit = {"HitTime": 0.5, "Size": [1.4, 2.0, depth], "Offset": [0, 0, round(depth / 2, 3)],
                   "HitCount": 1, "HitEffectID": HIT_MELEE, "HitSoundName": "hit"}
            records["SoundDatas"].append({"SoundName": "swing", "SoundTime": 0.3})
        records["HitDatas"].append(hit)
    elif ranged and uid < 100:
        # A hero archer's special: three arrows that fly as skill objects.
        length = 1.2
        records["EventDatas"].append(face())
        records["EffectDatas"].append({"EffectID": sid, "EffectTime": 0.2, "Type": 2, "Part": "WeaponTip"})
        for i, angle in enumerate((-12, 0, 12)):
            records["SummonDatas"].append({
                "Type": 0, "ID": SKILL_ARROW, "SummonTime": round(0.45 + 0.05 * i, 3), "EffectRefOffset": 0,
                "EffectRefAngle": 0, "Offset": [0, 1.2, 0.5], "Angle": [0, angle, 0], "Speed": [0, 0, 18],
                "LifeTime": 1.5, "AutoSearchTarget": i == 1, "Gap": 0.5, "Touch": 1,
                "MotionType": 2 if i == 1 else 0, "StopType": 0, "Size": [0.8, 2.0, 0.8],
                "HitEffectID": HIT_RANGED, "HitSoundName": "arrow_hit", "TriggerHitBuff": True})
        records["SoundDatas"].append({"SoundName": "bow", "SoundTime": 0.4})
    else:
        # An area special: a wide swing in front (or a volley landing at range).
        length = 1.2
        records["EventDatas"].append(face())
        centre = reach if ranged else 1.4
        size = [3.0, 2.0, 3.0] if ranged else [3.2, 2.0, 2.8]
        records["EffectDatas"].append({"EffectID": sid, "EffectTime": 0.3, "Type": 1,
                                       "Offset": [0, 0.2, round(centre, 3)]})
        records["HitDatas"].append({"HitTime": 0.55, "Size": size, "Offset": [0, 0, round(centre, 3)],
                                    "HitCount": 0, "HitEffectID": HIT_HEAVY, "HitSoundName": "heavy_hit",
                                    "TriggerBuff": True})
        records["SoundDatas"].append({"SoundName": "skill", "SoundTime": 0.3})
    special = not general and kind != 2
    clip = swing(rig(uid), length, ranged, special) if kind != 2 else cheer(rig(uid), length)
    return {
        "name": "Skill_%d" % sid, "length": length, "loop": False, "tag": "Action", "curves": clip,
        "behaviours": [{"type": "PlayEvent", "fields": records}],
        "transitions": [{"to": "Ground", "exitTime": 1.0, "duration": 0.1}],
    }


def controller(npc, skills_by_id):
    uid = int(npc["ID"])
    skill_ids = [int(s) for s in npc["Skill"].split(":") if s]
    states = [
        {"name": "Freeze", "length": 1.0, "loop": True, "transitions": [
            {"to": "Ground", "conditions": [{"parameter": "Freeze", "mode": "ifNot"},
                                            {"parameter": "OnGround", "mode": "if"}]}]},
        {"name": "Ground", "length": 1.0, "loop": True, "blend": ground_blend(rig(uid)), "transitions":
            [{"to": "Skill_%d" % sid, "conditions": [{"parameter": "Action", "mode": "equals", "threshold": sid}]}
             for sid in skill_ids] +
            [{"to": "Cheer", "duration": 0.1, "conditions": [{"parameter": "Cheer", "mode": "if"}]}]},
    ]
    states += [skill_state(uid, skills_by_id[sid]) for sid in skill_ids]
    states += [
        {"name": "Cheer", "length": 1.2, "loop": True, "curves": cheer(rig(uid), 1.2), "transitions": [
            {"to": "Ground", "duration": 0.1, "conditions": [{"parameter": "Cheer", "mode": "ifNot"}]}]},
        {"name": "Dizziness", "length": 1.0, "loop": True, "curves": reel(rig(uid), 1.0), "transitions": [
            {"to": "Ground", "conditions": [{"parameter": "Dizziness", "mode": "ifNot"}]}]},
        {"name": "Dead", "length": 1.2, "loop": False, "curves": fall(rig(uid), 1.2)},
    ]
    return {
        "parameters": [
            {"name": "Speed", "type": "float", "default": 0},
            {"name": "Action", "type": "int", "default": 0},
            {"name": "Dead", "type": "bool", "default": False},
            {"name": "Freeze", "type": "bool", "default": True},
            {"name": "OnGround", "type": "bool", "default": False},
            {"name": "Dizziness", "type": "bool", "default": False},
            {"name": "Cheer", "type": "bool", "default": False},
        ],
        "layers": [{
            "name": "Base Layer", "defaultState": "Freeze", "states": states,
            "anyState": [
                {"to": "Dead", "conditions": [{"parameter": "Dead", "mode": "if"}]},
                {"to": "Dizziness", "conditions": [{"parameter": "Dizziness", "mode": "if"},
                                                   {"parameter": "Dead", "mode": "ifNot"}]},
            ],
        }],
    }


# --- effects ----------------------------------------------------------------

def particles(name, colour, count, speed, size, life, seed, shape="Sphere", radius=0.3, delay=1.0):
    return {
        "name": name,
        "components": [{"type": "DespawnGameObject", "delaytime": delay}],
        "children": [{"name": "Particles", "components": [{
            "type": "ParticleSystem", "duration": 0.2, "loop": False, "startLifetime": [life * 0.6, life],
            "startSpeed": [speed * 0.5, speed], "startSize": [size * 0.6, size], "startColor": list(colour),
            "maxParticles": count * 2, "randomSeed": seed, "simulationSpace": "World",
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": count}]},
            "shape": {"type": shape, "radius": radius},
            "colorOverLifetime": [{"time": 0, "color": list(colour)}, {"time": 1, "color": list(colour[:3]) + [0]}],
            "materials": [{"name": name, "shader": "Particle", "color": [1, 1, 1, 1]}],
        }]}],
    }


def effects(skills):
    out = {}
    out["E10001"] = particles("E10001", (1, 1, 1, 1), 24, 4.0, 0.3, 0.6, 10001)
    out["E10002"] = particles("E10002", (0.6, 0.55, 0.5, 1), 16, 1.5, 0.5, 0.9, 10002, shape="Circle", radius=0.6,
                              delay=1.5)
    out["P10001"] = particles("P10001", (1, 0.95, 0.6, 1), 20, 2.0, 0.3, 0.7, 11001, shape="Circle", radius=0.8)
    frozen = particles("P10002", (0.6, 0.85, 1, 1), 6, 0.3, 0.25, 1.0, 11002, radius=0.2)
    frozen["components"] = []  # kept until the unit is activated, then handed back to its pool
    frozen["children"][0]["components"][0].update({"loop": True, "duration": 1.0,
                                                    "emission": {"rateOverTime": 6, "bursts": []}})
    out["P10002"] = frozen
    out["P10003"] = particles("P10003", (0.7, 1, 0.7, 1), 24, 3.0, 0.3, 0.6, 11003, shape="Circle", radius=0.8)
    out["E_Coin"] = particles("E_Coin", (1, 0.85, 0.2, 1), 12, 3.0, 0.25, 0.8, 12001)
    out["E%05d" % HIT_MELEE] = particles("E%05d" % HIT_MELEE, (1, 0.9, 0.7, 1), 10, 3.0, 0.2, 0.3, HIT_MELEE,
                                         delay=0.5)
    out["E%05d" % HIT_RANGED] = particles("E%05d" % HIT_RANGED, (0.9, 0.9, 1, 1), 8, 2.5, 0.15, 0.3, HIT_RANGED,
                                          delay=0.5)
    out["E%05d" % HIT_HEAVY] = particles("E%05d" % HIT_HEAVY, (1, 0.6, 0.3, 1), 20, 4.0, 0.3, 0.4, HIT_HEAVY,
                                         delay=0.6)
    arrow = particles("E%05d" % ARROW, (0.9, 0.85, 0.7, 1), 4, 0.5, 0.12, 0.4, ARROW, radius=0.05, delay=1.5)
    arrow["children"].append({"name": "Shaft", "components": [
        {"type": "MeshRenderer", "mesh": "Box", "size": [0.04, 0.04, 0.7],
         "materials": [{"name": "Shaft", "shader": "Unit", "color": [0.6, 0.45, 0.3, 1]}]}]})
    out["E%05d" % ARROW] = arrow
    # A skill object lives by its own life time and touches, so it carries no despawn timer.
    out["E%05d" % SKILL_ARROW] = {"name": "E%05d" % SKILL_ARROW,
                                  "components": [{"type": "SkillUnit"}, {"type": "SkillUnitAIControler"}],
                                  "children": [dict(arrow["children"][1], transform={"position": [0, 0, 0]})] +
                                              [arrow["children"][0]]}
    for s in skills:
        sid = int(s["ID"])
        kind = int(s["Type"])
        colour = (1, 0.85, 0.4, 1) if kind == 2 else (0.8, 0.9, 1, 1) if kind == 0 else (1, 1, 1, 0.9)
        name = "E%05d" % sid
        out[name] = particles(name, colour, 14 if kind != 1 else 8, 2.0, 0.3, 0.5, 20000 + sid % 10000,
                              shape="Circle", radius=0.5 if kind != 1 else 0.3, delay=0.8)
    return out


def player_group():
    """The army template: the label anchor, the circle under the player's army, the drawn
    absorb circle (a unit circle scaled to the radius) and the marker on its edge."""
    ring = [[round(math.cos(2 * math.pi * i / 64), 4), 0.05, round(math.sin(2 * math.pi * i / 64), 4)]
            for i in range(64)]
    return {
        "name": "PlayerGroup",
        "components": [{"type": "PlayerGroup", "FollowFlagLastSpeed": 0.2}],
        "children": [
            {"name": "Combat", "transform": {"position": [0, 3.2, 0]}},
            {"name": "SelfCircle", "active": False, "components": [
                {"type": "MeshRenderer", "mesh": "Plane", "size": [2, 0, 2],
                 "materials": [{"name": "SelfCircle", "shader": "PlanarShadow", "renderQueue": 2500,
                                "color": [1, 1, 1, 0.25]}]}]},
            {"name": "CircleLine", "components": [
                {"type": "LineRenderer", "loop": True, "useWorldSpace": False, "width": 0.08,
                 "color": [1, 1, 1, 0.6], "positions": ring}]},
            {"name": "CircleDir", "transform": {"position": [0, 0.05, 5]}},
        ],
    }


def main():
    write(os.path.join("Role", "PlayerGroup.json"), player_group())
    npcs = read("NPCData")
    skills = read("SkillData")
    skills_by_id = {int(s["ID"]): s for s in skills}
    for npc in npcs:
        write(os.path.join("Role", npc["Model"] + ".json"), model(npc))
        write(os.path.join("Role", "WarExercise", npc["Model"] + ".json"), model(npc, menu_battle=True))
        write(os.path.join("Animator", "Role", npc["Model"] + ".json"), controller(npc, skills_by_id))
    for name, data in effects(skills).items():
        write(os.path.join("Effect", name + ".json"), data)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Generates the group skills' effects and their timelines.

Usage: group_skills.py [asset folder]   (default: the assets/ folder above this one)

For every active group skill that shows something, writes
  Config/GroupSkill/<skill id>.json   its timeline (format in game/skills/GroupSkillEffectConfig.h),
                                      named by the level rows' EffectTypeID
  Effect/G<kind><nn>.json             the effects it plays ("G{0:00000}", kind x 100 + n)
Sizes follow the skill's level-1 radius, and repeated effects its interval and
lifetime, from the design generator (assets/design/gen/units.py), so the looks
stay in step with the tables. The speed skill (1) shows itself through its
march buff and the summon (16) through the soldiers it brings: neither has one.
Change the looks and timings here, not in the written files.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", ".."))

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(HERE, "..", "..", "design", "gen"))
from units import BALANCE, group_skill_level  # noqa: E402

# Timeline references: 0 follows the aimed unit as it moves, 1 stays where the cast was.
FOLLOW, CAST_PLACE = 0, 1


def write(relative, data):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def level_one(kind):
    row = group_skill_level(kind, kind, True, 1, 1, BALANCE["GroupSkillMaxLevel"], BALANCE["MaxRank"])
    return row["Radius"], row["LifeTime"], row["Interval"]


def particles(colour, seed, *, count=0, rate=0.0, loop=False, speed=1.0, size=0.3, life=0.6, shape="Circle",
              radius=0.5, gravity=0.0, box=None, space="World"):
    shape_node = {"type": shape, "radius": radius}
    if box:
        shape_node = {"type": "Box", "boxSize": box}
    system = {
        "type": "ParticleSystem", "duration": 1.0 if loop else 0.2, "loop": loop,
        "startLifetime": [life * 0.6, life], "startSpeed": [speed * 0.5, speed], "startSize": [size * 0.6, size],
        "startColor": list(colour), "maxParticles": max(8, int(count * 2 + rate * life * 2)), "randomSeed": seed,
        "simulationSpace": space,
        "emission": {"rateOverTime": rate, "bursts": [{"time": 0, "count": count}] if count else []},
        "shape": shape_node,
        "colorOverLifetime": [{"time": 0, "color": list(colour)}, {"time": 1, "color": list(colour[:3]) + [0]}],
    }
    if gravity:
        system["gravityModifier"] = gravity
    return system


def effect(name, children, despawn=None):
    """An effect template. With `despawn` it returns itself to its pool after that many seconds;
    without, it stays until the skill that showed it ends."""
    for child in children:
        for comp in child.get("components", []):
            if comp["type"] == "ParticleSystem":
                comp["materials"] = [{"name": name, "shader": "Particle", "color": [1, 1, 1, 1]}]
    node = {"name": name, "children": children}
    if despawn is not None:
        node = {"name": name, "components": [{"type": "DespawnGameObject", "delaytime": despawn}],
                "children": children}
    return node


def disc(radius, colour):
    """A flat marker on the ground over the skill's area."""
    return {"name": "Area", "transform": {"position": [0, 0.05, 0]}, "components": [
        {"type": "MeshRenderer", "mesh": "Plane", "size": [radius * 2, 0, radius * 2],
         "materials": [{"name": "Area", "shader": "PlanarShadow", "renderQueue": 2500, "color": list(colour)}]}]}


def emitter(name, system, position=(0, 0, 0)):
    return {"name": name, "transform": {"position": list(position)}, "components": [system]}


def entry(effect_id, time, ref=CAST_PLACE, offset=(0, 0, 0), angle=(0, 0, 0)):
    return {"ID": effect_id, "SummonTime": round(time, 3), "EffectRefTrigger": ref, "Offset": list(offset),
            "Angle": list(angle)}


def repeats(interval, lifetime):
    """The times of a repeated effect: 0, then every interval while the skill lasts."""
    times, t = [], 0.0
    while t < lifetime - 1e-6:
        times.append(t)
        if interval <= 0:
            break
        t += interval
    return times


def group_skills():
    effects, timelines = {}, {}

    # 2 Healing Horn: a green circle over the area, a rising glow at each pulse.
    r, life, gap = level_one(2)
    effects[201] = effect("G00201", [disc(r, (0.3, 1, 0.4, 0.2)), emitter("Glow", particles(
        (0.4, 1, 0.5, 0.8), 20201, rate=r * 4, loop=True, speed=0.8, size=0.25, life=1.2, radius=r))])
    effects[202] = effect("G00202", [emitter("Pulse", particles(
        (0.6, 1, 0.6, 1), 20202, count=int(r * 6), speed=2.0, size=0.35, life=0.8, shape="Hemisphere",
        radius=r * 0.8))], despawn=1.0)
    timelines[2] = [entry(201, 0)] + [entry(202, t) for t in repeats(gap, life)]

    # 3 Arrow Rain: the struck area marked, a volley falling at each strike.
    r, life, gap = level_one(3)
    effects[301] = effect("G00301", [disc(r, (1, 0.3, 0.2, 0.2))])
    effects[302] = effect("G00302", [emitter("Volley", particles(
        (0.85, 0.8, 0.7, 1), 20302, count=int(r * 5), speed=6.0, size=0.15, life=0.5, box=[r * 1.6, 0.2, r * 1.6],
        gravity=2.0), position=(0, 6, 0))], despawn=0.8)
    timelines[3] = [entry(301, 0)] + [entry(302, t) for t in repeats(gap, life)]

    # 4 Quagmire: a dark mire for its lifetime, bubbles now and then.
    r, life, gap = level_one(4)
    effects[401] = effect("G00401", [disc(r, (0.3, 0.22, 0.12, 0.35)), emitter("Bubbles", particles(
        (0.45, 0.35, 0.2, 0.9), 20401, rate=r * 2, loop=True, speed=0.4, size=0.3, life=1.0, radius=r))])
    effects[402] = effect("G00402", [emitter("Splash", particles(
        (0.5, 0.4, 0.25, 1), 20402, count=int(r * 4), speed=1.5, size=0.3, life=0.6, radius=r * 0.7))],
        despawn=0.8)
    timelines[4] = [entry(401, 0)] + [entry(402, t) for t in repeats(2.0, life)]

    # 5 War Drums: a red ring over the area; a burst of sparks at the cast.
    r, life, gap = level_one(5)
    effects[501] = effect("G00501", [disc(r, (1, 0.25, 0.15, 0.18)), emitter("Embers", particles(
        (1, 0.45, 0.2, 0.9), 20501, rate=r * 2, loop=True, speed=1.2, size=0.2, life=0.9, radius=r))])
    effects[502] = effect("G00502", [emitter("Beat", particles(
        (1, 0.6, 0.3, 1), 20502, count=int(r * 4), speed=4.0, size=0.3, life=0.5, shape="Sphere", radius=0.5),
        position=(0, 1, 0))], despawn=0.8)
    timelines[5] = [entry(501, 0), entry(502, 0, FOLLOW, offset=(0, 0.5, 0))]

    # 6 Holy Shield: a golden dome of sparks over the area.
    r, life, gap = level_one(6)
    effects[601] = effect("G00601", [disc(r, (1, 0.9, 0.4, 0.22)), emitter("Dome", particles(
        (1, 0.9, 0.5, 0.8), 20601, rate=r * 4, loop=True, speed=0.2, size=0.25, life=1.0, shape="Hemisphere",
        radius=r))])
    effects[602] = effect("G00602", [emitter("Flash", particles(
        (1, 1, 0.7, 1), 20602, count=int(r * 4), speed=3.0, size=0.35, life=0.5, shape="Hemisphere",
        radius=1.0))], despawn=0.8)
    timelines[6] = [entry(601, 0), entry(602, 0)]

    # 7 Thunderbolt: a bolt from the sky and a flash on the ground, once.
    r, life, gap = level_one(7)
    effects[701] = effect("G00701", [
        {"name": "Bolt", "transform": {"position": [0, 6, 0]}, "components": [
            {"type": "MeshRenderer", "mesh": "Box", "size": [0.2, 12, 0.2],
             "materials": [{"name": "Bolt", "shader": "Unit", "color": [0.8, 0.9, 1, 1]}]}]},
        emitter("Sparks", particles((0.7, 0.85, 1, 1), 20701, count=24, speed=5.0, size=0.25, life=0.4,
                                    shape="Sphere", radius=0.3), position=(0, 0.5, 0))], despawn=0.6)
    effects[702] = effect("G00702", [disc(r, (0.7, 0.85, 1, 0.3)), emitter("Flash", particles(
        (0.8, 0.9, 1, 1), 20702, count=int(r * 6), speed=2.5, size=0.3, life=0.5, radius=r))], despawn=0.8)
    timelines[7] = [entry(701, 0), entry(702, 0)]

    # 15 Hellfire: a pillar of fire where the soldier comes, and embers for a while.
    r, life, gap = level_one(15)
    effects[1501] = effect("G01501", [emitter("Pillar", particles(
        (1, 0.4, 0.1, 1), 21501, count=40, speed=5.0, size=0.4, life=0.7, shape="Cone", radius=0.6))],
        despawn=1.0)
    effects[1502] = effect("G01502", [emitter("Embers", particles(
        (1, 0.3, 0.1, 0.8), 21502, rate=10, loop=True, speed=0.6, size=0.2, life=0.8, radius=1.0))])
    timelines[15] = [entry(1501, 0), entry(1502, 0.2)]
    return effects, timelines


def main():
    effects, timelines = group_skills()
    for number, data in effects.items():
        write(os.path.join("Effect", "G%05d.json" % number), data)
    for skill, datas in timelines.items():
        write(os.path.join("Config", "GroupSkill", "%d.json" % skill), {"EffectID": skill, "Datas": datas})


if __name__ == "__main__":
    main()

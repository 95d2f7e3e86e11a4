# Writes content/world.json: the ten scenes' ground, props, viewpoints, tap targets and field items,
# laid out around each scene's standing point (scene n at x = 200 n). Run: python3 tests/game/world/WorldLayout.py
# Heights here follow WorldTerrain::HeightAt without its roughness, so targets sit on the ground; things that
# lie on the snow (rest) follow it with its roughness too, or they sink into the ground's bumps.
import json, math
SP = 200.0
def bump(d, r):
    t = max(0.0, 1 - d*d/(r*r)); return t*t
def seg(px, pz, a, b):
    abx, abz = b[0]-a[0], b[1]-a[1]; l2 = abx*abx+abz*abz
    t = min(1, max(0, ((px-a[0])*abx+(pz-a[1])*abz)/l2)) if l2 > 0 else 0
    return math.hypot(px-(a[0]+abx*t), pz-(a[1]+abz*t))
class Scene:
    def __init__(s, n, name, tilt=(0, 0), base=0, rough=0.25):
        s.n = n; s.X = SP*n; s.name = name
        s.terrain = {"center": [s.X, 0], "size": [170, 170], "cells": 56, "base": base,
                     "tilt": list(tilt), "roughness": rough, "seed": n+1, "hills": [], "channels": []}
        s.props = []; s.views = []; s.zooms = []; s.move = []; s.event = []; s.zoom = []
        s.eye = 1.6
    def h(s, x, z):
        t = s.terrain; v = t["base"] + t["tilt"][0]*(x-s.X) + t["tilt"][1]*z
        for hl in t["hills"]: v += hl["height"]*bump(math.hypot(x-hl["center"][0], z-hl["center"][1]), hl["radius"])
        for c in t["channels"]: v -= c["depth"]*bump(seg(x, z, c["from"], c["to"]), c["width"])
        return v
    def at(s, d, r, lat=0.0, cx=0.0, cz=0.0):
        th = math.radians(d); fx, fz = math.sin(th), math.cos(th); rx, rz = math.cos(th), -math.sin(th)
        return (s.X + cx + fx*r + rx*lat, cz + fz*r + rz*lat)
    def hill(s, d, r, height, radius, lat=0):
        x, z = s.at(d, r, lat); s.terrain["hills"].append({"center": [r2(x), r2(z)], "height": height, "radius": radius})
    def hillxz(s, x, z, height, radius):
        s.terrain["hills"].append({"center": [r2(s.X+x), r2(z)], "height": height, "radius": radius})
    def prop(s, kind, d, r, lat=0, up=0, rot=(0, 0, 0), scale=(1, 1, 1), seed=0, writing=None):
        x, z = s.at(d, r, lat)
        p = {"kind": kind, "position": [r2(x), up, r2(z)]}
        if any(rot): p["rotation"] = list(rot)
        if scale != (1, 1, 1): p["scale"] = [r2(v) for v in scale]
        if seed: p["seed"] = seed
        if writing: p["writing"] = writing
        s.props.append(p)
    def ground(s, d, r, lat=0, up=0):
        x, z = s.at(d, r, lat); return [r2(x), r2(s.h(x, z)+up), r2(z)]
    def surface(s, x, z):
        t = s.terrain
        rough = noise(x*0.15, z*0.15, t["seed"]) + 0.5*noise(x*0.4, z*0.4, t["seed"]+7)
        return s.h(x, z) + t["roughness"]*(rough/1.5 - 0.5)*2
    def rest(s, d, r, lat=0, up=0):
        x, z = s.at(d, r, lat); return [r2(x), r2(s.surface(x, z)+up), r2(z)]
    def ring(s, pitch=6, dirs=(0, 90, 180, 270), at=(0, 0)):
        x, z = s.X+at[0], at[1]
        for d in dirs:
            s.views.append({"position": [r2(x), r2(s.h(x, z)+s.eye), r2(z)], "rotation": [pitch, d, 0], "hide": ["zoomOff"]})
    def zoompt(s, d, r, lat, up, rot):
        p = s.ground(d, r, lat, up); s.zooms.append({"position": p, "rotation": list(rot), "hide": ["turnLeft", "turnRight"]})
        return len(s.zooms)-1
    def box(s, d, r, lat, up, size):
        return {"position": s.ground(d, r, lat, up), "rotation": [0, d, 0], "shapes": [{"kind": "box", "center": [0, 0, 0], "size": list(size)}]}
    def to(s, n, d, r, lat=0, up=1.0, size=(4, 3, 3)):
        # The game lays the trodden track and the route wands to each walk target itself (WayMarks).
        t = {"to": n}; t.update(s.box(d, r, lat, up, size)); s.move.append(t)
    def ev(s, name, d, r, lat=0, up=1.0, size=(3, 3, 3), sub=0):
        t = {"event": name}
        if sub: t["subType"] = sub
        t.update(s.box(d, r, lat, up, size)); s.event.append(t)
    def zm(s, z, d, r, lat=0, up=1.0, size=(3, 3, 3)):
        t = {"zoom": z}; t.update(s.box(d, r, lat, up, size)); s.zoom.append(t)
    def forest(s, ranges, count, seed, rmin=12, rmax=60, skip=()):
        import random
        rnd = random.Random(seed)
        for i in range(count):
            d0, d1 = ranges[i % len(ranges)]
            d = rnd.uniform(d0, d1); r = rnd.uniform(rmin, rmax)
            if any(abs(((d-a+180) % 360)-180) < w for a, w in skip): continue
            sc = rnd.uniform(0.8, 1.7)
            s.prop("pine", d, r, up=-0.3, rot=(0, rnd.uniform(0, 360), 0), scale=(sc, sc*rnd.uniform(0.9, 1.2), sc), seed=i % 5 + 1)
    def rocks(s, ranges, count, seed, rmin=6, rmax=40):
        import random
        rnd = random.Random(seed)
        for i in range(count):
            d0, d1 = ranges[i % len(ranges)]
            sc = rnd.uniform(0.5, 1.8)
            s.prop("rock", rnd.uniform(d0, d1), rnd.uniform(rmin, rmax), up=0.1*sc, rot=(0, rnd.uniform(0, 360), 0),
                   scale=(sc*1.3, sc*0.8, sc), seed=i % 4 + 1)
    def drifts(s, ranges, count, seed, rmin=4, rmax=25):
        import random
        rnd = random.Random(seed)
        for i in range(count):
            d0, d1 = ranges[i % len(ranges)]
            s.prop("drift", rnd.uniform(d0, d1), rnd.uniform(rmin, rmax), up=-0.2, rot=(0, rnd.uniform(0, 360), 0),
                   scale=(rnd.uniform(1.5, 3), rnd.uniform(0.3, 0.6), rnd.uniform(1.2, 2.2)), seed=i % 3 + 1)
    def peaks(s, seed, near=70):
        import random
        rnd = random.Random(seed)
        for i in range(9):
            d = i*40 + rnd.uniform(-12, 12)
            s.hill(d, rnd.uniform(near, near+15), rnd.uniform(18, 34), rnd.uniform(22, 34))
    def json(s):
        o = {"scene": s.n, "name": s.name, "views": s.views}
        if s.zooms: o["zooms"] = s.zooms
        for k in ("move", "event", "zoom"):
            if getattr(s, k): o[k] = getattr(s, k)
        o["scenery"] = {"terrain": s.terrain, "props": s.props}
        return o
def r2(v): return round(v, 2)
# WorldTerrain's value noise, as the game computes it.
def hash2(x, z, seed):
    h = ((x & 0xffffffff)*374761393 + (z & 0xffffffff)*668265263 + seed*2246822519) & 0xffffffff
    h = ((h ^ (h >> 13))*1274126177) & 0xffffffff
    return ((h ^ (h >> 16)) & 0xffff)/65535.0
def noise(x, z, seed):
    ix, iz = math.floor(x), math.floor(z); fx, fz = x-ix, z-iz
    sx, sz = fx*fx*(3-2*fx), fz*fz*(3-2*fz)
    lerp = lambda a, b, t: a+(b-a)*t
    a = lerp(hash2(ix, iz, seed), hash2(ix+1, iz, seed), sx)
    b = lerp(hash2(ix, iz+1, seed), hash2(ix+1, iz+1, seed), sx)
    return lerp(a, b, sz)
items = []
def item(name, s, pos, model, active=True, shapes=None, event=None, zoom=None, rot=None):
    it = {"item": name, "scene": s.n, "position": pos}
    if rot: it["rotation"] = rot
    if not active: it["active"] = False
    if shapes: it["shapes"] = [{"kind": "box", "center": [0, 0, 0], "size": list(shapes)}]
    if event: it["event"] = event
    if zoom is not None: it["zoom"] = zoom
    it["model"] = model
    items.append(it)
def m(kind, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), seed=0):
    p = {"kind": kind}
    if any(pos): p["position"] = list(pos)
    if any(rot): p["rotation"] = list(rot)
    if scale != (1, 1, 1): p["scale"] = list(scale)
    if seed: p["seed"] = seed
    return p

S = []
# 0: the slope where the fall ended
s = Scene(0, "the slope where the fall ended", tilt=(0, 0.0)); S.append(s)
s.hill(180, 42, 16, 40)                              # the slope slid down, behind
s.hill(20, 22, -16, 16, lat=-12)                     # the drop past the cornice, ahead left
s.peaks(1)
# Numbered from the slope slid down, so that the way on ahead is direction 2: walking it arrives in scene 1
# facing its direction 2, where the deep snow is noticed.
s.ring(dirs=(180, 270, 0, 90))
s.views[0]["rotation"][0] = -10                      # the first look: up the slope, to the sky it fell from
s.prop("cornice", 0, 10, -6, up=-0.4, scale=(7, 1.2, 3.5), rot=(0, 15, 0))
s.ev("BadEnd1", 0, 10, -6, up=0.5, size=(7, 3, 4))
# The way on stands clear of the cornice, at its right end, well inside a portrait picture.
s.to(1, 0, 12.5, 3.5, up=1.5, size=(5, 4, 4))
# Far enough out to show above the item bar, and clear of the turn arrows. Laid flat, at that distance they
# were slivers on the snow: the knife is stuck in it by its blade, the note stands propped up.
item("Knife", s, s.rest(90, 5.0, 0.3, 0.12), [m("knife", rot=(80, 30, 0), scale=(1.5, 1.5, 1.5))], shapes=(1.4, 1.0, 1.4))
item("Quiz0Hint", s, s.rest(90, 5.8, -0.6, 0.2), [m("note", rot=(0, -20, 70), scale=(1.6, 1, 1.6))], shapes=(1.4, 1.0, 1.4))
s.drifts([(60, 130), (230, 300)], 10, 3)
s.rocks([(60, 140), (200, 340)], 10, 4, rmin=8)
s.forest([(40, 150), (210, 330)], 70, 5, rmin=14)
s.rocks([(160, 200)], 6, 30, rmin=12, rmax=30)        # rocks the fall came past, on the slope of the first look
# 1: a deep-snow slope
s = Scene(1, "a deep-snow slope", tilt=(0, 0.04)); S.append(s)
s.hill(270, 26, 14, 16)                               # the icy wall up
s.peaks(2)
# Direction 2 looks on ahead, as the way from scene 0 arrives.
s.ring(dirs=(180, 270, 0, 90))
s.prop("glint", 0, 6, 1, up=0.05, scale=(1.5, 1.5, 1.5))
s.prop("hole", 0, 6, 1, up=-0.3, scale=(1.6, 0.5, 1.6))
s.ev("Quiz0", 0, 6, 1, up=0.4, size=(2.6, 2, 2.6))
s.prop("pine", 90, 6, 1.5, up=-0.3, scale=(1.1, 1.0, 1.1), seed=2)
item("SnowShoe_Branch", s, s.ground(90, 5, -0.6, 0.8), [m("branch", rot=(0, 0, 70), scale=(1, 1.2, 1)), m("branch", pos=(0.2, 0.1, 0.2), rot=(0, 30, 75))], shapes=(2, 1.4, 1.6))
for lat in (-3, 0, 3):
    s.prop("icewall", 270, 14, lat*1.6, up=1.5, scale=(3, 4.5, 2), rot=(0, lat*20, 0), seed=lat+4)
s.ev("Check_goto_upperpos", 270, 13, 0, up=2.5, size=(9, 6, 3))
s.to(0, 180, 10, 0, up=1.5, size=(5, 4, 4))
s.drifts([(0, 360)], 18, 6, rmin=3)
s.forest([(20, 80), (100, 250)], 70, 7, rmin=13)
s.rocks([(100, 250)], 8, 8)
# 2: the ridge
s = Scene(2, "the ridge", base=0, rough=0.2); S.append(s)
s.terrain["hills"] += [{"center": [s.X, 0], "height": 6, "radius": 60}]
s.hill(90, 45, -30, 45); s.hill(270, 45, -30, 45)     # the ground falls away on both sides
s.hill(180, 70, 30, 30); s.hill(0, 80, 25, 30)
s.ring()
s.prop("sun", 0, 60, 16, up=0, scale=(2, 2, 2))           # beside the peak; rises and sets with the clock
s.ev("CheckTimeForSunMove", 0, 30, 0, up=10, size=(14, 10, 4))
s.zoompt(0, 1, 0, 1.8, (-12, 0, 0))
for i, lat in enumerate((-2, 0, 2.5, 4)):
    s.prop("fog", 180, 16 + i*3, lat, up=1, scale=(5, 3, 4), seed=i)
s.ev("BadEnd2", 180, 15, 0, up=1.5, size=(8, 4, 4))
s.prop("pole", 90, 4.5, 0.8, up=0, scale=(1.4, 1.4, 1.4))
# Hung on the marker pole: the ridge falls away ahead, so on the snow it would lie under the item bar.
item("Rope", s, s.rest(90, 4.4, 0.68, 1.15), [m("rope", rot=(0, 0, 90), scale=(0.75, 0.75, 0.75))], shapes=(1.6, 1.2, 1.6))
item_glove = s.ground(270, 4, 1, 0.08)
s.prop("glove", 270, 4, 1, up=0.08, scale=(1.3, 0.5, 1.6))
s.ev("CheckOthersHint1", 270, 4, 1, up=0.4, size=(2, 1.6, 2))
# the ground falls away steeply from the ridge: the ways down stand high enough to clear the inventory bar
s.to(3, 90, 16, 2, up=8, size=(5, 6, 4))
s.to(1, 270, 16, -2, up=8, size=(5, 6, 4))
s.rocks([(60, 120), (240, 300)], 10, 9, rmin=8, rmax=25)
s.drifts([(0, 360)], 10, 10)
# 3: an open snowfield
s = Scene(3, "an open snowfield", rough=0.15); S.append(s)
s.hill(270, 22, -14, 12)                              # the cliff edge down
s.peaks(3, near=60)
s.ring(pitch=4)
s.prop("pot", 0, 5, -0.5, up=-0.05, rot=(20, 0, 0), scale=(1.6, 1.6, 1.6))
s.prop("drift", 0, 5, -0.5, up=-0.25, scale=(1.8, 0.45, 1.4), seed=2)
s.ev("DigItem2", 0, 5, -0.5, up=0.5, size=(3, 2, 3))
s.prop("pole", 90, 5, -1, rot=(0, 0, 12), scale=(1.3, 1.3, 1.3))
s.ev("CheckOthersHint2", 90, 5, -1, up=0.9, size=(2, 2.5, 2))
# a rise in the open snowfield, clear of the trees: where the phone would find a signal
s.prop("rock", 90, 12, -2.2, up=0.6, scale=(2.6, 2.4, 2.4), seed=3)
s.ev("IsCatchSignal", 90, 12, -2.2, up=3, size=(3, 3, 3))
s.prop("crevasse", 180, 10, 0, up=-0.02, scale=(12, 1, 1.4), rot=(0, 8, 0))
s.prop("crevasse", 180, 13, 2, up=-0.02, scale=(6, 1, 0.8), rot=(0, -12, 0))
s.ev("CantGo", 180, 10, 0, up=0.4, size=(12, 2, 4))
s.prop("cornice", 270, 10, 0, up=-0.5, scale=(6, 0.8, 2.5))
s.ev("Check_goto_bottompos", 270, 9, 0, up=0.5, size=(7, 3, 4))
s.to(2, 90, 14, 2.8, up=1.5, size=(5, 4, 4))
s.zoompt(0, 2, 0, 3.0, (2, 30, 0))
s.drifts([(0, 360)], 16, 11, rmin=6)
s.forest([(20, 60), (120, 160)], 25, 12, rmin=30)
# 4: the foot of the cliff
s = Scene(4, "the foot of the cliff", tilt=(0, 0)); S.append(s)
s.hill(180, 26, 26, 16); s.hill(180, 30, 22, 18, lat=14); s.hill(180, 30, 22, 18, lat=-14)
s.peaks(4)
s.ring()
for i, lat in enumerate((-9, -4, 1, 6, 10)):
    s.prop("cliff", 180, 13 + (i % 2), lat*1.2, up=3, scale=(4, 8, 3), rot=(0, i*40, 0), seed=i)
s.prop("rope", 180, 9, 0.5, up=0, scale=(1.2, 1.2, 1.2))
s.to(3, 180, 10, 1, up=2.5, size=(4, 5, 3))
s.prop("hut", 0, 10, 1, up=-0.6, rot=(0, 10, 0), scale=(1.3, 1.3, 1.3))
item("Saw", s, s.rest(0, 6.5, -1.0, 0.06), [m("saw", rot=(0, 20, 0), scale=(1.6, 1.6, 1.6))], shapes=(1.6, 1, 1.4))
item("Shovel", s, s.rest(0, 7, 1.5, 0.02), [m("shovel", rot=(-12, 0, 8), scale=(1.3, 1.3, 1.3))], shapes=(1.2, 2.2, 1.2))
item("Quiz6Hint", s, s.rest(0, 5.5, 0.6, 0.05), [m("sheet", rot=(0, -15, 0), scale=(1.6, 1, 1.6))], shapes=(1.4, 1, 1.4))
s.to(5, 90, 12, 0, up=1.5, size=(5, 4, 4))
s.forest([(40, 140), (200, 340)], 70, 13, rmin=12)
s.rocks([(150, 210)], 10, 14, rmin=6, rmax=14)
s.drifts([(0, 360)], 10, 15, rmin=5)
# 5: the forest edge
s = Scene(5, "the forest edge"); S.append(s)
s.peaks(5)
s.ring()
s.ev("Check_goto_bigtreepos", 0, 8, 0, up=1.2, size=(9, 3, 3))
item("Obstacle_tree", s, s.ground(0, 8, 0, 0), [m("log", rot=(0, 10, 8), scale=(1.1, 1.1, 1.1))])
s.prop("footprints", 0, 10.5, 0)
s.prop("stump", 90, 5, 0.5, scale=(1.3, 1.2, 1.3))
s.prop("log", 90, 5.5, 1.2, up=0, rot=(0, 70, 0), scale=(0.35, 0.7, 0.7))
s.ev("GetWorm", 90, 5, 0.8, up=0.6, size=(2.0, 1.8, 2.0))
item("Rod_Branch", s, s.rest(90, 4.8, -0.6, 0.1), [m("branch", rot=(0, 0, 88), scale=(1.1, 1.1, 1.1))], shapes=(1.8, 1, 1.4))
item("Rock_Firebase", s, s.rest(270, 4.8, 0.5, 0.02), [m("stones", scale=(0.9, 0.9, 0.9), seed=3)], shapes=(1.8, 1, 1.8))
s.prop("pine", 270, 7, -2, up=-0.3, scale=(1.2, 1.2, 1.2), seed=3)
s.prop("cap", 270, 6.3, -1.5, up=1.7, scale=(1.4, 0.8, 1.4))
s.ev("CheckOthersHint3", 270, 6.3, -1.5, up=1.7, size=(1.6, 1.6, 1.6))
s.to(4, 180, 12, 0, up=1.5, size=(5, 4, 4))
s.forest([(20, 80), (100, 260), (280, 350)], 150, 16, rmin=8, rmax=50, skip=((0, 10), (180, 8)))
s.drifts([(0, 360)], 8, 17, rmin=5)
# 6: the big tree
s = Scene(6, "the big tree", tilt=(0, 0)); S.append(s)
# The carving's words are the hills seen from here, so each view shows one alone on a clear skyline, at one
# distance: south (view 0, where the noon sun stands, as on the ridge) high, west (to its right) middling,
# east (to its left) low. No far peaks, and no pines before the east one.
s.hill(8, 66, 18, 22); s.hill(90, 66, 11, 22); s.hill(270, 66, 4.5, 22)
s.ring()
s.prop("sun", 14, 90, 0, up=12, scale=(3, 3, 3))    # climbs and sinks with the clock, as on the ridge
# the tree stands at the left of the south view, its carved trunk in sight, the high hill's top clear of it
s.prop("bigtree", 0, 12, -3.6, up=-0.5, scale=(2.3, 2.6, 2.3), seed=4)
s.prop("bark", 0, 11.1, -2.9, up=1.4, rot=(0, 180, 0), scale=(1.6, 1.6, 1))
s.ev("Quiz5", 0, 11.0, -2.9, up=1.4, size=(2, 1.8, 1.2))
item("Compass_Part", s, s.ground(0, 10.8, -1.3, 0.9), [m("glint", scale=(1.4, 1.4, 1.4))], shapes=(1.2, 1.2, 1.2))
# the morning view (bonus mode, survival 3): from the clearing west of the big tree, the tree on the left
# and the hills it looks out on beyond it
s.zoompt(0, 7, -12, 1.8, (-6, 75, 0))
s.to(7, 90, 12, -4, up=1.5, size=(5, 4, 4))
s.to(5, 180, 12, 0, up=1.5, size=(5, 4, 4))
# the clearing of the morning view, and the east view's arc kept open to its low hill
s.forest([(150, 330)], 90, 18, rmin=10, skip=((305, 25), (270, 22)))
s.drifts([(0, 360)], 10, 19)
s.rocks([(60, 120)], 6, 20, rmin=14, rmax=30)
# 7: the bivouac site
s = Scene(7, "the bivouac site"); S.append(s)
s.hill(0, 18, 3, 9)                                 # the drift bank to dig into
s.peaks(7)
s.ring()
cave = s.ground(0, 7.5, 0, 0)
item("Terrain_NoBase", s, s.ground(0, 7.5, 0, -0.3), [m("drift", scale=(4, 1.8, 3), seed=4)])
# the drift's tap box reaches forward over the fire spot, which is inside the cave and only for after it
item("EventBivouacCollider", s, s.ground(0, 6.2, 0, 1), [], shapes=(6, 3, 6.6), event="CanBivouac")
item("Terrain_Base", s, s.ground(0, 7.5, 0, -0.2), [m("snowcave")], active=False)
item("Zoom_SnowCaveCollider", s, s.ground(0, 6.0, 0, 1.2), [], active=False, shapes=(3, 2.5, 2), zoom=1)
s.zoompt(0, 1.5, 0.4, 1.6, (6, 0, 0))            # the night: the cave from outside
s.zoompt(0, 2.4, 0, 1.2, (18, 0, 0))             # at the mouth, looking at the fire spot
fire = s.ground(0, 4.9, 0, 0.05)
s.event.append({"event": "CheckFire", "position": fire, "shapes": [{"kind": "box", "center": [0, 0.3, 0], "size": [1.6, 1.2, 1.2]}]})
item("FireBase_Set", s, fire, [m("stones", scale=(0.7, 0.7, 0.7), seed=5)], active=False)
item("FireWood_Set", s, fire, [m("firewood", scale=(0.9, 0.9, 0.9))], active=False)
item("Fire_Set", s, fire, [m("fire")], active=False)
# the stand's faces carry the signs its engraving names, north to west
s.prop("stand", 90, 4, 0.5, scale=(1.3, 1.3, 1.3), writing=["北★", "東■", "南▲", "西●"])
s.ev("CompassPart_Set", 90, 4, 0.5, up=1.2, size=(2, 2.6, 2))
item("Compass_Part_Set", s, s.ground(90, 4, 0.5, 1.55), [m("glint", scale=(1.2, 1.2, 1.2))], active=False)
s.to(6, 180, 12, 0, up=1.5, size=(5, 4, 4))
s.to(8, 270, 12, 0, up=1.5, size=(5, 4, 4))
s.forest([(40, 160), (200, 330)], 90, 21, rmin=11)
s.drifts([(0, 360)], 12, 22, rmin=5)
# 8: the frozen river with the dark cave
s = Scene(8, "the frozen river"); S.append(s)
s.terrain["channels"].append({"from": [s.X-90, 9], "to": [s.X+90, 9], "width": 5, "depth": 1.6})
s.hill(90, 24, 12, 12, lat=-2)                     # the rock above the cave mouth
s.peaks(8)
s.ring()
ry = s.h(s.X, 9) - 1.6 + 0.95
s.props.append({"kind": "ice", "position": [s.X, round(-1.6 + 0.95 + 0.0, 2) if False else 0.6, 9], "scale": [180, 1, 7.5]})
for i, lat in enumerate((-4, 0, 4)):
    s.prop("cliff", 90, 17, lat*1.8, up=1.5, scale=(4, 5, 3), rot=(0, i*50, 0), seed=i+5)
s.prop("cave", 90, 14, 0, up=0.8, rot=(0, 90, 0), scale=(1.2, 1.2, 1.2))
s.ev("Check_goto_DarkCave", 90, 13, 0, up=1.5, size=(4, 3.5, 3))
s.ev("Check_goto_riverside2", 0, 10.5, 1.9, up=0.8, size=(3, 2, 3))
s.zoompt(0, 5.5, 1.9, 2.5, (24, 0, 0))         # the crossing: the ice from above
s.prop("footprints", 0, 3, 1)
s.prop("ice", 0, 11.5, -1.0, up=0.62, scale=(3, 1, 3), rot=(0, 20, 0))
s.ev("BadEnd3", 0, 11.5, -1.0, up=0.8, size=(2.8, 2, 2.6))
# the boulder above the ice, and what it frees; the hole, the bottle, the crossing and the thin ice all lie
# within the narrow upright view ahead
item("DropRock", s, s.ground(270, 9, 3, 1.0), [m("rock", scale=(1.6, 1.3, 1.5), seed=7)], shapes=(3, 3, 3), event="IsDropRock")
hole = [round(s.X - 1.7, 2), 0.64, 7.2]
item("GimicIce", s, hole, [m("ice", scale=(2.6, 1, 2.2), rot=(0, 15, 0)), m("drift", pos=(0, -0.1, 0), scale=(1.3, 0.2, 1.1), seed=6)])
item("RiverWater", s, hole, [m("water", pos=(0, 0.01, 0), scale=(2.4, 1, 2.0), rot=(0, 15, 0))], active=False, shapes=(2.4, 1, 1.0), event="FetchWater")
# the line goes in beyond the water's edge, above it, so both can be tapped once the hole is open
s.event.append({"event": "Fishing", "position": [hole[0], hole[1]+0.6, hole[2]+1.2], "shapes": [{"kind": "box", "center": [0, 0, 0], "size": [2.4, 1.2, 1.0]}]})
item("Fish", s, [hole[0]+1.4, hole[1]+0.1, hole[2]-1.4], [m("fish", scale=(2, 0.8, 3.2))], active=False, shapes=(1, 0.8, 1))
s.prop("bottle", 0, 6.2, 1.0, up=0.55, rot=(80, 30, 0), scale=(1.4, 1.4, 1.4))
s.ev("GetBottle", 0, 6.2, 1.0, up=0.7, size=(1.6, 1.2, 1.6))
s.to(7, 180, 12, 0, up=1.5, size=(5, 4, 4))
# inside the dark cave, under the rock: walls all round
cx, cz = s.at(90, 14.5)
base = s.h(cx, cz) - 30
for i in range(8):
    a = i * 45
    s.props.append({"kind": "cliff", "position": [r2(cx + 3.8*math.sin(math.radians(a))), -30 + 1, r2(cz + 3.8*math.cos(math.radians(a)))],
                    "rotation": [0, a, 0], "scale": [3.2, 4.5, 2.5], "seed": i + 11})
s.props.append({"kind": "cliff", "position": [r2(cx), -30 + 5.5, r2(cz)], "scale": [6, 2, 6], "seed": 21})
s.props.append({"kind": "rock", "position": [r2(cx), -30 - 1.2, r2(cz)], "scale": [6, 1.2, 6], "seed": 22})
# the dark cave's views, its mouth and its inside, are dark places: darkened, or lit once the torch burns
s.views[1]["dark"] = True
s.zooms.append({"position": [r2(cx - 2.2), r2(base + 1.5), r2(cz)], "rotation": [28, 90, 0], "hide": ["turnLeft", "turnRight"],
                "dark": True})
item("CrowBar", s, [r2(cx + 0.6), r2(base + 0.05), r2(cz - 0.7)], [m("crowbar", rot=(0, 60, 0), scale=(1.4, 1.4, 1.4))], shapes=(1.6, 1, 1.6))
item("Quiz4Hint", s, [r2(cx + 0.4), r2(base + 0.05), r2(cz + 0.8)], [m("note", rot=(0, 10, 0), scale=(1.5, 1, 1.5))], shapes=(1.2, 1, 1.2))
s.forest([(140, 240), (290, 350), (20, 60)], 70, 23, rmin=14)
s.rocks([(200, 340)], 10, 24, rmin=5, rmax=20)
# 9: the far bank
s = Scene(9, "the far bank"); S.append(s)
s.terrain["channels"].append({"from": [s.X-90, -9], "to": [s.X+90, -9], "width": 5, "depth": 1.6})
s.peaks(9)
s.ring()
s.props.append({"kind": "ice", "position": [s.X, 0.6, -9], "scale": [180, 1, 7.5]})
s.prop("drift", 0, 5, 0.5, up=-0.2, scale=(2.2, 0.8, 1.8), seed=5)
s.prop("glint", 0, 4.4, 0.1, up=0.35)
s.ev("DigItem1", 0, 5, 0.5, up=0.5, size=(3.5, 2, 3))
s.prop("hole", 90, 4, 0, up=-0.25, scale=(1.2, 0.4, 1.2))
s.ev("DigItem0", 90, 4, 0, up=0.4, size=(2.6, 1.8, 2.6))
s.to(8, 180, 11, 0, up=1.0, size=(6, 3, 4))
s.forest([(20, 160), (200, 340)], 90, 25, rmin=12, skip=((180, 12),))
s.drifts([(0, 150), (210, 360)], 10, 26)
world = {"scenes": [x.json() for x in S], "fieldItems": items}
open(__import__("os").path.join(__import__("os").path.dirname(__file__), "../../../content/world.json"), "w").write(json.dumps(world, ensure_ascii=False, indent=1))

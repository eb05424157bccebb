#!/usr/bin/env python3
"""Draws the game's art and writes what the engine needs to show it.

    python3 tools/art/make_art.py [--check]

Reads the cast (data/art/roster.txt) and writes, under data/:
  art/Sprites/<atlas>/<name>.svg          the drawings the build turns into PNGs
  Resources/Sprites/<atlas>.sprites.json  the sprite sets that show them
  Resources/Models/{Heroes,Monsters}/     a model descriptor per hero and monster
  Resources/Roles/{Heroes,Monsters}/      the role template that carries each model
  Resources/Effects/Roles/, Effects/Battle/, Effects/Tiles/   particle descriptors
  Resources/Scenes/Battle/                the battle backgrounds as scene objects
  Resources/UI/Demo/Art*.json             gallery templates that show all of it, and a battle

Drawings this script writes carry its marker on their first line; any other SVG in an
atlas folder is hand-drawn: it is kept, and the atlas lists it with the size it declares.
A drawing the script no longer makes is removed. With --check nothing is written and the
exit status tells whether the files on disk are what the script would write.
"""
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import figures as F  # noqa: E402
from artlib import guide as G  # noqa: E402
from artlib import icons as I  # noqa: E402
from artlib import palette as P  # noqa: E402
from artlib import scenes as S  # noqa: E402
from artlib import tiles as T  # noqa: E402
from artlib.svg import MARKER  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data")
ART = os.path.join(DATA, "art")
RES = os.path.join(DATA, "Resources")

ELEMENT_KEYS = {"Water": "water", "Wood": "wood", "Holy": "light", "Dark": "dark", "Fire": "fire"}


# --- the cast ----------------------------------------------------------------------------

def read_roster():
    rows = []
    with open(os.path.join(ART, "roster.txt"), encoding="utf-8") as f:
        lines = [ln.rstrip("\n") for ln in f if ln.strip() and not ln.startswith("#")]
    header = lines[0].split("\t")
    for ln in lines[1:]:
        cells = ln.split("\t")
        if len(cells) != len(header):
            sys.exit(f"roster.txt: '{ln}' has {len(cells)} cells, the header {len(header)}")
        row = dict(zip(header, cells))
        row["Id"] = int(row["Id"])
        row["BodySize"] = int(row["BodySize"])
        if row["Element"] not in ELEMENT_KEYS:
            sys.exit(f"roster.txt: {row['Kind']} {row['Id']}: unknown element '{row['Element']}'")
        row["key"] = ELEMENT_KEYS[row["Element"]]
        row["model"] = f"{row['Kind']}_{row['Id']}"
        rows.append(row)
    ids = [(r["Kind"], r["Id"]) for r in rows]
    if len(ids) != len(set(ids)):
        sys.exit("roster.txt: an id is listed twice")
    return rows


def looks(rows):
    """Each row with the look its figure is drawn with."""
    seen = {}
    for r in rows:
        if r["Kind"] == "hero":
            n = seen.get(("hero", r["key"]), 0)
            seen[("hero", r["key"])] = n + 1
            r["look"] = F.hero_look(r["key"], n, r["Figure"])
        else:
            n = seen.get((r["key"], r["Figure"]), 0)
            seen[(r["key"], r["Figure"])] = n + 1
            r["look"] = F.monster_look(r["key"], (n + r["Id"]) % 3, r["Figure"], r["BodySize"], r["Boss"] == "yes")
    return rows


# --- output ------------------------------------------------------------------------------

class Output:
    """Collects every file, then writes (or checks) them all at once."""

    def __init__(self):
        self.files = {}      # path -> text
        self.atlases = {}    # atlas -> [sprite entry]

    def text(self, relative, content):
        self.files[os.path.join(DATA, relative)] = content

    def json(self, relative, value):
        self.text(relative, to_json(value) + "\n")

    def sprite(self, atlas, name, doc, border=None, colour="#5A6A9A", shape="round"):
        entry = {"name": name, "size": [doc.width, doc.height], "shape": shape, "color": colour}
        if border:
            entry["border"] = border
        self.text(f"art/Sprites/{atlas}/{name}.svg", doc.text())
        self.atlases.setdefault(atlas, []).append(entry)

    def finish_atlases(self):
        for atlas, entries in self.atlases.items():
            folder = os.path.join(ART, "Sprites", atlas)
            names = {e["name"] for e in entries}
            if os.path.isdir(folder):
                for file in sorted(os.listdir(folder)):
                    path = os.path.join(folder, file)
                    if file.endswith(".svg") and path not in self.files and not is_ours(path):
                        name = file[:-4]
                        width, height = declared_size(path)
                        if name not in names:
                            entries.append({"name": name, "size": [width, height], "shape": "round",
                                            "color": "#5A6A9A"})
            self.json(f"Resources/Sprites/{atlas}.sprites.json", {"atlas": atlas, "sprites": entries})

    def stale(self):
        """Drawings of ours on disk that this run does not make."""
        out = []
        for base, _, files in os.walk(os.path.join(ART, "Sprites")):
            for file in files:
                path = os.path.join(base, file)
                if file.endswith(".svg") and path not in self.files and is_ours(path):
                    out.append(path)
        return sorted(out)

    def write(self, check):
        changed = []
        for path, content in sorted(self.files.items()):
            old = None
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    old = f.read()
            if old != content:
                changed.append(path)
                if not check:
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "w", encoding="utf-8", newline="\n") as f:
                        f.write(content)
        stale = self.stale()
        if not check:
            for path in stale:
                os.remove(path)
        return changed, stale


def is_ours(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.readline().strip() == MARKER


def declared_size(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        head = f.read(4096)
    m = re.search(r"<svg[^>]*?\swidth=\"([0-9.]+)(?:px)?\"[^>]*?\sheight=\"([0-9.]+)(?:px)?\"", head, re.S)
    if not m:
        sys.exit(f"{path}: the <svg> element needs a width and a height in pixels")
    return [float(m.group(1)), float(m.group(2))]


def to_json(value, indent=0):
    """JSON as the data folder writes it: objects open, short lists and sprite entries on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if len(json.dumps(value, ensure_ascii=False)) < 120:
            return json.dumps(value, ensure_ascii=False)
        items = [f'{pad}  "{k}": {to_json(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    if isinstance(value, list):
        if all(not isinstance(x, (dict, list)) for x in value):
            return json.dumps(value)
        items = [f"{pad}  {to_json(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + f"\n{pad}]"
    return json.dumps(value, ensure_ascii=False)


# --- sprites -------------------------------------------------------------------------------

def tile_colour(name):
    for i, key in enumerate(P.ORDER):
        if name == f"block_{i + 1}":
            return P.ELEMENTS[key]["base"]
    return {"block_6": P.SIXTH["base"], "stone": "#8A93A3", "hole": "#10142A", "ice": "#B8E6FFA0",
            "ball": "#D29A5A", "collectable": "#C07A3C"}.get(name, "#34406A")


def write_sprites(out, rows):
    for name, doc in T.all_tiles():
        shape = "rect" if name.startswith("mark_") else "round"
        colour = "#FFFFFF00" if name.startswith("mark_") else tile_colour(name)
        out.sprite("tiles", name, doc, colour=colour, shape=shape)
    out.sprite("tiles", "board_frame", T.board_frame(), border=[40, 40, 40, 40], colour="#3E2814")

    for r in rows:
        kind = r["Kind"]
        out.sprite("heads", f"head_{r['model']}", F.portrait(r["look"], kind), colour=P.ELEMENTS[r["key"]]["base"])
        for pose in F.POSES:
            doc = F.hero_figure(r["look"], pose) if kind == "hero" else F.monster_figure(r["look"], pose)
            out.sprite("figures", f"{r['model']}_{pose}", doc, colour=P.ELEMENTS[r["key"]]["base"])

    for name, doc in I.items() + I.locked_items():
        out.sprite("items", name, doc, colour="#F6C640")
    for name, doc in I.buffs():
        out.sprite("buffs", name, doc, colour="#24304F")
    for name, doc in I.elements():
        key = name.rsplit("_", 1)[1]
        colour = P.ELEMENTS[key]["base"] if "Grey" not in name else "#7A8090"
        border = [40, 40, 40, 40] if name.startswith("chooseFriend_bg") else None
        out.sprite("elements", name, doc, border=border, colour=colour)
    for name, doc, border in I.ui():
        out.sprite("ui", name, doc, border=border)
    for name, doc in S.backgrounds():
        out.sprite("backgrounds", name, doc, colour="#3A4A7A", shape="rect")
    for name, doc in S.fx():
        out.sprite("fx", name, doc, colour="#FFFFFF", shape="circle")
    for key in P.ORDER + ["sixth"]:
        out.sprite("fx", f"fragment_{key}", T.fragment(key), colour=P.element(key)["base"])
    out.sprite("fx", "fragment_stone", T.fragment("stone"), colour="#9AA3B3")

    # The framework's shared atlas keeps its names, sizes, borders and flat colours.
    flat = {"box": ("#2E3B55", "round"), "button": ("#3D8BD9", "round"), "button_gray": ("#8A93A6", "round"),
            "close": ("#D9534F", "circle"), "mask": ("#000000B3", "rect"), "white": ("#FFFFFF", "rect"),
            "icon_coin": ("#F2C94C", "circle"), "icon_gem": ("#56CCF2", "circle")}
    for name, doc, border in I.common():
        colour, shape = flat[name]
        out.sprite("common", name, doc, border=border, colour=colour, shape=shape)

    # The tutorial guide's pointing hand and its words.
    out.sprite("guide", "hand", G.hand(), colour="#FFD9B8")
    # The guide's words: the box (sliced) and the point under it.
    out.sprite("guide", "words_box", G.words_box(), border=[G.WORDS_BORDER] * 4, colour=G.PAPER)
    out.sprite("guide", "words_tail", G.words_tail(), colour=G.PAPER)


# --- models, roles and effects ---------------------------------------------------------------

ANIMATION_TIMES = {"idle": 1.2, "walk": 0.8, "hurt": 0.4, "attack_pre": 0.2, "attack": 0.4, "attack_post": 0.25,
                   "cast": 0.9, "death": 0.8, "freezed": 1.0, "dizzy": 1.0}
LOOPING = {"idle", "walk", "freezed", "dizzy"}
# How each animation moves the still pose picture (the engine's model motions).
MOTIONS = {"idle": "Breathe", "walk": "Bob", "hurt": "Flash", "attack_pre": "WindUp", "attack": "Lunge",
           "attack_post": "Recover", "cast": "Rise", "death": "Fade", "dizzy": "Sway"}
BONES = ["root", "body", "head", "attack_point", "hit_point", "overhead"]
# Body width and height in world units per figure kind at body size 2.
BODY_BOX = {"sword": (1.1, 1.55), "staff": (1.1, 1.55), "bow": (1.1, 1.55), "slime": (1.2, 1.0), "imp": (0.9, 1.3),
            "beast": (1.5, 1.1), "spirit": (0.85, 1.45), "golem": (1.05, 1.6)}
SIZE_SCALE = {1: 0.8, 2: 1.0, 3: 1.3, 4: 1.6}


def model(r):
    slow = 1 + 0.12 * (r["BodySize"] - 2)  # big bodies move a little slower
    animations = []
    for name in F.POSES:
        duration = round(ANIMATION_TIMES[name] * (slow if name not in LOOPING else 1), 2)
        a = {"name": name, "duration": duration, "loop": name in LOOPING}
        if name in MOTIONS:
            a["motion"] = MOTIONS[name]
        if name == "attack":
            a["events"] = [{"name": "hit", "time": round(duration * 0.5, 2)}]
        if name == "cast":
            a["events"] = [{"name": "cast", "time": round(duration * 0.5, 2)}]
        animations.append(a)
    w, h = BODY_BOX[r["Figure"]]
    k = SIZE_SCALE[r["BodySize"]]
    canvas, _ = F.figure_scale(r["look"], r["Kind"])
    return {"size": [round(w * k, 2), round(h * k, 2)], "pivot": [0.5, 0], "color": P.ELEMENTS[r["key"]]["base"],
            "label": r["Name"], "bones": BONES, "skins": [r["model"]], "defaultAnimation": "idle",
            "boneSetup": bone_setup(r), "poseAtlas": "figures", "posePivot": [0.5, round(F.FOOT_MARGIN / canvas, 4)],
            "animations": animations}


def bone_setup(r):
    """Where the bones sit on the drawn figure, in world units from the feet (100 pixels a unit);
    the head hangs under the body, the rest under the root."""
    _, scale = F.figure_scale(r["look"], r["Kind"])
    world = {name: (x * scale / 100, -y * scale / 100) for name, (x, y) in F.bone_points(r["look"], r["Kind"]).items()}
    world["root"] = (0.0, 0.0)
    parents = {"head": "body"}

    def place(name):
        x, y = world[name]
        if name in parents:
            px, py = world[parents[name]]
            x, y = x - px, y - py
        return [round(x, 3) + 0.0, round(y, 3) + 0.0]  # + 0.0 keeps -0.0 out of the files

    return [dict({"name": name}, **({"parent": parents[name]} if name in parents else {}), position=place(name))
            for name in BONES]


def folder(r):
    return "Heroes" if r["Kind"] == "hero" else "Monsters"


def role_template(r):
    return {"name": r["model"], "components": [
        {"type": "MeshRenderer", "sortingOrder": 0},
        {"type": "SkeletonAnimation", "model": f"Models/{folder(r)}/{r['model']}"}]}


ELEMENT_FX = {"water": "drop", "wood": "leaf", "light": "star", "dark": "wisp", "fire": "flame"}


def particles(duration, lifetime, burst, rate, speed, size0, size1, c0, c1, gravity=0, sprite=None, loop=False,
              most=None):
    p = {"duration": duration, "loop": loop, "lifetime": lifetime, "emissionRate": rate, "burst": burst,
         "maxParticles": most or max(burst + int(rate * lifetime) + 2, 4), "startSpeed": speed, "startSize": size0,
         "endSize": size1, "startColor": c0, "endColor": c1, "gravity": gravity}
    if sprite:
        p["sprite"] = f"fx/{sprite}"
    return p


def role_effects(out, r):
    """What a role's attack, hit, cast and (for heroes) power look like."""
    e = P.ELEMENTS[r["key"]]
    k = SIZE_SCALE[r["BodySize"]]
    sprite = ELEMENT_FX[r["key"]]
    name = r["model"]
    out.json(f"Resources/Effects/Roles/{name}_attack.particles.json",
             particles(0.5, 0.3, 6, 24, 1.2 * k, 0.28 * k, 0.06, e["glow"], e["base"] + "00", sprite=sprite))
    out.json(f"Resources/Effects/Roles/{name}_hit.particles.json",
             particles(0.3, 0.45, 14, 0, 3.2 * k, 0.22 * k, 0.04, "#FFFFFF", e["base"] + "00", gravity=3, sprite="spark"))
    out.json(f"Resources/Effects/Roles/{name}_cast.particles.json",
             particles(0.9, 0.8, 10, 18, 1.6 * k, 0.3 * k, 0.08, e["light"], e["glow"] + "00", gravity=-1.5,
                       sprite=sprite))
    if r["Kind"] == "hero":
        out.json(f"Resources/Effects/Roles/{name}_power.particles.json",
                 particles(0.4, 0.35, 12, 0, 2.0, 0.2, 0.05, e["glow"], e["light"] + "00", sprite=sprite))


def battle_effects(out):
    """The effects the battle names by element, by board tile and by what happens."""
    hits = {"water": "Hit_Blue", "wood": "Hit_Green", "light": "Hit_Yellow", "dark": "Hit_Purple", "fire": "Hit_Red"}
    powers = {"water": "BluePower", "wood": "GreenPower", "light": "YellowPower", "dark": "PurplePower",
              "fire": "RedPower"}
    for key in P.ORDER:
        e = P.ELEMENTS[key]
        out.json(f"Resources/Effects/Battle/{hits[key]}.particles.json",
                 particles(0.3, 0.4, 16, 0, 3.5, 0.24, 0.04, "#FFFFFF", e["base"] + "00", gravity=2, sprite="spark"))
        out.json(f"Resources/Effects/Battle/{powers[key]}.particles.json",
                 particles(0.5, 0.5, 8, 10, 1.0, 0.3, 0.1, e["glow"], e["base"] + "00", gravity=-1,
                           sprite=ELEMENT_FX[key]))
    for level in range(1, 5):
        out.json(f"Resources/Effects/Battle/EnemySmokeG3_Lv{level}.particles.json",
                 particles(1.0, 1.2, 0, 5 + level, 0.25, 0.3 + 0.12 * level, 0.6 + 0.2 * level, "#2A204870",
                           "#2A204800", gravity=-0.4, sprite="smoke", loop=True))
    out.json("Resources/Effects/Battle/ChangeElementTrail.particles.json",
             particles(1.0, 0.35, 0, 40, 0.3, 0.22, 0.02, "#FFF6C2", "#FF9ADB00", sprite="spark", loop=True))
    out.json("Resources/Effects/Battle/ChangeElementAppear.particles.json",
             particles(0.4, 0.5, 18, 0, 2.4, 0.26, 0.04, "#FFFFFF", "#FFD24A00", gravity=1.5, sprite="spark"))
    out.json("Resources/Effects/Battle/SilencedBuff.particles.json",
             particles(0.8, 0.7, 10, 6, 0.8, 0.3, 0.1, "#C8C4D8", "#6A648000", gravity=-0.8, sprite="ring"))
    tiles = [(f"burst_block_{i + 1}", f"fragment_{key}", P.ELEMENTS[key]["base"]) for i, key in enumerate(P.ORDER)]
    tiles += [("burst_block_6", "fragment_sixth", P.SIXTH["base"]), ("burst_stone", "fragment_stone", "#9AA3B3"),
              ("burst_ball", "fragment_stone", "#D29A5A"), ("burst_collectable", "spark", "#F6C640"),
              ("burst_ice", "shard", "#BFE8FF"), ("burst_colorbomb", "spark", "#FFFFFF")]
    for name, sprite, colour in tiles:
        out.json(f"Resources/Effects/Tiles/{name}.particles.json",
                 particles(0.3, 0.55, 10, 0, 3.0, 0.2, 0.08, colour, colour + "00", gravity=6, sprite=sprite))


def scene_backgrounds(out):
    # Far below the roles, whose depth sorting gives -3000 - 100 x their height.
    for n in S.THEMES:
        out.json(f"Resources/Scenes/Battle/battle_{n}.json", {"name": f"battle_{n}", "components": [
            {"type": "SpriteRenderer", "sprite": f"backgrounds/battle_{n}", "sortingOrder": -10000}]})


# --- galleries -------------------------------------------------------------------------------

def image(name, sprite, x, y, w, h, sliced=False):
    comp = {"type": "Image", "sprite": sprite, "raycastTarget": False}
    if sliced:
        comp["imageType"] = "Sliced"
    else:
        comp["preserveAspect"] = True
    return {"name": name, "layer": 5, "rect": {"pos": [round(x), round(y)], "size": [round(w), round(h)]},
            "components": [comp]}


def label(text, x, y, w, size=30, colour="#FFFFFF"):
    return {"name": "Label", "layer": 5, "rect": {"pos": [round(x), round(y)], "size": [round(w), size + 14]},
            "components": [{"type": "Text", "text": text, "fontSize": size, "alignment": "MiddleCenter",
                            "color": colour, "raycastTarget": False}]}


def gallery(title, children, background="backgrounds/chapter_3"):
    return {"name": title.replace(" ", ""), "layer": 5,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [{"type": "Canvas", "sortingOrder": 0},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
                           {"type": "GraphicRaycaster"}],
            "children": [
                {"name": "Ground", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                 "components": [{"type": "Image", "sprite": background, "raycastTarget": False}]},
                {"name": "Shade", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                 "components": [{"type": "Image", "sprite": "common/white", "color": "#0A0E1ACC",
                                 "raycastTarget": False}]},
                label(title, 0, 900, 1000, 52)] + children}


def grid(names, sprite_of, top, cols, cell, size, start_x=None):
    out = []
    start_x = -(cols - 1) * cell / 2 if start_x is None else start_x
    for i, name in enumerate(names):
        x = start_x + (i % cols) * cell
        y = top - (i // cols) * cell
        out.append(image(name, sprite_of(name), x, y, size, size))
    return out


def galleries(out, rows):
    tiles = [n for n, _ in T.all_tiles()]
    kids = [label("Board", 0, 820, 600, 34, "#FFE27A")]
    kids += grid(tiles, lambda n: f"tiles/{n}", 730, 10, 100, 90)
    kids.append(label("Items", 0, 500, 600, 34, "#FFE27A"))
    kids += grid([n for n, _ in I.items()], lambda n: f"items/{n}", 410, 8, 124, 110)
    kids.append(label("Buffs", 0, 170, 600, 34, "#FFE27A"))
    kids += grid([n for n, _ in I.buffs()], lambda n: f"buffs/{n}", 100, 15, 70, 64)
    kids.append(label("Elements", 0, -90, 600, 34, "#FFE27A"))
    els = [n for n, _ in I.elements()]
    kids += grid([n for n in els if n.startswith("elem_")], lambda n: f"elements/{n}", -160, 5, 76, 64, start_x=-480)
    kids += grid([n for n in els if n.startswith("chooseFriend_type")], lambda n: f"elements/{n}", -160, 5, 124, 110,
                 start_x=-50)
    kids += grid([n for n in els if n.startswith("chooseFriend_bg_")], lambda n: f"elements/{n}", -330, 5, 210, 190)
    kids.append(label("Interface", 0, -470, 600, 34, "#FFE27A"))
    ui_names = [n for n, _, b in I.ui() if b is None]
    kids += grid(ui_names, lambda n: f"ui/{n}", -560, 12, 86, 80)
    kids += [image("Button1", "ui/common_btn1", -380, -780, 240, 96, True),
             image("Button2", "ui/common_btn2", -120, -780, 240, 96, True),
             image("Button7", "ui/common_btn7", 140, -780, 240, 96, True),
             image("Frame", "ui/frame_panel", 400, -760, 200, 150, True),
             image("Bar", "ui/bar_back", -250, -880, 500, 36, True),
             {**image("Fill", "ui/result_limit_3", -250, -880, 490, 30, True)},
             image("Task", "ui/Task_bg_2", 250, -880, 420, 100, True)]
    out.json("Resources/UI/Demo/ArtGallery.json", gallery("Art: board, items, buffs, interface", kids))

    heroes = [r for r in rows if r["Kind"] == "hero"]
    kids = []
    for i, r in enumerate(heroes):
        y = 800 - i * 112
        kids.append(image(f"Head{r['Id']}", f"heads/head_{r['model']}", -480, y, 100, 100))
        kids.append(label(f"{r['Id']} {r['Name']}", -330, y, 200, 24))
        for j, pose in enumerate(F.POSES):
            kids.append(image(f"{r['model']}_{pose}", f"figures/{r['model']}_{pose}", -170 + j * 72, y, 104, 104))
    out.json("Resources/UI/Demo/ArtHeroes.json", gallery("Art: heroes", kids, "backgrounds/chapter_1"))

    monsters = [r for r in rows if r["Kind"] == "monster"]
    kids = []
    for i, r in enumerate(monsters):
        col, row = i // 15, i % 15
        x0 = -500 + col * 540
        y = 800 - row * 112
        kids.append(image(f"Head{r['Id']}", f"heads/head_{r['model']}", x0 + 20, y, 96, 96))
        for j, pose in enumerate(("idle", "attack", "hurt", "cast", "death")):
            kids.append(image(f"{r['model']}_{pose}", f"figures/{r['model']}_{pose}", x0 + 120 + j * 82, y, 104, 104))
    out.json("Resources/UI/Demo/ArtMonsters.json", gallery("Art: monsters", kids, "backgrounds/chapter_2"))

    kids = []
    names = [n for n, _ in S.backgrounds()]
    for i, n in enumerate(n for n in names if n == "home" or n.startswith("chapter_")):
        kids.append(image(n, f"backgrounds/{n}", -405 + i * 270, 420, 250, 444))
    for i, n in enumerate(n for n in names if n.startswith("battle_")):
        kids.append(image(n, f"backgrounds/{n}", -340 + i * 340, -60, 320, 284))
    for i, n in enumerate(n for n in names if n.startswith("hud_top_")):
        kids.append(image(n, f"backgrounds/{n}", -340 + i * 340, -240, 320, 60))
    kids += grid([n for n, _ in I.elements() if n.startswith("summon_bg")], lambda n: f"elements/{n}", -480, 5, 210, 200)
    kids += grid([n for n, _ in S.fx()] + [f"fragment_{k}" for k in P.ORDER], lambda n: f"fx/{n}", -700, 15, 70, 56)
    out.json("Resources/UI/Demo/ArtScenes.json", gallery("Art: backgrounds and effects", kids, "backgrounds/home"))


def world_sprite(name, sprite, x, y, order, flip=False):
    node = {"name": name, "transform": {"position": [round(x, 3), round(y, 3)]},
            "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]}
    if flip:
        node["components"][0]["flipX"] = True
    return node


def battle_preview(out, rows):
    """A battle as the player sees it, in world space: the chapter's ground with the team
    facing a wave, and a 7 x 9 board of every kind of tile under it."""
    kids = [world_sprite("Ground", "backgrounds/battle_1", 0, 4.8, -100)]
    heroes = [r for r in rows if r["Kind"] == "hero"][:5]
    for i, r in enumerate(heroes):  # the battle mirrors heroes to face the monsters
        pose = ["idle", "attack", "cast", "hurt", "idle"][i]
        kids.append(world_sprite(r["model"], f"figures/{r['model']}_{pose}", -4.3 + i * 0.9, 3.5 - (i % 2) * 0.6,
                                 10 + (i % 2) * 5 + i, flip=True))
    wave = [r for r in rows if r["Kind"] == "monster" and r["Chapter"] == "1"]
    for i, r in enumerate((wave[0], wave[3], wave[9])):
        pose = ["hurt", "attack_pre", "idle"][i]
        size = F.CANVAS[r["BodySize"]] / 100
        kids.append(world_sprite(r["model"], f"figures/{r['model']}_{pose}", 1.2 + i * 1.5, 1.7 + size / 2, 20 + i))
    kids.append(world_sprite("HudTop", "backgrounds/hud_top_1", 0, 8.6, 50))
    layout = ["1 2 3 4 5 1 2", "2 h 3 S 1 h 4", "3 4 I1 5 I2 3 1", "o 1 2 B3 4 5 o", "4 V 1 2 D 3 5",
              "5 3 c 4 1 R 2", "1 2 X 5 3 2 4", "2 5 1 I3 2 4 6", "3 1 4 2 5 c 1"]
    names = {"h": "hole", "S": "stone", "o": "ball", "c": "collectable", "V": "booster_vertical",
             "D": "booster_dynamite", "R": "booster_color", "X": "booster_cross", "B3": "booster_horizontal"}
    step = 0.95
    for y, line_ in enumerate(layout):
        for x, cell in enumerate(line_.split()):
            px = (x - 3) * step
            py = -4.9 + (4 - y) * step
            kids.append(world_sprite(f"Cell{x}_{y}", f"tiles/cell_{'light' if (x + y) % 2 else 'dark'}", px, py, 0))
            iced = cell.startswith("I")
            tile = cell[1:] if iced else cell
            sprite = names.get(cell, f"block_{tile}" if tile.isdigit() else names.get(tile, "block_1"))
            order = 9 + 5 - y
            kids.append(world_sprite(f"Tile{x}_{y}", f"tiles/{sprite}", px, py, order))
            if iced:
                kids.append(world_sprite(f"Ice{x}_{y}", "tiles/ice", px, py, 30))
            if (x, y) in ((0, 0), (1, 0)):
                kids.append(world_sprite(f"Mark{x}_{y}", "tiles/mark_horizontal", px, py, 31))
    out.json("Resources/UI/Demo/ArtBattle.json", {"name": "ArtBattle", "children": kids})


def main():
    check = "--check" in sys.argv[1:]
    rows = looks(read_roster())
    out = Output()
    write_sprites(out, rows)
    for r in rows:
        out.json(f"Resources/Models/{folder(r)}/{r['model']}.model.json", model(r))
        out.json(f"Resources/Roles/{folder(r)}/{r['model']}.json", role_template(r))
        role_effects(out, r)
    battle_effects(out)
    scene_backgrounds(out)
    galleries(out, rows)
    battle_preview(out, rows)
    out.finish_atlases()
    changed, stale = out.write(check)
    for path in changed:
        print(("differs: " if check else "wrote: ") + os.path.relpath(path, ROOT))
    for path in stale:
        print(("stale: " if check else "removed: ") + os.path.relpath(path, ROOT))
    print(f"make_art: {len(out.files)} files, {len(changed)} {'differ' if check else 'written'}, "
          f"{len(stale)} {'stale' if check else 'removed'}")
    return 1 if check and (changed or stale) else 0


if __name__ == "__main__":
    sys.exit(main())

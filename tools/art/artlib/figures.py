"""Battle figures and portraits of heroes and monsters.

A figure is drawn in its own frame: origin at the feet, y growing downwards, facing left
(the battle mirrors heroes so they face the monsters). One drawing per pose; a pose is a
set of joint angles, an expression and the marks around the body that tell the player what
happens: a swing and its trail for an attack, a flash and a burst for a hurt, a magic circle
for a cast, a grey fallen body for a death. The same parts make every figure of one kind,
coloured by its element, so heroes and monsters of one element read as one family.
"""
import math

from . import palette as P
from .svg import (Doc, circle, darken, ellipse, group, lighten, line, mix, num, path, polygon, rect, sparkle,
                  star_path, symbol)

# One pose per animation of the models, in the order the animation table lists them.
POSES = ["idle", "walk", "hurt", "attack_pre", "attack", "attack_post", "cast", "death", "freezed", "dizzy"]

# Canvas side in pixels per body size (1 small ... 4 boss); the feet stand 6 px above the bottom.
CANVAS = {1: 160, 2: 200, 3: 260, 4: 320}
FOOT_MARGIN = 6


# --- faces -----------------------------------------------------------------------------

def eyes(kind, lx, rx, y, size, colour=P.INK, glow=None):
    """Two eyes in a face turned to the left; lx, rx are their x positions."""
    out = []
    s = size
    for i, x in enumerate((lx, rx)):
        k = 0.85 if i == 1 else 1.0  # the far eye is a little smaller
        if kind in ("normal", "fierce"):
            out.append(ellipse(x, y, s * 0.55 * k, s * 0.8 * k, fill=colour))
            out.append(circle(x - s * 0.18, y - s * 0.3, s * 0.22 * k, fill="#FFFFFF"))
            if glow:
                out.append(ellipse(x, y + s * 0.35, s * 0.35 * k, s * 0.2, fill=glow, opacity=0.8))
            if kind == "fierce":
                out.append(line(x - s * 0.8, y - s * 1.25 + (0 if i == 0 else s * 0.3), x + s * 0.7,
                                y - s * 0.95 - (0 if i == 0 else s * 0.3) + (s * 0.3 if i == 0 else 0),
                                stroke=colour, stroke_width=s * 0.35, stroke_linecap="round"))
        elif kind == "closed":
            out.append(path(f"M{num(x - s * 0.6)},{num(y)} Q{num(x)},{num(y + s * 0.7)} {num(x + s * 0.6)},{num(y)}",
                            fill="none", stroke=colour, stroke_width=s * 0.32, stroke_linecap="round"))
        elif kind == "hurt":
            d = 1 if i == 0 else -1
            out.append(path(f"M{num(x - s * 0.6 * d)},{num(y - s * 0.6)} L{num(x + s * 0.5 * d)},{num(y)} "
                            f"L{num(x - s * 0.6 * d)},{num(y + s * 0.6)}", fill="none", stroke=colour,
                            stroke_width=s * 0.32, stroke_linecap="round", stroke_linejoin="round"))
        elif kind == "dead":
            r = s * 0.55
            out.append(path(f"M{num(x - r)},{num(y - r)} L{num(x + r)},{num(y + r)} M{num(x + r)},{num(y - r)} "
                            f"L{num(x - r)},{num(y + r)}", fill="none", stroke=colour, stroke_width=s * 0.3,
                            stroke_linecap="round"))
        elif kind == "dizzy":
            r = s * 0.6
            out.append(path(f"M{num(x)},{num(y)} m{num(-r * 0.3)},0 a{num(r * 0.3)},{num(r * 0.3)} 0 1 1 {num(r * 0.6)},0 "
                            f"a{num(r * 0.6)},{num(r * 0.6)} 0 1 1 {num(-r * 1.2)},0 "
                            f"a{num(r * 0.9)},{num(r * 0.9)} 0 1 1 {num(r * 1.8)},0", fill="none", stroke=colour,
                            stroke_width=s * 0.22, stroke_linecap="round"))
    return out


def mouth(kind, x, y, size, colour=P.INK):
    s = size
    if kind == "smile":
        return path(f"M{num(x - s * 0.5)},{num(y)} Q{num(x)},{num(y + s * 0.5)} {num(x + s * 0.45)},{num(y)}",
                    fill="none", stroke=colour, stroke_width=s * 0.22, stroke_linecap="round")
    if kind == "open":
        return path(f"M{num(x - s * 0.55)},{num(y - s * 0.1)} Q{num(x)},{num(y - s * 0.25)} {num(x + s * 0.5)},{num(y - s * 0.1)} "
                    f"Q{num(x)},{num(y + s * 0.9)} {num(x - s * 0.55)},{num(y - s * 0.1)} Z", fill="#7A1E2E",
                    stroke=colour, stroke_width=s * 0.18, stroke_linejoin="round")
    if kind == "o":
        return ellipse(x, y + s * 0.1, s * 0.25, s * 0.32, fill="#7A1E2E", stroke=colour, stroke_width=s * 0.15)
    if kind == "wince":
        return path(f"M{num(x - s * 0.55)},{num(y)} L{num(x - s * 0.25)},{num(y - s * 0.2)} L{num(x)},{num(y)} "
                    f"L{num(x + s * 0.25)},{num(y - s * 0.2)} L{num(x + s * 0.5)},{num(y)}", fill="none",
                    stroke=colour, stroke_width=s * 0.18, stroke_linecap="round", stroke_linejoin="round")
    return line(x - s * 0.35, y, x + s * 0.35, y, stroke=colour, stroke_width=s * 0.2, stroke_linecap="round")


# --- marks around a body ---------------------------------------------------------------

def magic_circle(d, e, cx, cy, r):
    """A glowing ring under a caster's feet with its element's symbol turning in it."""
    ring = []
    ring.append(ellipse(cx, cy, r * 1.25, r * 0.42, fill=d.radial([(0, e["glow"], 0.55), (1, e["glow"], 0)])))
    ring.append(ellipse(cx, cy, r, r * 0.32, fill="none", stroke=e["glow"], stroke_width=3))
    ring.append(ellipse(cx, cy, r * 0.78, r * 0.25, fill="none", stroke=e["light"], stroke_width=1.6,
                        stroke_dasharray="5 4"))
    for i in range(6):
        a = math.radians(i * 60 + 15)
        ring.append(circle(cx + r * 0.9 * math.cos(a), cy + r * 0.3 * math.sin(a), 2.6, fill="#FFFFFF"))
    return group(ring)


def aura(d, e, cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, fill=d.radial([(0, e["glow"], 0.5), (0.6, e["glow"], 0.18), (1, e["glow"], 0)]))


def rising_motes(e, cx, top, spread, count=6):
    out = []
    for i in range(count):
        x = cx + spread * math.sin(i * 2.1)
        y = top + (i * 37 % 60)
        out.append(sparkle(x, y, 4 + (i % 3) * 1.5, fill=e["glow"] if i % 2 else "#FFFFFF"))
    return out


def impact(cx, cy, r):
    """The burst where a hit lands."""
    return group([
        path(star_path(cx, cy, r, r * 0.45, 8, -80), fill="#FFF3B0", stroke="#FF7A2A", stroke_width=2.5,
             stroke_linejoin="round"),
        path(star_path(cx, cy, r * 0.5, r * 0.22, 8, -60), fill="#FFFFFF"),
    ])


def sweat(x, y, s=1.0):
    return path(f"M{num(x)},{num(y)} c{num(4 * s)},{num(6 * s)} {num(6 * s)},{num(9 * s)} {num(3 * s)},{num(12 * s)} "
                f"c{num(-3 * s)},{num(3 * s)} {num(-8 * s)},0 {num(-6 * s)},{num(-5 * s)} Z", fill="#BFE8FF",
                stroke="#3A78B8", stroke_width=1.5)


def speed_lines(x0, y0, length, count, gap, colour="#FFFFFF"):
    return group([line(x0 + (i % 2) * 10, y0 + i * gap, x0 + length + (i % 2) * 10, y0 + i * gap, stroke=colour,
                       stroke_width=3, stroke_linecap="round", opacity=0.8) for i in range(count)])


def dizzy_stars(cx, cy, rx):
    out = [ellipse(cx, cy, rx, rx * 0.3, fill="none", stroke="#FFE27A", stroke_width=1.5, stroke_dasharray="4 5",
                   opacity=0.8)]
    for i, a in enumerate((200, 320, 80)):
        r = math.radians(a)
        out.append(path(star_path(cx + rx * math.cos(r), cy + rx * 0.3 * math.sin(r), 8 - i, 3.2 - i * 0.4),
                        fill="#FFE27A", stroke="#B8860B", stroke_width=1.2))
    return group(out)


def ice_block(d, x, y, w, h):
    """The frost that holds a frozen body."""
    body = d.linear([(0, "#F2FBFF", 0.7), (0.5, "#B8E6FF", 0.45), (1, "#6CC0F0", 0.6)], 0, 0, 1, 1)
    pts_ = [(x + w * 0.1, y + h), (x, y + h * 0.55), (x + w * 0.15, y + h * 0.12), (x + w * 0.5, y),
            (x + w * 0.88, y + h * 0.1), (x + w, y + h * 0.5), (x + w * 0.9, y + h)]
    return group([
        polygon(pts_, fill=body, stroke="#FFFFFF", stroke_width=3, stroke_linejoin="round"),
        polygon([(x + w * 0.15, y + h * 0.12), (x + w * 0.5, y), (x + w * 0.42, y + h * 0.3), (x + w * 0.1, y + h * 0.45)],
                fill="#FFFFFF", opacity=0.4),
        line(x + w * 0.6, y + h * 0.25, x + w * 0.75, y + h * 0.6, stroke="#FFFFFF", stroke_width=2, opacity=0.8),
        sparkle(x + w * 0.8, y + h * 0.2, 6),
    ])


def shadow(rx):
    return ellipse(0, -2, rx, rx * 0.2, fill="#000000", opacity=0.28)


# --- heroes ----------------------------------------------------------------------------

# Joint angles per pose, degrees: 0 hangs down, positive turns forward (to the left) and up.
HERO_POSES = {
    "idle": dict(lean=0, head=0, front=22, back=-8, legs=(0, 0), bob=0),
    "walk": dict(lean=6, head=3, front=40, back=-28, legs=(24, -20), bob=-3),
    "attack_pre": dict(lean=-9, head=-6, front=205, back=35, legs=(10, -6), bob=0),
    "attack": dict(lean=15, head=8, front=105, back=-35, legs=(26, -14), bob=2),
    "attack_post": dict(lean=6, head=2, front=60, back=-20, legs=(14, -8), bob=1),
    "hurt": dict(lean=-17, head=-14, front=-28, back=-45, legs=(-8, 12), bob=0),
    "cast": dict(lean=-5, head=-10, front=165, back=120, legs=(6, -6), bob=-4),
    "death": dict(lean=0, head=-10, front=-10, back=-20, legs=(10, -10), bob=0),
    "freezed": dict(lean=0, head=0, front=22, back=-8, legs=(0, 0), bob=0),
    "dizzy": dict(lean=9, head=12, front=8, back=-20, legs=(6, -6), bob=0),
}

# The weapon's own angle in the world per pose (0 points up), by weapon kind.
WEAPON_ANGLES = {
    "sword": {"idle": -32, "walk": -45, "attack_pre": 35, "attack": -118, "attack_post": -75, "hurt": 25, "cast": -4, "death": 170,
              "freezed": -32, "dizzy": -10},
    "staff": {"idle": -8, "walk": -14, "attack_pre": 22, "attack": -78, "attack_post": -40, "hurt": 18, "cast": -2, "death": 175,
              "freezed": -8, "dizzy": 6},
    "bow": {"idle": -6, "walk": -10, "attack_pre": 0, "attack": 0, "attack_post": -12, "hurt": 20, "cast": -6, "death": 175,
            "freezed": -6, "dizzy": 8},
}
BOW_ARMS = {"attack_pre": (88, 80), "attack": (92, -30)}  # front, back arm while shooting

EXPRESSIONS = {
    "idle": ("normal", "smile"), "walk": ("normal", "smile"), "attack_pre": ("fierce", "flat"),
    "attack": ("fierce", "open"), "attack_post": ("normal", "flat"), "hurt": ("hurt", "wince"), "cast": ("closed", "o"),
    "death": ("dead", "wince"), "freezed": ("normal", "o"), "dizzy": ("dizzy", "wince"),
}


def hero_look(element_key, variant, weapon):
    """Colours and parts of one hero, from its element and its place among the element's heroes."""
    e = P.ELEMENTS[element_key]
    hair = {
        "water": ["#3B7BD8", "#7FC4F2", "#2A4C9E"],
        "wood": ["#3E9A3A", "#A8D45A", "#6B4A2A"],
        "light": ["#F7D25A", "#FFF0B5", "#E8A93A"],
        "dark": ["#5B2FA0", "#2A1E4A", "#B07AE8"],
        "fire": ["#E2442C", "#FF8A2A", "#8E1A12"],
    }[element_key][variant % 3]
    outfit = [e["base"], e["dark"], mix(e["base"], "#FFFFFF", 0.15)][variant % 3]
    trim = [P.GOLD, "#FFFFFF", e["light"]][variant % 3]
    return dict(e=e, key=element_key, hair=hair, outfit=outfit, trim=trim, skin=P.SKINS[(variant * 2 + e["index"]) % 4],
                weapon=weapon, variant=variant)


def weapon_shape(d, look, pose):
    """The weapon in its own frame: the grip at 0,0, pointing up (-y)."""
    e, kind = look["e"], look["weapon"]
    if kind == "sword":
        blade = d.linear([(0, "#FFFFFF"), (0.5, P.SILVER), (1, P.STEEL)], 0, 0, 1, 0)
        parts = [
            path("M-5,-8 L-5,-56 L0,-70 L5,-56 L5,-8 Z", fill=blade, stroke=P.INK, stroke_width=2.2,
                 stroke_linejoin="round"),
            line(0, -12, 0, -58, stroke=e["light"], stroke_width=2, opacity=0.9),
            rect(-13, -10, 26, 6, 3, fill=P.GOLD, stroke=P.INK, stroke_width=2),
            rect(-3, -5, 6, 15, 2, fill="#6B3A1E", stroke=P.INK, stroke_width=1.8),
            circle(0, 12, 4, fill=e["base"], stroke=P.INK, stroke_width=1.6),
        ]
        if pose in ("attack", "cast"):
            parts.insert(0, path("M-9,-8 L-9,-58 L0,-78 L9,-58 L9,-8 Z", fill=e["glow"], opacity=0.45))
        return group(parts)
    if kind == "staff":
        rod = "#8A5A2E" if look["key"] in ("wood", "fire") else "#E8E0D0"
        orb = d.radial([(0, "#FFFFFF"), (0.45, e["glow"]), (1, e["base"])], 0.4, 0.35, 0.6)
        head = {
            "water": path("M-12,-70 C-16,-84 -4,-92 0,-96 C4,-92 16,-84 12,-70", fill="none", stroke=P.SILVER,
                          stroke_width=4, stroke_linecap="round"),
            "wood": path("M0,-64 C-16,-70 -18,-86 -10,-96 M0,-64 C14,-70 18,-84 12,-94", fill="none",
                         stroke="#3E8A2A", stroke_width=4, stroke_linecap="round"),
            "light": path(star_path(0, -78, 20, 9, 6), fill="none", stroke=P.GOLD, stroke_width=3),
            "dark": path("M-4,-96 A16,16 0 1 0 14,-66 A12,12 0 1 1 -4,-96 Z", fill="#3A2466", stroke=P.INK,
                         stroke_width=1.5),
            "fire": path("M-10,-66 C-18,-80 -8,-90 0,-100 C8,-90 18,-80 10,-66", fill="none", stroke="#FFB03A",
                         stroke_width=4, stroke_linecap="round"),
        }[look["key"]]
        parts = [rect(-3.5, -66, 7, 104, 3.5, fill=rod, stroke=P.INK, stroke_width=2), head,
                 circle(0, -78, 10, fill=orb, stroke=P.INK, stroke_width=2)]
        if pose in ("attack", "cast", "attack_pre"):
            parts.insert(0, circle(0, -78, 22 if pose != "attack_pre" else 16,
                                   fill=d.radial([(0, e["glow"], 0.8), (1, e["glow"], 0)])))
        return group(parts)
    # bow: the limbs curve forward (to the left); the string is pulled back when drawn
    drawn = pose == "attack_pre"
    string_x = 22 if drawn else 6
    parts = [
        path("M6,-48 C-22,-36 -22,36 6,48", fill="none", stroke=P.INK, stroke_width=7, stroke_linecap="round"),
        path("M6,-48 C-22,-36 -22,36 6,48", fill="none", stroke=bow_colour(look), stroke_width=4,
             stroke_linecap="round"),
        polyline_str([(6, -48), (string_x, 0), (6, 48)], "#F4F0E6", 1.6),
        circle(-13, 0, 4, fill=look["e"]["base"], stroke=P.INK, stroke_width=1.5),
    ]
    if drawn:
        parts.append(arrow_shape(look, string_x, 0, -40))
    return group(parts)


def bow_colour(look):
    return {"light": P.GOLD, "dark": "#4A3470", "water": "#5A8FD0"}.get(look["key"], P.WOOD_BROWN)


def polyline_str(points, colour, width):
    return path("M" + " L".join(f"{num(x)},{num(y)}" for x, y in points), fill="none", stroke=colour,
                stroke_width=width, stroke_linejoin="round")


def arrow_shape(look, tail_x, y, tip_x):
    e = look["e"]
    return group([
        line(tail_x, y, tip_x + 8, y, stroke="#6B4A2A", stroke_width=3, stroke_linecap="round"),
        polygon([(tip_x, y), (tip_x + 11, y - 6), (tip_x + 11, y + 6)], fill=P.SILVER, stroke=P.INK, stroke_width=1.5),
        polygon([(tail_x, y), (tail_x + 8, y - 6), (tail_x + 3, y)], fill=e["base"]),
        polygon([(tail_x, y), (tail_x + 8, y + 6), (tail_x + 3, y)], fill=e["dark"]),
    ])


def hero_hair(look):
    """Hair and headgear in the head's frame (head centre 0,0, radius 36), back and front layers."""
    k, hair, e = look["key"], look["hair"], look["e"]
    dark_hair = darken(hair, 0.3)
    back, front = [], []
    cap = path("M-38,4 C-42,-30 -18,-44 2,-44 C26,-44 42,-28 38,6 C32,-6 24,-12 14,-14 C6,-4 -10,-2 -24,-8 "
               "C-28,-2 -32,2 -38,4 Z", fill=hair, stroke=P.INK, stroke_width=2.5, stroke_linejoin="round")
    # The second hero of an element wears long hair, the third a tail tied high.
    if look["variant"] == 1 and k != "dark":
        back.append(path("M0,-40 C34,-44 48,-16 46,14 C46,34 42,50 32,60 C26,52 18,50 10,52 C18,34 16,10 0,-40 Z",
                         fill=dark_hair, stroke=P.INK, stroke_width=2.5, stroke_linejoin="round"))
    elif look["variant"] == 2 and k != "dark":
        back.append(path("M24,-34 C44,-44 62,-30 58,-4 C56,12 48,24 40,30 C44,14 42,0 34,-10 Z", fill=dark_hair,
                         stroke=P.INK, stroke_width=2.5, stroke_linejoin="round"))
        back.append(circle(30, -36, 7, fill=look["e"]["light"], stroke=P.INK, stroke_width=2))
    if k == "water":
        back.append(path("M20,-30 C44,-30 54,-6 46,22 C40,12 34,10 28,12 C36,0 34,-16 20,-30 Z", fill=dark_hair,
                         stroke=P.INK, stroke_width=2.5, stroke_linejoin="round"))
        front.append(cap)
        front.append(path("M-36,0 C-30,-10 -22,-12 -16,-6 C-12,-14 -4,-16 2,-10", fill="none", stroke=lighten(hair, 0.4),
                          stroke_width=3, stroke_linecap="round"))
        front.append(circle(24, -22, 5, fill="#FFFFFF", stroke=P.INK, stroke_width=1.5))
    elif k == "wood":
        front.append(cap)
        front.append(path("M-34,-16 C-40,-50 0,-64 30,-44 C40,-36 42,-24 40,-12 C30,-30 -6,-40 -34,-16 Z",
                          fill=e["base"], stroke=P.INK, stroke_width=2.5, stroke_linejoin="round"))
        front.append(path("M-10,-52 C-12,-62 -4,-70 6,-70", fill="none", stroke=P.INK, stroke_width=3,
                          stroke_linecap="round"))
        front.append(path("M6,-70 C16,-80 30,-74 30,-62 C20,-60 12,-62 6,-70 Z", fill=e["light"], stroke=P.INK,
                          stroke_width=2))
        front.append(path("M-28,-24 C-12,-38 14,-40 34,-30", fill="none", stroke=e["light"], stroke_width=2.5,
                          opacity=0.8))
    elif k == "light":
        back.append(ellipse(2, -56, 26, 7, fill="none", stroke=P.GOLD, stroke_width=5))
        back.append(ellipse(2, -56, 26, 7, fill="none", stroke="#FFFBD6", stroke_width=2))
        front.append(cap)
        front.append(path("M-30,-20 C-20,-34 0,-38 16,-34", fill="none", stroke="#FFFFFF", stroke_width=3,
                          stroke_linecap="round", opacity=0.8))
        front.append(path(star_path(-22, -30, 7, 3, 4), fill="#FFFFFF", stroke=P.GOLD_DARK, stroke_width=1))
    elif k == "dark":
        hood = e["deep"] if look["variant"] != 2 else e["dark"]
        back.append(path("M-40,10 C-46,-36 -14,-52 6,-50 C36,-48 50,-24 44,20 C40,34 30,40 20,40 L20,10 Z", fill=hood,
                         stroke=P.INK, stroke_width=2.5, stroke_linejoin="round"))
        front.append(path("M-38,-4 C-36,-26 -20,-34 -6,-32 C-14,-22 -22,-12 -30,-4 Z", fill=hair, stroke=P.INK,
                          stroke_width=2))
        front.append(path("M-40,8 C-40,-34 -12,-50 6,-48 C34,-46 48,-24 42,8 C38,-16 22,-30 2,-30 "
                          "C-18,-30 -34,-14 -40,8 Z", fill=hood, stroke=P.INK, stroke_width=2.5, stroke_linejoin="round"))
        front.append(path("M-20,-42 L-28,-62 L-10,-46 Z M18,-44 L24,-64 L30,-40 Z", fill="#E8E0F8", stroke=P.INK,
                          stroke_width=2, stroke_linejoin="round"))
        front.append(circle(-38, 6, 4, fill=e["glow"], stroke=P.INK, stroke_width=1.2))
    else:  # fire: flames for hair
        flames = ("M-38,4 C-46,-18 -40,-30 -30,-40 C-32,-30 -26,-24 -22,-22 C-24,-38 -14,-52 -2,-58 "
                  "C-6,-44 0,-36 4,-32 C6,-46 16,-56 28,-58 C22,-46 24,-36 30,-30 C38,-36 44,-40 50,-38 "
                  "C42,-28 42,-12 38,6 C32,-6 24,-12 14,-14 C6,-4 -10,-2 -24,-8 C-28,-2 -32,2 -38,4 Z")
        front.append(path(flames, fill=hair, stroke=P.INK, stroke_width=2.5, stroke_linejoin="round"))
        front.append(path("M-26,-26 C-22,-38 -12,-44 -4,-46 M8,-34 C12,-44 20,-50 26,-50", fill="none",
                          stroke="#FFD04A", stroke_width=3, stroke_linecap="round"))
    return back, front


def hero_back_piece(d, look):
    """What hangs behind a hero's body: a cape, wings or a scarf, in the body's frame."""
    k, e = look["key"], look["e"]
    if k == "light":
        wing = ("M10,-84 C34,-110 66,-104 70,-86 C58,-86 62,-76 54,-72 C62,-64 52,-56 44,-58 C46,-48 34,-46 28,-52 "
                "C22,-60 16,-70 10,-84 Z")
        return group([path(wing, fill="#FFFFFF", stroke=P.INK, stroke_width=2.5, stroke_linejoin="round"),
                      path("M22,-78 C34,-86 48,-88 58,-84 M26,-68 C36,-72 44,-72 50,-68", fill="none",
                           stroke="#D8DCEA", stroke_width=2, stroke_linecap="round")])
    if k == "dark":
        return path("M-18,-90 C4,-96 22,-92 26,-86 C40,-60 44,-30 40,-6 C28,-12 18,-6 10,-14 C2,-8 -8,-12 -14,-20 Z",
                    fill=e["deep"], stroke=P.INK, stroke_width=2.5, stroke_linejoin="round")
    if k == "fire":
        return path("M-4,-92 C14,-94 26,-88 30,-80 C44,-78 50,-70 56,-58 C46,-62 40,-60 36,-56 C42,-48 40,-40 36,-34 "
                    "C30,-42 24,-46 18,-46 C20,-56 14,-66 -4,-70 Z", fill="#FF8A2A", stroke=P.INK, stroke_width=2.5,
                    stroke_linejoin="round")
    if k == "water":
        return path("M-6,-92 C12,-94 26,-88 28,-78 C40,-72 48,-60 50,-46 C42,-52 34,-52 28,-50 C32,-42 30,-34 24,-28 "
                    "C20,-40 12,-48 0,-52 Z", fill=e["light"], stroke=P.INK, stroke_width=2.5, stroke_linejoin="round")
    return path("M-10,-92 C10,-96 24,-90 28,-82 C38,-62 40,-40 34,-18 C24,-26 14,-22 8,-30 C4,-44 -4,-60 -10,-70 Z",
                fill=darken(e["base"], 0.2), stroke=P.INK, stroke_width=2.5, stroke_linejoin="round")


def hero_body(d, look, pose):
    """The hero in its body frame (feet at 0,0) for one pose, without the marks around it."""
    j = HERO_POSES[pose]
    e = look["e"]
    front_angle, back_angle = j["front"], j["back"]
    if look["weapon"] == "bow" and pose in BOW_ARMS:
        front_angle, back_angle = BOW_ARMS[pose]
    weapon_angle = WEAPON_ANGLES[look["weapon"]][pose]
    outfit = look["outfit"]
    outfit_shade = darken(outfit, 0.25)
    skin = look["skin"]

    def arm(angle, shoulder, colour, with_weapon):
        sx, sy = shoulder
        parts = [rect(-6.5, -4, 13, 32, 6.5, fill=colour, stroke=P.INK, stroke_width=2.2),
                 circle(0, 30, 7.5, fill=skin, stroke=P.INK, stroke_width=2.2)]
        if with_weapon:
            parts.insert(0 if look["weapon"] == "staff" else 2,
                         group([weapon_shape(d, look, pose)], transform=f"translate(0 30) rotate({num(weapon_angle - angle)})"))
        return group(parts, transform=f"translate({num(sx)} {num(sy)}) rotate({num(angle)})")

    def leg(angle, x, colour):
        return group([rect(-7.5, 0, 15, 30, 6, fill=colour, stroke=P.INK, stroke_width=2.2),
                      path("M-9,24 L9,24 L10,36 C10,40 -14,40 -16,36 C-16,30 -12,26 -9,24 Z", fill="#4A3020",
                           stroke=P.INK, stroke_width=2.2, stroke_linejoin="round")],
                     transform=f"translate({num(x)} -40) rotate({num(angle)})")

    torso = [
        path("M-24,-92 Q0,-99 24,-92 L30,-42 Q0,-31 -30,-42 Z", fill=outfit, stroke=P.INK, stroke_width=2.5,
             stroke_linejoin="round"),
        path("M-27,-64 L27,-64 L28,-56 L-28,-56 Z", fill=look["trim"] if look["trim"] != "#FFFFFF" else P.GOLD,
             stroke=P.INK, stroke_width=1.8),
        path("M-10,-92 L0,-80 L10,-92", fill="none", stroke=look["trim"], stroke_width=3, stroke_linejoin="round"),
        path("M-29,-44 Q0,-34 29,-44", fill="none", stroke=look["trim"], stroke_width=3),
        symbol(e["symbol"], 0, -73, 0.13, "#FFFFFF", P.INK, 1.2),
        path("M14,-88 L18,-46", fill="none", stroke=outfit_shade, stroke_width=4, opacity=0.5),
    ]
    eye_kind, mouth_kind = EXPRESSIONS[pose]
    hair_back, hair_front = hero_hair(look)
    face = [circle(0, 0, 36, fill=skin, stroke=P.INK, stroke_width=2.5),
            ellipse(-22, 12, 6, 4, fill="#FF8A8A", opacity=0.45), ellipse(8, 12, 5, 3.5, fill="#FF8A8A", opacity=0.35)]
    face += eyes(eye_kind, -16, 4, 2, 8)
    face.append(mouth(mouth_kind, -8, 18, 9))
    head = group(hair_back + face + hair_front,
                 transform=f"translate(-2 -126) rotate({num(j['head'])} 0 30)")

    legs = [leg(j["legs"][1], 10, darken(outfit, 0.45)), leg(j["legs"][0], -11, darken(outfit, 0.35))]
    body = [hero_back_piece(d, look), arm(back_angle, (18, -86), outfit_shade, False)] + legs + torso + [
        head, arm(front_angle, (-18, -86), outfit, True)]
    return group(body, transform=f"translate(0 {num(j['bob'])}) rotate({num(j['lean'])} 0 -36)")


def hero_figure(look, pose, size=200):
    d = Doc(size, size)
    e = look["e"]
    feet = f"translate({size / 2} {size - FOOT_MARGIN})"
    under, over = [], []
    if pose == "cast":
        under.append(magic_circle(d, e, 0, -2, 62))
        under.append(aura(d, e, 0, -90, 74, 96))
        over += rising_motes(e, 0, -180, 60)
    elif pose != "death":
        under.append(shadow(40))
    body = hero_body(d, look, pose)
    if pose == "attack":
        weapon = look["weapon"]
        if weapon == "sword":
            under.append(path("M-30,-168 C-86,-150 -104,-80 -80,-24 C-92,-76 -72,-132 -30,-168 Z",
                              fill=d.linear([(0, "#FFFFFF", 0.95), (1, e["glow"], 0.2)], 0, 0, 0, 1)))
        elif weapon == "staff":
            over.append(circle(-80, -118, 14, fill=d.radial([(0, "#FFFFFF"), (0.5, e["glow"]), (1, e["base"], 0)])))
            over.append(speed_lines(-74, -130, 26, 3, 12, e["glow"]))
        else:
            over.append(arrow_shape(look, -40, -98, -96))
            over.append(speed_lines(-30, -106, 34, 3, 8, e["glow"]))
    if pose == "attack_pre":
        over.append(path("M-58,-170 l6,-14 M-44,-176 l2,-14 M-70,-160 l10,-10", fill="none", stroke="#FFFFFF",
                         stroke_width=3, stroke_linecap="round"))
    if pose == "hurt":
        body = group([body], filter=d.tint_filter("#FF3B3B", 0.35))
        over.append(impact(-22, -96, 22))
        over.append(sweat(24, -160))
    if pose == "death":
        under.append(ellipse(0, -2, 86, 9, fill="#000000", opacity=0.25))
        body = group([body], transform="translate(-74 -28) rotate(90) scale(0.92)", filter=d.grey_filter(0.25),
                     opacity=0.9)
        for x, r in ((-60, 9), (-44, 6), (66, 8), (80, 5)):
            over.append(circle(x, -8 - r * 0.4, r, fill="#D8D0C8", opacity=0.55))
    if pose == "freezed":
        body = group([body], filter=d.tint_filter("#9BD8FF", 0.3))
        over.append(ice_block(d, -52, -178, 104, 178))
    if pose == "dizzy":
        over.append(dizzy_stars(-4, -170, 30))
    d.add(group(under + [body] + over, transform=feet + f" scale({num(size / 200 * 0.9)})"))
    return d


# --- monsters --------------------------------------------------------------------------

MONSTER_POSES = {
    "idle": dict(lean=0, sx=1, sy=1, dx=0, arm=12, lift=0),
    "walk": dict(lean=6, sx=1.03, sy=0.97, dx=-4, arm=35, lift=-5),
    "attack_pre": dict(lean=-10, sx=1.1, sy=0.88, dx=6, arm=160, lift=0),
    "attack": dict(lean=15, sx=0.94, sy=1.08, dx=-16, arm=100, lift=0),
    "attack_post": dict(lean=5, sx=1.02, sy=0.98, dx=-6, arm=55, lift=0),
    "hurt": dict(lean=-14, sx=1.06, sy=0.93, dx=8, arm=-35, lift=0),
    "cast": dict(lean=-4, sx=1, sy=1.04, dx=0, arm=165, lift=-4),
    "death": dict(lean=0, sx=1, sy=1, dx=0, arm=0, lift=0),
    "freezed": dict(lean=0, sx=1, sy=1, dx=0, arm=12, lift=0),
    "dizzy": dict(lean=9, sx=1, sy=1, dx=0, arm=-10, lift=0),
}

MONSTER_EXPRESSIONS = {
    "idle": ("normal", "flat"), "walk": ("normal", "flat"), "attack_pre": ("fierce", "flat"),
    "attack": ("fierce", "open"), "attack_post": ("normal", "flat"), "hurt": ("hurt", "wince"), "cast": ("fierce", "o"),
    "death": ("dead", "wince"), "freezed": ("normal", "o"), "dizzy": ("dizzy", "wince"),
}

# Where each kind's head sits in its frame (for portraits) and how high the body reaches.
MONSTER_HEADS = {"slime": (-12, -60), "imp": (-6, -82), "beast": (-50, -74), "spirit": (-4, -104), "golem": (-6, -140)}
MONSTER_TOPS = {"slime": 110, "imp": 140, "beast": 120, "spirit": 150, "golem": 168}


def monster_look(element_key, variant, shape, size, boss=False):
    e = P.ELEMENTS[element_key]
    tones = [e["base"], mix(e["base"], e["dark"], 0.35), mix(e["base"], e["light"], 0.25)]
    body = tones[variant % 3]
    return dict(e=e, key=element_key, variant=variant, shape=shape, size=size, boss=boss, body=body,
                belly=mix(body, "#FFFFFF", 0.45), shade=darken(body, 0.3), horn="#F4EAD8")


def _face(m, pose, x, y, s, glow=None):
    eye_kind, mouth_kind = MONSTER_EXPRESSIONS[pose]
    colour = P.INK
    glow = glow or (m["e"]["glow"] if pose == "cast" else None)
    if m["variant"] % 3 == 2 and eye_kind in ("normal", "fierce"):
        # The third of a kind has one big eye.
        cx = x + s * 1.3
        out = [ellipse(cx, y, s * 1.25, s * 1.25, fill="#FFFFFF", stroke=colour, stroke_width=s * 0.25),
               circle(cx - s * 0.3, y + s * 0.1, s * 0.6, fill=glow or colour), circle(cx - s * 0.5, y - s * 0.2, s * 0.2,
                                                                                     fill="#FFFFFF")]
        if eye_kind == "fierce":
            out.append(line(cx - s * 1.4, y - s * 1.6, cx + s * 1.4, y - s * 1.1, stroke=colour, stroke_width=s * 0.35,
                            stroke_linecap="round"))
    else:
        out = eyes(eye_kind, x, x + s * 2.6, y, s, colour, glow)
    if mouth_kind == "open":
        out.append(path(f"M{num(x - s * 0.6)},{num(y + s * 2)} Q{num(x + s * 1.3)},{num(y + s * 1.6)} "
                        f"{num(x + s * 3.2)},{num(y + s * 2)} Q{num(x + s * 1.3)},{num(y + s * 4.4)} "
                        f"{num(x - s * 0.6)},{num(y + s * 2)} Z", fill="#6A1424", stroke=colour,
                        stroke_width=s * 0.25, stroke_linejoin="round"))
        out.append(polygon([(x, y + s * 2), (x + s * 0.4, y + s * 2.7), (x + s * 0.8, y + s * 1.95)], fill="#FFFFFF"))
        out.append(polygon([(x + s * 2.0, y + s * 1.9), (x + s * 2.4, y + s * 2.6), (x + s * 2.8, y + s * 1.95)],
                           fill="#FFFFFF"))
    else:
        out.append(mouth(mouth_kind, x + s * 1.3, y + s * 2.1, s * 1.1, colour))
    return out


def _topper(m, x, y, s=1.0):
    """What grows on top of a monster: its element's mark."""
    e, k = m["e"], m["key"]
    t = f"translate({num(x)} {num(y)}) scale({num(s)})"
    if k == "water":
        return path("M0,0 C-14,-6 -16,-22 -4,-30 C-8,-20 2,-16 6,-22 C10,-12 8,-2 0,0 Z", fill=e["light"],
                    stroke=P.INK, stroke_width=2, stroke_linejoin="round", transform=t)
    if k == "wood":
        return group([path("M0,0 C-2,-8 -2,-14 0,-18", fill="none", stroke="#2E6A1E", stroke_width=3),
                      path("M0,-16 C-14,-28 -26,-20 -26,-12 C-16,-8 -6,-10 0,-16 Z", fill=e["light"], stroke=P.INK,
                           stroke_width=2),
                      path("M0,-18 C10,-32 24,-26 24,-18 C16,-12 6,-14 0,-18 Z", fill=e["base"], stroke=P.INK,
                           stroke_width=2)], transform=t)
    if k == "fire":
        return group([path("M-14,0 C-20,-14 -10,-22 -8,-32 C-2,-22 2,-22 2,-34 C10,-24 18,-16 14,0 Z", fill="#FF9A2A",
                           stroke=P.INK, stroke_width=2, stroke_linejoin="round"),
                      path("M-6,0 C-8,-8 -4,-12 -2,-18 C2,-12 8,-8 6,0 Z", fill="#FFE04A")], transform=t)
    if k == "light":
        return group([ellipse(0, -14, 22, 6, fill="none", stroke=P.GOLD, stroke_width=4.5),
                      ellipse(0, -14, 22, 6, fill="none", stroke="#FFFBD6", stroke_width=1.8)], transform=t)
    return group([path("M-16,2 C-22,-10 -22,-22 -14,-30 C-14,-18 -8,-10 -4,-4 Z", fill=m["horn"], stroke=P.INK,
                       stroke_width=2, stroke_linejoin="round"),
                  path("M12,0 C18,-12 20,-24 14,-32 C12,-20 6,-12 2,-6 Z", fill=m["horn"], stroke=P.INK,
                       stroke_width=2, stroke_linejoin="round")], transform=t)


def _crown(x, y, s=1.0):
    return group([path("M-22,0 L-26,-24 L-12,-12 L0,-30 L12,-12 L26,-24 L22,0 Z", fill=P.GOLD, stroke=P.INK,
                       stroke_width=2.5, stroke_linejoin="round"),
                  circle(0, -8, 4, fill="#E8384F", stroke=P.INK, stroke_width=1.5),
                  circle(-14, -6, 2.5, fill="#4FC3F7"), circle(14, -6, 2.5, fill="#4FC3F7")],
                 transform=f"translate({num(x)} {num(y)}) scale({num(s)})")


def _wing(m, side):
    """A wing behind an imp, in its element's manner; side 1 is the far wing."""
    e, k = m["e"], m["key"]
    c = darken(m["body"], 0.15 + 0.15 * side)
    if k in ("dark", "fire"):
        d = "M0,0 C14,-24 40,-34 56,-30 C48,-22 50,-14 46,-8 C40,-12 34,-10 32,-4 C26,-8 20,-6 18,0 Z"
    elif k == "light":
        d = "M0,0 C10,-28 40,-40 56,-34 C50,-26 52,-20 46,-16 C50,-10 42,-4 36,-6 C34,0 24,2 18,0 Z"
        c = "#FFFFFF" if side == 0 else "#E6E8F4"
    elif k == "wood":
        d = "M0,0 C6,-26 34,-40 52,-36 C46,-14 26,-2 0,0 Z"
        c = e["light"] if side == 0 else e["base"]
    else:
        d = "M0,0 C8,-20 30,-34 48,-32 C42,-24 44,-16 40,-12 C34,-14 30,-10 28,-6 C20,-8 12,-4 0,0 Z"
        c = e["light"] if side == 0 else mix(e["light"], e["base"], 0.5)
    return path(d, fill=c, stroke=P.INK, stroke_width=2.2, stroke_linejoin="round")


def slime_body(d, m, pose, j):
    e = m["e"]
    gloss = d.radial([(0, lighten(m["body"], 0.5)), (0.6, m["body"]), (1, m["shade"])], 0.38, 0.3, 0.75)
    blob = "M-62,0 C-68,-30 -52,-76 -8,-92 C26,-104 60,-84 62,-46 C66,-20 64,-6 60,0 C40,6 -40,6 -62,0 Z"
    if pose == "death":
        blob = "M-80,0 C-82,-16 -60,-36 -10,-40 C40,-44 78,-28 80,-8 C80,-2 76,0 70,0 C40,6 -40,6 -80,0 Z"
    parts = [path(blob, fill=gloss, stroke=P.INK, stroke_width=3, stroke_linejoin="round")]
    if pose != "death":
        parts.append(ellipse(-26, -70, 14, 8, fill="#FFFFFF", opacity=0.55, transform="rotate(-30 -26 -70)"))
        parts.append(path("M-50,-8 C-30,-2 20,-2 48,-10", fill="none", stroke=m["belly"], stroke_width=4, opacity=0.7))
        parts += _face(m, pose, -34, -52, 10)
        parts.append(_topper(m, -6, -94, 1.2))
    else:
        parts += _face(m, pose, -30, -24, 8)
    if m["boss"]:
        parts.append(_crown(-8, -98 if pose != "death" else -40, 1.1))
    return parts


def imp_body(d, m, pose, j):
    e = m["e"]
    skin = d.radial([(0, lighten(m["body"], 0.35)), (0.7, m["body"]), (1, m["shade"])], 0.4, 0.35, 0.7)
    arm_angle = j["arm"]
    tail_tip = {"water": e["light"], "wood": e["light"], "fire": "#FFD04A", "light": "#FFFFFF",
                "dark": e["glow"]}[m["key"]]
    parts = [
        group([_wing(m, 1)], transform="translate(10 -96) rotate(-10)"),
        path("M24,-30 C50,-30 58,-48 50,-62", fill="none", stroke=P.INK, stroke_width=8, stroke_linecap="round"),
        path("M24,-30 C50,-30 58,-48 50,-62", fill="none", stroke=m["body"], stroke_width=5, stroke_linecap="round"),
        path("M50,-62 L42,-70 L58,-74 Z", fill=tail_tip, stroke=P.INK, stroke_width=2, stroke_linejoin="round"),
        group([rect(-5, 0, 10, 24, 5, fill=m["shade"], stroke=P.INK, stroke_width=2.2)],
              transform="translate(16 -80) rotate(" + num(-arm_angle * 0.5) + ")"),
        rect(4, -26, 14, 26, 6, fill=m["shade"], stroke=P.INK, stroke_width=2.2),
        rect(-20, -26, 14, 26, 6, fill=m["body"], stroke=P.INK, stroke_width=2.2),
        ellipse(0, -66, 40, 46, fill=skin, stroke=P.INK, stroke_width=3),
        ellipse(-6, -44, 22, 18, fill=m["belly"], opacity=0.8),
        group([_wing(m, 0)], transform="translate(6 -92) rotate(5)"),
    ]
    parts += _face(m, pose, -28, -86, 9)
    parts.append(_topper(m, -4, -108, 1.0))
    claw = group([rect(-5.5, 0, 11, 26, 5.5, fill=m["body"], stroke=P.INK, stroke_width=2.2),
                  path("M-7,24 L-10,34 M0,26 L0,37 M7,24 L10,34", fill="none", stroke=m["horn"], stroke_width=3.5,
                       stroke_linecap="round"),
                  circle(0, 26, 6, fill=m["body"], stroke=P.INK, stroke_width=2)],
                 transform=f"translate(-26 -74) rotate({num(arm_angle)})")
    parts.append(claw)
    if m["boss"]:
        parts.append(_crown(-6, -112, 1.0))
    return parts


def beast_body(d, m, pose, j):
    e, k = m["e"], m["key"]
    fur = d.radial([(0, lighten(m["body"], 0.3)), (0.7, m["body"]), (1, m["shade"])], 0.4, 0.35, 0.8)
    stride = {"walk": 22, "attack": 30, "attack_pre": -12, "hurt": -14}.get(pose, 0)
    def leg(x, angle, colour):
        return group([rect(-8, 0, 16, 34, 7, fill=colour, stroke=P.INK, stroke_width=2.2),
                      ellipse(-2, 33, 11, 6, fill=darken(colour, 0.3), stroke=P.INK, stroke_width=2)],
                     transform=f"translate({num(x)} -36) rotate({num(angle)})")
    parts = []
    if k == "fire":
        parts.append(path("M56,-66 C72,-74 74,-92 66,-104 C64,-92 58,-88 54,-88 C58,-98 52,-108 44,-112 C46,-98 40,-90 38,-80 Z",
                          fill="#FF9A2A", stroke=P.INK, stroke_width=2, stroke_linejoin="round"))
    else:
        parts.append(path("M58,-60 C78,-66 82,-86 72,-96", fill="none", stroke=P.INK, stroke_width=10,
                          stroke_linecap="round"))
        parts.append(path("M58,-60 C78,-66 82,-86 72,-96", fill="none", stroke=m["body"], stroke_width=6,
                          stroke_linecap="round"))
    parts += [leg(40, -stride * 0.6, m["shade"]), leg(-24, stride * 0.6, m["shade"])]
    parts.append(ellipse(12, -58, 56, 34, fill=fur, stroke=P.INK, stroke_width=3))
    parts.append(ellipse(8, -40, 40, 12, fill=m["belly"], opacity=0.7))
    back = {
        "water": path("M-4,-88 C6,-106 20,-108 30,-104 C24,-96 28,-90 36,-88 Z", fill=e["light"], stroke=P.INK,
                      stroke_width=2, stroke_linejoin="round"),
        "wood": group([path("M-20,-84 C-10,-98 30,-100 48,-80 C30,-88 -4,-88 -20,-84 Z", fill="#3E8A2A", stroke=P.INK,
                            stroke_width=2),
                       ellipse(22, -98, 10, 6, fill="#E84A3A", stroke=P.INK, stroke_width=2),
                       rect(20, -96, 4, 8, 1, fill="#F4EAD8", stroke=P.INK, stroke_width=1.2),
                       circle(18, -100, 1.5, fill="#FFFFFF"), circle(25, -97, 1.5, fill="#FFFFFF")]),
        "fire": path("M-24,-84 C-22,-100 -10,-104 -6,-116 C2,-106 6,-100 4,-90 C10,-100 20,-104 22,-112 C28,-100 26,-92 20,-84 Z",
                     fill="#FFB03A", stroke=P.INK, stroke_width=2, stroke_linejoin="round"),
        "light": group([circle(x, y, 3, fill="#FFFBD6") for x, y in ((0, -70), (22, -76), (40, -62), (14, -56))]),
        "dark": path("M-20,-84 L-12,-104 L-2,-88 L8,-108 L18,-90 L30,-104 L36,-84 Z", fill=m["horn"], stroke=P.INK,
                     stroke_width=2, stroke_linejoin="round"),
    }[k]
    parts.append(back)
    parts += [leg(26, stride * 0.4, m["body"]), leg(-38, -stride * 0.4, m["body"])]
    head = [ellipse(-48, -72, 32, 30, fill=fur, stroke=P.INK, stroke_width=3),
            ellipse(-72, -60, 18, 13, fill=m["belly"], stroke=P.INK, stroke_width=2.5),
            ellipse(-84, -64, 5, 4, fill=P.INK)]
    if k == "light":
        head.append(path("M-38,-96 C-40,-110 -32,-120 -22,-124 M-34,-108 L-26,-112 M-52,-98 C-58,-112 -54,-122 -46,-128",
                         fill="none", stroke=P.GOLD, stroke_width=4, stroke_linecap="round"))
    elif k == "dark" or k == "fire":
        head.append(path("M-36,-94 C-30,-110 -20,-116 -12,-114 C-20,-106 -24,-98 -26,-90 Z", fill=m["horn"],
                         stroke=P.INK, stroke_width=2, stroke_linejoin="round"))
    else:
        head.append(path("M-34,-92 C-30,-108 -16,-110 -12,-100 C-16,-94 -24,-90 -30,-88 Z", fill=m["shade"],
                         stroke=P.INK, stroke_width=2, stroke_linejoin="round"))
    head += _face(m, pose, -62, -82, 7.5, glow="#FF4040" if k == "dark" else None)
    if m["boss"]:
        head.append(_crown(-46, -100, 1.0))
    parts.append(group(head, transform=f"rotate({num(j['lean'] * 0.5)} -30 -70)"))
    return parts


def spirit_body(d, m, pose, j):
    e, k = m["e"], m["key"]
    core = d.radial([(0, "#FFFFFF", 0.9), (0.4, e["glow"], 0.85), (1, m["body"], 0.9)], 0.45, 0.35, 0.7)
    if k == "fire":
        shape = ("M-40,-96 C-44,-130 -14,-150 -4,-176 C4,-160 18,-154 16,-140 C30,-146 38,-132 40,-110 C44,-80 "
                 "36,-60 30,-44 C20,-50 12,-40 4,-48 C-4,-38 -14,-48 -22,-40 C-30,-52 -40,-64 -40,-96 Z")
    elif k == "dark":
        shape = ("M-40,-96 C-42,-136 -12,-146 0,-146 C26,-146 44,-128 40,-96 C38,-72 40,-56 44,-40 L30,-48 L24,-34 "
                 "L14,-48 L4,-32 L-6,-46 L-16,-32 L-22,-48 L-34,-38 C-38,-56 -40,-72 -40,-96 Z")
    else:
        shape = ("M-40,-100 C-40,-134 -16,-146 0,-146 C24,-146 42,-130 40,-100 C38,-72 32,-58 36,-42 C24,-48 16,-38 "
                 "8,-46 C0,-36 -10,-46 -18,-38 C-26,-48 -36,-44 -40,-56 C-42,-70 -40,-84 -40,-100 Z")
    parts = [ellipse(0, -96, 62, 70, fill=d.radial([(0, e["glow"], 0.4), (1, e["glow"], 0)]))]
    parts.append(path(shape, fill=core, stroke=P.INK, stroke_width=3, stroke_linejoin="round"))
    nub_a = j["arm"] * 0.5
    parts.append(group([ellipse(0, 10, 7, 12, fill=m["body"], stroke=P.INK, stroke_width=2)],
                       transform=f"translate(-34 -92) rotate({num(nub_a)})"))
    parts += _face(m, pose, -24, -108, 8.5, glow=e["glow"])
    if k == "light":
        parts.append(_topper(m, 0, -148, 1.1))
    elif k == "dark":
        parts.append(path("M-40,-100 C-40,-140 -10,-152 4,-150 C30,-148 46,-128 42,-96 C36,-120 20,-132 2,-132 "
                          "C-16,-132 -34,-120 -40,-100 Z", fill=e["deep"], stroke=P.INK, stroke_width=2.5))
    elif k == "wood":
        parts.append(_topper(m, 6, -144, 1.0))
    elif k == "water":
        parts.append(circle(22, -126, 6, fill="#FFFFFF", opacity=0.6))
        parts.append(circle(30, -110, 3, fill="#FFFFFF", opacity=0.5))
    for i in range(3):
        a = math.radians(200 + i * 70)
        parts.append(circle(54 * math.cos(a), -90 + 30 * math.sin(a), 4 - i * 0.6, fill=e["glow"], stroke="#FFFFFF",
                            stroke_width=1))
    if m["boss"]:
        parts.append(_crown(0, -146, 1.0))
    return parts


def golem_body(d, m, pose, j):
    e, k = m["e"], m["key"]
    stone = {"water": mix(e["light"], "#B8C8D8", 0.4), "wood": "#8A6238", "fire": "#5A4038", "light": "#F0E8D8",
             "dark": "#3A3050"}[k]
    seam = {"water": "#FFFFFF", "wood": "#3E8A2A", "fire": "#FF8A2A", "light": P.GOLD, "dark": e["glow"]}[k]
    face_plate = d.linear([(0, lighten(stone, 0.25)), (1, darken(stone, 0.25))])
    body_fill = d.linear([(0, lighten(stone, 0.2)), (0.6, stone), (1, darken(stone, 0.3))], 0, 0, 0.4, 1)
    arm_a = j["arm"]
    def arm(x, y, angle, near):
        c = stone if near else darken(stone, 0.2)
        return group([rect(-11, 0, 22, 40, 9, fill=c, stroke=P.INK, stroke_width=2.5),
                      rect(-15, 34, 30, 26, 9, fill=darken(c, 0.1), stroke=P.INK, stroke_width=2.5)],
                     transform=f"translate({num(x)} {num(y)}) rotate({num(angle)})")
    parts = [arm(30, -112, -arm_a * 0.3 - 6, False),
             rect(6, -42, 24, 42, 6, fill=darken(stone, 0.2), stroke=P.INK, stroke_width=2.5),
             rect(-28, -42, 24, 42, 6, fill=stone, stroke=P.INK, stroke_width=2.5),
             rect(-46, -124, 88, 86, 18, fill=body_fill, stroke=P.INK, stroke_width=3),
             path("M-30,-100 L-18,-88 L-24,-72 M20,-110 L12,-96 L22,-84 M-36,-56 L-20,-60", fill="none", stroke=seam,
                  stroke_width=2.5, stroke_linecap="round", stroke_linejoin="round", opacity=0.9),
             circle(-4, -82, 15, fill=d.radial([(0, "#FFFFFF"), (0.5, e["glow"]), (1, e["base"])]), stroke=P.INK,
                    stroke_width=2.5),
             symbol(e["symbol"], -4, -82, 0.17, "#FFFFFF", e["deep"], 1.2),
             rect(-30, -160, 46, 40, 12, fill=face_plate, stroke=P.INK, stroke_width=3)]
    parts += _face(m, pose, -22, -144, 7.5, glow=seam)
    if k == "wood":
        parts.append(_topper(m, 2, -158, 1.0))
        parts.append(path("M24,-124 C30,-136 44,-136 46,-126 C38,-122 30,-122 24,-124 Z", fill=e["light"], stroke=P.INK,
                          stroke_width=2))
    elif k == "light":
        parts.append(_topper(m, -8, -160, 1.0))
    elif k == "dark":
        parts.append(path("M-28,-156 L-40,-178 L-18,-160 Z M12,-158 L20,-180 L24,-154 Z", fill=m["horn"], stroke=P.INK,
                          stroke_width=2, stroke_linejoin="round"))
    elif k == "fire":
        parts.append(_topper(m, -6, -160, 0.9))
    else:
        parts.append(path("M-30,-124 L-22,-140 L-14,-124 M20,-124 L28,-142 L36,-124", fill=e["light"], stroke=P.INK,
                          stroke_width=2, stroke_linejoin="round"))
    if m["boss"]:
        parts.append(_crown(-8, -162, 1.1))
    parts.append(arm(-40, -112, arm_a, True))
    return parts


# Spots the second of a kind wears, per body kind: (x, y, radius) in the reference frame.
MONSTER_SPOTS = {"slime": [(20, -60, 7), (36, -36, 5), (6, -30, 4)], "imp": [(16, -70, 5), (20, -52, 4), (-2, -96, 3)],
                 "beast": [(20, -66, 6), (38, -54, 5), (4, -52, 4)], "spirit": [(18, -98, 5), (24, -78, 4)],
                 "golem": [(22, -64, 5), (-30, -110, 4), (30, -100, 3)]}


MONSTER_KINDS = {"slime": slime_body, "imp": imp_body, "beast": beast_body, "spirit": spirit_body,
                 "golem": golem_body}


def monster_body(d, m, pose):
    """The monster in its reference frame (feet at 0,0, a body of size 2) for one pose."""
    j = MONSTER_POSES[pose]
    parts = MONSTER_KINDS[m["shape"]](d, m, pose, j)
    if m["variant"] % 3 == 1 and not (pose == "death" and m["shape"] == "slime"):
        spots = [circle(x, y, r, fill=m["belly"], opacity=0.75) for x, y, r in MONSTER_SPOTS[m["shape"]]]
        parts.insert(len(parts) // 2 if m["shape"] in ("beast", "golem") else len(parts) - 1, group(spots))
    float_y = -18 if m["shape"] == "spirit" and pose != "death" else 0
    if pose == "death" and m["shape"] == "beast":
        return group(parts, transform="rotate(180 0 -56)")  # fallen on its back, legs up
    if pose == "death" and m["shape"] != "slime":
        top = MONSTER_TOPS[m["shape"]]
        lift = {"imp": -42, "spirit": -38, "golem": -48}[m["shape"]]
        return group(parts, transform=f"translate({num(-top * 0.45)} {lift}) rotate(90) scale(0.85)")
    t = (f"translate({num(j['dx'])} {num(j['lift'] + float_y)}) rotate({num(j['lean'])} 0 0) "
         f"scale({num(j['sx'])} {num(j['sy'])})")
    return group(parts, transform=t)


def monster_figure(m, pose):
    size = CANVAS[m["size"]]
    d = Doc(size, size)
    e = m["e"]
    top = MONSTER_TOPS[m["shape"]]
    scale = size / 200 * 0.9 * (170 / max(top, 150))
    under, over = [], []
    if pose == "cast":
        under.append(magic_circle(d, e, 0, -2, 70))
        under.append(aura(d, e, 0, -top * 0.5, 90, top * 0.6))
        over += rising_motes(e, 0, -top - 10, 70)
    elif pose != "death":
        under.append(shadow(48 if m["shape"] != "spirit" else 30))
    if m["boss"] and pose not in ("death",):
        under.append(aura(d, P.ELEMENTS["dark"] if m["key"] != "dark" else e, 0, -top * 0.55, 100, top * 0.65))
    body = monster_body(d, m, pose)
    if pose == "attack":
        over.append(group([path(f"M{-82 + i * 14},{-top * 0.75 + i * 6} C{-100 + i * 14},{-top * 0.45 + i * 6} "
                                f"{-96 + i * 14},{-top * 0.2 + i * 6} {-80 + i * 14},{-10 + i * 4}",
                                fill="none", stroke="#FFFFFF", stroke_width=5 - i, stroke_linecap="round")
                           for i in range(3)], opacity=0.9))
        over.append(speed_lines(50, -top * 0.6, 30, 3, 14, e["glow"]))
    if pose == "attack_pre":
        over.append(path("M-40,-" + num(top + 6) + " l-4,-14 M-26,-" + num(top + 10) + " l0,-14 M-52,-" + num(top) +
                         " l-10,-10", fill="none", stroke="#FFFFFF", stroke_width=3, stroke_linecap="round"))
    if pose == "hurt":
        body = group([body], filter=d.tint_filter("#FF3B3B", 0.35))
        over.append(impact(-30, -top * 0.55, 24))
        over.append(sweat(30, -top - 4))
    if pose == "death":
        under.append(ellipse(0, -2, 90, 9, fill="#000000", opacity=0.25))
        body = group([body], filter=d.grey_filter(0.25), opacity=0.88)
        for x, r in ((-70, 10), (-54, 6), (62, 9), (78, 5)):
            over.append(circle(x, -8 - r * 0.4, r, fill="#D8D0C8", opacity=0.55))
    if pose == "freezed":
        body = group([body], filter=d.tint_filter("#9BD8FF", 0.3))
        over.append(ice_block(d, -70, -top - 14, 140, top + 14))
    if pose == "dizzy":
        hx, hy = MONSTER_HEADS[m["shape"]]
        over.append(dizzy_stars(hx, hy - 46, 30))
    feet = f"translate({num(size / 2)} {size - FOOT_MARGIN}) scale({num(scale)})"
    d.add(group(under + [body] + over, transform=feet))
    return d


# --- bones ----------------------------------------------------------------------------

# Where the models' bones sit on a hero, in its body frame (feet at 0,0, y down, facing left):
# the chest, the head's centre, the weapon's reach, where hits land and a point above the hair.
HERO_BONES = {"body": (0, -65), "head": (-2, -126), "attack_point": (-62, -100), "hit_point": (-4, -70),
              "overhead": (0, -184)}


def figure_scale(who, kind):
    """The canvas side of a figure and how many of its pixels one unit of its frame spans."""
    if kind == "hero":
        return 200, 0.9
    size = CANVAS[who["size"]]
    return size, size / 200 * 0.9 * (170 / max(MONSTER_TOPS[who["shape"]], 150))


def bone_points(who, kind):
    """Each bone's place in the figure's frame (feet at 0,0, y down, facing left)."""
    if kind == "hero":
        return dict(HERO_BONES)
    top = MONSTER_TOPS[who["shape"]]
    return {"body": (0, -top * 0.5), "head": MONSTER_HEADS[who["shape"]], "attack_point": (-85, -top * 0.55),
            "hit_point": (-6, -top * 0.5), "overhead": (0, -top - 14)}


def portrait(who, kind, size=160):
    """A head icon: the figure's head and shoulders on its element's ground, in a rounded frame."""
    d = Doc(size, size)
    e = who["e"]
    ground = d.radial([(0, lighten(e["base"], 0.55)), (0.7, e["base"]), (1, e["dark"])], 0.5, 0.4, 0.75)
    if kind == "monster":
        ground = d.radial([(0, lighten(e["base"], 0.3)), (0.6, darken(e["base"], 0.2)), (1, e["deep"])], 0.5, 0.4, 0.75)
    frame = d.clip(f'<rect x="6" y="6" width="{size - 12}" height="{size - 12}" rx="24"/>')
    d.add(rect(6, 8, size - 12, size - 12, 24, fill="#000000", opacity=0.35))
    d.add(rect(6, 6, size - 12, size - 12, 24, fill=ground))
    if kind == "hero":
        body, (hx, hy), s = hero_body(d, who, "idle"), (-2, -120), 1.2
    else:
        body, (hx, hy) = monster_body(d, who, "idle"), MONSTER_HEADS[who["shape"]]
        s = {"slime": 1.15, "imp": 1.1, "beast": 1.2, "spirit": 1.0, "golem": 1.2}[who["shape"]]
    s *= size / 160
    figure = group([body], transform=f"translate({num(size * 0.51 - hx * s)} {num(size * 0.42 - hy * s)}) scale({num(s)})")
    d.add(group([figure], clip_path=frame))
    d.add(rect(6, 6, size - 12, size - 12, 24, fill="none", stroke=e["deep"], stroke_width=5))
    d.add(rect(10, 10, size - 20, size - 20, 20, fill="none", stroke=lighten(e["light"], 0.3), stroke_width=2,
               opacity=0.8))
    d.add(circle(size - 28, size - 28, 17, fill=e["base"], stroke=e["deep"], stroke_width=3))
    d.add(symbol(e["symbol"], size - 28, size - 28, 0.22, "#FFFFFF", e["deep"], 1.5))
    return d

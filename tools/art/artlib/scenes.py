"""Chapter backgrounds (the level maps), the battle grounds, the battle HUD's top
foregrounds and the small sprites particle effects scatter."""
import math

from . import palette as P
from .svg import Doc, circle, darken, ellipse, group, lighten, mix, num, path, polygon, rect, sparkle, symbol


class Dice:
    """A small fixed random sequence, so every build draws the same scenery."""

    def __init__(self, seed):
        self.state = seed & 0x7FFFFFFF

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF

    def between(self, a, b):
        return a + (b - a) * self.next()


# One theme per chapter: sky, hills from far to near, and what grows on them.
THEMES = {
    1: dict(name="Green Vale", sky=("#7FD0FF", "#CFF3FF"), hills=["#8FD7A0", "#5DBF6A", "#3E9A4A", "#2C7A36"],
            path="#F4E2B0", deco="tree", sun="#FFF6C0"),
    2: dict(name="Ember Dunes", sky=("#FF9A5A", "#FFE0A0"), hills=["#F0B070", "#E0904A", "#C8703A", "#9A4E26"],
            path="#FFF0C8", deco="cactus", sun="#FFF0A0"),
    3: dict(name="Night Citadel", sky=("#1A1440", "#5A3A8A"), hills=["#4A3A7A", "#3A2C66", "#2A1F50", "#1C1438"],
            path="#B8A8E8", deco="tower", sun="#F4F0FF"),
}


def hill_path(width, base_y, height, bumps, dice, bottom):
    pts = [(0, base_y)]
    step = width / bumps
    for i in range(bumps + 1):
        x = i * step
        pts.append((x, base_y - height * (0.4 + 0.6 * dice.next())))
    d = f"M0,{num(bottom)} L0,{num(pts[1][1])}"
    for i in range(1, len(pts) - 1):
        x0, y0 = pts[i]
        x1, y1 = pts[i + 1]
        d += f" Q{num(x0 + step * 0.5)},{num(min(y0, y1) - height * 0.25)} {num(x1)},{num(y1)}"
    return d + f" L{num(width)},{num(bottom)} Z"


def tree(x, y, s, colour):
    return group([rect(x - 6 * s, y - 30 * s, 12 * s, 32 * s, 4 * s, fill="#7A4A22"),
                  circle(x, y - 48 * s, 30 * s, fill=colour), circle(x - 18 * s, y - 34 * s, 20 * s, fill=darken(colour, 0.1)),
                  circle(x + 18 * s, y - 36 * s, 22 * s, fill=darken(colour, 0.05)),
                  circle(x - 8 * s, y - 60 * s, 12 * s, fill=lighten(colour, 0.25), opacity=0.6)])


def cactus(x, y, s, colour):
    c = "#4A9A4A"
    return group([rect(x - 10 * s, y - 80 * s, 20 * s, 82 * s, 10 * s, fill=c),
                  path(f"M{num(x - 10 * s)},{num(y - 40 * s)} C{num(x - 34 * s)},{num(y - 40 * s)} {num(x - 34 * s)},"
                       f"{num(y - 60 * s)} {num(x - 30 * s)},{num(y - 66 * s)}", fill="none", stroke=c,
                       stroke_width=14 * s, stroke_linecap="round"),
                  path(f"M{num(x + 10 * s)},{num(y - 50 * s)} C{num(x + 30 * s)},{num(y - 50 * s)} {num(x + 30 * s)},"
                       f"{num(y - 66 * s)} {num(x + 28 * s)},{num(y - 74 * s)}", fill="none", stroke=c,
                       stroke_width=12 * s, stroke_linecap="round"),
                  rect(x - 4 * s, y - 76 * s, 4 * s, 70 * s, 2 * s, fill="#7ACB6A", opacity=0.6)])


def tower(x, y, s, colour):
    body = darken(colour, 0.25)
    return group([rect(x - 18 * s, y - 110 * s, 36 * s, 112 * s, 2 * s, fill=body),
                  polygon([(x - 24 * s, y - 108 * s), (x, y - 150 * s), (x + 24 * s, y - 108 * s)], fill=darken(body, 0.2)),
                  rect(x - 5 * s, y - 86 * s, 10 * s, 16 * s, 5 * s, fill="#FFD86A"),
                  rect(x - 5 * s, y - 50 * s, 10 * s, 14 * s, 5 * s, fill="#FFD86A", opacity=0.7)])


DECOS = {"tree": tree, "cactus": cactus, "tower": tower}


def sky(d, w, h, theme, dice):
    top, bottom = theme["sky"]
    d.add(rect(0, 0, w, h, fill=d.linear([(0, top), (1, bottom)])))
    if theme["deco"] == "tower":
        for _ in range(60):
            d.add(circle(dice.between(0, w), dice.between(0, h * 0.5), dice.between(1, 3.2), fill="#FFFFFF",
                         opacity=num(dice.between(0.4, 1))))
        d.add(circle(w * 0.78, h * 0.1, w * 0.07, fill=theme["sun"]))
        d.add(circle(w * 0.75, h * 0.09, w * 0.065, fill=top))
    else:
        d.add(circle(w * 0.8, h * 0.09, w * 0.09, fill=d.radial([(0, theme["sun"]), (0.6, theme["sun"], 0.8),
                                                                  (1, theme["sun"], 0)])))
        for i in range(5):
            cx, cy = dice.between(0, w), dice.between(h * 0.04, h * 0.3)
            s = dice.between(0.6, 1.3)
            d.add(group([ellipse(cx, cy, 90 * s, 26 * s, fill="#FFFFFF"), ellipse(cx - 40 * s, cy - 14 * s, 46 * s,
                                                                                   30 * s, fill="#FFFFFF"),
                         ellipse(cx + 30 * s, cy - 20 * s, 52 * s, 34 * s, fill="#FFFFFF")], opacity=0.75))


def chapter_map(number):
    """A chapter's level map: layered scenery and the winding road its levels sit on."""
    theme = THEMES[number]
    w, h = 1080, 1920
    d = Doc(w, h)
    dice = Dice(number * 7919)
    sky(d, w, h, theme, dice)
    for i, colour in enumerate(theme["hills"]):
        base = h * (0.3 + i * 0.18)
        d.add(path(hill_path(w, base, 140 - i * 10, 4 + i, dice, h), fill=colour))
        deco = DECOS[theme["deco"]]
        for _ in range(3 + i * 2):
            x = dice.between(20, w - 20)
            d.add(deco(x, base + dice.between(10, 60), 0.7 + i * 0.35, darken(colour, 0.15)))
    # The road: a wide band that winds from the bottom to the top of the map.
    road = "M540,1960 C180,1760 180,1560 540,1400 C900,1240 900,1020 540,860 C180,700 180,480 540,320 C760,220 700,80 540,-40"
    d.add(path(road, fill="none", stroke=darken(theme["path"], 0.3), stroke_width=86, stroke_linecap="round"))
    d.add(path(road, fill="none", stroke=theme["path"], stroke_width=70, stroke_linecap="round"))
    d.add(path(road, fill="none", stroke="#FFFFFF", stroke_width=6, stroke_dasharray="26 30", opacity=0.6))
    return d


def battle_ground(number):
    """The scenery behind a fight (the top half of the battle screen)."""
    theme = THEMES[number]
    w, h = 1080, 960
    d = Doc(w, h)
    dice = Dice(number * 104729)
    sky(d, w, h * 1.6, theme, dice)
    for i, colour in enumerate(theme["hills"][:3]):
        base = h * (0.42 + i * 0.12)
        d.add(path(hill_path(w, base, 110 - i * 20, 5 + i, dice, h), fill=colour))
        for _ in range(2 + i):
            d.add(DECOS[theme["deco"]](dice.between(30, w - 30), base + 20, 0.8 + i * 0.3, darken(colour, 0.15)))
    ground = theme["hills"][3]
    d.add(rect(0, h * 0.74, w, h * 0.26, fill=d.linear([(0, lighten(ground, 0.15)), (1, darken(ground, 0.3))])))
    d.add(rect(0, h * 0.74, w, 8, fill="#FFFFFF", opacity=0.2))
    for _ in range(18):
        d.add(ellipse(dice.between(0, w), dice.between(h * 0.78, h), dice.between(16, 40), dice.between(4, 9),
                      fill=darken(ground, 0.25), opacity=0.5))
    return d


def hud_top(number):
    """The top foreground of the battle HUD: the chapter's frame over the fight."""
    theme = THEMES[number]
    w, h = 1080, 200
    d = Doc(w, h)
    dice = Dice(number * 31337)
    if theme["deco"] == "tree":
        for i in range(14):
            x = i * 84 + dice.between(-10, 10)
            r = dice.between(60, 90)
            d.add(circle(x, dice.between(-20, 30), r, fill=mix("#2C7A36", "#5DBF6A", dice.next())))
        for i in range(8):
            x = dice.between(0, w)
            d.add(path(f"M{num(x)},60 C{num(x - 10)},100 {num(x + 10)},130 {num(x)},{num(150 + dice.between(0, 40))}",
                       fill="none", stroke="#3E9A4A", stroke_width=6, stroke_linecap="round"))
    elif theme["deco"] == "cactus":
        d.add(path("M0,0 L1080,0 L1080,70 C900,110 760,60 540,96 C320,130 180,70 0,110 Z", fill="#9A4E26"))
        d.add(path("M0,0 L1080,0 L1080,40 C900,70 760,30 540,60 C320,90 180,40 0,70 Z", fill="#C8703A"))
    else:
        d.add(rect(0, 0, w, 56, fill="#1C1438"))
        for i in range(6):
            x = 90 + i * 180
            d.add(path(f"M{x - 50},0 L{x + 50},0 L{x + 50},140 L{x},110 L{x - 50},140 Z", fill="#6A1E4A",
                       stroke="#2A0A1E", stroke_width=4))
            d.add(symbol("moon", x, 60, 0.3, "#F6C640"))
    return d


def home():
    """The main screen's background: a castle on the hill above the vale."""
    d = chapter_map(1)
    d.body = d.body[:14]  # sky and far hills only; the castle stands in front of them
    x, y = 540, 760
    wall = "#E8E0F0"
    roof = "#3C6AD8"
    d.add(rect(x - 220, y - 60, 440, 260, 6, fill=wall, stroke="#8A86A0", stroke_width=6))
    for tx in (x - 250, x + 190):
        d.add(rect(tx, y - 180, 60, 380, 6, fill=wall, stroke="#8A86A0", stroke_width=6))
        d.add(polygon([(tx - 14, y - 176), (tx + 30, y - 270), (tx + 74, y - 176)], fill=roof, stroke="#1E3A8A",
                      stroke_width=6))
    d.add(rect(x - 70, y - 240, 140, 300, 6, fill=wall, stroke="#8A86A0", stroke_width=6))
    d.add(polygon([(x - 90, y - 236), (x, y - 380), (x + 90, y - 236)], fill=roof, stroke="#1E3A8A", stroke_width=6))
    d.add(path(f"M{x - 50},{y + 200} L{x - 50},{y + 110} C{x - 50},{y + 50} {x + 50},{y + 50} {x + 50},{y + 110} "
               f"L{x + 50},{y + 200} Z", fill="#6A4A2A", stroke="#3A2410", stroke_width=6))
    for wx in (x - 150, x + 110, x - 20):
        d.add(rect(wx, y - (140 if wx == x - 20 else 10), 40, 56, 20, fill="#FFD86A", stroke="#8A86A0", stroke_width=4))
    d.add(path(f"M{x},{y - 380} L{x},{y - 450} L{x + 60},{y - 430} L{x},{y - 410}", fill="#E8384F", stroke="#7A0A1A",
               stroke_width=4))
    dice = Dice(4242)
    for i, colour in enumerate(THEMES[1]["hills"][2:]):
        base = 1920 * (0.62 + i * 0.16)
        d.add(path(hill_path(1080, base, 120, 5, dice, 1920), fill=colour))
        for _ in range(4 + i * 2):
            d.add(tree(dice.between(20, 1060), base + dice.between(20, 60), 1.2 + i * 0.4, darken(colour, 0.15)))
    return d


def backgrounds():
    out = [("home", home())]
    for n in THEMES:
        out += [(f"chapter_{n}", chapter_map(n)), (f"battle_{n}", battle_ground(n)), (f"hud_top_{n}", hud_top(n))]
    return out


# --- particle sprites ---------------------------------------------------------------------------

def fx():
    out = []
    spark = Doc(48, 48)
    spark.add(circle(24, 24, 22, fill=spark.radial([(0, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)])))
    spark.add(sparkle(24, 24, 20))
    out.append(("spark", spark))
    for key, name in (("water", "drop"), ("wood", "leaf"), ("light", "star"), ("dark", "wisp"), ("fire", "flame")):
        e = P.ELEMENTS[key]
        doc = Doc(48, 48)
        doc.add(circle(24, 24, 22, fill=doc.radial([(0, e["glow"], 0.6), (1, e["glow"], 0)])))
        doc.add(symbol(e["symbol"], 24, 25, 0.38, e["light"], e["dark"], 1.5))
        out.append((name, doc))
    shard = Doc(48, 48)
    shard.add(polygon([(8, 22), (24, 6), (42, 16), (36, 40), (14, 40)], fill="#E8ECF4", stroke="#6A7080", stroke_width=2.5,
                      stroke_linejoin="round"))
    out.append(("shard", shard))
    ring = Doc(48, 48)
    ring.add(circle(24, 24, 19, fill="none", stroke="#FFFFFF", stroke_width=5))
    ring.add(circle(24, 24, 19, fill="none", stroke="#FFFFFF", stroke_width=10, opacity=0.3))
    out.append(("ring", ring))
    smoke = Doc(48, 48)
    smoke.add(group([circle(18, 28, 13, fill="#D8D4E4"), circle(30, 22, 14, fill="#E8E4F0"), circle(28, 32, 11,
                                                                                                fill="#C8C4D8")],
                    opacity=0.85))
    out.append(("smoke", smoke))
    slash = Doc(96, 48)
    slash.add(path("M6,40 C30,4 70,0 92,10 C66,10 36,20 6,40 Z", fill=slash.linear([(0, "#FFFFFF", 0), (1, "#FFFFFF")],
                                                                                  0, 0, 1, 0)))
    out.append(("slash", slash))
    return out

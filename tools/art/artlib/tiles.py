"""Board tiles: six block colours, five boosters, ice, stone, hole, ball, collectable,
the booster prediction marks and the board's own cells. Every tile is 90 x 90 pixels,
the 0.9 world units of a cell at 100 pixels per unit."""
import math

from . import palette as P
from .svg import (Doc, circle, darken, double_arrow_path, ellipse, gem_tile, group, num, path,
                  polygon, rect, sparkle, star_path, symbol)

SIZE = 90


def block(key):
    """A colour block: a bevelled gem plate with its element's white symbol."""
    e = P.element(key)
    d = Doc(SIZE, SIZE)
    d.add(gem_tile(d, 4, 3, 82, 82, e["base"], e["light"], e["dark"], 20))
    # A soft glow behind the symbol lifts it off the plate.
    d.add(circle(45, 46, 27, fill=d.radial([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)])))
    d.add(group([symbol(e["symbol"], 45, 48, 0.58, e["deep"])], opacity=0.5))
    d.add(symbol(e["symbol"], 45, 45, 0.58, "#FFFFFF", e["deep"], 3.2, detail=e["dark"]))
    d.add(sparkle(66, 20, 6, opacity=0.9))
    return d


def booster_plate(d):
    """The dark plate every booster sits on, so boosters never read as a colour."""
    d.add(gem_tile(d, 4, 3, 82, 82, "#34406A", "#5C6FA8", "#1A2140", 22))
    d.add(rect(8, 7, 74, 74, 18, fill="none", stroke=P.GOLD, stroke_width=2.5, opacity=0.9))


def line_booster(vertical):
    d = Doc(SIZE, SIZE)
    booster_plate(d)
    glow = d.radial([(0, "#FFF6C2", 0.9), (0.6, "#FFD24A", 0.35), (1, "#FFD24A", 0)])
    rot = f"rotate(90 45 45)" if vertical else None
    arrow = group([
        ellipse(45, 45, 40, 16, fill=glow),
        path(double_arrow_path(70, 14, 16), fill="#FFE37A", stroke="#8A4B00", stroke_width=3, stroke_linejoin="round",
             transform="translate(45 45)"),
        path(double_arrow_path(58, 5, 0.01), fill="#FFFFFF", opacity=0.8, transform="translate(45 43)"),
    ], transform=rot)
    d.add(arrow)
    d.add(sparkle(68, 22, 5), sparkle(22, 68, 4, opacity=0.8))
    return d


def cross_booster():
    d = Doc(SIZE, SIZE)
    booster_plate(d)
    glow = d.radial([(0, "#FFFFFF", 0.9), (0.5, "#FF9ADB", 0.4), (1, "#FF9ADB", 0)])
    d.add(circle(45, 45, 30, fill=glow))
    for rot in (0, 90):
        d.add(path(double_arrow_path(72, 12, 15), fill="#FF8FD0", stroke="#7A1450", stroke_width=3,
                   stroke_linejoin="round", transform=f"translate(45 45) rotate({rot})"))
    d.add(circle(45, 45, 9, fill="#FFFFFF", stroke="#7A1450", stroke_width=2.5))
    d.add(sparkle(69, 21, 5))
    return d


def dynamite():
    d = Doc(SIZE, SIZE)
    booster_plate(d)
    stick = d.linear([(0, "#FF7A5C"), (0.5, "#E0301E"), (1, "#8E1208")], 0, 0, 1, 0)
    for i, x in enumerate((28, 45, 62)):
        y = 38 if i == 1 else 42
        d.add(rect(x - 9, y, 18, 40, 5, fill=stick, stroke="#4A0A04", stroke_width=2.5))
        d.add(rect(x - 6, y + 3, 4, 34, 2, fill="#FFFFFF", opacity=0.35))
    d.add(rect(17, 56, 56, 9, 3, fill="#D9B27A", stroke="#4A2A0A", stroke_width=2))
    d.add(path("M45,38 C45,28 52,22 60,20", fill="none", stroke="#3A2A1A", stroke_width=3, stroke_linecap="round"))
    d.add(path(star_path(62, 18, 11, 4, 8), fill="#FFE14A", stroke="#E26A00", stroke_width=1.5))
    d.add(circle(62, 18, 3.5, fill="#FFFFFF"))
    return d


def colour_bomb():
    d = Doc(SIZE, SIZE)
    booster_plate(d)
    colours = [P.ELEMENTS[k]["base"] for k in P.ORDER] + [P.SIXTH["base"]]
    cx, cy, r = 45, 46, 30
    for i, c in enumerate(colours):
        a0 = math.radians(-90 + i * 60)
        a1 = math.radians(-90 + (i + 1) * 60)
        d.add(path(f"M{cx},{cy} L{num(cx + r * math.cos(a0))},{num(cy + r * math.sin(a0))} "
                   f"A{r},{r} 0 0 1 {num(cx + r * math.cos(a1))},{num(cy + r * math.sin(a1))} Z", fill=c))
    d.add(circle(cx, cy, r, fill=d.radial([(0, "#FFFFFF", 0.7), (0.45, "#FFFFFF", 0.1), (1, "#000000", 0.25)],
                                         0.4, 0.35, 0.7), stroke="#1A1030", stroke_width=3))
    d.add(ellipse(37, 34, 10, 6, fill="#FFFFFF", opacity=0.75, transform="rotate(-30 37 34)"))
    d.add(sparkle(70, 20, 6), sparkle(20, 70, 5), sparkle(72, 70, 4, opacity=0.8))
    return d


def ice():
    """A translucent cover: the block under it shows through."""
    d = Doc(SIZE, SIZE)
    body = d.linear([(0, "#F2FBFF", 0.75), (0.5, "#B8E6FF", 0.5), (1, "#7CC8F2", 0.65)], 0, 0, 1, 1)
    d.add(rect(2, 2, 86, 86, 16, fill=body, stroke="#FFFFFF", stroke_width=3))
    d.add(polygon([(2, 30), (30, 2), (44, 2), (2, 44)], fill="#FFFFFF", opacity=0.45))
    d.add(polygon([(56, 88), (88, 56), (88, 66), (66, 88)], fill="#FFFFFF", opacity=0.35))
    d.add(path("M14,70 L30,54 L38,60 L52,44 M52,44 L58,30 M52,44 L66,48", fill="none", stroke="#FFFFFF",
               stroke_width=2.2, stroke_linecap="round", stroke_linejoin="round", opacity=0.9))
    d.add(rect(6, 6, 78, 78, 13, fill="none", stroke="#5FB4E8", stroke_width=1.5, opacity=0.6))
    d.add(sparkle(70, 18, 6), sparkle(20, 74, 4))
    return d


def stone():
    d = Doc(SIZE, SIZE)
    body = d.linear([(0, "#B9C0CC"), (0.55, "#8A93A3"), (1, "#5B6273")], 0, 0, 0.6, 1)
    outline = [(10, 40), (20, 14), (46, 6), (72, 14), (84, 38), (80, 70), (58, 84), (28, 84), (8, 66)]
    d.add(polygon([(x, y + 3) for x, y in outline], fill="#2A2E38", opacity=0.5))
    d.add(polygon(outline, fill=body, stroke="#3A3F4C", stroke_width=3, stroke_linejoin="round"))
    d.add(polygon([(20, 14), (46, 6), (52, 28), (26, 34)], fill="#FFFFFF", opacity=0.25))
    d.add(polygon([(52, 28), (72, 14), (84, 38), (62, 46)], fill="#FFFFFF", opacity=0.12))
    d.add(polygon([(26, 34), (52, 28), (62, 46), (50, 66), (24, 60)], fill="#000000", opacity=0.06))
    d.add(path("M30,60 L40,50 L36,40 M62,46 L70,60 L64,72", fill="none", stroke="#444A58", stroke_width=2.2,
               stroke_linecap="round", stroke_linejoin="round"))
    return d


def hole():
    """A cell with no floor: a dark pit the blocks fall past."""
    d = Doc(SIZE, SIZE)
    d.add(rect(3, 3, 84, 84, 18, fill=d.radial([(0, "#05060C"), (0.7, "#10142A"), (1, "#2A3358")]),
               stroke="#3E4A78", stroke_width=3))
    d.add(rect(9, 9, 72, 72, 14, fill="none", stroke="#000000", stroke_width=3, opacity=0.5))
    for x, y, r in ((30, 34, 1.6), (60, 58, 1.2), (52, 26, 1.0), (24, 62, 1.1)):
        d.add(circle(x, y, r, fill="#8FA0E0", opacity=0.7))
    return d


def ball():
    """A clay ball: breaks when a block beside it clears."""
    d = Doc(SIZE, SIZE)
    body = d.radial([(0, "#F6D8A8"), (0.55, "#D29A5A"), (1, "#8A5424")], 0.38, 0.34, 0.7)
    d.add(ellipse(45, 80, 26, 6, fill="#000000", opacity=0.3))
    d.add(circle(45, 45, 34, fill=body, stroke="#5A3212", stroke_width=3))
    d.add(path("M20,38 C34,30 56,30 70,38 M18,54 C34,62 56,62 72,54", fill="none", stroke="#7A4618",
               stroke_width=3, stroke_linecap="round", opacity=0.75))
    d.add(path("M50,16 L46,28 L54,34 L48,44", fill="none", stroke="#5A3212", stroke_width=2.2,
               stroke_linecap="round", stroke_linejoin="round"))
    d.add(ellipse(34, 28, 9, 5, fill="#FFFFFF", opacity=0.5, transform="rotate(-25 34 28)"))
    return d


def collectable():
    """A small treasure chest the player brings down to the bottom row."""
    d = Doc(SIZE, SIZE)
    wood = d.linear([(0, "#C07A3C"), (1, "#7A431A")])
    lid = d.linear([(0, "#D9904A"), (1, "#9A5424")])
    d.add(ellipse(45, 82, 30, 5, fill="#000000", opacity=0.3))
    d.add(rect(14, 40, 62, 38, 6, fill=wood, stroke="#3E1E08", stroke_width=3))
    d.add(path("M14,42 C14,20 76,20 76,42 Z", fill=lid, stroke="#3E1E08", stroke_width=3, stroke_linejoin="round"))
    for x in (24, 66):
        d.add(rect(x - 4, 26, 8, 52, 2, fill=P.GOLD, stroke=P.GOLD_DARK, stroke_width=1.5))
    d.add(rect(12, 38, 66, 8, 3, fill=P.GOLD, stroke=P.GOLD_DARK, stroke_width=1.5))
    d.add(rect(38, 40, 14, 16, 3, fill="#FFE58A", stroke=P.GOLD_DARK, stroke_width=2))
    d.add(circle(45, 47, 2.5, fill="#5A3A08"))
    d.add(sparkle(70, 18, 7), sparkle(18, 26, 4, opacity=0.8))
    return d


def mark(kind):
    """The mark over a block that a group of its size would leave: chevrons at its edges."""
    d = Doc(SIZE, SIZE)
    chev = "M-7,-9 L2,0 L-7,9"
    sides = {"horizontal": [(80, 45, 0), (10, 45, 180)], "vertical": [(45, 10, -90), (45, 80, 90)]}
    places = sides["horizontal"] + sides["vertical"] if kind == "cross" else sides[kind]
    for x, y, rot in places:
        t = f"translate({x} {y}) rotate({rot})"
        d.add(path(chev, fill="none", stroke="#1A1030", stroke_width=7, stroke_linecap="round",
                   stroke_linejoin="round", transform=t, opacity=0.6))
        d.add(path(chev, fill="none", stroke="#FFFFFF", stroke_width=4, stroke_linecap="round",
                   stroke_linejoin="round", transform=t))
    return d


def cell(light):
    """The board's floor under one cell, in two shades for a checker pattern."""
    d = Doc(SIZE, SIZE)
    fill = "#2E3A66" if light else "#26305A"
    d.add(rect(1, 1, 88, 88, 12, fill=fill, opacity=0.92))
    d.add(rect(1, 1, 88, 88, 12, fill="none", stroke="#4A5A92", stroke_width=1.5, opacity=0.6))
    return d


def board_frame():
    """The sliced frame around the whole board (border 40)."""
    d = Doc(160, 160)
    d.add(rect(2, 4, 156, 156, 36, fill="#000000", opacity=0.35))
    d.add(rect(2, 2, 156, 154, 36, fill=d.linear([(0, "#6B4A2A"), (1, "#3E2814")]), stroke="#24160A",
               stroke_width=3))
    d.add(rect(10, 10, 140, 138, 28, fill="none", stroke=P.GOLD, stroke_width=3))
    d.add(rect(18, 18, 124, 122, 22, fill="#1C2444", stroke="#0E1328", stroke_width=2))
    for x, y in ((18, 18), (142, 18), (18, 140), (142, 140)):
        d.add(circle(x - 4 if x < 80 else x + 4, y - 4 if y < 80 else y + 4, 4, fill=P.GOLD, stroke=P.GOLD_DARK,
                     stroke_width=1.2))
    return d


def fragment(key):
    """A shard a breaking tile scatters (the break bursts' particle)."""
    e = P.element(key) if key in P.ELEMENTS or key == "sixth" else None
    base = e["base"] if e else "#9AA3B3"
    d = Doc(32, 32)
    d.add(polygon([(4, 14), (16, 3), (29, 11), (24, 28), (9, 27)], fill=base, stroke=darken(base, 0.45),
                  stroke_width=2, stroke_linejoin="round"))
    d.add(polygon([(8, 14), (16, 7), (20, 14)], fill="#FFFFFF", opacity=0.5))
    return d


def all_tiles():
    """(sprite name, drawing) for the tiles atlas, in gallery order."""
    out = [(f"block_{i + 1}", block(k)) for i, k in enumerate(P.ORDER)]
    out.append(("block_6", block("sixth")))
    out += [("booster_horizontal", line_booster(False)), ("booster_vertical", line_booster(True)),
            ("booster_dynamite", dynamite()), ("booster_color", colour_bomb()), ("booster_cross", cross_booster()),
            ("ice", ice()), ("stone", stone()), ("hole", hole()), ("ball", ball()), ("collectable", collectable()),
            ("mark_horizontal", mark("horizontal")), ("mark_vertical", mark("vertical")), ("mark_cross", mark("cross")),
            ("cell_light", cell(True)), ("cell_dark", cell(False))]
    return out

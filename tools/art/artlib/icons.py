"""Icons and the interface: items, currencies, buff marks, element badges and cards,
buttons, frames and bars. Sliced sprites keep their corners inside their border."""
import math

from . import palette as P
from .svg import (Doc, circle, darken, ellipse, group, lighten, line, mix, num, path, polygon, rect, sparkle,
                  star_path, round_star_path, symbol)

INK = P.INK


# --- items and currencies ----------------------------------------------------------------

def coin(size):
    d = Doc(size, size)
    k = size / 128
    g = d.linear([(0, "#FFF0A0"), (0.5, P.GOLD), (1, "#C98A10")], 0, 0, 1, 1)
    t = f"scale({num(k)})"
    d.add(group([
        ellipse(64, 118, 40, 6, fill="#000000", opacity=0.25),
        circle(64, 64, 50, fill="#B07810", stroke=INK, stroke_width=4),
        circle(64, 60, 50, fill=g, stroke=INK, stroke_width=4),
        circle(64, 60, 38, fill="none", stroke="#C98A10", stroke_width=4),
        path(round_star_path(64, 62, 24, 11), fill="#FFE680", stroke="#B07810", stroke_width=3),
        path("M34,40 C42,28 56,22 70,22", fill="none", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round",
             opacity=0.7),
    ], transform=t))
    return d


def diamond(size, colours=("#8FF3FF", "#38B6F0", "#1C6FC8")):
    d = Doc(size, size)
    k = size / 128
    top, mid, bot = colours
    d.add(group([
        ellipse(64, 118, 38, 6, fill="#000000", opacity=0.25),
        polygon([(28, 46), (44, 22), (84, 22), (100, 46), (64, 108)], fill=mid, stroke=INK, stroke_width=4,
                stroke_linejoin="round"),
        polygon([(28, 46), (44, 22), (56, 46)], fill=top), polygon([(56, 46), (64, 22), (72, 46)], fill=lighten(top, 0.4)),
        polygon([(72, 46), (84, 22), (100, 46)], fill=top),
        polygon([(28, 46), (56, 46), (64, 108)], fill=lighten(mid, 0.15)), polygon([(72, 46), (100, 46), (64, 108)], fill=bot),
        polygon([(56, 46), (72, 46), (64, 108)], fill=mix(mid, top, 0.5)),
        polygon([(28, 46), (44, 22), (84, 22), (100, 46), (64, 108)], fill="none", stroke=INK, stroke_width=4,
                stroke_linejoin="round"),
        line(28, 46, 100, 46, stroke=INK, stroke_width=2.5),
        sparkle(88, 28, 9),
    ], transform=f"scale({num(k)})"))
    return d


def crystal(key):
    """An awakening item: a crystal of its element."""
    e = P.ELEMENTS[key]
    d = Doc(128, 128)
    glow = d.radial([(0, e["glow"], 0.7), (1, e["glow"], 0)])
    d.add(circle(64, 62, 58, fill=glow))
    d.add(ellipse(64, 116, 34, 6, fill="#000000", opacity=0.3))
    shard = lambda pts, c: polygon(pts, fill=c, stroke=INK, stroke_width=3.5, stroke_linejoin="round")
    d.add(shard([(36, 70), (44, 44), (52, 70), (46, 108), (38, 104)], e["dark"]))
    d.add(shard([(76, 68), (86, 48), (94, 72), (86, 106), (78, 102)], e["dark"]))
    d.add(shard([(46, 50), (64, 12), (82, 50), (74, 110), (54, 110)], e["base"]))
    d.add(polygon([(64, 12), (82, 50), (64, 56)], fill=e["light"]))
    d.add(polygon([(46, 50), (64, 56), (54, 110)], fill=lighten(e["base"], 0.2)))
    d.add(symbol(e["symbol"], 64, 76, 0.22, "#FFFFFF", e["deep"], 1.5))
    d.add(sparkle(90, 26, 8), sparkle(30, 40, 5))
    return d


def potion(colour, glyph):
    d = Doc(128, 128)
    liquid = d.linear([(0, lighten(colour, 0.4)), (1, darken(colour, 0.25))])
    d.add(ellipse(64, 118, 34, 6, fill="#000000", opacity=0.25))
    d.add(path("M52,20 L76,20 L76,44 C96,52 104,68 100,86 C96,106 80,114 64,114 C48,114 32,106 28,86 "
               "C24,68 32,52 52,44 Z", fill="#E8F4FF", stroke=INK, stroke_width=4, stroke_linejoin="round", opacity=0.95))
    d.add(path("M31,76 C44,70 84,70 97,76 C98,96 84,110 64,110 C44,110 30,96 31,76 Z", fill=liquid))
    d.add(rect(48, 12, 32, 12, 4, fill="#9A6335", stroke=INK, stroke_width=3.5))
    d.add(path("M40,58 C44,52 50,50 56,48", fill="none", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round",
               opacity=0.8))
    d.add(glyph)
    return d


def scroll(colour, gem):
    d = Doc(128, 128)
    paper = d.linear([(0, "#FFF6DC"), (1, "#E8D2A0")])
    d.add(ellipse(64, 118, 40, 6, fill="#000000", opacity=0.25))
    d.add(rect(26, 28, 76, 72, 6, fill=paper, stroke=INK, stroke_width=4))
    for y in (46, 60, 74):
        d.add(line(38, y, 90, y, stroke="#B89A60", stroke_width=3, stroke_linecap="round"))
    for y in (24, 96):
        d.add(rect(18, y - 8, 92, 16, 8, fill=colour, stroke=INK, stroke_width=4))
        d.add(rect(24, y - 5, 80, 4, 2, fill="#FFFFFF", opacity=0.4))
    d.add(circle(64, 96, 10, fill=gem, stroke=INK, stroke_width=3))
    d.add(sparkle(92, 44, 6))
    return d


def rune_stone(face, rune):
    d = Doc(128, 128)
    body = d.linear([(0, lighten(face, 0.3)), (1, darken(face, 0.3))], 0, 0, 1, 1)
    d.add(ellipse(64, 116, 38, 6, fill="#000000", opacity=0.3))
    d.add(path("M30,40 C30,20 46,12 64,12 C84,12 100,22 100,42 L98,92 C96,106 84,112 64,112 C42,112 30,104 28,90 Z",
               fill=body, stroke=INK, stroke_width=4, stroke_linejoin="round"))
    d.add(circle(64, 60, 40, fill=d.radial([(0, rune, 0.55), (1, rune, 0)])))
    d.add(path("M64,30 L64,92 M46,44 L64,62 L82,44 M48,82 L64,70 L80,82", fill="none", stroke=rune, stroke_width=6,
               stroke_linecap="round", stroke_linejoin="round"))
    d.add(path("M64,30 L64,92 M46,44 L64,62 L82,44 M48,82 L64,70 L80,82", fill="none", stroke="#FFFFFF", stroke_width=2,
               stroke_linecap="round", stroke_linejoin="round"))
    d.add(path("M38,36 C42,26 50,20 60,18", fill="none", stroke="#FFFFFF", stroke_width=4, stroke_linecap="round",
               opacity=0.5))
    return d


def ore():
    d = Doc(128, 128)
    d.add(ellipse(64, 116, 42, 6, fill="#000000", opacity=0.3))
    rock = d.linear([(0, "#B08A6A"), (1, "#5E4330")], 0, 0, 1, 1)
    d.add(polygon([(18, 84), (30, 44), (60, 26), (96, 36), (110, 72), (96, 106), (40, 110)], fill=rock, stroke=INK,
                  stroke_width=4, stroke_linejoin="round"))
    d.add(polygon([(30, 44), (60, 26), (64, 50), (38, 60)], fill="#FFFFFF", opacity=0.2))
    for pts_ in ([(44, 76), (54, 56), (62, 78), (54, 92)], [(72, 66), (86, 50), (92, 70), (82, 84)],
                 [(60, 96), (68, 84), (74, 98)]):
        d.add(polygon(pts_, fill="#62E0FF", stroke="#1A6A9A", stroke_width=2.5, stroke_linejoin="round"))
    d.add(sparkle(86, 48, 6), sparkle(52, 56, 4))
    return d


def ticket():
    d = Doc(128, 128)
    body = d.linear([(0, "#FFB45A"), (1, "#E8702A")])
    d.add(ellipse(64, 110, 42, 6, fill="#000000", opacity=0.25))
    stub = ("M14,40 L114,40 L114,56 C106,56 106,72 114,72 L114,88 L14,88 L14,72 C22,72 22,56 14,56 Z")
    d.add(path(stub, fill=body, stroke=INK, stroke_width=4, stroke_linejoin="round", transform="rotate(-12 64 64)"))
    d.add(line(84, 34, 92, 90, stroke="#FFF1D6", stroke_width=3, stroke_dasharray="5 5", transform="rotate(-12 64 64)"))
    d.add(path(round_star_path(50, 66, 16, 7), fill="#FFF1A0", stroke="#A8500E", stroke_width=2.5,
               transform="rotate(-12 64 64)"))
    return d


def exp_orb():
    d = Doc(128, 128)
    d.add(circle(64, 62, 58, fill=d.radial([(0, "#C9A8FF", 0.6), (1, "#C9A8FF", 0)])))
    d.add(ellipse(64, 116, 32, 6, fill="#000000", opacity=0.25))
    d.add(circle(64, 62, 40, fill=d.radial([(0, "#FFFFFF"), (0.35, "#B98CFF"), (1, "#5A2AB0")], 0.4, 0.35, 0.7),
                 stroke=INK, stroke_width=4))
    d.add(path("M64,36 L84,58 L72,58 L72,84 L56,84 L56,58 L44,58 Z", fill="#FFFFFF", stroke="#3A1880", stroke_width=3,
               stroke_linejoin="round"))
    d.add(sparkle(94, 30, 8), sparkle(30, 88, 5))
    return d


def stamina():
    d = Doc(128, 128)
    d.add(ellipse(64, 116, 32, 6, fill="#000000", opacity=0.25))
    d.add(circle(64, 62, 44, fill=d.radial([(0, "#C8FF9A"), (0.6, "#4CCB3A"), (1, "#1E7A20")], 0.4, 0.35, 0.7),
                 stroke=INK, stroke_width=4))
    d.add(path("M72,18 L40,68 L60,68 L52,106 L88,52 L68,52 Z", fill="#FFE84A", stroke=INK, stroke_width=4,
               stroke_linejoin="round"))
    d.add(path("M66,30 L48,60", fill="none", stroke="#FFFFFF", stroke_width=3, stroke_linecap="round", opacity=0.8))
    return d


def items():
    """Item icons by item id, as the item table's icon columns name them ("item_<id>")."""
    out = [
        ("item_101", exp_orb()),
        ("item_102", stamina()),
        ("item_103", coin(128)),
        ("item_104", diamond(128)),
        ("item_105", rune_stone("#6A88B8", "#7FE3FF")),
        ("item_106", scroll("#3C9BF0", "#A9DBFF")),
        ("item_107", scroll("#8A57E0", "#FFD84A")),
        ("item_108", ore()),
        ("item_109", rune_stone("#D8A83A", "#FF7BE0")),
        ("item_110", ticket()),
    ]
    for item_id, key in ((124, "fire"), (125, "wood"), (126, "water"), (127, "dark"), (128, "light")):
        out.append((f"item_{item_id}", crystal(key)))
    return out


def locked(icon):
    """A reward the player has not reached yet: the icon greyed, with a padlock on it."""
    d = Doc(icon.width, icon.height)
    d.defs = list(icon.defs)
    d._next = icon._next  # new ids follow the icon's own
    d.add(group(icon.body, filter=d.grey_filter(0.0), opacity=0.7))
    k = icon.width / 128
    d.add(group(lock_parts(d), transform=f"translate({num(70 * k)} {num(64 * k)}) scale({num(0.85 * k)})"))
    return d


def locked_items():
    """The reward icons a result panel shows for stars not yet earned ("item_<id>_unlock")."""
    return [(f"{name}_unlock", locked(icon)) for name, icon in items()]


# --- buffs ---------------------------------------------------------------------------------

def _g_sword(c):
    return group([path("M32,10 L38,16 L24,42 L20,38 Z", fill=c, stroke=INK, stroke_width=2.5, stroke_linejoin="round"),
                  line(16, 34, 28, 46, stroke=INK, stroke_width=4.5, stroke_linecap="round"),
                  line(17, 35, 27, 45, stroke=P.GOLD, stroke_width=2.5, stroke_linecap="round"),
                  line(18, 44, 12, 50, stroke=INK, stroke_width=4.5, stroke_linecap="round")],
                 transform="translate(6 2)")


def _g_shield(c):
    return path("M32,12 L48,18 C48,34 44,44 32,52 C20,44 16,34 16,18 Z", fill=c, stroke=INK, stroke_width=3,
                stroke_linejoin="round")


def _g_heart(c):
    return path("M32,50 C14,38 12,24 20,18 C26,14 30,18 32,22 C34,18 38,14 44,18 C52,24 50,38 32,50 Z", fill=c,
                stroke=INK, stroke_width=3, stroke_linejoin="round")


def _g_drop(c):
    return path("M32,12 C38,22 46,30 46,38 C46,46 40,52 32,52 C24,52 18,46 18,38 C18,30 26,22 32,12 Z", fill=c,
                stroke=INK, stroke_width=3, stroke_linejoin="round")


def _g_flame(c):
    return group([path(
        "M33,10 C37,20 46,26 45,38 C44,47 38,52 32,52 C24,52 18,46 18,38 C18,31 23,28 25,22 C28,27 29,29 31,30 "
        "C33,25 35,18 33,10 Z", fill=c, stroke=INK, stroke_width=3, stroke_linejoin="round"),
        path("M32,50 C27,50 25,46 26,42 C27,38 30,36 31,32 C35,37 38,40 37,45 C36,48 34,50 32,50 Z", fill="#FFE04A")])


def _arrow(up, colour):
    return path("M50,14 L58,24 L53,24 L53,32 L47,32 L47,24 L42,24 Z" if up else
                "M50,32 L58,22 L53,22 L53,14 L47,14 L47,22 L42,22 Z", fill=colour, stroke=INK, stroke_width=1.8,
                stroke_linejoin="round")


def _glyph(name):
    g = {
        "explode": group([circle(30, 36, 15, fill="#3A3A48", stroke=INK, stroke_width=3),
                          path("M38,24 C42,18 46,16 50,16", fill="none", stroke="#8A6A3A", stroke_width=3),
                          path(star_path(50, 15, 7, 3, 8), fill="#FFD84A", stroke="#E26A00", stroke_width=1),
                          circle(25, 31, 4, fill="#FFFFFF", opacity=0.5)]),
        "god": group([_g_shield(P.GOLD), path(round_star_path(32, 31, 10, 5), fill="#FFFFFF"),
                      ellipse(32, 10, 12, 3.5, fill="none", stroke="#FFFBD6", stroke_width=2.5)]),
        "blind": group([path("M12,32 C20,20 44,20 52,32 C44,44 20,44 12,32 Z", fill="#FFFFFF", stroke=INK,
                             stroke_width=3), circle(32, 32, 7, fill=INK),
                        line(16, 48, 48, 16, stroke="#E8384F", stroke_width=4.5, stroke_linecap="round")]),
        "magic_immune": group([_g_shield("#8A57E0"), path(round_star_path(32, 31, 10, 5), fill="#FFE84A")]),
        "physic_immune": group([_g_shield(P.STEEL), line(24, 40, 40, 22, stroke="#FFFFFF", stroke_width=4,
                                                         stroke_linecap="round"),
                                line(22, 26, 42, 38, stroke="#FFFFFF", stroke_width=4, stroke_linecap="round")]),
        "hp": _g_heart("#FF5A6A"),
        "mp": _g_drop("#4FA8FF"),
        "atk": _g_sword(P.SILVER),
        "def": _g_shield("#5A8AD8"),
        "skill_dmg": path(star_path(32, 33, 19, 8, 8), fill="#FFB03A", stroke=INK, stroke_width=2.5,
                          stroke_linejoin="round"),
        "normal_dmg": group([rect(18, 24, 26, 22, 8, fill="#F5C39A", stroke=INK, stroke_width=3),
                             path("M24,24 L24,32 M31,24 L31,32 M38,24 L38,32", fill="none", stroke=INK, stroke_width=2),
                             rect(14, 30, 10, 12, 4, fill="#F5C39A", stroke=INK, stroke_width=2.5)]),
        "shield_dmg": group([_g_shield("#6AC0E8"), path("M32,18 L28,30 L36,32 L30,46", fill="none", stroke=INK,
                                                        stroke_width=2.5, stroke_linejoin="round")]),
        "miss": path("M18,48 C18,30 30,14 48,12 C46,28 36,44 18,48 Z M22,44 L40,22", fill="#FFFFFF", stroke=INK,
                     stroke_width=2.5, stroke_linejoin="round"),
        "dodge": group([path("M14,24 C26,16 40,16 50,24 M12,34 C26,26 42,28 52,36 M16,44 C26,38 38,40 46,46",
                             fill="none", stroke="#BFE8FF", stroke_width=4, stroke_linecap="round"),
                        path("M14,24 C26,16 40,16 50,24 M12,34 C26,26 42,28 52,36 M16,44 C26,38 38,40 46,46",
                             fill="none", stroke=INK, stroke_width=1, stroke_linecap="round")]),
        "crit": group([circle(32, 32, 16, fill="none", stroke="#E8384F", stroke_width=4),
                       circle(32, 32, 6, fill="#E8384F"),
                       path("M32,10 L32,20 M32,44 L32,54 M10,32 L20,32 M44,32 L54,32", stroke="#FFFFFF",
                            stroke_width=3.5, stroke_linecap="round")]),
        "crit_dmg": group([circle(32, 32, 16, fill="none", stroke="#FF8A2A", stroke_width=4),
                           path(star_path(32, 32, 10, 4, 6), fill="#FFE04A", stroke=INK, stroke_width=1.5)]),
        "dmg_reduce": group([_g_shield("#4CCB8A"), path("M26,28 L32,38 L38,28", fill="none", stroke="#FFFFFF",
                                                        stroke_width=4, stroke_linecap="round", stroke_linejoin="round")]),
        "instant_kill": group([path("M18,30 C18,18 24,12 32,12 C40,12 46,18 46,30 C46,36 42,40 40,42 L40,50 L24,50 "
                                    "L24,42 C22,40 18,36 18,30 Z", fill="#F4EAD8", stroke=INK, stroke_width=3),
                               circle(26, 30, 4.5, fill=INK), circle(38, 30, 4.5, fill=INK),
                               path("M28,44 L28,50 M32,44 L32,50 M36,44 L36,50", stroke=INK, stroke_width=2)]),
        "dizzy": path("M32,32 m-3,0 a3,3 0 1 1 6,0 a7,7 0 1 1 -14,0 a11,11 0 1 1 22,0 a15,15 0 1 1 -30,0",
                      fill="none", stroke="#FFE27A", stroke_width=4, stroke_linecap="round"),
        "paralysis": path("M36,10 L20,36 L30,36 L26,54 L44,28 L34,28 Z", fill="#FFE84A", stroke=INK, stroke_width=3,
                          stroke_linejoin="round"),
        "freeze": group([path("M32,10 L32,54 M13,21 L51,43 M13,43 L51,21", stroke="#FFFFFF", stroke_width=5,
                              stroke_linecap="round"),
                         path("M32,10 L32,54 M13,21 L51,43 M13,43 L51,21", stroke="#7FD0FF", stroke_width=2.5,
                              stroke_linecap="round"),
                         path("M26,14 L32,20 L38,14 M26,50 L32,44 L38,50", fill="none", stroke="#FFFFFF",
                              stroke_width=3, stroke_linecap="round")]),
        "burn": _g_flame("#FF6A2A"),
        "poison": group([path("M18,36 C18,24 24,18 32,18 C40,18 46,24 46,36 C46,46 40,52 32,52 C24,52 18,46 18,36 Z",
                              fill="#8ADB3A", stroke=INK, stroke_width=3),
                         circle(26, 34, 3.5, fill=INK), circle(38, 34, 3.5, fill=INK),
                         circle(40, 14, 4, fill="#8ADB3A", stroke=INK, stroke_width=2),
                         circle(48, 22, 2.5, fill="#8ADB3A", stroke=INK, stroke_width=1.5)]),
        "bleed": group([_g_drop("#D81E2E"), path("M26,34 C26,30 28,26 30,24", fill="none", stroke="#FFFFFF",
                                                 stroke_width=2.5, stroke_linecap="round")]),
        "frost": group([path("M14,14 L50,14 L44,24 L40,48 L34,26 L30,42 L26,22 L20,36 Z", fill="#BFE8FF", stroke=INK,
                             stroke_width=2.5, stroke_linejoin="round")]),
        "regen": group([_g_heart("#FF5A8A"), path("M32,24 L32,40 M24,32 L40,32", stroke="#FFFFFF", stroke_width=4.5,
                                                  stroke_linecap="round")]),
        "immune": group([circle(32, 32, 18, fill="#BFF0FF", opacity=0.6, stroke="#FFFFFF", stroke_width=3),
                         path("M20,26 C22,20 28,16 34,16", fill="none", stroke="#FFFFFF", stroke_width=3,
                              stroke_linecap="round")]),
        "mp_save": group([_g_drop("#4FA8FF"), path("M32,26 L32,40 M26,34 L32,40 L38,34", fill="none", stroke="#FFFFFF",
                                                   stroke_width=3.5, stroke_linecap="round", stroke_linejoin="round")]),
        "vampire": group([_g_heart("#B01E5A"), path("M24,22 L27,32 L30,22 M34,22 L37,32 L40,22", fill="#FFFFFF",
                                                    stroke=INK, stroke_width=1.5)]),
    }
    return g[name]


# Buff type id -> icon name and what it does to its carrier: "buff", "debuff" or "either" (by the sign).
BUFFS = [
    (0, "explode", "debuff"), (1, "god", "buff"), (2, "blind", "buff"), (3, "magic_immune", "buff"),
    (4, "physic_immune", "buff"), (5, "hp", "either"), (6, "mp", "either"), (7, "atk", "either"), (8, "def", "either"),
    (9, "skill_dmg", "either"), (10, "normal_dmg", "either"), (11, "shield_dmg", "either"), (12, "miss", "buff"),
    (13, "dodge", "either"), (14, "crit", "either"), (15, "crit_dmg", "either"), (16, "dmg_reduce", "either"),
    (17, "instant_kill", "buff"), (18, "dizzy", "debuff"), (19, "paralysis", "debuff"), (20, "freeze", "debuff"),
    (21, "burn", "debuff"), (22, "poison", "debuff"), (23, "bleed", "debuff"), (24, "frost", "debuff"),
    (25, "regen", "buff"), (26, "immune", "buff"), (27, "mp_save", "buff"), (28, "vampire", "either"),
]
BUFF_RINGS = {"buff": ("#2FBF71", "#0E5A32"), "debuff": ("#E8384F", "#6A0E1A"), "either": (P.GOLD, P.GOLD_DARK)}


def buff(name, kind):
    d = Doc(64, 64)
    ring, deep = BUFF_RINGS[kind]
    d.add(circle(32, 33, 30, fill="#000000", opacity=0.3))
    d.add(circle(32, 32, 29, fill=d.radial([(0, "#3A4470"), (1, "#141B30")], 0.5, 0.4, 0.7), stroke=ring,
                 stroke_width=4))
    d.add(circle(32, 32, 25, fill="none", stroke=deep, stroke_width=1.5))
    d.add(_glyph(name))
    return d


def buffs():
    return [(f"buff2_{name}", buff(name, kind)) for _, name, kind in BUFFS]


# --- elements ------------------------------------------------------------------------------

def element_badge(key, size=64):
    e = P.ELEMENTS[key]
    d = Doc(size, size)
    k = size / 64
    d.add(group([
        circle(32, 33, 29, fill="#000000", opacity=0.3),
        circle(32, 32, 28, fill=d.radial([(0, e["light"]), (0.6, e["base"]), (1, e["dark"])], 0.4, 0.35, 0.7),
               stroke=e["deep"], stroke_width=3.5),
        symbol(e["symbol"], 32, 33, 0.36, "#FFFFFF", e["deep"], 2.2),
    ], transform=f"scale({num(k)})" if k != 1 else None))
    return d


def hero_card(key, grey=False):
    """The card behind a hero in the collection and team lists (sliced, border 40)."""
    e = P.ELEMENTS[key]
    base, light, dark, deep = (e["base"], e["light"], e["dark"], e["deep"])
    if grey:
        base, light, dark, deep = "#7A8090", "#B8BCC8", "#4E5462", "#2A2E38"
    d = Doc(200, 260)
    d.add(rect(4, 8, 192, 248, 28, fill="#000000", opacity=0.35))
    d.add(rect(4, 4, 192, 248, 28, fill=d.linear([(0, light), (0.5, base), (1, dark)]), stroke=deep, stroke_width=5))
    d.add(rect(16, 16, 168, 224, 18, fill=d.radial([(0, lighten(base, 0.35), 0.9), (1, dark, 0.5)], 0.5, 0.35, 0.7)))
    pattern = []
    for i, (x, y) in enumerate(((52, 70), (150, 56), (100, 130), (40, 190), (160, 196))):
        pattern.append(symbol(e["symbol"], x, y, 0.3 + (i % 2) * 0.12, "#FFFFFF"))
    d.add(group(pattern, opacity=0.12))
    d.add(rect(16, 16, 168, 224, 18, fill="none", stroke=lighten(light, 0.5), stroke_width=2, opacity=0.7))
    for x, y in ((24, 24), (176, 24), (24, 232), (176, 232)):
        d.add(circle(x, y, 5, fill=P.GOLD if not grey else "#C8CCD4", stroke=deep, stroke_width=1.5))
    return d


def level_plate(key, dark_face=False):
    """The small plate a hero's level is written on."""
    e = P.ELEMENTS[key]
    d = Doc(120, 44)
    top, bottom = (e["dark"], e["deep"]) if dark_face else (e["light"], e["dark"])
    d.add(rect(2, 4, 116, 38, 19, fill="#000000", opacity=0.35))
    d.add(rect(2, 2, 116, 38, 19, fill=d.linear([(0, top), (1, bottom)]), stroke=e["deep"], stroke_width=3))
    d.add(rect(8, 5, 104, 12, 6, fill="#FFFFFF", opacity=0.25))
    d.add(circle(22, 21, 15, fill=e["base"], stroke=e["deep"], stroke_width=2.5))
    d.add(symbol(e["symbol"], 22, 22, 0.2, "#FFFFFF", e["deep"], 1.5))
    return d


def summon_ground(key):
    """The burst behind a hero that a summon has just brought."""
    e = P.ELEMENTS[key]
    d = Doc(480, 480)
    d.add(rect(0, 0, 480, 480, fill=d.radial([(0, lighten(e["base"], 0.4)), (0.55, e["dark"]), (1, e["deep"])])))
    rays = []
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 9)
        rays.append(polygon([(240, 240), (240 + 400 * math.cos(a0), 240 + 400 * math.sin(a0)),
                             (240 + 400 * math.cos(a1), 240 + 400 * math.sin(a1))], fill="#FFFFFF"))
    d.add(group(rays, opacity=0.12))
    d.add(circle(240, 240, 150, fill=d.radial([(0, "#FFFFFF", 0.7), (0.5, e["glow"], 0.35), (1, e["glow"], 0)])))
    for i in range(10):
        a = math.radians(i * 36 + 10)
        r = 170 + (i % 3) * 30
        d.add(sparkle(240 + r * math.cos(a), 240 + r * math.sin(a), 8 + (i % 2) * 5, opacity=0.85))
    return d


def elements():
    out = []
    for key in P.ORDER:
        out.append((f"elem_{key}", element_badge(key)))
    for key in P.ORDER:
        out.append((f"chooseFriend_bg_{key}", hero_card(key)))
    for key in P.ORDER:
        out.append((f"chooseFriend_bgGrey_{key}", hero_card(key, grey=True)))
    for key in P.ORDER:
        out.append((f"chooseFriend_type_{key}", level_plate(key)))
    for key in P.ORDER:
        out.append((f"displayFriend_type_{key}", level_plate(key, dark_face=True)))
    out.append(("displayFriend_bg_wood", level_plate("wood", dark_face=True)))
    for key in P.ORDER:
        out.append((f"summon_bg_{key}", summon_ground(key)))
    return out


# --- the interface -------------------------------------------------------------------------

BUTTONS = {
    "common_btn1": ("#7EE05A", "#34A02A", "#145A14"),   # claim / get
    "common_btn2": ("#7EC8FF", "#2F86E0", "#0E3C80"),   # go / normal
    "common_btn7": ("#C8CCD6", "#8A90A0", "#454A58"),   # nothing to claim yet
    "btn_red": ("#FF8A7A", "#E0402E", "#7A140A"),
    "btn_orange": ("#FFD07A", "#F0922A", "#8A4408"),
}


def button(colours, w=240, h=96):
    """A glossy pill button (sliced, border 44 x 40)."""
    light, base, deep = colours
    d = Doc(w, h)
    d.add(rect(4, 10, w - 8, h - 12, 36, fill=deep))
    d.add(rect(4, 4, w - 8, h - 14, 36, fill=d.linear([(0, light), (0.55, base), (1, darken(base, 0.15))]),
               stroke=deep, stroke_width=4))
    d.add(rect(16, 10, w - 32, (h - 14) * 0.36, 18, fill="#FFFFFF", opacity=0.35))
    return d


def close_button():
    d = Doc(80, 80)
    d.add(circle(40, 43, 34, fill="#7A140A"))
    d.add(circle(40, 39, 34, fill=d.linear([(0, "#FF8A7A"), (1, "#D0301E")]), stroke="#5A0A04", stroke_width=4))
    d.add(path("M27,26 L53,52 M53,26 L27,52", stroke="#5A0A04", stroke_width=12, stroke_linecap="round"))
    d.add(path("M27,26 L53,52 M53,26 L27,52", stroke="#FFFFFF", stroke_width=7, stroke_linecap="round"))
    return d


def round_icon_button(glyph, colours=("#7EC8FF", "#2F86E0", "#0E3C80"), size=96):
    light, base, deep = colours
    d = Doc(size, size)
    c = size / 2
    d.add(circle(c, c + 3, c - 6, fill=deep))
    d.add(circle(c, c, c - 6, fill=d.linear([(0, light), (1, base)]), stroke=deep, stroke_width=4))
    d.add(ellipse(c, c - size * 0.2, size * 0.28, size * 0.12, fill="#FFFFFF", opacity=0.3))
    d.add(group([glyph], transform=f"scale({num(size / 96)})"))
    return d


def panel_frame():
    """The big frame of every popup panel (sliced, border 64)."""
    d = Doc(192, 192)
    d.add(rect(4, 10, 184, 178, 44, fill="#000000", opacity=0.4))
    d.add(rect(4, 4, 184, 180, 44, fill=d.linear([(0, "#3A4A7A"), (1, "#1E2748")]), stroke="#0C1024", stroke_width=5))
    d.add(rect(14, 14, 164, 160, 34, fill="none", stroke=P.GOLD, stroke_width=4))
    d.add(rect(20, 20, 152, 148, 28, fill=d.linear([(0, "#2C3A66"), (1, "#222C52")]), stroke="#5A6AA8", stroke_width=1.5))
    for x, y in ((26, 26), (166, 26), (26, 162), (166, 162)):
        d.add(path(star_path(x, y, 9, 3.5, 4), fill=P.GOLD, stroke=P.GOLD_DARK, stroke_width=1))
    return d


def inner_frame():
    """A lighter inset for lists and groups inside a panel (sliced, border 28)."""
    d = Doc(96, 96)
    d.add(rect(2, 2, 92, 92, 24, fill="#16203E", stroke="#46568E", stroke_width=3))
    d.add(rect(6, 6, 84, 84, 20, fill="none", stroke="#000000", stroke_width=2, opacity=0.35))
    return d


def title_ribbon():
    """The ribbon a panel's title sits on (sliced, border 90 x 20)."""
    d = Doc(320, 88)
    d.add(path("M8,30 L60,30 L60,78 L8,78 L26,54 Z", fill="#9A2A1E", stroke="#4A0A04", stroke_width=3.5,
               stroke_linejoin="round"))
    d.add(path("M312,30 L260,30 L260,78 L312,78 L294,54 Z", fill="#9A2A1E", stroke="#4A0A04", stroke_width=3.5,
               stroke_linejoin="round"))
    d.add(rect(40, 10, 240, 62, 14, fill=d.linear([(0, "#FF7A5A"), (1, "#C8301E")]), stroke="#4A0A04",
               stroke_width=4))
    d.add(rect(52, 16, 216, 14, 7, fill="#FFFFFF", opacity=0.3))
    d.add(line(48, 62, 272, 62, stroke=P.GOLD, stroke_width=3))
    return d


def item_slot(highlight=False):
    """The cell an item or reward sits in (sliced, border 32)."""
    d = Doc(120, 120)
    edge = P.GOLD if highlight else "#6A7AB8"
    d.add(rect(4, 8, 112, 108, 24, fill="#000000", opacity=0.35))
    d.add(rect(4, 4, 112, 108, 24, fill=d.radial([(0, "#3E4E86"), (1, "#1C2546")], 0.5, 0.4, 0.7), stroke=edge,
               stroke_width=4))
    d.add(rect(10, 10, 100, 40, 16, fill="#FFFFFF", opacity=0.08))
    return d


def list_item(kind):
    """Task and achievement rows: 0 done, 1 counting, 2 ready to claim (sliced, border 40)."""
    d = Doc(240, 120)
    fills = {0: ("#4A5268", "#343A4C", "#22262F"), 1: ("#3E5088", "#2A3766", "#141B36"),
             2: ("#F6D37A", "#D89A2A", "#6E4A08")}[kind]
    d.add(rect(4, 8, 232, 108, 26, fill="#000000", opacity=0.35))
    d.add(rect(4, 4, 232, 108, 26, fill=d.linear([(0, fills[0]), (1, fills[1])]), stroke=fills[2], stroke_width=4))
    d.add(rect(12, 10, 216, 30, 14, fill="#FFFFFF", opacity=0.12 if kind != 2 else 0.3))
    if kind == 0:
        d.add(path("M196,56 L206,66 L222,46", fill="none", stroke="#8ADB8A", stroke_width=6, stroke_linecap="round",
                   stroke_linejoin="round", opacity=0.8))
    return d


def bar(kind, w=96, h=32):
    """Bars: the track, and fills that stretch across it (sliced, border 16 x 14)."""
    d = Doc(w, h)
    r = h / 2 - 1
    if kind == "back":
        d.add(rect(1, 1, w - 2, h - 2, r, fill="#0C1024", stroke="#3A4670", stroke_width=2))
        d.add(rect(4, h / 2, w - 8, h / 2 - 4, r * 0.6, fill="#000000", opacity=0.3))
        return d
    colours = {"fill": ("#A8F07A", "#46C43A", "#1E6A1A"), "full": ("#FFE27A", "#F0A02A", "#8A4A08"),
               "hp": ("#FF9A8A", "#E0402E", "#6A0E0A"), "energy": ("#9AF0FF", "#2EB6E8", "#0A4A6A"),
               "exp": ("#D8B8FF", "#8A57E0", "#3A1880"), "gold": ("#FFF3B0", "#F6C640", "#8A6208")}[kind]
    light, base, deep = colours
    d.add(rect(2, 2, w - 4, h - 4, r - 1, fill=d.linear([(0, light), (0.5, base), (1, darken(base, 0.2))]),
               stroke=deep, stroke_width=2))
    d.add(rect(8, 5, w - 16, (h - 4) * 0.3, r * 0.4, fill="#FFFFFF", opacity=0.45))
    return d


def star(on, size=64):
    d = Doc(size, size)
    k = size / 64
    fill = d.linear([(0, "#FFF3A0"), (1, "#F0A81A")]) if on else "#3A4160"
    edge = "#8A5A08" if on else "#1A1F34"
    d.add(group([path(round_star_path(32, 35, 29, 13), fill="#000000", opacity=0.3),
                 path(round_star_path(32, 32, 29, 13), fill=fill, stroke=edge, stroke_width=3.5),
                 path("M20,24 C24,18 30,14 34,14", fill="none", stroke="#FFFFFF", stroke_width=3, stroke_linecap="round",
                      opacity=0.6 if on else 0.15)], transform=f"scale({num(k)})" if k != 1 else None))
    return d


def trophy():
    d = Doc(120, 120)
    g = d.linear([(0, "#FFF0A0"), (0.5, P.GOLD), (1, "#B07810")], 0, 0, 1, 0)
    d.add(ellipse(60, 112, 34, 5, fill="#000000", opacity=0.3))
    d.add(path("M34,22 C14,22 14,52 40,56 M86,22 C106,22 106,52 80,56", fill="none", stroke=INK, stroke_width=9,
               stroke_linecap="round"))
    d.add(path("M34,22 C14,22 14,52 40,56 M86,22 C106,22 106,52 80,56", fill="none", stroke=P.GOLD, stroke_width=5,
               stroke_linecap="round"))
    d.add(path("M30,16 L90,16 C90,48 80,66 60,70 C40,66 30,48 30,16 Z", fill=g, stroke=INK, stroke_width=4,
               stroke_linejoin="round"))
    d.add(rect(52, 70, 16, 16, 2, fill=P.GOLD, stroke=INK, stroke_width=3))
    d.add(rect(36, 86, 48, 20, 5, fill="#8A5A2E", stroke=INK, stroke_width=3.5))
    d.add(path(round_star_path(60, 38, 13, 6), fill="#FFFFFF", opacity=0.85))
    return d


def medal(grey):
    d = Doc(64, 64)
    face = d.linear([(0, "#E8ECF4"), (1, "#8A90A0")]) if grey else d.linear([(0, "#C9F0FF"), (1, "#3C9BF0")])
    d.add(path("M20,4 L30,24 L34,24 L44,4 Z", fill="#8A90A0" if grey else "#E8384F", stroke=INK, stroke_width=2.5))
    d.add(circle(32, 38, 21, fill=face, stroke=INK, stroke_width=3))
    d.add(path(round_star_path(32, 39, 12, 5.5), fill="#FFFFFF", opacity=0.9))
    return d


def building_state():
    d = Doc(120, 120)
    d.add(ellipse(60, 110, 40, 6, fill="#000000", opacity=0.3))
    d.add(path("M20,100 L20,44 M100,100 L100,44 M20,52 L100,52 M20,80 L100,80 M20,52 L100,80", fill="none",
               stroke="#C8893E", stroke_width=7, stroke_linecap="round"))
    d.add(group([rect(-6, -4, 12, 50, 4, fill="#9A6335", stroke=INK, stroke_width=3),
                 rect(-20, -16, 40, 18, 5, fill=P.STEEL, stroke=INK, stroke_width=3.5)],
                transform="translate(60 56) rotate(-35)"))
    d.add(path(star_path(82, 28, 10, 4, 6), fill="#FFE04A", stroke="#E26A00", stroke_width=1.5))
    return d


def red_point():
    d = Doc(32, 32)
    d.add(circle(16, 16, 13, fill="#E8242E", stroke="#FFFFFF", stroke_width=3))
    d.add(ellipse(13, 11, 5, 3, fill="#FFFFFF", opacity=0.6))
    return d


def lock_parts(d):
    """A padlock in a 64-pixel box, its gradient defined in d."""
    return [path("M20,30 L20,20 C20,8 44,8 44,20 L44,30", fill="none", stroke=INK, stroke_width=9),
            path("M20,30 L20,20 C20,8 44,8 44,20 L44,30", fill="none", stroke=P.SILVER, stroke_width=5),
            rect(12, 28, 40, 30, 7, fill=d.linear([(0, "#FFE27A"), (1, "#D89A2A")]), stroke=INK, stroke_width=3.5),
            circle(32, 40, 4.5, fill=INK), rect(30, 42, 4, 9, 2, fill=INK)]


def lock():
    d = Doc(64, 64)
    d.add(*lock_parts(d))
    return d


def warn_mark():
    """The mark over a monster whose skill is ready."""
    d = Doc(64, 72)
    d.add(path("M32,6 L60,60 L4,60 Z", fill="#FFD03A", stroke="#7A1E0A", stroke_width=5, stroke_linejoin="round"))
    d.add(rect(28, 22, 8, 22, 4, fill="#7A1E0A"))
    d.add(circle(32, 52, 4.5, fill="#7A1E0A"))
    return d


def pointer_down():
    """A gold arrow pointing down: the current chapter on the level map, more rows below a list."""
    d = Doc(64, 72)
    face = d.linear([(0, "#FFE27A"), (1, "#E0A020")])
    d.add(path("M22,6 L42,6 L42,34 L58,34 L32,66 L6,34 L22,34 Z", fill=face, stroke=INK, stroke_width=4,
               stroke_linejoin="round"))
    d.add(path("M27,11 L37,11 L37,30", fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.6,
               stroke_linecap="round"))
    return d


def level_node(kind):
    """A level's button on the chapter map: open, locked or the chapter's boss."""
    d = Doc(120, 120)
    if kind == "locked":
        face, edge = d.linear([(0, "#9AA0B0"), (1, "#5A6070")]), "#2A2E38"
    elif kind == "boss":
        face, edge = d.linear([(0, "#FF8A7A"), (1, "#B0200E")]), "#4A0604"
    else:
        face, edge = d.linear([(0, "#8FE0FF"), (1, "#2A7AD0")]), "#0E2C60"
    d.add(ellipse(60, 104, 40, 10, fill="#000000", opacity=0.35))
    d.add(circle(60, 58, 46, fill=darken(edge, 0.1)))
    d.add(circle(60, 54, 46, fill=face, stroke=edge, stroke_width=5))
    d.add(ellipse(60, 32, 28, 12, fill="#FFFFFF", opacity=0.35))
    if kind == "boss":
        d.add(path("M40,62 C40,40 80,40 80,62 L74,74 L46,74 Z", fill="#F4EAD8", stroke=INK, stroke_width=3))
        d.add(circle(51, 58, 5, fill=INK))
        d.add(circle(69, 58, 5, fill=INK))
        d.add(path("M36,42 L30,26 L46,38 Z M84,42 L90,26 L74,38 Z", fill="#F4EAD8", stroke=INK, stroke_width=2.5))
    return d


def tab(on):
    d = Doc(200, 80)
    colours = ("#FFE08A", "#F0A82A", "#7A4A08") if on else ("#5A6A9A", "#34406A", "#141B36")
    d.add(rect(4, 4, 192, 74, 22, fill=d.linear([(0, colours[0]), (1, colours[1])]), stroke=colours[2], stroke_width=4))
    d.add(rect(14, 10, 172, 20, 10, fill="#FFFFFF", opacity=0.3 if on else 0.12))
    return d


def stamina_store(kind):
    """The four ways to get stamina: gems, a friend, VIP, the lucky wheel."""
    if kind == 1:
        return diamond(120)
    d = Doc(120, 120)
    d.add(ellipse(60, 110, 36, 6, fill="#000000", opacity=0.3))
    if kind == 2:
        for x, c, s in ((76, "#F0922A", 0.85), (46, "#2F86E0", 1.0)):
            d.add(group([circle(0, -30, 18, fill="#FFD9B8", stroke=INK, stroke_width=3.5),
                         path("M-30,20 C-30,-4 30,-4 30,20 Z", fill=c, stroke=INK, stroke_width=3.5)],
                        transform=f"translate({x} 80) scale({s})"))
    elif kind == 3:
        d.add(path("M16,88 L10,34 L38,56 L60,20 L82,56 L110,34 L104,88 Z", fill=d.linear([(0, "#FFF0A0"), (1, "#D89A2A")]),
                   stroke=INK, stroke_width=4, stroke_linejoin="round"))
        d.add(rect(16, 86, 88, 14, 4, fill=P.GOLD, stroke=INK, stroke_width=3.5))
        for x, c in ((38, "#E8384F"), (60, "#38B6F0"), (82, "#4CCB3A")):
            d.add(circle(x, 72, 6, fill=c, stroke=INK, stroke_width=2))
    else:
        colours = [P.ELEMENTS[k]["base"] for k in P.ORDER] + [P.SIXTH["base"], P.GOLD, "#FFFFFF"]
        for i, c in enumerate(colours):
            a0, a1 = math.radians(i * 45 - 90), math.radians(i * 45 - 45)
            d.add(path(f"M60,58 L{num(60 + 44 * math.cos(a0))},{num(58 + 44 * math.sin(a0))} A44,44 0 0 1 "
                       f"{num(60 + 44 * math.cos(a1))},{num(58 + 44 * math.sin(a1))} Z", fill=c))
        d.add(circle(60, 58, 44, fill="none", stroke=INK, stroke_width=5))
        d.add(circle(60, 58, 10, fill=P.GOLD, stroke=INK, stroke_width=3))
        d.add(path("M52,6 L68,6 L60,20 Z", fill="#E8384F", stroke=INK, stroke_width=3, stroke_linejoin="round"))
    return d


def pause_glyph():
    return group([rect(32, 28, 12, 40, 4, fill="#FFFFFF", stroke="#0E3C80", stroke_width=2),
                  rect(52, 28, 12, 40, 4, fill="#FFFFFF", stroke="#0E3C80", stroke_width=2)])


def gear_glyph():
    teeth = [rect(44, 16, 8, 16, 2, fill="#FFFFFF", transform=f"rotate({a} 48 48)") for a in range(0, 360, 45)]
    return group(teeth + [circle(48, 48, 20, fill="#FFFFFF"), circle(48, 48, 8, fill="#2F86E0")])


def back_glyph():
    return path("M58,24 L32,48 L58,72", fill="none", stroke="#FFFFFF", stroke_width=11, stroke_linecap="round",
                stroke_linejoin="round")


def plus_button():
    d = Doc(48, 48)
    d.add(circle(24, 26, 20, fill="#145A14"))
    d.add(circle(24, 23, 20, fill=d.linear([(0, "#A8F07A"), (1, "#34A02A")]), stroke="#145A14", stroke_width=3))
    d.add(path("M24,13 L24,33 M14,23 L34,23", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round"))
    return d


def ui():
    """(name, drawing, border) of the interface atlas; border is for sliced sprites."""
    out = []
    for name, colours in BUTTONS.items():
        out.append((name, button(colours), [44, 40, 44, 40]))
    out += [("btn_close", close_button(), None), ("btn_back", round_icon_button(back_glyph()), None),
            ("btn_pause", round_icon_button(pause_glyph()), None), ("btn_settings", round_icon_button(gear_glyph()), None),
            ("btn_plus", plus_button(), None),
            ("frame_panel", panel_frame(), [64, 64, 64, 64]), ("frame_inner", inner_frame(), [28, 28, 28, 28]),
            ("frame_title", title_ribbon(), [90, 20, 90, 20]), ("frame_item", item_slot(False), [32, 32, 32, 32]),
            ("frame_item_gold", item_slot(True), [32, 32, 32, 32])]
    for i in range(3):
        out.append((f"Task_bg_{i}", list_item(i), [40, 40, 40, 40]))
    out += [("bar_back", bar("back"), [16, 14, 16, 14]), ("result_limit_3", bar("fill"), [16, 14, 16, 14]),
            ("result_limit_2", bar("full"), [16, 14, 16, 14]), ("bar_hp", bar("hp"), [16, 14, 16, 14]),
            ("bar_energy", bar("energy"), [16, 14, 16, 14]), ("bar_exp", bar("exp"), [16, 14, 16, 14]),
            ("xt4_d", bar("back", 160, 28), [14, 12, 14, 12]), ("xt4_u", bar("energy", 160, 28), [14, 12, 14, 12]),
            ("xt4_d_1", glowing_track(), [14, 12, 14, 12]), ("xt4_u_1", bar("gold", 160, 28), [14, 12, 14, 12])]
    for i in range(1, 5):
        out.append((f"t_3_{i}", stamina_store(i), None))
    out += [("Achiv_icon_Default", trophy(), None), ("Achiv_exp", medal(False), None),
            ("Achiv_exp_grey", medal(True), None), ("building_state", building_state(), None),
            ("star_on", star(True), None), ("star_off", star(False), None), ("red_point", red_point(), None),
            ("lock", lock(), None), ("warn_mark", warn_mark(), None), ("pointer_down", pointer_down(), None),
            ("level_node", level_node("open"), None), ("level_node_locked", level_node("locked"), None),
            ("level_node_boss", level_node("boss"), None), ("tab_on", tab(True), [40, 30, 40, 30]),
            ("tab_off", tab(False), [40, 30, 40, 30])]
    return out + social()


def glowing_track():
    d = Doc(160, 28)
    d.add(rect(1, 1, 158, 26, 13, fill="#3A2A08", stroke="#FFE27A", stroke_width=2.5))
    d.add(rect(4, 14, 152, 10, 5, fill="#000000", opacity=0.3))
    return d


# --- the framework's own atlas ---------------------------------------------------------------

def common():
    """(name, drawing, border) for the shared atlas the framework's panels use."""
    box = Doc(64, 64)
    box.add(rect(1, 2, 62, 61, 16, fill="#000000", opacity=0.35))
    box.add(rect(1, 1, 62, 60, 16, fill=box.linear([(0, "#3A4A7A"), (1, "#222C52")]), stroke="#0C1024", stroke_width=2))
    box.add(rect(5, 5, 54, 52, 12, fill="none", stroke=P.GOLD, stroke_width=2))
    close = close_button()
    close_small = Doc(48, 48)
    close_small.defs = close.defs
    close_small.add(group(close.body, transform="scale(0.6)"))
    white = Doc(4, 4)
    white.add(rect(0, 0, 4, 4, fill="#FFFFFF"))
    mask = Doc(4, 4)
    mask.add(rect(0, 0, 4, 4, fill="#000000", opacity=0.7))
    return [("box", box, [16, 16, 16, 16]),
            ("button", button(BUTTONS["common_btn2"], 96, 40), [12, 12, 12, 12]),
            ("button_gray", button(BUTTONS["common_btn7"], 96, 40), [12, 12, 12, 12]),
            ("close", close_small, None), ("mask", mask, None), ("white", white, None),
            ("icon_coin", coin(48), None), ("icon_gem", diamond(48), None)]


# --- the social panels -----------------------------------------------------------------------

CROWNS = (("#FFF0A0", "#F0B020", "#8A5A08"), ("#F4F6FA", "#AEB6C8", "#4A5266"), ("#FFD0A0", "#C8783A", "#5A2A08"))


def crown(colours):
    """A place on a ranking: gold, silver or bronze crown."""
    top, base, edge = colours
    d = Doc(96, 96)
    d.add(ellipse(48, 86, 30, 5, fill="#000000", opacity=0.3))
    d.add(path("M14,76 L8,26 L32,46 L48,16 L64,46 L88,26 L82,76 Z", fill=d.linear([(0, top), (1, base)]),
               stroke=edge, stroke_width=4, stroke_linejoin="round"))
    d.add(rect(14, 68, 68, 12, 4, fill=base, stroke=edge, stroke_width=3))
    for x, c in ((30, "#E8384F"), (48, "#38B6F0"), (66, "#4CCB3A")):
        d.add(circle(x, 58, 5.5, fill=c, stroke=edge, stroke_width=2))
    for x, y in ((8, 26), (48, 16), (88, 26)):
        d.add(circle(x, y, 5, fill=top, stroke=edge, stroke_width=2.5))
    d.add(path("M22,40 C26,34 30,32 34,34", fill="none", stroke="#FFFFFF", stroke_width=3, stroke_linecap="round",
               opacity=0.55))
    return d


def avatar():
    """The face shown while a player's photo is missing or loading."""
    d = Doc(120, 120)
    d.add(circle(60, 60, 56, fill=d.linear([(0, "#5A6EA8"), (1, "#2A3568")]), stroke="#0C1024", stroke_width=4))
    d.add(circle(60, 46, 20, fill="#C8D2EE"))
    d.add(path("M24,98 C28,74 44,68 60,68 C76,68 92,74 96,98 C86,108 74,112 60,112 C46,112 34,108 24,98 Z",
               fill="#C8D2EE"))
    return d


def social():
    """(name, drawing, border) of the social panels' sprites in the interface atlas."""
    out = [(f"fb_crown_{i + 1}", crown(c), None) for i, c in enumerate(CROWNS)]
    out.append(("fb_avatar", avatar(), None))
    return out

"""SVG documents, colours and shared shapes.

Every drawing is a standalone SVG of a fixed pixel size: no text (fonts differ between
machines), no outside references, ids unique within the file. Numbers are written with
at most two decimals so the files stay small and the same input gives the same bytes.
"""
import math

MARKER = "<!-- Drawn by tools/art/make_art.py; change the script, not this file. -->"


def num(value):
    """A number as short text: 12, 12.5, -0.25."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


# --- colours -------------------------------------------------------------------------

def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return f"#{clamp(r):02X}{clamp(g):02X}{clamp(b):02X}"


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#FFFFFF", t)


def darken(c, t):
    return mix(c, "#000000", t)


# --- documents -----------------------------------------------------------------------

class Doc:
    """One drawing: a size, definitions with file-unique ids, and a body."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._next = 0

    def uid(self, prefix):
        self._next += 1
        return f"{prefix}{self._next}"

    def add(self, *parts):
        self.body.extend(p for p in parts if p)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient over the shape's box; stops are (offset, colour[, opacity])."""
        gid = self.uid("g")
        self.defs.append(f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">'
                         + "".join(_stop(s) for s in stops) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        focus = f' fx="{num(fx)}" fy="{num(fy)}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{focus}>'
                         + "".join(_stop(s) for s in stops) + "</radialGradient>")
        return f"url(#{gid})"

    def clip(self, shape):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}">{shape}</clipPath>')
        return f"url(#{cid})"

    def filter(self, primitives):
        fid = self.uid("f")
        self.defs.append(f'<filter id="{fid}" x="-20%" y="-20%" width="140%" height="140%" '
                         f'color-interpolation-filters="sRGB">{primitives}</filter>')
        return f"url(#{fid})"

    def tint_filter(self, colour, amount):
        """Pulls every colour amount of the way toward colour (a flash or a stain)."""
        r, g, b = (c / 255 for c in rgb(colour))
        k = 1 - amount
        m = f"{num(k)} 0 0 0 {num(r * amount)} 0 {num(k)} 0 0 {num(g * amount)} 0 0 {num(k)} 0 {num(b * amount)} 0 0 0 1 0"
        return self.filter(f'<feColorMatrix type="matrix" values="{m}"/>')

    def grey_filter(self, saturation=0.1):
        return self.filter(f'<feColorMatrix type="saturate" values="{num(saturation)}"/>')

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        return (f"{MARKER}\n"
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n{defs}' + "\n".join(self.body) + "\n</svg>\n")


def _stop(stop):
    offset, colour = stop[0], stop[1]
    opacity = f' stop-opacity="{num(stop[2])}"' if len(stop) > 2 else ""
    return f'<stop offset="{num(offset)}" stop-color="{colour}"{opacity}/>'


# --- elements ------------------------------------------------------------------------

def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{num(value) if isinstance(value, (int, float)) else value}"')
    return (" " + " ".join(out)) if out else ""


def rect(x, y, w, h, rx=0, **kw):
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"' + (
        f' rx="{num(rx)}"' if rx else "") + attrs(**kw) + "/>"


def circle(cx, cy, r, **kw):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"' + attrs(**kw) + "/>"


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"' + attrs(**kw) + "/>"


def path(d, **kw):
    return f'<path d="{d}"' + attrs(**kw) + "/>"


def polygon(points, **kw):
    return f'<polygon points="{pts(points)}"' + attrs(**kw) + "/>"


def line(x1, y1, x2, y2, **kw):
    return f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"' + attrs(**kw) + "/>"


def group(parts, transform=None, **kw):
    inner = "".join(p for p in parts if p)
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{attrs(**kw)}>{inner}</g>" if inner else ""


# --- shapes in a 100-unit box centred on 0,0 ------------------------------------------

def star_points(cx, cy, outer, inner, count=5, turn=-90):
    out = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / count)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star_path(cx, cy, outer, inner, count=5, turn=-90):
    p = star_points(cx, cy, outer, inner, count, turn)
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in p) + " Z"


def round_star_path(cx, cy, outer, inner, count=5, turn=-90):
    """A star with softened points, for friendly symbols."""
    p = star_points(cx, cy, outer, inner, count, turn)
    d = []
    n = len(p)
    for i in range(n):
        x0, y0 = p[i]
        x1, y1 = p[(i + 1) % n]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        if i == 0:
            d.append(f"M{num(mx)},{num(my)}")
        nx, ny = p[(i + 1) % n]
        ex, ey = (nx + p[(i + 2) % n][0]) / 2, (ny + p[(i + 2) % n][1]) / 2
        d.append(f"Q{num(nx)},{num(ny)} {num(ex)},{num(ey)}")
    return " ".join(d) + " Z"


SYMBOLS = {
    # Water: a drop.
    "drop": "M0,-42 C10,-26 30,-8 30,12 C30,30 16,42 0,42 C-16,42 -30,30 -30,12 C-30,-8 -10,-26 0,-42 Z",
    # Wood: a leaf with its stem.
    "leaf": "M-34,34 C-38,-6 -12,-36 36,-38 C38,8 12,36 -24,36 C-28,36 -31,35 -34,34 Z",
    # Holy: a soft five-pointed star.
    "star": round_star_path(0, 4, 44, 20),
    # Dark: a crescent moon.
    "moon": "M8,-40 A40,40 0 1 0 40,18 A30,30 0 1 1 8,-40 Z",
    # Fire: a flame with a curl.
    "flame": ("M2,-44 C10,-28 32,-16 30,10 C29,30 15,42 0,42 C-17,42 -30,30 -30,12 C-30,-4 -20,-10 -16,-24 "
              "C-10,-14 -8,-10 -4,-8 C2,-18 6,-28 2,-44 Z"),
    # The sixth colour: a heart.
    "heart": "M0,38 C-40,10 -44,-20 -24,-32 C-12,-39 -3,-32 0,-24 C3,-32 12,-39 24,-32 C44,-20 40,10 0,38 Z",
}

SYMBOL_DETAIL = {
    "leaf": "M-30,30 C-10,10 6,-6 26,-28",
    "flame": "M0,40 C-12,40 -16,30 -14,20 C-12,10 -4,6 -2,-4 C6,6 14,14 12,26 C11,35 6,40 0,40 Z",
}


def symbol(name, x, y, scale, fill, stroke=None, stroke_width=0, detail=None):
    """One of SYMBOLS, scaled from its 100-unit box and placed at x, y."""
    parts = [path(SYMBOLS[name], fill=fill, stroke=stroke, stroke_width=stroke_width / scale if stroke else None,
                  stroke_linejoin="round")]
    if detail and name in SYMBOL_DETAIL:
        d = SYMBOL_DETAIL[name]
        if name == "leaf":
            parts.append(path(d, fill="none", stroke=detail, stroke_width=5, stroke_linecap="round"))
        else:
            parts.append(path(d, fill=detail))
    return group(parts, transform=f"translate({num(x)} {num(y)}) scale({num(scale)})")


def double_arrow_path(length, width, head):
    h = length / 2
    w = width / 2
    return (f"M{num(-h)},0 L{num(-h + head)},{num(-w - head * 0.6)} L{num(-h + head)},{num(-w)} "
            f"L{num(h - head)},{num(-w)} L{num(h - head)},{num(-w - head * 0.6)} L{num(h)},0 "
            f"L{num(h - head)},{num(w + head * 0.6)} L{num(h - head)},{num(w)} L{num(-h + head)},{num(w)} "
            f"L{num(-h + head)},{num(w + head * 0.6)} Z")


def sparkle(x, y, r, fill="#FFFFFF", opacity=1.0):
    """A four-pointed glint."""
    return path(star_path(x, y, r, r * 0.28, 4, -90), fill=fill, opacity=opacity if opacity < 1 else None)


def gem_tile(doc, x, y, w, h, base, light, dark, radius):
    """The bevelled rounded plate that blocks, boosters and badges are built on."""
    body = doc.linear([(0, light), (0.45, base), (1, dark)])
    rim = darken(dark, 0.35)
    return group([
        rect(x, y + 2, w, h, radius, fill=darken(dark, 0.5), opacity=0.45),
        rect(x, y, w, h, radius, fill=body, stroke=rim, stroke_width=2.5),
        rect(x + 5, y + 4, w - 10, h * 0.42, radius * 0.75, fill="#FFFFFF", opacity=0.22),
        rect(x + 3, y + 3, w - 6, h - 6, radius * 0.85, fill="none", stroke=lighten(light, 0.4),
             stroke_width=1.5, opacity=0.55),
    ])

"""The tutorial guide's pointing hand."""
from . import palette as P
from .svg import Doc, path, rect, ellipse, group

SKIN = "#FFD9B8"
SKIN_SHADE = "#E9A982"
CUFF = "#3D8BD9"
# Where the fingertip is, as a share of the drawing's width (the hand's pivot in templates).
TIP_X = 40 / 120


def hand():
    """A hand pointing up with its index finger; the fingertip is at (TIP_X, top)."""
    doc = Doc(120, 150)
    outline = {"stroke": P.INK, "stroke_width": 4, "stroke_linejoin": "round"}
    glow = doc.radial([(0, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)])
    body = [
        ellipse(40, 14, 16, 12, fill=glow),
        # Palm with the three folded fingers as knuckles along its top right.
        path("M28 78 Q28 66 40 66 L96 66 Q106 66 106 78 L106 106 Q106 128 84 130 L48 130 Q26 128 24 106 L24 90 "
             "Q24 80 28 78 Z", fill=SKIN, **outline),
        path("M52 66 Q52 54 63 54 Q74 54 74 66", fill=SKIN, **outline),
        path("M74 66 Q74 56 84 56 Q94 56 94 67", fill=SKIN, **outline),
        path("M94 68 Q94 60 101 60 Q108 60 106 74", fill=SKIN, **outline),
        path("M58 78 L58 70 M78 78 L78 70 M96 80 L96 72", fill="none", stroke=SKIN_SHADE, stroke_width=3,
             stroke_linecap="round"),
        # The index finger, straight up, its tip at the top.
        path("M30 74 L30 20 Q30 6 40 6 Q50 6 50 20 L50 74", fill=SKIN, **outline),
        # The thumb folded across the palm.
        path("M24 94 Q44 86 64 96 Q70 104 60 108 Q40 108 24 102 Z", fill=SKIN, **outline),
        # Cuff.
        rect(30, 126, 70, 20, 6, fill=CUFF, **outline),
        rect(36, 130, 58, 5, 2, fill="#FFFFFF", opacity=0.4),
    ]
    doc.add(group(body))
    return doc


PAPER = "#FFF8E7"
PAPER_SHADE = "#F1DFC0"
# The words box's corners, kept whole when the box is stretched (its slicing border).
WORDS_BORDER = 40


def words_box():
    """The box the guide's words stand in: a cream card with a soft lower shade, sliced."""
    doc = Doc(120, 120)
    doc.add(rect(4, 4, 112, 112, 30, fill=PAPER, stroke=P.INK, stroke_width=5),
            rect(12, 78, 96, 28, 16, fill=PAPER_SHADE, opacity=0.7),
            rect(20, 12, 80, 10, 5, fill="#FFFFFF", opacity=0.8))
    return doc


def words_tail():
    """The point under the words box, towards what the words speak of; its top edge overlaps
    the box's outline so the two read as one shape."""
    doc = Doc(60, 44)
    doc.add(path("M2 4 L30 40 L58 4", fill=PAPER, stroke=P.INK, stroke_width=5, stroke_linejoin="round"),
            rect(6, 0, 48, 7, fill=PAPER))
    return doc

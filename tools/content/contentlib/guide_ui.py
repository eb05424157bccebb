"""The guide's words and pointing panels.

GuideWordsPanel: the character words - a guide character's head beside a words box with a
point under it, placed by the panel on a node, and a pointing hand that may slide from one
node to another. MyGuideWordsPanel: a tip box kept next to a node, bobbing. SimpleGuideHandPanel:
the pointing commands' hand over a board cell or a node. None of them takes a touch: the
commands that open them decide what the player may press. The hand's fingertip is its pivot.
"""
import os

from .guide import HAND_TIP_X
from . import screens
from .out import DATA, to_json

BUNDLE = os.path.join(DATA, "bundles", "ui", "guide_words")
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
INK = "#2A2238"
HAND_SIZE = [120, 150]


def node(name, pos=None, size=None, components=None, children=None, active=True, pivot=None):
    rect = {key: value for key, value in (("pos", pos), ("size", size), ("pivot", pivot)) if value is not None}
    return screens.node(name, rect, components, children, active)


def image(name, sprite, pos, size, sliced=False, active=True, pivot=None):
    comp = {"type": "Image", "sprite": sprite, "raycastTarget": False}
    if sliced:
        comp["imageType"] = "Sliced"
    return node(name, pos, size, [comp], active=active, pivot=pivot)


def words(name, pos, size, font, align="MiddleLeft"):
    return node(name, pos, size, [{"type": "Text", "text": "", "fontSize": font, "alignment": align,
                                   "color": INK, "raycastTarget": False}])


def hand(active=True):
    # Last under its panel, so it is drawn over what it points at.
    return image("Hand", "guide/hand", [0, 0], HAND_SIZE, active=active, pivot=[round(HAND_TIP_X, 4), 1])


def root(name, fields, children, animated):
    components = [{"type": "Canvas", "overrideSorting": True}]
    if animated:
        components.append({"type": "UIAnimatedElement", "elementName": name})
    components.append(fields)
    out = node(name, components=components, children=children)
    out["rect"] = FULL
    return out


def guide_words_panel():
    box = [780, 240]
    return root("GuideWordsPanel", {
        "type": "GuideWordsPanel",
        "m_ObjGuide": {"ref": "Guide:GameObject"},
        "m_ImgGuideHand": {"ref": "Hand:Image"},
    }, [
        node("Guide", [0, -560], box, [{"type": "Image", "sprite": "guide/words_box", "imageType": "Sliced",
                                        "raycastTarget": False}], [
            image("Tail", "guide/words_tail", [120, -box[1] / 2 - 16], [60, 44]),
            image("Chara", "heads/head_hero_1", [-box[0] / 2 + 20, 70], [200, 200]),
            words("Text", [90, 0], [box[0] - 260, box[1] - 50], 38),
        ], active=False),
        hand(active=False),
    ], animated=True)


def my_guide_words_panel():
    box = [600, 170]
    return root("MyGuideWordsPanel", {
        "type": "MyGuideWordsPanel",
        "m_ObjGuide": {"ref": "Guide:GameObject"},
        "m_TxtTip": {"ref": "Guide/Tip:Text"},
    }, [
        node("Guide", [0, 0], box, [{"type": "Image", "sprite": "guide/words_box", "imageType": "Sliced",
                                     "raycastTarget": False}], [
            image("Tail", "guide/words_tail", [0, -box[1] / 2 - 16], [60, 44]),
            words("Tip", [0, 0], [box[0] - 60, box[1] - 40], 36, "MiddleCenter"),
        ], active=False),
    ], animated=True)


def simple_guide_hand_panel():
    return root("SimpleGuideHandPanel", {
        "type": "SimpleGuideHandPanel",
        "m_TrsGuide": {"ref": "Hand:Transform"},
    }, [hand()], animated=False)


def templates():
    return {
        "GuideWordsPanel": guide_words_panel(),
        "MyGuideWordsPanel": my_guide_words_panel(),
        "SimpleGuideHandPanel": simple_guide_hand_panel(),
    }


def write(out):
    out.own(BUNDLE, ".json")
    for name, template in templates().items():
        out.text(os.path.join(BUNDLE, name + ".json"), to_json(template) + "\n")

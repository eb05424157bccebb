"""The tutorial guide's panels and the highlight mask's shader effect.

The highlight mask panel darkens the whole screen (a black raw image drawn at the panel's
canvas-group alpha) and takes every touch; the highlight command lifts the one node it shows
above it. The mask's material carries the shader effect that cuts a hole where a
GuideHighlightMask's target lies. The hand panel points at a node with the guide's hand,
whose fingertip is its pivot; opened without a node it points at its own button.
"""
import os

from .out import DATA, to_json

BUNDLE = os.path.join(DATA, "bundles", "ui", "guide")
SHADER = "Halvern/GuideHighlightMask"
MASK_PROPERTIES = ["_CenterX", "_CenterY", "_Width", "_Height", "_Radio", "_Shape", "_Radium", "_CheckEdge", "_Edge"]
MASK_ALPHA = 0.72
HAND_TIP_X = 40 / 120  # the fingertip's share of the hand drawing's width (tools/art/artlib/guide.py)

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def highlight_mask_panel():
    return {
        "name": "HighlightMaskPanel",
        "layer": 5,
        "rect": FULL,
        "components": [
            {"type": "Canvas", "overrideSorting": True},
            {"type": "GraphicRaycaster"},
            {"type": "HighlightMaskPanel"},
        ],
        "children": [
            {"name": "Mask", "layer": 5, "rect": FULL,
             "components": [
                 {"type": "CanvasGroup", "alpha": MASK_ALPHA},
                 {"type": "RawImage", "color": "#000000", "raycastTarget": True},
                 {"type": "GuideHighlightMask", "m_Shape": "Square", "m_Material": "Materials/GuideHighlightMask"},
             ]},
        ],
    }


def guide_hand_panel():
    return {
        "name": "GuideHandPanel",
        "layer": 5,
        "rect": FULL,
        "components": [
            {"type": "Canvas", "overrideSorting": True},
            {"type": "GraphicRaycaster"},
            {"type": "GuideHandPanel",
             "m_HandImage": {"ref": "Hand:Transform"},
             "m_Button": {"ref": "Button:Button"},
             "m_MoveToPos": [0, 15, 0]},
        ],
        "children": [
            {"name": "Button", "layer": 5, "rect": {"size": [280, 110]},
             "components": [
                 {"type": "Image", "sprite": "common/button", "imageType": "Sliced", "raycastTarget": True},
                 {"type": "Button", "targetGraphic": {"ref": "Button:Image"}},
             ],
             "children": [
                 {"name": "Label", "layer": 5, "rect": FULL,
                  "components": [{"type": "Text", "text": "OK", "fontSize": 46, "alignment": "MiddleCenter",
                                  "color": "#FFFFFF"}]},
             ]},
            # Last, so it is drawn over what it points at; it takes no touch.
            {"name": "Hand", "layer": 5, "rect": {"size": [120, 150], "pivot": [round(HAND_TIP_X, 4), 1]},
             "components": [{"type": "Image", "sprite": "guide/hand", "raycastTarget": False}]},
        ],
    }


def write(out):
    out.text(os.path.join(BUNDLE, "HighlightMaskPanel.json"), to_json(highlight_mask_panel()) + "\n")
    out.text(os.path.join(BUNDLE, "GuideHandPanel.json"), to_json(guide_hand_panel()) + "\n")
    out.json(f"Shaders/{SHADER}.shader.json", {"name": SHADER, "properties": MASK_PROPERTIES})
    out.json("Materials/GuideHighlightMask.material.json", {"shader": SHADER, "renderQueue": 3000})

"""The home screen's shared panels and popups: their templates in data/bundles/ui/hub/.

Each panel is a full-screen canvas with a framed box in the middle; the fields of the panel's
class point at the box's parts. Animated panels carry their own animated element, named
like the panel.
"""
import os

from .out import DATA

HUB = os.path.join(DATA, "bundles", "ui", "hub")

WHITE = "#FFFFFF"
SOFT = "#DDE4F5"
DIM = "#A9B4D0"
GOLD = "#FFD45A"

PRIVACY_PELLAM = (
    "PellamPlay privacy notice. We keep your game progress on this device. To show ads and "
    "measure how the game is played we share a device advertising id and anonymous play "
    "events with our ad and analytics partners. No name, e-mail or contact list is collected. "
    "You can reset the advertising id in your device settings at any time.")
PRIVACY_ORVANE = (
    "Orvane privacy notice. Your saves stay on your device. Our ad and analytics partners "
    "receive an advertising id and anonymous events about levels played and ads watched, "
    "only to show ads and improve the game. We collect no personal contact data. Reset the "
    "advertising id in your device settings whenever you like.")
RULES_TEXT = (
    "How to play\n"
    "1. Touch a group of two or more stones of one colour and release to clear it.\n"
    "2. Each cleared stone powers the hero of its colour; a full hero strikes.\n"
    "3. Win the battle before the monsters wear your team down.\n"
    "4. Earn stars in levels to open star boxes, and level up your heroes between battles.")


def node(name, pos=None, size=None, components=None, children=None, full=False):
    rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]} if full else {}
    if pos is not None:
        rect["pos"] = pos
    if size is not None:
        rect["size"] = size
    out = {"name": name, "layer": 5, "rect": rect}
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


def text(name, value, pos, size, font=36, color=WHITE, align="MiddleCenter"):
    return node(name, pos, size, [{"type": "Text", "text": value, "fontSize": font, "alignment": align,
                                   "color": color, "raycastTarget": False}])


def image(name, sprite, pos, size, sliced=False, raycast=False):
    comp = {"type": "Image", "sprite": sprite}
    if sliced:
        comp["imageType"] = "Sliced"
    if not raycast:
        comp["raycastTarget"] = False
    return node(name, pos, size, [comp])


def button(path, name, label, pos, size=(300, 100), sprite="ui/common_btn1", font=40):
    """A button; path is where it stands under the panel's root (for its own graphic ref)."""
    return node(name, pos, list(size),
                [{"type": "Image", "sprite": sprite, "imageType": "Sliced"},
                 {"type": "Button", "targetGraphic": {"ref": f"{path}/{name}:Image"}}],
                [text("Label", label, [0, 4], [size[0] - 20, size[1] - 10], font)] if label else None)


def close_button(path, pos):
    return node("Close", pos, [90, 90], [{"type": "Image", "sprite": "ui/btn_close"},
                                         {"type": "Button", "targetGraphic": {"ref": f"{path}/Close:Image"}}])


def switch(path, name, label, y):
    """A labelled on/off toggle: the lit fill is the toggle's graphic, shown while it is on."""
    base = f"{path}/{name}"
    return node(name, [0, y], [560, 100], None, [
        text("Label", label, [-110, 0], [320, 80], 40, align="MiddleLeft"),
        node("Toggle", [180, 0], [160, 80],
             [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced"},
              {"type": "Toggle", "isOn": True, "targetGraphic": {"ref": f"{base}/Toggle:Image"},
               "graphic": {"ref": f"{base}/Toggle/On:Image"}}],
             [image("On", "ui/bar_energy", [0, 0], [150, 70], sliced=True)]),
    ])


def panel(name, cls_fields, box_size, box_children, animated=True):
    components = [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"}]
    if animated:
        components.append({"type": "UIAnimatedElement", "elementName": name})
    components.append(cls_fields)
    box = node("Box", None, box_size, [{"type": "Image", "sprite": "ui/frame_panel", "imageType": "Sliced",
                                        "raycastTarget": True}], box_children)
    root = node(name, components=components, children=[box], full=True)
    return root


def setting_panel():
    fields = {"type": "SettingPanel",
              "m_TxtVer": {"ref": "Box/Version:Text"},
              "m_TogBtnMusic": {"ref": "Box/Music/Toggle:Toggle"},
              "m_TogBtnSound": {"ref": "Box/Sound/Toggle:Toggle"},
              "m_TogBtnVibrate": {"ref": "Box/Vibrate/Toggle:Toggle"}}
    return panel("SettingPanel", fields, [680, 760], [
        text("Title", "Settings", [0, 300], [600, 90], 56),
        switch("Box", "Music", "Music", 150),
        switch("Box", "Sound", "Sound", 20),
        switch("Box", "Vibrate", "Vibration", -110),
        text("VersionLabel", "Version", [0, -240], [600, 50], 30, DIM),
        text("Version", "1.0.0", [0, -290], [600, 50], 32, SOFT),
    ], animated=False)


def privacy_panel():
    fields = {"type": "PrivacyPanel", "m_BtnOk": {"ref": "Box/Ok:Button"}, "m_PrivacyType": 0,
              "m_TxtPellam": {"ref": "Box/Pellam:Text"}, "m_TxtOrvane": {"ref": "Box/Orvane:Text"}}
    return panel("PrivacyPanel", fields, [680, 900], [
        text("Title", "Privacy", [0, 370], [600, 90], 56),
        text("Pellam", PRIVACY_PELLAM, [0, 40], [600, 560], 32, SOFT),
        text("Orvane", PRIVACY_ORVANE, [0, 40], [600, 560], 32, SOFT),
        button("Box", "Ok", "OK", [0, -350]),
    ], animated=False)


def rule_panel():
    fields = {"type": "RulePanel", "m_BtnClose": {"ref": "Box/Close:Button"}}
    return panel("RulePanel", fields, [680, 740], [
        text("Title", "Rules", [0, 290], [560, 90], 56),
        text("Body", RULES_TEXT, [0, -50], [600, 540], 34, SOFT, "UpperLeft"),
        close_button("Box", [300, 330]),
    ])


def offline_panel():
    fields = {"type": "OfflinePanel", "m_TxtReward": {"ref": "Box/Reward:Text"},
              "m_BtnClose": {"ref": "Box/Close:Button"}, "m_BtnConfirm": {"ref": "Box/Confirm:Button"},
              "m_TxtCount": {"ref": "Box/Count:Text"}}
    return panel("OfflinePanel", fields, [640, 640], [
        text("Title", "While you were away", [0, 230], [560, 80], 46),
        image("Icon", "items/item_103", [0, 80], [140, 140]),
        text("Reward", "+0壕气值", [0, -40], [560, 80], 52, GOLD),
        text("Count", "", [0, -100], [560, 50], 30, DIM),
        button("Box", "Confirm", "Watch ad to collect", [0, -200], (440, 110), "ui/btn_orange", 36),
        close_button("Box", [280, 280]),
    ])


def revive_panel():
    fields = {"type": "RevivePanel", "m_BtnRevive": {"ref": "Box/Revive:Button"}, "m_BtnNo": {"ref": "Box/No:Button"}}
    return panel("RevivePanel", fields, [640, 600], [
        text("Title", "Revive?", [0, 200], [560, 90], 56),
        text("Body", "Watch an ad to fight on with your heroes.", [0, 60], [540, 140], 36, SOFT),
        button("Box", "Revive", "Revive", [0, -90], (380, 110), "ui/btn_orange"),
        button("Box", "No", "No, thanks", [0, -220], (300, 80), "ui/common_btn2", 32),
    ])


def rate_panel():
    stars = []
    for i in range(5):
        path = f"Box/Stars/Star{i + 1}"
        stars.append(node(f"Star{i + 1}", [-220 + 110 * i, 0], [100, 100],
                          [{"type": "Image", "sprite": "ui/star_off"},
                           {"type": "Toggle", "isOn": False, "targetGraphic": {"ref": f"{path}:Image"},
                            "graphic": {"ref": f"{path}/On:Image"}}],
                          [image("On", "ui/star_on", [0, 0], [100, 100])]))
    fields = {"type": "RatePanel",
              "m_StarToggles": [{"ref": f"Box/Stars/Star{i + 1}:Toggle"} for i in range(5)]}
    return panel("RatePanel", fields, [640, 520], [
        text("Title", "Enjoying the game?", [0, 170], [560, 80], 48),
        text("Body", "Tap a star to rate us.", [0, 80], [560, 60], 34, SOFT),
        node("Stars", [0, -60], [560, 110], None, stars),
    ])


def process_win_panel():
    stars = []
    for i in range(3):
        stars.append(node(f"Star{i + 1}", [-160 + 160 * i, 40 if i == 1 else 0], [140, 140],
                          [{"type": "Image", "sprite": "ui/star_on", "raycastTarget": False},
                           {"type": "Animation", "clips": [{"name": "StarIn", "length": 0.4, "isLooping": False}],
                            "defaultClip": "StarIn"}]))
    fields = {"type": "ProcessWinPanel",
              "m_StarAnimArray": [{"ref": f"Box/Stars/Star{i + 1}:Animation"} for i in range(3)],
              "m_CloseBtn": {"ref": "Box/Continue:Button"}}
    return panel("ProcessWinPanel", fields, [640, 560], [
        text("Title", "Victory!", [0, 190], [560, 90], 60, GOLD),
        node("Stars", [0, 20], [520, 180], None, stars),
        button("Box", "Continue", "Continue", [0, -180], (340, 110)),
    ])


def templates():
    from . import hub_bars  # the bars build on the helpers above
    return {t["name"]: t for t in (setting_panel(), privacy_panel(), rule_panel(), offline_panel(),
                                   revive_panel(), rate_panel(), process_win_panel(), *hub_bars.templates())}

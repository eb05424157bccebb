"""The achievement pages (the achievement list "AchievementPanel" with its line item, written to
data/bundles/ui/achieve/) and the developer's cheat panel "ToolsPanel" (data/bundles/ui/tools/).

The list is a bottom-menu page: it leaves the lowest 220 pixels to the home screen's menu bar.
Each line shows its description (a press held on it shows the whole text when it was cut),
its reward items, a progress bar and the claim button; a finished line shows its mark instead.
"""
import os

from .heroes_ui import MENU_BAR_HEIGHT, node, rect, ref
from .out import DATA

ACHIEVE = os.path.join(DATA, "bundles", "ui", "achieve")
SPRITES = ["Sprites/items", "Sprites/ui"]

WHITE = "#FFFFFF"
SOFT = "#DDE4F5"
GOLD = "#FFD45A"
CLEAR = "#FFFFFF00"
TOP_BAR_HEIGHT = 200  # the home screen's top bar stays over every page
FULL = ((0, 0), (1, 1))


def image(sprite, color=None, raycast=False, sliced=False, **extra):
    out = {"type": "Image", "sprite": sprite, "raycastTarget": raycast, **extra}
    if sliced:
        out["imageType"] = "Sliced"
    if color:
        out["color"] = color
    return out


def text(value, size, color=WHITE, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}


def red_dot(name, pos, with_count):
    children = [node("Num", size=(44, 44), components=[text("0", 26)])] if with_count else []
    return node(name, pos, (48, 48), [image("ui/red_point")], children)


def reward_cell(at, name, pos):
    base = f"{at}/{name}"
    return node(name, pos, (100, 100), [
        image("ui/frame_item", sliced=True),
        {"type": "ViewPropItem", "m_TxtNum": ref(f"{base}/Num", "Text"), "m_ImgIcon": ref(f"{base}/Icon", "Image")}],
        [node("Icon", (0, 8), (72, 72), [image("items/item_103")]),
         node("Num", (0, -36), (110, 34), [text("x0", 24, WHITE)])])


def achieve_item(at="Patterns/AchieveItem"):
    """One line: description and bar on the left, rewards in the middle, the button right."""
    fields = {"type": "ViewAchieveItem",
              "m_TxtDesc": ref(f"{at}/Desc/Text", "Text"), "m_TxtBar": ref(f"{at}/Bar/Num", "Text"),
              "m_ImgBar": ref(f"{at}/Bar/Fill", "Image"), "m_ImgBg": ref(at, "Image"),
              "m_ImgBtnBg": ref(f"{at}/Get", "Image"), "m_ImgRedDot": ref(f"{at}/Get/RedDot", "Image"),
              "m_BtnGet": ref(f"{at}/Get", "Button"), "m_GoRwdRoot": ref(f"{at}/Rewards", "Transform"),
              "m_GoCompleteRoot": ref(f"{at}/Done", "GameObject"), "m_HoldBtn": ref(f"{at}/Desc", "PressAndHoldButton"),
              "m_GoTipPosTrans": ref(f"{at}/TipAnchor", "Transform")}
    return node("AchieveItem", size=(1000, 190), active=False, components=[
        image("ui/Task_bg_1", sliced=True, raycast=True), fields,
        {"type": "LayoutElement", "preferredWidth": 1000, "preferredHeight": 190}], children=[
        node("Desc", (-170, 38), (640, 56), [
            image("common/white", CLEAR, raycast=True),
            {"type": "PressAndHoldButton", "m_RequireHoldTime": 0.4, "m_PressScale": 1.0}],
            [node("Text", anchor=FULL, components=[text("", 26, SOFT, "MiddleLeft")])]),
        node("Bar", (-170, -38), (640, 44), [image("ui/bar_back", sliced=True)], [
            node("Fill", size=(0, 0), anchor=FULL, components=[
                image("ui/bar_exp", imageType="Filled", fillMethod="Horizontal", fillAmount=0.0)]),
            node("Num", size=(0, 0), anchor=FULL, components=[text("0/0", 28)]),
        ]),
        node("Rewards", (250, 0), (210, 120), [
            {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter",
             "childForceExpandWidth": False, "childForceExpandHeight": False,
             "childControlWidth": False, "childControlHeight": False}],
            [reward_cell(f"{at}/Rewards", f"Reward{i}", (0, 0)) for i in range(2)]),
        node("Get", (425, 0), (140, 90), [
            image("ui/common_btn2", sliced=True, raycast=True),
            {"type": "Button", "targetGraphic": ref(f"{at}/Get", "Image")}], [
            node("Label", (0, 4), (130, 76), [text("Claim", 30)]),
            red_dot("RedDot", (62, 36), False),
        ]),
        node("Done", (425, 0), (140, 90), active=False, components=[image("ui/frame_title", sliced=True)],
             children=[node("Label", size=(130, 76), components=[text("Done", 30, GOLD)])]),
        node("TipAnchor", (-170, 120), (10, 10)),
    ])


def achievement_panel():
    content_height = 1920 - MENU_BAR_HEIGHT
    top = content_height / 2
    header = node("Header", (0, top - TOP_BAR_HEIGHT - 100), (1080, 200), [image("common/white", "#101626CC")], [
        node("Title", (-250, 40), (520, 90), [text("Achievements", 60, GOLD, "MiddleLeft")]),
        node("Unlock", (-250, -50), (520, 60), [text("completed:0/0", 34, SOFT, "MiddleLeft")]),
        node("Task", (270, 0), (260, 110), [
            image("ui/common_btn7", sliced=True, raycast=True),
            {"type": "Button", "targetGraphic": ref("Content/Header/Task", "Image")}], [
            node("Label", (0, 4), (240, 90), [text("Daily tasks", 36)]),
            red_dot("RedDot", (118, 46), True),
        ]),
        node("Tab", (440, 0), (60, 60), [image("ui/menu_task")], [red_dot("RedDot", (26, 26), True)]),
    ])
    list_height = content_height - TOP_BAR_HEIGHT - 220
    items = node("List", (0, -(TOP_BAR_HEIGHT + 220) / 2), (1040, list_height), components=[
        image("common/white", "#0B1020AA", raycast=True),
        {"type": "ScrollRect", "content": ref("Content/List/Viewport/Content", "RectTransform"),
         "viewport": ref("Content/List/Viewport", "RectTransform"), "horizontal": False, "vertical": True,
         "inertia": True, "movementType": "Elastic"}], children=[
        node("Viewport", anchor=FULL, components=[image("common/white", "#FFFFFF08"), {"type": "RectMask2D"}],
             children=[node("Content", (0, 0), (0, 0), anchor=((0, 1), (1, 1)), pivot=(0.5, 1), components=[
                 {"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": "UpperCenter",
                  "padding": {"left": 0, "right": 0, "top": 16, "bottom": 16},
                  "childForceExpandWidth": False, "childForceExpandHeight": False,
                  "childControlWidth": False, "childControlHeight": False},
                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])]),
    ])
    tip = node("Tip", (0, 0), (560, 130), active=False, components=[image("ui/frame_inner", sliced=True)],
               children=[node("Text", size=(520, 110), components=[text("", 30, WHITE)])])
    content = node("Content", (0, MENU_BAR_HEIGHT / 2), (1080, content_height), children=[header, items, tip])
    backdrop = node("Bg", (0, MENU_BAR_HEIGHT / 2), (0, -MENU_BAR_HEIGHT), anchor=FULL,
                    components=[image("common/white", "#1A2340F2", raycast=True)])
    return {
        "name": "AchievementPanel", "layer": 5, "rect": rect(anchor=FULL),
        "components": [
            {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
            {"type": "UIAnimatedElement", "elementName": "AchievementPanel"},
            {"type": "AchievementPanel", "m_SpritesData": SPRITES,
             "m_BtnTask": ref("Content/Header/Task", "Button"),
             "m_TxtRedDotTask": ref("Content/Header/Task/RedDot/Num", "Text"),
             "m_GoRedDotTask": ref("Content/Header/Task/RedDot", "GameObject"),
             "m_TxtRedDotAchiev": ref("Content/Header/Tab/RedDot/Num", "Text"),
             "m_GoRedDotAchiev": ref("Content/Header/Tab/RedDot", "GameObject"),
             "m_TxtUnlockNum": ref("Content/Header/Unlock", "Text"),
             "m_TxtDescTip": ref("Content/Tip/Text", "Text"), "m_GoTip": ref("Content/Tip", "GameObject"),
             "m_GoItemPrefab": ref("Patterns/AchieveItem", "GameObject"),
             "m_TransItemsRoot": ref("Content/List/Viewport/Content", "Transform")},
        ],
        "children": [backdrop, content, node("Patterns", active=False, children=[achieve_item()])],
    }


# --- the developer's cheat panel ---------------------------------------------------------------

TOOLS = os.path.join(DATA, "bundles", "ui", "tools")


def tools_cell(name, cls, num_field, num_text):
    at = f"Patterns/{name}"
    return node(name, size=(170, 190), active=False, components=[
        image("ui/frame_item", sliced=True, raycast=True),
        {"type": "Button", "targetGraphic": ref(at, "Image")},
        {"type": cls, num_field: ref(f"{at}/Num", "Text"), "m_ImgIcon": ref(f"{at}/Icon", "Image"),
         "m_BtnClick": ref(at, "Button")}], children=[
        node("Icon", (0, 22), (110, 110), [image("items/item_101")]),
        node("Num", (0, -62), (164, 50), [text(num_text, 24, WHITE)]),
    ])


def tools_panel():
    box = "Box"
    listing = node("List", (0, -40), (920, 1300), components=[
        image("common/white", "#0B1020AA", raycast=True),
        {"type": "ScrollRect", "content": ref(f"{box}/List/Viewport/Content", "RectTransform"),
         "viewport": ref(f"{box}/List/Viewport", "RectTransform"), "horizontal": False, "vertical": True,
         "inertia": True, "movementType": "Elastic"}], children=[
        node("Viewport", anchor=FULL, components=[image("common/white", "#FFFFFF08"), {"type": "RectMask2D"}],
             children=[node("Content", (0, 0), (0, 0), anchor=((0, 1), (1, 1)), pivot=(0.5, 1), components=[
                 {"type": "GridLayoutGroup", "cellSize": [170, 190], "spacing": [10, 12], "childAlignment": "UpperCenter",
                  "constraint": "FixedColumnCount", "constraintCount": 5,
                  "padding": {"left": 10, "right": 10, "top": 14, "bottom": 14}},
                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])]),
    ])
    content = node(box, size=(960, 1500), components=[image("ui/frame_panel", sliced=True, raycast=True)], children=[
        node("Title", (0, 690), (700, 80), [text("Developer tools", 52, GOLD)]),
        listing,
        node("Close", (440, 710), (90, 90), [image("ui/btn_close", raycast=True),
                                             {"type": "Button", "targetGraphic": ref(f"{box}/Close", "Image")}]),
    ])
    return {
        "name": "ToolsPanel", "layer": 5, "rect": rect(anchor=FULL),
        "components": [
            {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
            {"type": "UIAnimatedElement", "elementName": "ToolsPanel"},
            {"type": "ToolsPanel", "m_SpritesData": ["Sprites/items", "Sprites/heads", "Sprites/ui"],
             "m_BtnClose": ref(f"{box}/Close", "Button"),
             "m_TransItemsRoot": ref(f"{box}/List/Viewport/Content", "Transform"),
             "m_PropPrefab": ref("Patterns/PropCell", "GameObject"),
             "m_friendsPrefab": ref("Patterns/FriendCell", "GameObject")},
        ],
        "children": [content, node("Patterns", active=False, children=[
            tools_cell("PropCell", "ViewPropItem", "m_TxtNum", "x5000"),
            tools_cell("FriendCell", "ViewFriendsPropItem", "m_TxtLv", "Lv.1")])],
    }


def templates():
    """name -> (folder, template): the achievement pages and the developer's cheat panel."""
    return {"AchievementPanel": (ACHIEVE, achievement_panel()), "ToolsPanel": (TOOLS, tools_panel())}

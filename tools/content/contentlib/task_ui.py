"""The daily task panel and the star boxes: templates in data/bundles/ui/tasks/.

The task panel is a bottom-menu page: a header with the achievements button and the two red
dots, a scrolling list of task rows above the menu bar and the description tip. A row
(`ViewTaskItem`) shows the description, the progress bar, three reward cells and the Go/Get
button; the claimed mark takes the button's place. The star box panel shows the next box with
its rewards; the star reward panel a random reward picture.
"""
import os

from .hub import DIM, GOLD, SOFT, WHITE, button, close_button, image, node, panel, text
from .out import DATA

TASKS = os.path.join(DATA, "bundles", "ui", "tasks")
SPRITES = ["Sprites/items", "Sprites/ui"]
MENU_BAR_HEIGHT = 220   # the bottom menu's strip, left free
ROW = (960, 220)        # a task row
LIST_HEIGHT = 1230


def hidden(n):
    n["active"] = False
    return n


def red_dot(name, pos, count="0"):
    return node(name, pos, [48, 48], [{"type": "Image", "sprite": "ui/red_point", "raycastTarget": False}],
                [text("Count", count, [0, 1], [44, 40], 26)])


def icon_holder(pos, scale, icon):
    """The cell takes the icon's own size; the holder shrinks it to the cell."""
    holder = node("IconHolder", pos, [0, 0], None, [icon])
    holder["transform"] = {"scale": [scale, scale, 1]}
    return holder


def reward_cell(at, i):
    return node(f"Reward{i}", None, [104, 104],
                [{"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced", "raycastTarget": False},
                 {"type": "ViewPropItem", "m_TxtNum": {"ref": f"{at}/Reward{i}/Num:Text"},
                  "m_ImgIcon": {"ref": f"{at}/Reward{i}/IconHolder/Icon:Image"}}],
                [icon_holder([0, 10], 0.55, image("Icon", "items/item_103", [0, 0], [128, 128])),
                 text("Num", "x0", [0, -36], [104, 32], 24, GOLD)])


def task_item(at="Patterns/TaskItem"):
    """One task row; every reference is from the panel's root through the pattern's path, which
    a copy keeps relative to itself."""
    rewards = f"{at}/Rewards"
    fields = {"type": "ViewTaskItem",
              "m_TxtDesc": {"ref": f"{at}/Desc:Text"},
              "m_TxtBtn": {"ref": f"{at}/Get/Label:Text"},
              "m_TxtBar": {"ref": f"{at}/Bar/Count:Text"},
              "m_ImgBg": {"ref": f"{at}:Image"},
              "m_ImgBtnBg": {"ref": f"{at}/Get:Image"},
              "m_ImgBar": {"ref": f"{at}/Bar/Fill:Image"},
              "m_ImgRedDot": {"ref": f"{at}/Get/RedDot:GameObject"},
              "m_GoRwdRoot": {"ref": f"{rewards}:Transform"},
              "m_GoCompleteRoot": {"ref": f"{at}/Claimed:GameObject"},
              "m_BtnGet": {"ref": f"{at}/Get:Button"},
              "m_HoldBtn": {"ref": f"{at}:PressAndHoldButton"},
              "m_GoTipPosTrans": {"ref": f"{at}/TipPos:Transform"}}
    get = button(at, "Get", "Go", [345, 0], (210, 96), "ui/common_btn2", 40)
    get["children"].append(hidden(node("RedDot", [95, 38], [36, 36],
                                       [{"type": "Image", "sprite": "ui/red_point", "raycastTarget": False}])))
    return hidden(node("TaskItem", None, list(ROW), [
        {"type": "Image", "sprite": "ui/Task_bg_1", "imageType": "Sliced", "raycastTarget": True},
        {"type": "PressAndHoldButton", "m_PressScale": 1.0},
        fields], [
        text("Desc", "Win 3 levels.", [-135, 62], [660, 56], 30, WHITE, "MiddleLeft"),
        node("Bar", [-135, 12], [660, 34], [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced",
                                             "raycastTarget": False}], [
            node("Fill", None, [652, 26], [{"type": "Image", "sprite": "ui/bar_exp", "imageType": "Filled",
                                            "fillMethod": "Horizontal", "fillAmount": 0.5, "raycastTarget": False}]),
            text("Count", "0/1", [0, 0], [640, 34], 24),
        ]),
        node("Rewards", [-135, -52], [660, 104], [{"type": "HorizontalLayoutGroup", "spacing": 14,
                                                   "childAlignment": "MiddleLeft", "childForceExpandWidth": False,
                                                   "childForceExpandHeight": False, "childControlWidth": False,
                                                   "childControlHeight": False}],
             [reward_cell(rewards, i) for i in range(3)]),
        get,
        hidden(node("Claimed", [345, 0], [210, 96], None, [
            image("Star", "ui/star_on", [-62, 0], [64, 64]),
            text("Label", "Claimed", [30, 0], [140, 60], 34, GOLD),
        ])),
        node("TipPos", [-135, 150], [10, 10]),
    ]))


def task_panel():
    header = "Header"
    fields = {"type": "TaskPanel", "m_SpritesData": SPRITES,
              "m_BtnAchiv": {"ref": f"{header}/Achievements:Button"},
              "m_TxtRedDotTask": {"ref": f"{header}/TaskDot/Count:Text"},
              "m_TxtRedDotAchiev": {"ref": f"{header}/Achievements/Dot/Count:Text"},
              "m_GoRedDotTask": {"ref": f"{header}/TaskDot:GameObject"},
              "m_GoRedDotAchiev": {"ref": f"{header}/Achievements/Dot:GameObject"},
              "m_TxtDescTip": {"ref": "Tip/Text:Text"},
              "m_GoTip": {"ref": "Tip:GameObject"},
              "m_ItemTemplate": {"ref": "Patterns/TaskItem:GameObject"},
              "m_TransItemsRoot": {"ref": "List/Viewport/Content:Transform"}}
    achievements = button(header, "Achievements", "Achievements", [330, 0], (330, 100), "ui/common_btn1", 34)
    achievements["children"].append(hidden(red_dot("Dot", [150, 40])))
    list_view = node("List", [0, -85], [1000, LIST_HEIGHT], [
        {"type": "Image", "sprite": "common/white", "color": "#FFFFFF08", "raycastTarget": True},
        {"type": "ScrollRect", "content": {"ref": "List/Viewport/Content:RectTransform"},
         "viewport": {"ref": "List/Viewport:RectTransform"}, "horizontal": False, "vertical": True,
         "inertia": True, "movementType": "Elastic"}], [
        node("Viewport", None, None, [{"type": "Image", "sprite": "common/white", "color": "#FFFFFF05"},
                                      {"type": "RectMask2D"}], [
            {"name": "Content", "layer": 5,
             "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 0]},
             "components": [{"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
                             "padding": {"left": 0, "right": 0, "top": 12, "bottom": 0},
                             "childForceExpandWidth": False, "childForceExpandHeight": False,
                             "childControlWidth": False, "childControlHeight": False},
                            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]},
        ], full=True),
    ])
    tip = hidden(node("Tip", [0, 0], [760, 120], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                                   "raycastTarget": False}],
                      [text("Text", "", [0, 0], [720, 100], 30, WHITE)]))
    return node("TaskPanel", components=[
        {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
        {"type": "UIAnimatedElement", "elementName": "TaskPanel"}, fields], children=[
        {"name": "Bg", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, MENU_BAR_HEIGHT / 2],
                                             "size": [0, -MENU_BAR_HEIGHT]},
         "components": [{"type": "Image", "sprite": "common/white", "color": "#1A2340FF", "raycastTarget": True}]},
        node(header, [0, 700], [1040, 150], [{"type": "Image", "sprite": "ui/frame_title", "imageType": "Sliced",
                                              "raycastTarget": False}], [
            text("Title", "Daily Tasks", [-250, 4], [440, 90], 56, GOLD),
            red_dot("TaskDot", [-20, 40]),
            achievements,
        ]),
        text("Hint", "Hold a task to read all of it", [0, 578], [900, 44], 28, DIM),
        list_view,
        tip,
        hidden(node("Patterns", None, [0, 0], None, [task_item()])),
    ], full=True)


# --- star boxes ------------------------------------------------------------------------------

def star_box_item(at="Patterns/Item"):
    return hidden(node("Item", None, [150, 170], [
        {"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced", "raycastTarget": False},
        {"type": "StarBoxItem", "m_TxtCount": {"ref": f"{at}/Count:Text"}, "m_ImgIcon": {"ref": f"{at}/Icon:Image"}}], [
        image("Icon", "items/item_103", [0, 14], [100, 100]),
        text("Count", "x0", [0, -62], [150, 40], 30, GOLD),
    ]))


def star_box_panel():
    b = "Box"
    fields = {"type": "StarBoxPanel", "m_SpritesData": SPRITES,
              "m_BtnClose": {"ref": f"{b}/Close:Button"}, "m_BtnGet": {"ref": f"{b}/Get:Button"},
              "m_ObjItem": {"ref": f"{b}/Patterns/Item:GameObject"},
              "m_PnlReward": {"ref": f"{b}/Rewards:Transform"},
              "m_TxtTitle": {"ref": f"{b}/Banner/Title:Text"}, "m_TxtTips": {"ref": f"{b}/Tips:Text"},
              "m_OpenBox": {"ref": f"{b}/OpenBox:GameObject"}, "m_CloseBox": {"ref": f"{b}/CloseBox:GameObject"}}
    return panel("StarBoxPanel", fields, [840, 1080], [
        node("Banner", [0, 480], [620, 110], [{"type": "Image", "sprite": "ui/frame_title", "imageType": "Sliced",
                                               "raycastTarget": False}],
             [text("Title", "Star Box", [0, 4], [560, 90], 52, GOLD)]),
        image("CloseBox", "ui/starbox_closed", [0, 230], [300, 300]),
        hidden(image("OpenBox", "ui/starbox_open", [0, 230], [300, 300])),
        text("Contains", "Inside the box", [0, 40], [600, 50], 32, SOFT),
        node("Rewards", [0, -80], [760, 170], [{"type": "HorizontalLayoutGroup", "spacing": 20,
                                                "childAlignment": "MiddleCenter", "childForceExpandWidth": False,
                                                "childForceExpandHeight": False, "childControlWidth": False,
                                                "childControlHeight": False}]),
        text("Tips", "To Next Reward Need 0", [0, -250], [760, 60], 38, WHITE),
        button(b, "Get", "Open", [0, -390], (320, 110), "ui/common_btn1", 44),
        close_button(b, [380, 500]),
        hidden(node("Patterns", None, [0, 0], None, [star_box_item(f"{b}/Patterns/Item")])),
    ])


def star_rewards_panel():
    b = "Box"
    fields = {"type": "StarRewardsPanel", "m_SpritesData": SPRITES,
              "m_BtnGet": {"ref": f"{b}/Get:Button"}, "m_ImgRewards": {"ref": f"{b}/Picture:Image"},
              "m_TxtRewardsNum": {"ref": f"{b}/Amount:Text"}}
    return panel("StarRewardsPanel", fields, [700, 760], [
        node("Banner", [0, 320], [560, 110], [{"type": "Image", "sprite": "ui/frame_title", "imageType": "Sliced",
                                               "raycastTarget": False}],
             [text("Title", "Star Reward", [0, 4], [500, 90], 50, GOLD)]),
        image("Picture", "ui/MainGame_btn_any", [0, 90], [240, 240]),
        text("Amount", "×5", [0, -100], [400, 80], 60, GOLD),
        button(b, "Get", "OK", [0, -260], (300, 110), "ui/common_btn1", 44),
    ])


def templates():
    return {t["name"]: t for t in (task_panel(), star_box_panel(), star_rewards_panel())}


def write(out):
    out.own(TASKS, ".json")
    for name, template in templates().items():
        out.json(f"{name}.json", template, root=TASKS)

"""The home screen's bars: top bar, bottom menu bar, middle hub and the player card.

Written beside the other hub panels in data/bundles/ui/hub/. Coordinates are in the 1080 x 1920
content space; each bar is a full-screen canvas whose only graphics are the bar itself, so a
tap anywhere else reaches the level map below.
"""
from . import hub

WHITE = hub.WHITE
SOFT = hub.SOFT
DIM = hub.DIM
GOLD = hub.GOLD
BAR_COLOR = "#141B2EE6"


def rect(pos=(0, 0), size=(0, 0), anchor=None, pivot=None, scale=None):
    out = {}
    if anchor is not None:
        out["anchorMin"] = list(anchor[0])
        out["anchorMax"] = list(anchor[1])
    if pivot is not None:
        out["pivot"] = list(pivot)
    out["pos"] = list(pos)
    out["size"] = list(size)
    return out


def node(name, r, components=None, children=None, active=True, scale=None):
    out = {"name": name, "layer": 5, "rect": r}
    if not active:
        out["active"] = False
    if scale is not None:
        out["transform"] = {"scale": [scale[0], scale[1], 1]}
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


def img(sprite, sliced=False, raycast=False, color=None, **extra):
    comp = {"type": "Image", "sprite": sprite}
    if sliced:
        comp["imageType"] = "Sliced"
    if color:
        comp["color"] = color
    if not raycast:
        comp["raycastTarget"] = False
    comp.update(extra)
    return comp


def txt(value, font, color=WHITE, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": font, "alignment": align, "color": color,
            "raycastTarget": False}


def btn(graphic_path):
    return {"type": "Button", "targetGraphic": {"ref": f"{graphic_path}:Image"}}


def root(name, fields, children, sprites):
    fields = dict(fields)
    fields["m_SpritesData"] = sprites
    comps = [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
             {"type": "UIAnimatedElement", "elementName": name}, fields]
    return {"name": name, "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": comps, "children": children}


def slider(path, name, pos, size, fill_sprite):
    return node(name, rect(pos, size), [
        {"type": "Slider", "interactable": False, "transition": "None", "value": 0,
         "fillRect": {"ref": f"{path}/{name}/Fill:RectTransform"}}], [
        node("Back", rect(anchor=((0, 0), (1, 1))), [img("ui/bar_back", sliced=True)]),
        node("Fill", rect(size=(-4, -4), anchor=((0, 0), (1, 1))), [img(fill_sprite, sliced=True)]),
    ])


# --- top bar

TOP_ITEMS = 5
ITEM_WIDTH = 164
ITEM_STEP = 172
ITEM_FIRST_X = 282


def top_item(i):
    path = f"Bar/Items/Item{i + 1}"
    fields = {"type": "ViewTopBarItem", "m_TxtNum": {"ref": f"{path}/Num:Text"},
              "m_BtnAdd": {"ref": f"{path}/Add:Button"}, "m_ImgBar": {"ref": f"{path}/Fill:Image"},
              "m_ImgIcon": {"ref": f"{path}/IconHolder/Icon:Image"}}
    return node(f"Item{i + 1}", rect((ITEM_FIRST_X + i * ITEM_STEP, 0), (ITEM_WIDTH, 66), ((0, 0.5), (0, 0.5))),
                [fields], [
        node("Back", rect(anchor=((0, 0), (1, 1))), [img("ui/frame_inner", sliced=True)]),
        node("Fill", rect(size=(-12, -12), anchor=((0, 0), (1, 1))),
             [img("ui/result_limit_3", color="#FFFFFF88", imageType="Filled", fillMethod="Horizontal",
                  fillAmount=0)]),
        # The icon inside its pill's left end, clear of the pill before it.
        node("IconHolder", rect((32, 0), (0, 0), ((0, 0.5), (0, 0.5))), None,
             [node("Icon", rect(size=(128, 128)), [img("items/item_102")])], scale=(0.48, 0.48)),
        node("Num", rect((14, 0), (112, 56)), [txt("0", 30)]),
        node("Add", rect((-4, 0), (46, 46), ((1, 0.5), (1, 0.5))), [img("ui/btn_plus", raycast=True),
                                                                   btn(f"{path}/Add")], active=False),
    ])


def top_bar_panel():
    fields = {"type": "TopBarPanel",
              "m_viewList": [{"ref": f"Bar/Items/Item{i + 1}:ViewTopBarItem"} for i in range(TOP_ITEMS)],
              "m_TxtLevel": {"ref": "Bar/Head/Level:Text"}, "m_TxtExp": {"ref": "Bar/Exp/Text:Text"},
              "m_BtnHead": {"ref": "Bar/Head:Button"}, "m_ImgExpBar": {"ref": "Bar/Exp/Holder/Fill:Image"},
              "m_BtnCheat": {"ref": "Bar/Cheat:Button"}}
    bar = node("Bar", rect((0, 0), (0, 190), ((0, 1), (1, 1)), (0.5, 1)),
               [img("common/white", color=BAR_COLOR, raycast=True)], [
        node("Head", rect((95, 22), (128, 128), ((0, 0.5), (0, 0.5))),
             [img("ui/frame_item_gold", sliced=True, raycast=True), btn("Bar/Head")], [
            node("LvLabel", rect((0, 36), (120, 36)), [txt("Lv", 26, SOFT)]),
            node("Level", rect((0, -12), (124, 70)), [txt("1", 56, GOLD)]),
        ]),
        node("Exp", rect((95, -66), (150, 26), ((0, 0.5), (0, 0.5))), None, [
            node("Back", rect(anchor=((0, 0), (1, 1))), [img("ui/bar_back", sliced=True)]),
            # The fill's width runs from 0 to 100 units; the holder stretches them over the bar.
            node("Holder", rect((4, 0), (0, 0), ((0, 0.5), (0, 0.5))), None, [
                node("Fill", rect((0, 0), (0, 32), ((0, 0.5), (0, 0.5)), (0, 0.5)),
                     [img("ui/bar_exp", sliced=True)]),
            ], scale=(1.42, 0.6)),
            node("Text", rect(anchor=((0, 0), (1, 1))), [txt("", 20)]),
        ]),
        node("Items", rect(anchor=((0, 0), (1, 1))), None, [top_item(i) for i in range(TOP_ITEMS)]),
        node("Cheat", rect((-50, -40), (60, 60), ((1, 0), (1, 0))),
             [img("ui/btn_settings", raycast=True), btn("Bar/Cheat")], active=False),
    ])
    return root("TopBarPanel", fields, [bar], ["Sprites/items", "Sprites/ui"])


# --- bottom menu bar

MENU_BUTTONS = 5


def look(path, name, bg_sprite, bg_size, bg_pos, icon_scale, icon_pos, dot_pos, active):
    base = f"{path}/{name}"
    return node(name, rect(anchor=((0, 0), (1, 1))), None, [
        node("Bg", rect(bg_pos, bg_size), [img(bg_sprite, sliced=True, raycast=True), btn(f"{base}/Bg")]),
        node("IconHolder", rect(icon_pos, (0, 0)), None, [node("Icon", rect(size=(128, 128)), [img("ui/menu_chapter")])],
             scale=(icon_scale, icon_scale)),
        node("RedDot", rect(dot_pos, (40, 40)), [img("ui/red_point")], [
            node("Count", rect(anchor=((0, 0), (1, 1))), [txt("", 22)])], active=False),
    ], active=active)


def menu_button(i):
    path = f"Bar/Buttons/Btn{i + 1}"
    fields = {"type": "ViewMenuButtonItem",
              "m_NameText": {"ref": f"{path}/Name:Text"},
              "m_TxtRedDotSelect": {"ref": f"{path}/Select/RedDot/Count:Text"},
              "m_TxtRedDotUnselect": {"ref": f"{path}/Unselect/RedDot/Count:Text"},
              "m_BtnUnSelect": {"ref": f"{path}/Unselect/Bg:Button"},
              "m_BtnSelect": {"ref": f"{path}/Select/Bg:Button"},
              "m_ImgRedDotSelect": {"ref": f"{path}/Select/RedDot:Image"},
              "m_ImgRedDotUnselect": {"ref": f"{path}/Unselect/RedDot:Image"},
              "m_ImgIcon": {"ref": f"{path}/Unselect/IconHolder/Icon:Image"},
              "m_ImgIconSelect": {"ref": f"{path}/Select/IconHolder/Icon:Image"},
              "m_ImgBgSelect": {"ref": f"{path}/Select/Bg:Image"},
              "m_ImgBgUnselect": {"ref": f"{path}/Unselect/Bg:Image"},
              "m_SelectRoot": {"ref": f"{path}/Select"},
              "m_UnselectRoot": {"ref": f"{path}/Unselect"}}
    return node(f"Btn{i + 1}", rect((-300 + 150 * i, 0), (140, 180)), [fields], [
        look(path, "Unselect", "ui/frame_item", (140, 160), (0, 0), 0.62, (0, 16), (54, 62), True),
        look(path, "Select", "ui/btn_orange", (190, 200), (0, 14), 0.85, (0, 40), (78, 96), False),
        # One name for both looks, drawn over them.
        node("Name", rect((0, -54), (180, 40)), [txt("", 26)]),
    ])


def menu_bar_panel():
    fields = {"type": "MenuBarPanel",
              "m_viewBtnsList": [{"ref": f"Bar/Buttons/Btn{i + 1}:ViewMenuButtonItem"} for i in range(MENU_BUTTONS)],
              "m_StartPosX": -375}
    bar = node("Bar", rect((0, 0), (0, 220), ((0, 0), (1, 0)), (0.5, 0)),
               [img("common/white", color=BAR_COLOR, raycast=True)], [
        node("Buttons", rect((0, 0), (750, 200)), None, [menu_button(i) for i in range(MENU_BUTTONS)]),
    ])
    return root("MenuBarPanel", fields, [bar], ["Sprites/ui"])


# --- middle hub

def column(name, x_anchor, x, children=None):
    return node(name, rect((x, -240), (160, 1300), ((x_anchor, 1), (x_anchor, 1)), (0.5, 1)), [
        {"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": "UpperCenter",
         "childForceExpandWidth": False, "childForceExpandHeight": False}], children)


def hub_button():
    path = "BtnItem"
    fields = {"type": "MiddleUIButtonItemBase",
              "m_ImgRedPoint": {"ref": f"{path}/RedPoint:Image"},
              "m_ImgIcon": {"ref": f"{path}/IconHolder/Icon:Image"},
              "m_TrsNameBg": {"ref": f"{path}/NameBg"},
              "m_TxtName": {"ref": f"{path}/Name:Text"},
              "m_TrsSliderBg": {"ref": f"{path}/SliderBg"},
              "m_SldPercent": {"ref": f"{path}/SliderBg/Slider:Slider"},
              "m_TxtPercent": {"ref": f"{path}/SliderBg/Percent:Text"}}
    return node("BtnItem", rect((0, 0), (150, 176)), [
        {"type": "LayoutElement", "preferredWidth": 150, "preferredHeight": 176},
        img("ui/frame_item", sliced=True, raycast=True, color="#FFFFFFD9"), btn(path), fields], [
        node("IconHolder", rect((0, 18), (0, 0)), None, [node("Icon", rect(size=(128, 128)), [img("ui/menu_gift")])],
             scale=(0.78, 0.78)),
        node("NameBg", rect((0, -66), (150, 40)), [img("ui/frame_inner", sliced=True)], active=False),
        node("Name", rect((0, -66), (170, 40)), [txt("", 26)]),
        node("RedPoint", rect((56, 70), (36, 36)), [img("ui/red_point")], active=False),
        node("SliderBg", rect((0, -36), (136, 28)), None, [
            slider(f"{path}/SliderBg", "Slider", (0, 0), (136, 28), "ui/bar_exp"),
            node("Percent", rect(anchor=((0, 0), (1, 1))), [txt("", 20)]),
        ], active=False),
    ], active=False)


CASHOUT_KINDS = ("Sign", "Star", "Cash", "None")


def cashout_button():
    path = "Right/CashoutBtn"
    fields = {"type": "CashoutBtn",
              "m_SldPercent": {"ref": f"{path}/Slider:Slider"},
              "m_ProgressText": {"ref": f"{path}/Progress:Text"},
              "m_IconGroup": [{"ref": f"{path}/Icons/{kind}"} for kind in CASHOUT_KINDS],
              "m_BtnEnter": {"ref": f"{path}:Button"},
              "m_IconRedPoint": {"ref": f"{path}/RedPoint:Image"}}
    icons = [node(kind, rect((0, 0), (128, 128)), [img("ui/icon_cash")], active=(kind == "Sign"))
             for kind in CASHOUT_KINDS]
    return node("CashoutBtn", rect((0, 0), (150, 176)), [
        {"type": "LayoutElement", "preferredWidth": 150, "preferredHeight": 176},
        img("ui/frame_item_gold", sliced=True, raycast=True), btn(path), fields], [
        node("Icons", rect((0, 18), (0, 0)), None, icons, scale=(0.78, 0.78)),
        node("Name", rect((0, -66), (170, 40)), [txt("Cash out", 26, GOLD)]),
        slider(path, "Slider", (0, -36), (136, 24), "ui/bar_energy"),
        node("Progress", rect((0, -36), (136, 24)), [txt("", 18)]),
        node("RedPoint", rect((56, 70), (36, 36)), [img("ui/red_point")], active=False),
    ])


def middle_ui_panel():
    fields = {"type": "MiddleUIPanel", "m_BtnItem": {"ref": "BtnItem"},
              "m_PnlRight": {"ref": "Right:Transform"}, "m_PnlLeft": {"ref": "Left:Transform"},
              "m_CashoutBtn": {"ref": "Right/CashoutBtn:CashoutBtn"}}
    # The cash button stands in the right column; the hub moves it below the buttons it builds there.
    return root("MiddleUIPanel", fields, [column("Left", 0, 95), column("Right", 1, -95, [cashout_button()]),
                                          hub_button()], ["Sprites/ui"])


# --- player card

def stat_row(y, key, label):
    return [node(f"Cur{key}Desc", rect((-300, y), (230, 60)), [txt(label, 32, SOFT, "MiddleLeft")]),
            node(f"Cur{key}", rect((-60, y), (160, 60)), [txt("0", 40, WHITE)])]


def next_row(y, key, label):
    return [node(f"Next{key}Desc", rect((60, y), (200, 60)), [txt(label, 26, DIM, "MiddleLeft")]),
            node(f"Next{key}", rect((230, y), (140, 60)), [txt("0", 40, GOLD)])]


def player_info_panel():
    box = "Box"
    stats = [("Hp", "Hit points"), ("Atk", "Attack"), ("FriendAtkBuff", "Hero attack")]
    fields = {"type": "PlayerInfoPanel",
              "m_TxtName": {"ref": f"{box}/Name:Text"}, "m_TxtUserId": {"ref": f"{box}/UserId:Text"},
              "m_TxtLv": {"ref": f"{box}/Head/Lv:Text"}, "m_TxtExp": {"ref": f"{box}/ExpText:Text"},
              "m_ImgHead": {"ref": f"{box}/Head:Image"},
              "m_ImgLvProgress": {"ref": f"{box}/ExpBar/Fill:Image"},
              "m_BtnClose": {"ref": f"{box}/Close:Button"}, "m_GoNextRoot": {"ref": f"{box}/Next"},
              "m_TxtVer": {"ref": f"{box}/Version:Text"},
              "m_TogBtnMusic": {"ref": f"{box}/Music/Toggle:Toggle"},
              "m_TogBtnSound": {"ref": f"{box}/Sound/Toggle:Toggle"}}
    for key, _ in stats:
        fields[f"m_TxtCur{key}"] = {"ref": f"{box}/Cur{key}:Text"}
        fields[f"m_TxtCur{key}Desc"] = {"ref": f"{box}/Cur{key}Desc:Text"}
        fields[f"m_TxtNext{key}"] = {"ref": f"{box}/Next/Next{key}:Text"}
        fields[f"m_TxtNext{key}Desc"] = {"ref": f"{box}/Next/Next{key}Desc:Text"}
    rows_y = (90, 10, -70)
    cur = []
    nxt = []
    for (key, label), y in zip(stats, rows_y):
        cur += stat_row(y, key, label)
        nxt += next_row(y, key, "Next")
    children = [
        node("Title", rect((0, 470), (600, 90)), [txt("Player", 56)]),
        hub.close_button(box, [330, 500]),
        node("Head", rect((-230, 330), (170, 170)), [img("ui/frame_item_gold", sliced=True)], [
            node("LvLabel", rect((0, 50), (160, 40)), [txt("Level", 28, SOFT)]),
            node("Lv", rect((0, -14), (160, 90)), [txt("1", 72, GOLD)])]),
        node("Name", rect((90, 370), (380, 60)), [txt("Commander", 44, WHITE, "MiddleLeft")]),
        node("UserId", rect((90, 310), (380, 50)), [txt("", 30, DIM, "MiddleLeft")]),
        node("ExpText", rect((0, 210), (600, 50)), [txt("EXP 0/0", 32, SOFT)]),
        node("ExpBar", rect((0, 165), (470, 36)), [img("ui/bar_back", sliced=True)], [
            node("Fill", rect((4, 0), (0, 28), ((0, 0.5), (0, 0.5)), (0, 0.5)), [img("ui/bar_exp", sliced=True)])]),
        node("Divider", rect((0, 130), (640, 4)), [img("common/white", color="#FFFFFF33")]),
    ] + cur + [
        node("Next", rect(anchor=((0, 0), (1, 1))), None, nxt),
        node("Version", rect((0, -160), (600, 50)), [txt("1.0.0", 30, DIM)]),
        hub.switch(box, "Music", "Music", -260),
        hub.switch(box, "Sound", "Sound", -380),
    ]
    panel = {"name": "PlayerInfoPanel", "layer": 5,
             "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
             "components": [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
                            {"type": "UIAnimatedElement", "elementName": "PlayerInfoPanel"}, fields],
             "children": [node(box, rect((0, 0), (760, 1100)),
                               [img("ui/frame_panel", sliced=True, raycast=True)], children)]}
    return panel


def templates():
    return [top_bar_panel(), menu_bar_panel(), middle_ui_panel(), player_info_panel()]

"""The homeland screen and its popups: templates in data/bundles/ui/homeland/.

The screen is the village (a meadow with paths), seven building places (scaled up, so the
building art reads at phone size), the building item template every place gets a copy of,
the one settings bar with a bar place per building, the build and produce controllers and
the effect root. The popups are framed boxes like the hub's.
"""
import os

from .hub import GOLD, SOFT, WHITE, button, close_button, image, node, panel, text
from .hub_bars import img
from .out import DATA

HOMELAND = os.path.join(DATA, "bundles", "ui", "homeland")
SPRITES = ["Sprites/ui", "Sprites/items", "Sprites/common"]

# Building places on the village, in the order of the homeland table (screen units); the
# settings bar stands below its building.
PLACES = [(0, 420), (-270, 140), (-270, -160), (270, 140), (270, -160), (-270, -460), (270, -460)]
PLACE_SCALE = 1.5
BAR_DROP = 250
BUTTON_WIDTH = 160
BUTTON_PANEL_WIDTH = 3 * BUTTON_WIDTH  # harvest, upgrade or quicken, info
GREEN = "#7CE07C"


def comp_image(sprite, color=None, raycast=False, **extra):
    return img(sprite, raycast=raycast, color=color, **extra)


def btn(path, name, pos, size, sprite, children=None, color=None):
    comps = [comp_image(sprite, color, raycast=True, imageType="Sliced"),
             {"type": "Button", "targetGraphic": {"ref": f"{path}/{name}:Image"}}]
    return node(name, pos, list(size), comps, children)


# --- the building item --------------------------------------------------------------------

def building_item():
    """The item in its own units (the place scales it): a 128-unit picture at the middle."""
    base = "Item"
    fields = {"type": "BuildingItem",
              "m_BtnBuliding": {"ref": f"{base}/Picture:Button"},
              "m_BtnProduce": {"ref": f"{base}/Produce:Button"},
              "m_ObjLevel": {"ref": f"{base}/Level"},
              "m_ObjLock": {"ref": f"{base}/Lock"},
              "m_TxtName": {"ref": f"{base}/Name:Text"},
              "m_TxtLevel": {"ref": f"{base}/Level/Value:Text"},
              "m_ImgLevelTips": {"ref": f"{base}/LevelTips:Image"},
              "m_ProduceSlider": {"ref": f"{base}/Produce/Fill:Image"},
              "m_ImgProduceIcon": {"ref": f"{base}/Produce/Icon:Image"},
              "m_TxtProduceCount": {"ref": f"{base}/Produce/Count:Text"},
              "m_BtnUnLock": {"ref": f"{base}/Lock/UnLock:Button"},
              "m_ObjUnlickTips": {"ref": f"{base}/Lock/Tips"},
              "m_ObjUpgrade": {"ref": f"{base}/Upgrade"},
              "m_UpgradeSlider": {"ref": f"{base}/Upgrade/Slider:Slider"},
              "m_TxtUpgradeTime": {"ref": f"{base}/Upgrade/Time:Text"},
              "m_BtnQuicken": {"ref": f"{base}/Quicken:Button"},
              "m_ObjQuickenFree": {"ref": f"{base}/Quicken/Free"},
              "m_ObjQuickenAd": {"ref": f"{base}/Quicken/Ad"},
              "m_ObjStrogeLimit": {"ref": f"{base}/Produce/Limit"},
              "m_TxtBuildList": {"ref": f"{base}/Upgrade/List:Text"},
              "m_ObjEffectBuild": {"ref": f"{base}/Effect"}}
    picture = node("Picture", [0, 0], [128, 128],
                   [comp_image("ui/building_main_build", raycast=True),
                    {"type": "Button", "targetGraphic": {"ref": f"{base}/Picture:Image"}}])
    name_plate = node("Name", [0, -86], [190, 30],
                      [{"type": "Text", "text": "Building", "fontSize": 20, "alignment": "MiddleCenter",
                        "color": WHITE, "raycastTarget": False}])
    plate_back = node("Plate", [0, -86], [170, 30], [comp_image("ui/frame_inner", "#1E2A44CC", imageType="Sliced")])
    level = node("Level", [-62, -38], [40, 40], [comp_image("ui/level_node")],
                 [text("Value", "1", [0, 0], [40, 40], 20, WHITE)])
    arrow = node("LevelTips", [58, 40], [30, 30], [comp_image("ui/btn_plus", "#7CE07C")])
    arrow["active"] = False
    lock = node("Lock", [0, 0], [128, 128], None, [
        node("Dim", [0, 0], [128, 128], [comp_image("common/white", "#10182A88")]),
        image("Icon", "ui/lock", [0, 18], [44, 44]),
        btn(f"{base}/Lock", "UnLock", [0, -34], (104, 38), "ui/btn_orange",
            [text("Label", "Build", [0, 2], [96, 32], 20, WHITE)]),
        node("Tips", [0, 78], [150, 26], [{"type": "Text", "text": "Tap Build!", "fontSize": 18,
                                            "alignment": "MiddleCenter", "color": GOLD, "raycastTarget": False}]),
    ])
    produce = btn(base, "Produce", [0, 108], (64, 64), "ui/frame_item", [
        node("Fill", [0, 0], [56, 56], [comp_image("common/white", "#7CE07C55", imageType="Filled",
                                                    fillMethod="Vertical", fillAmount=0.0)]),
        image("Icon", "items/item_103", [0, 6], [40, 40]),
        text("Count", "0", [0, -24], [80, 24], 18, WHITE),
        node("Limit", [26, 26], [22, 22], [comp_image("ui/warn_mark")]),
    ])
    produce["active"] = False
    upgrade = node("Upgrade", [0, -30], [150, 60], None, [
        node("Slider", [0, -14], [130, 16],
             [comp_image("ui/bar_back", imageType="Sliced"),
              {"type": "Slider", "interactable": False, "transition": "None", "minValue": 0, "maxValue": 1,
               "value": 0, "fillRect": {"ref": f"{base}/Upgrade/Slider/Fill:RectTransform"}}],
             [dict(node("Fill", None, None, [comp_image("ui/bar_energy", imageType="Sliced")]),
                   rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-4, -4]})]),
        text("Time", "0s", [0, 8], [150, 24], 19, WHITE),
        text("List", "0/1", [-58, 34], [50, 22], 16, SOFT),
    ])
    upgrade["active"] = False
    quicken = btn(base, "Quicken", [60, 34], (48, 48), "ui/btn_red", [
        text("Label", ">>", [0, 2], [44, 40], 20, WHITE),
        node("Free", [0, 28], [52, 20], [comp_image("ui/frame_inner", "#2F8F3A", imageType="Sliced")],
             [text("Label", "Free", [0, 0], [52, 20], 14, WHITE)]),
        node("Ad", [0, 28], [52, 20], [comp_image("ui/frame_inner", "#C0392B", imageType="Sliced")],
             [text("Label", "AD", [0, 0], [52, 20], 14, WHITE)]),
    ])
    quicken["active"] = False
    effect = node("Effect", [0, 0], [10, 10])
    item = node("Item", [0, 0], [200, 220], [fields],
                [picture, plate_back, name_plate, level, arrow, lock, upgrade, quicken, produce, effect])
    return item


# --- the settings bar ---------------------------------------------------------------------

def setting_bar():
    base = "Setting"
    bar = f"{base}/Bar"
    row = f"{bar}/Buttons"
    fields = {"type": "BuildingSetItem",
              "m_TxtName": {"ref": f"{bar}/Names/Name:Text"},
              "m_TxtLv": {"ref": f"{bar}/Names/Lv:Text"},
              "m_BtnProduce": {"ref": f"{row}/Produce:Button"},
              "m_BtnUpgrade": {"ref": f"{row}/Upgrade:Button"},
              "m_BtnInfo": {"ref": f"{row}/Info:Button"},
              "m_ObjButtonPanel": {"ref": row},
              "m_BtnQuicken": {"ref": f"{row}/Quicken:Button"},
              "m_ObjQuickenFreeAd": {"ref": f"{row}/Quicken/FreeAd"},
              "m_ObjQuickenPrice": {"ref": f"{row}/Quicken/Price"},
              "m_ImgIcon": {"ref": f"{row}/Produce/Icon:Image"},
              "m_TrsBtnPanel": {"ref": f"{bar}:Transform"},
              "m_TrsTxtPanel": {"ref": f"{bar}/Names:Transform"},
              "m_LstTrsPos": [{"ref": f"{base}/Places/P{i + 1}:Transform"} for i in range(len(PLACES))],
              "m_ButtonPanelWidth": BUTTON_PANEL_WIDTH,
              "m_ButtonWidth": BUTTON_WIDTH}
    size = (BUTTON_WIDTH - 10, 110)

    def labelled(name, label, sprite, extra=None):
        kids = [text("Label", label, [0, -30], [BUTTON_WIDTH - 16, 36], 26, WHITE)] + (extra or [])
        return btn(row, name, [0, 0], size, sprite, kids)

    buttons = node("Buttons", [0, -20], [BUTTON_PANEL_WIDTH, 130],
                   [comp_image("ui/frame_panel", imageType="Sliced"),
                    {"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": "MiddleCenter",
                     "childForceExpandWidth": False, "childForceExpandHeight": False,
                     "childControlWidth": False, "childControlHeight": False, "padding": {"left": 5, "right": 5, "top": 10, "bottom": 10}}],
                   [labelled("Produce", "Collect", "ui/common_btn1", [image("Icon", "items/item_103", [0, 18], [50, 50])]),
                    labelled("Upgrade", "Upgrade", "ui/btn_orange", [image("Arrow", "ui/btn_plus", [0, 18], [44, 44])]),
                    labelled("Quicken", "Speed up", "ui/btn_red", [
                        node("FreeAd", [0, 18], [120, 44], None, [text("Label", "Free (AD)", [0, 0], [130, 44], 24, GOLD)]),
                        node("Price", [0, 18], [120, 44], None, [
                            text("Value", "0", [40, 0], [80, 44], 30, WHITE, "MiddleLeft"),
                            image("Gem", "common/icon_gem", [-24, 0], [36, 36])]),
                    ]),
                    labelled("Info", "Info", "ui/common_btn2", [text("Mark", "i", [0, 18], [50, 50], 40, WHITE)])])
    names = node("Names", [-BUTTON_PANEL_WIDTH // 2, 62], [0, 0], None, [
        node("Back", [170, 0], [340, 56], [comp_image("ui/frame_inner", "#1E2A44", imageType="Sliced")]),
        text("Name", "Building", [140, 2], [250, 50], 32, WHITE, "MiddleLeft"),
        text("Lv", "Lv.1", [280, 2], [90, 50], 30, GOLD, "MiddleRight"),
    ])
    bar_node = node("Bar", [0, 0], [BUTTON_PANEL_WIDTH, 200], None, [buttons, names])
    places = node("Places", [0, 0], [0, 0], None,
                  [node(f"P{i + 1}", [max(-290, min(290, x)), y - BAR_DROP], [10, 10]) for i, (x, y) in enumerate(PLACES)])
    setting = node("Setting", components=[fields], children=[places, bar_node], full=True)
    setting["active"] = False
    return setting


# --- the screen ---------------------------------------------------------------------------

def homeland_panel():
    fields = {"type": "HomelandPanel",
              "m_SpritesData": SPRITES,
              "m_ObjItem": {"ref": "Item"},
              "m_LstBuildingPos": [{"ref": f"Places/P{i + 1}:Transform"} for i in range(len(PLACES))],
              "m_BuildCtrller": {"ref": "Ctrllers:HomelandBuildCtrller"},
              "m_ProduceCtrller": {"ref": "Ctrllers:HomelandProduceCtrller"},
              "m_SettingCtrller": {"ref": "Setting:BuildingSetItem"},
              "m_BtnCloseSetting": {"ref": "Ground:Button"},
              "m_LstTrsTrees": [{"ref": f"Trees/T{i + 1}:Transform"} for i in range(4)],
              "m_ObjEffect": {"ref": "Effect"}}
    ground = node("Ground", components=[comp_image("common/white", "#6BAE4F", raycast=True),
                                        {"type": "Button", "targetGraphic": {"ref": "Ground:Image"},
                                         "transition": "None"}], full=True)
    # Paths from the town hall to the other buildings.
    paths = node("Paths", [0, 0], [0, 0], None, [
        node("Main", [0, -20], [70, 900], [comp_image("common/white", "#C9A66B")]),
        node("Upper", [0, 140], [620, 60], [comp_image("common/white", "#C9A66B")]),
        node("Middle", [0, -160], [620, 60], [comp_image("common/white", "#C9A66B")]),
        node("Lower", [0, -460], [620, 60], [comp_image("common/white", "#C9A66B")]),
    ])
    trees = node("Trees", [0, 0], [0, 0], None,
                 [node(f"T{i + 1}", [x, y], [90, 90])
                  for i, (x, y) in enumerate([(-440, 420), (440, 420), (-460, -300), (460, -300)])])
    title = node("Title", [0, 640], [520, 90], [comp_image("ui/frame_title", imageType="Sliced")],
                 [text("Label", "Homeland", [0, 4], [480, 80], 48, WHITE)])
    hint = text("Hint", "Tap a building to collect, upgrade or speed it up", [0, 575], [900, 40], 28, "#1E3320")
    places = node("Places", [0, 0], [0, 0], None, [
        dict(node(f"P{i + 1}", [x, y], [10, 10]), transform={"scale": [PLACE_SCALE, PLACE_SCALE, 1]})
        for i, (x, y) in enumerate(PLACES)])
    ctrllers = node("Ctrllers", [0, 0], [0, 0], [{"type": "HomelandBuildCtrller"}, {"type": "HomelandProduceCtrller"}])
    effect = node("Effect", [0, 0], [10, 10])
    components = [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
                  {"type": "UIAnimatedElement", "elementName": "HomelandPanel"}, fields]
    return node("HomelandPanel", components=components,
                children=[ground, paths, trees, title, hint, places, building_item(), setting_bar(), ctrllers, effect],
                full=True)


# --- the popups ---------------------------------------------------------------------------

def stat_row(name, label, y, with_gain=False):
    kids = [text("Label", label, [-180, 0], [240, 60], 34, SOFT, "MiddleLeft"),
            image("Icon", "items/item_103", [40, 0], [56, 56]),
            text("Value", "0", [150, 0], [140, 60], 36, WHITE, "MiddleLeft")]
    if with_gain:
        kids.append(text("Gain", "+0", [270, 0], [120, 60], 34, GREEN, "MiddleLeft"))
    return node(name, [0, y], [640, 70], [comp_image("ui/frame_inner", imageType="Sliced")], kids)


def building_info_panel():
    fields = {"type": "BuildingInfoPanel", "m_SpritesData": SPRITES,
              "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_ObjStorage": {"ref": "Box/Storage"}, "m_ObjHavest": {"ref": "Box/Havest"},
              "m_ImgStorageIcon": {"ref": "Box/Storage/Icon:Image"}, "m_ImgHavestIcon": {"ref": "Box/Havest/Icon:Image"},
              "m_TxtName": {"ref": "Box/Name:Text"}, "m_TxtStorage": {"ref": "Box/Storage/Value:Text"},
              "m_TxtHavest": {"ref": "Box/Havest/Value:Text"}, "m_TxtDesc": {"ref": "Box/Desc:Text"}}
    return panel("BuildingInfoPanel", fields, [720, 540], [
        text("Name", "Lv.1  Building", [0, 190], [620, 70], 44, WHITE),
        text("Desc", "", [0, 90], [620, 110], 30, SOFT),
        stat_row("Storage", "Holds", -40),
        stat_row("Havest", "Per hour", -140),
        close_button("Box", [330, 240]),
    ])


def building_upgrade_panel():
    fields = {"type": "BuildingUpgradePanel", "m_SpritesData": SPRITES,
              "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_ObjStorage": {"ref": "Box/Storage"}, "m_ObjHavest": {"ref": "Box/Havest"},
              "m_ImgStorageIcon": {"ref": "Box/Storage/Icon:Image"}, "m_ImgHavestIcon": {"ref": "Box/Havest/Icon:Image"},
              "m_TxtLevel": {"ref": "Box/Level:Text"},
              "m_TxtStorage": {"ref": "Box/Storage/Value:Text"}, "m_TxtHavest": {"ref": "Box/Havest/Value:Text"},
              "m_TxtStorageAdd": {"ref": "Box/Storage/Gain:Text"}, "m_TxtHavestAdd": {"ref": "Box/Havest/Gain:Text"},
              "m_TxtTime": {"ref": "Box/Time:Text"}, "m_TxtMaxLv": {"ref": "Box/MaxLv:Text"},
              "m_BtnQuickBuild": {"ref": "Box/Quick:Button"}, "m_BtnBuild": {"ref": "Box/Build:Button"},
              "m_TxtQucikPrice": {"ref": "Box/Quick/Price:Text"},
              "m_ImgMaterial": {"ref": "Box/Material/Icon:Image"}, "m_TxtMeterial": {"ref": "Box/Material/Value:Text"}}
    quick = button("Box", "Quick", None, [-170, -330], (300, 110), "ui/btn_red")
    quick["children"] = [text("Label", "Finish now", [0, 22], [280, 44], 30, WHITE),
                         image("Gem", "common/icon_gem", [-30, -22], [40, 40]),
                         text("Price", "0", [56, -22], [120, 44], 32, WHITE, "MiddleLeft")]
    build = button("Box", "Build", "Upgrade", [170, -330], (300, 110), "ui/btn_orange", 40)
    return panel("BuildingUpgradePanel", fields, [760, 900], [
        text("Level", "Upgrade to level 2", [0, 380], [680, 80], 46, GOLD),
        stat_row("Storage", "Holds", 250, with_gain=True),
        stat_row("Havest", "Per hour", 150, with_gain=True),
        text("Time", "", [0, 50], [680, 60], 34, WHITE),
        text("MaxLv", "", [0, -20], [680, 60], 32, SOFT),
        node("Material", [0, -130], [400, 80], [comp_image("ui/frame_inner", imageType="Sliced")], [
            text("Label", "Cost", [-120, 0], [140, 60], 34, SOFT, "MiddleLeft"),
            image("Icon", "items/item_103", [0, 0], [60, 60]),
            text("Value", "0", [110, 0], [160, 60], 38, WHITE, "MiddleLeft")]),
        quick, build,
        close_button("Box", [350, 420]),
    ])


def quicken_build_tips_panel():
    fields = {"type": "QuickenBuildTipsPanel", "m_SpritesData": SPRITES,
              "m_BtnClose": {"ref": "Box/Close:Button"}, "m_BtnQuciken": {"ref": "Box/Quicken:Button"},
              "m_TxtTips": {"ref": "Box/Tips:Text"}, "m_TxtDiamond": {"ref": "Box/Have/Value:Text"},
              "m_TxtPrice": {"ref": "Box/Quicken/Price:Text"}, "m_BtnDonotAsk": {"ref": "Box/NoAsk:Button"},
              "m_ImgTrue": {"ref": "Box/NoAsk/Tick:Image"}}
    quicken = button("Box", "Quicken", None, [0, -80], (360, 120), "ui/btn_red")
    quicken["children"] = [text("Label", "Finish now", [0, 24], [340, 44], 32, WHITE),
                           image("Gem", "common/icon_gem", [-30, -24], [40, 40]),
                           text("Price", "0", [66, -24], [140, 44], 34, WHITE, "MiddleLeft")]
    no_ask = node("NoAsk", [-200, -220], [56, 56],
                  [comp_image("ui/frame_inner", raycast=True, imageType="Sliced"),
                   {"type": "Button", "targetGraphic": {"ref": "Box/NoAsk:Image"}}],
                  [image("Tick", "ui/btn_plus", [0, 0], [40, 40]),
                   text("Label", "Don't ask again", [200, 0], [320, 50], 30, SOFT, "MiddleLeft")])
    return panel("QuickenBuildTipsPanel", fields, [720, 620], [
        text("Tips", "", [0, 190], [640, 120], 36, WHITE),
        node("Have", [0, 70], [400, 60], None, [
            text("Label", "You have", [-90, 0], [200, 60], 30, SOFT, "MiddleRight"),
            image("Gem", "common/icon_gem", [40, 0], [44, 44]),
            text("Value", "0", [140, 0], [160, 60], 34, GOLD, "MiddleLeft")]),
        quicken, no_ask,
        close_button("Box", [330, 280]),
    ])


def build_list_tips_panel():
    fields = {"type": "BuildListTipsPanel", "m_SpritesData": SPRITES,
              "m_BtnClose": {"ref": "Box/Close:Button"}, "m_BtnQuciken": {"ref": "Box/Quicken:Button"},
              "m_TxtTips": {"ref": "Box/Tips:Text"}, "m_TxtPrice": {"ref": "Box/Quicken/Price:Text"}}
    quicken = button("Box", "Quicken", None, [0, -120], (360, 120), "ui/btn_red")
    quicken["children"] = [text("Label", "Finish it now", [0, 24], [340, 44], 32, WHITE),
                           image("Gem", "common/icon_gem", [-30, -24], [40, 40]),
                           text("Price", "0", [66, -24], [140, 44], 34, WHITE, "MiddleLeft")]
    return panel("BuildListTipsPanel", fields, [720, 520], [
        text("Title", "Builders busy", [0, 180], [600, 70], 44, GOLD),
        text("Tips", "", [0, 60], [640, 130], 34, WHITE),
        quicken,
        close_button("Box", [330, 230]),
    ])


def source_limit_tips_panel():
    fields = {"type": "SourceLimitTipsPanel", "m_SpritesData": SPRITES,
              "m_BtnClose": {"ref": "Box/Close:Button"}, "m_BtnContinue": {"ref": "Box/Continue:Button"},
              "m_TxtTips": {"ref": "Box/Tips:Text"}}
    return panel("SourceLimitTipsPanel", fields, [720, 480], [
        text("Title", "Storage full", [0, 160], [600, 70], 44, GOLD),
        text("Tips", "", [0, 40], [640, 130], 34, WHITE),
        button("Box", "Continue", "Collect anyway", [0, -130], (360, 110), "ui/btn_orange", 36),
        close_button("Box", [330, 210]),
    ])


def templates():
    return {"HomelandPanel": homeland_panel(),
            "BuildingInfoPanel": building_info_panel(),
            "BuildingUpgradePanel": building_upgrade_panel(),
            "QuickenBuildTipsPanel": quicken_build_tips_panel(),
            "BuildListTipsPanel": build_list_tips_panel(),
            "SourceLimitTipsPanel": source_limit_tips_panel()}


def write(out):
    out.own(HOMELAND, ".json")
    for name, template in templates().items():
        out.json(f"{name}.json", template, root=HOMELAND)

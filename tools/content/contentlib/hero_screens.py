"""The hero screens: the hero info panel with its two pages (info and level-up, break-through),
the material exchange popup and the hero display panel; templates in data/bundles/ui/heroinfo/.

The pages show the hero's model through the render camera's texture (a raw image), its element
badge, stars (one holder per possible star: the hero table's highest StarMax), values and costs.
"""
import os

from .hub import DIM, GOLD, SOFT, button, close_button, image, node, text
from .out import DATA

HEROINFO = os.path.join(DATA, "bundles", "ui", "heroinfo")
STARS = 5
SPRITES = ["Sprites/elements", "Sprites/items", "Sprites/heads", "Sprites/ui"]
GREEN = "#8FE388"
RED = "#F59E7A"


def ref(path, kind=None):
    return {"ref": f"{path}:{kind}" if kind else path}


def frame(name, pos, size, children, sprite="ui/frame_panel"):
    return node(name, pos, size, [{"type": "Image", "sprite": sprite, "imageType": "Sliced", "raycastTarget": True}],
                children)


def model_view(pos, size):
    """Clear until the page shows the model's texture, so no white box stands in for it."""
    return node("Model", pos, size, [{"type": "RawImage", "color": "#FFFFFF00", "raycastTarget": False}])


def model_backdrop(pos, size):
    """The dim frame the hero model stands in."""
    return node("ModelBg", pos, [size[0] + 20, size[1] + 20], [
        {"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced", "raycastTarget": False}])


def star_row(base, y, spacing=70, next_marks=False):
    holders = []
    for i in range(STARS):
        children = [image("On", "ui/star_on", [0, 0], [60, 60])]
        if next_marks:
            children.append(node("Next", [0, 0], [60, 60], [{"type": "Image", "sprite": "ui/star_on", "color": "#8FE38899",
                                                             "raycastTarget": False, "enabled": False}]))
        holders.append(node(f"Star{i}", [(i - (STARS - 1) / 2) * spacing, 0], [60, 60],
                            [{"type": "Image", "sprite": "ui/star_off", "raycastTarget": False}], children))
    paths = [f"{base}/Stars/Star{i}" for i in range(STARS)]
    fields = {"m_LstStarsParents": [ref(p) for p in paths], "m_LstStars": [ref(p + "/On", "Image") for p in paths]}
    if next_marks:
        fields["m_LstNextStars"] = [ref(p + "/Next", "Image") for p in paths]
    return node("Stars", [0, y], [STARS * spacing, 70], None, holders), fields


def prop_cell(path, name, pos):
    """An item cell (ViewPropItem): the item's icon over its count; path is where it stands."""
    base = f"{path}/{name}"
    return node(name, pos, [150, 150], [
        {"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced", "raycastTarget": False},
        {"type": "ViewPropItem", "m_TxtNum": ref(f"{base}/Num", "Text"), "m_ImgIcon": ref(f"{base}/Icon", "Image")}],
        [image("Icon", "items/item_106", [0, 10], [100, 100]),
         text("Num", "0", [0, -52], [160, 40], 30)])


def stat(name, label, y, color):
    return node(name, [0, y], [760, 56], None, [
        text("Label", label, [-250, 0], [240, 56], 34, DIM, "MiddleLeft"),
        text("Value", "0", [120, 0], [480, 56], 36, color, "MiddleLeft")])


def info_page():
    base = "Info"
    stars, star_fields = star_row(base, 250)
    mat = node("Mat", [0, -360], [700, 70], None, [
        image("Icon", "items/item_106", [-280, 0], [70, 70]),
        node("BarBack", [-20, 0], [130, 28], [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced",
                                               "raycastTarget": False}], [
            node("Fill", [-61, 0], [122, 22], [{"type": "Image", "sprite": "ui/bar_exp", "imageType": "Sliced",
                                                "raycastTarget": False}], None)]),
        text("Num", "0/0", [170, 0], [220, 56], 32, SOFT, "MiddleLeft")])
    mat["children"][1]["children"][0]["rect"]["pivot"] = [0, 0.5]
    upgrade = button(f"{base}/Box", "Upgrade", None, [-170, -480], (320, 120), "ui/btn_orange")
    upgrade["children"] = [
        text("Label", "Level up", [0, 20], [300, 50], 24),
        node("Coin", [0, -22], [300, 44], None, [
            image("Icon", "items/item_103", [-70, 0], [40, 40]),
            text("Num", "0", [35, 0], [130, 44], 30, GOLD, "MiddleLeft")])]
    awaken = button(f"{base}/Box", "BreakThrough", "Awaken", [170, -480], (320, 120), "ui/common_btn1", 40)
    maxed = text("Max", "MAX", [0, -480], [400, 100], 64, GOLD)
    maxed["active"] = False  # shown in place of both buttons once the hero is fully raised
    page = node(base, None, None, [
        {"type": "UIAnimatedElement", "elementName": "FriendsInfoPanel_Info"},
        {"type": "FriendsInfoPanel_InfoCtrller",
         "m_TxtName": ref(f"{base}/Box/Name", "Text"), "m_TxtLv": ref(f"{base}/Box/Lv", "Text"),
         "m_TxtDesc": ref(f"{base}/Box/Desc", "Text"), "m_TxtMax": ref(f"{base}/Box/Max", "Text"),
         "m_TxtHp": ref(f"{base}/Box/Hp/Value", "Text"), "m_TxtAtk": ref(f"{base}/Box/Atk/Value", "Text"),
         "m_TxtUpgrade": ref(f"{base}/Box/Upgrade/Label", "Text"),
         "m_TxtNeedNormalMat": ref(f"{base}/Box/Mat/Num", "Text"),
         "m_TxtNeedCoin": ref(f"{base}/Box/Upgrade/Coin/Num", "Text"),
         "m_TxtSkillName": ref(f"{base}/Box/Skill/Name", "Text"), "m_TxtSkillTip": ref(f"{base}/Box/Skill/Tip", "Text"),
         "m_ImgNormalMatProgress": ref(f"{base}/Box/Mat/BarBack/Fill", "Image"),
         "m_ImgType": ref(f"{base}/Box/Badge", "Image"), "m_RenderImgFriend": ref(f"{base}/Box/Model", "RawImage"),
         "m_BtnUpgrade": ref(f"{base}/Box/Upgrade", "Button"), "m_BtnClose": ref(f"{base}/Box/Close", "Button"),
         "m_BtnBreakThrough": ref(f"{base}/Box/BreakThrough", "Button"),
         "m_GoRoot": ref(base), "m_GoNeedMatRoot": ref(f"{base}/Box/Mat"), "m_GoCoinRoot": ref(f"{base}/Box/Upgrade/Coin"),
         **{k: [{"ref": r["ref"].replace(f"{base}/Stars", f"{base}/Box/Stars")} for r in v] for k, v in star_fields.items()}},
    ], [frame("Box", [0, 0], [960, 1240], [
        text("Name", "", [-20, 565], [600, 80], 56),
        image("Badge", "elements/displayFriend_type_water", [-400, 565], [80, 80]),
        close_button(f"{base}/Box", [420, 565]),
        model_backdrop([0, 415], [380, 220]),
        model_view([0, 415], [380, 220]),
        stars,
        text("Lv", "Lv.1/10", [0, 180], [500, 60], 44, GOLD),
        stat("Hp", "HP", 110, GREEN),
        stat("Atk", "ATK", 50, RED),
        text("Desc", "", [0, -40], [800, 110], 30, SOFT),
        node("Skill", [0, -200], [820, 190], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                              "raycastTarget": False}], [
            text("Name", "", [0, 60], [780, 50], 36, GOLD),
            text("Tip", "", [0, -20], [780, 100], 28, SOFT)]),
        mat, upgrade, awaken, maxed,
    ])])
    page["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
    return page


def break_through_page():
    base = "BreakThrough"
    stars, star_fields = star_row(base, 240, next_marks=True)
    cost = node("Cost", [0, -300], [760, 170], None, [
        text("Label", "Awakening needs", [0, 110], [700, 50], 32, DIM),
        prop_cell(f"{base}/Box/Cost", "Res0", [-120, 0]),
        node("Coin", [140, 0], [260, 80], None, [
            image("Icon", "items/item_103", [-80, 0], [60, 60]),
            text("Num", "0", [40, 0], [180, 60], 36, GOLD, "MiddleLeft")])])
    page = node(base, None, None, [
        {"type": "UIAnimatedElement", "elementName": "FriendsInfoPanel_BreakThrough"},
        {"type": "FriendsInfoPanel_BreakThroughCtrller",
         "m_TxtName": ref(f"{base}/Box/Name", "Text"), "m_TxtLv": ref(f"{base}/Box/Lv", "Text"),
         "m_TxtHp": ref(f"{base}/Box/Hp/Value", "Text"), "m_TxtAtk": ref(f"{base}/Box/Atk/Value", "Text"),
         "m_TxtBreakCoin": ref(f"{base}/Box/Cost/Coin/Num", "Text"),
         "m_TxtSkillName": ref(f"{base}/Box/Skill/Name", "Text"), "m_TxtSkillTip": ref(f"{base}/Box/Skill/Tip", "Text"),
         "m_ImgType": ref(f"{base}/Box/Badge", "Image"), "m_RenderImgFriend": ref(f"{base}/Box/Model", "RawImage"),
         "m_BtnBreakThrough": ref(f"{base}/Box/Awaken", "Button"), "m_BtnBackToInfo": ref(f"{base}/Box/Back", "Button"),
         "m_GoRoot": ref(base), "m_LstNeedRes": [ref(f"{base}/Box/Cost/Res0", "ViewPropItem")],
         **{k: [{"ref": r["ref"].replace(f"{base}/Stars", f"{base}/Box/Stars")} for r in v] for k, v in star_fields.items()}},
    ], [frame("Box", [0, 0], [960, 1240], [
        text("Title", "Awaken", [0, 580], [500, 60], 40, DIM),
        text("Name", "", [0, 510], [600, 60], 48),
        image("Badge", "elements/displayFriend_type_water", [410, 575], [80, 80]),
        node("Back", [-410, 575], [90, 90], [{"type": "Image", "sprite": "ui/btn_back"},
                                             {"type": "Button", "targetGraphic": ref(f"{base}/Box/Back", "Image")}]),
        model_backdrop([0, 380], [380, 190]),
        model_view([0, 380], [380, 190]),
        stars,
        text("Lv", "Lv.1/10", [0, 180], [500, 60], 44, GOLD),
        stat("Hp", "HP", 110, GREEN),
        stat("Atk", "ATK", 50, RED),
        node("Skill", [0, -90], [820, 190], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                             "raycastTarget": False}], [
            text("Name", "", [0, 60], [780, 50], 36, GOLD),
            text("Tip", "", [0, -20], [780, 100], 28, SOFT)]),
        cost,
        button(f"{base}/Box", "Awaken", "Awaken", [0, -490], (380, 120), "ui/btn_orange", 44),
    ])])
    page["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
    page["active"] = False
    return page


def friends_info_panel():
    return {
        "name": "FriendsInfoPanel", "layer": 5,
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "components": [
            {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
            {"type": "UIAnimatedElement", "elementName": "FriendsInfoPanel"},
            {"type": "FriendsInfoPanel", "m_SpritesData": SPRITES,
             "m_InfoCtrller": ref("Info", "FriendsInfoPanel_InfoCtrller"),
             "m_BreakThroughCtrller": ref("BreakThrough", "FriendsInfoPanel_BreakThroughCtrller")},
        ],
        "children": [info_page(), break_through_page()],
    }


def full_panel(name, fields, box_size, children, animated=True):
    components = [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"}]
    if animated:
        components.append({"type": "UIAnimatedElement", "elementName": name})
    components.append(fields)
    return {"name": name, "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": components, "children": [frame("Box", [0, 0], box_size, children)]}


def exchange_panel():
    fields = {"type": "FriendMatsExchangePanel", "m_SpritesData": SPRITES,
              "m_TxtTitle": ref("Box/Title", "Text"), "m_TxtBtnExchange": ref("Box/Exchange/Label", "Text"),
              "m_TxtCoinNum": ref("Box/Price/Num", "Text"), "m_TxtDesc": ref("Box/Desc", "Text"),
              "m_BtnExchange": ref("Box/Exchange", "Button"), "m_BtnClose": ref("Box/Close", "Button"),
              "m_LstMats": [ref("Box/Mats/Normal", "ViewPropItem"), ref("Box/Mats/Special", "ViewPropItem")]}
    return full_panel("FriendMatsExchangePanel", fields, [700, 760], [
        text("Title", "EXCHANGE", [0, 300], [600, 80], 56),
        text("Desc", "Upgrade with coins!", [0, 215], [600, 60], 34, SOFT),
        text("Missing", "Missing", [0, 140], [600, 50], 30, DIM),
        node("Mats", [0, 30], [600, 160], None, [
            prop_cell("Box/Mats", "Normal", [-100, 0]),
            prop_cell("Box/Mats", "Special", [100, 0])]),
        node("Price", [0, -110], [400, 80], None, [
            image("Icon", "items/item_103", [-70, 0], [64, 64]),
            text("Num", "0", [40, 0], [180, 70], 44, GOLD, "MiddleLeft")]),
        button("Box", "Exchange", "UPGRADE", [0, -250], (380, 110), "ui/btn_orange", 42),
        close_button("Box", [310, 340]),
    ])


def friends_prop_item():
    """The hero cell of the debug tools (ViewFriendsPropItem): head icon and level."""
    return {"name": "ViewFriendsPropItem", "layer": 5, "rect": {"size": [150, 170]},
            "components": [{"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced"},
                           {"type": "Button", "targetGraphic": ref("", "Image")},
                           {"type": "ViewFriendsPropItem", "m_TxtLv": ref("Lv", "Text"), "m_ImgIcon": ref("Icon", "Image"),
                            "m_BtnClick": ref("", "Button")}],
            "children": [image("Icon", "heads/head_hero_1", [0, 15], [110, 110]),
                         text("Lv", "Lv.1", [0, -62], [140, 40], 28)]}


HEAD_ICON = 160  # the heads' own size: the panel sizes these icons to their sprite
ICON_SCALE = 90 / HEAD_ICON  # drawn 90 units wide inside their 120-unit frames


def star_icon():
    icon = image("Icon", "heads/head_hero_1", [0, 0], [HEAD_ICON, HEAD_ICON])
    icon["transform"] = {"scale": [ICON_SCALE, ICON_SCALE, 1]}
    return icon


def display_panel():
    skills, skins = [], []
    for i in range(STARS):
        x = (i - (STARS - 1) / 2) * 150
        skills.append(node(f"Skill{i}", [x, 0], [120, 120], [{"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced",
                                                              "raycastTarget": False}],
                           [star_icon(), text("Star", f"{i + 1}\u2605", [0, -72], [120, 36], 26, GOLD)]))
        skins.append(node(f"Skin{i}", [x, 0], [120, 120], [{"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced",
                                                            "raycastTarget": False}],
                          [star_icon()]))
    def effect(name, pos, size, color):
        out = node(name, pos, size, [{"type": "Image", "sprite": "fx/ring", "color": color, "raycastTarget": False}])
        out["active"] = False
        return out
    fields = {"type": "DisplayFriendsPanel", "m_SpritesData": SPRITES,
              "m_TxtName": ref("Box/Name", "Text"), "m_TxtLv": ref("Box/Lv", "Text"), "m_TxtDesc": ref("Box/Desc", "Text"),
              "m_TxtHp": ref("Box/Hp/Value", "Text"), "m_TxtAtk": ref("Box/Atk/Value", "Text"),
              "m_TxtPosDesc": ref("Box/Pos", "Text"),
              "m_TxtNeedNormalMat": ref("Box/Mats/Normal/Num", "Text"), "m_TxtNeedSpMat": ref("Box/Mats/Special/Num", "Text"),
              "m_ImgType": ref("Box/Badge", "Image"), "m_ImgSkill": ref("Box/SkillIcon", "Image"),
              "m_ImgLvProgress": ref("Box/LvBar/Fill", "Image"), "m_RenderImgFriend": ref("Box/Model", "RawImage"),
              "m_BtnUpgrade": ref("Box/Upgrade", "Button"), "m_BtnClose": ref("Box/Close", "Button"),
              "m_GoNeedMatRoot": ref("Box/Mats"), "m_GoNeedNormalMat": ref("Box/Mats/Normal"),
              "m_GoNeedSpecialMat": ref("Box/Mats/Special"),
              "m_GoModelEff": ref("Box/ModelEff"), "m_GoHpEff": ref("Box/Hp/Eff"), "m_GoAtkEff": ref("Box/Atk/Eff"),
              "m_GoLv10Eff": ref("Box/Lv10Eff"), "m_GoLv20Eff": ref("Box/Lv20Eff"),
              "m_LstImgSkill": [ref(f"Box/Skills/Skill{i}/Icon", "Image") for i in range(STARS)],
              "m_LstImgSkin": [ref(f"Box/Skins/Skin{i}/Icon", "Image") for i in range(STARS)],
              "m_LstImgSkinBg": [ref(f"Box/Skins/Skin{i}", "Image") for i in range(STARS)],
              "m_BtnPress": ref("Box/SkillIcon", "PressAndHoldButton"),
              "m_GoSkillTip": ref("Box/SkillTip"), "m_ImgSkillTipIcon": ref("Box/SkillTip/Icon", "Image"),
              "m_TxtSkillName": ref("Box/SkillTip/Name", "Text"), "m_TxtSkillTip": ref("Box/SkillTip/Tip", "Text")}
    hp = stat("Hp", "HP", 130, GREEN)
    hp["children"].append(effect("Eff", [120, 0], [80, 80], "#8FE388C0"))
    atk = stat("Atk", "ATK", 70, RED)
    atk["children"].append(effect("Eff", [120, 0], [80, 80], "#F59E7AC0"))
    bar = node("LvBar", [0, 200], [520, 30], [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced",
                                               "raycastTarget": False}], [
        node("Fill", [-255, 0], [510, 22], [{"type": "Image", "sprite": "ui/bar_exp", "imageType": "Sliced",
                                              "raycastTarget": False}])])
    bar["children"][0]["rect"]["pivot"] = [0, 0.5]
    tip = node("SkillTip", [0, -60], [800, 220], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                                  "raycastTarget": False}], [
        image("Icon", "heads/head_hero_1", [-320, 0], [110, 110]),
        text("Name", "", [60, 60], [620, 50], 36, GOLD, "MiddleLeft"),
        text("Tip", "", [60, -30], [620, 110], 28, SOFT, "UpperLeft")])
    tip["active"] = False
    mats = node("Mats", [0, -510], [600, 70], None, [
        node("Normal", [-120, 0], [260, 70], None, [image("Icon", "items/item_106", [-70, 0], [64, 64]),
                                                   text("Num", "0", [40, 0], [140, 60], 34, GOLD, "MiddleLeft")]),
        node("Special", [140, 0], [260, 70], None, [image("Icon", "items/item_107", [-70, 0], [64, 64]),
                                                    text("Num", "0", [40, 0], [140, 60], 34, GOLD, "MiddleLeft")])])
    skill_icon = node("SkillIcon", [380, 420], [120, 120], [
        {"type": "Image", "sprite": "heads/head_hero_1", "raycastTarget": True},
        {"type": "PressAndHoldButton"}])
    return full_panel("DisplayFriendsPanel", fields, [960, 1400], [
        text("Name", "", [-60, 640], [600, 80], 56),
        image("Badge", "elements/displayFriend_type_water", [-420, 640], [80, 80]),
        close_button("Box", [430, 650]),
        model_view([0, 440], [420, 300]),
        effect("ModelEff", [0, 440], [360, 360], "#FFE27AA0"),
        skill_icon,
        text("Lv", "Lv.1/10", [0, 260], [500, 60], 44, GOLD),
        bar,
        effect("Lv10Eff", [-290, 200], [70, 70], "#7CC8FFC0"),
        effect("Lv20Eff", [290, 200], [70, 70], "#C89CFFC0"),
        hp, atk,
        text("Pos", "", [0, 10], [800, 50], 30, DIM),
        text("Desc", "", [0, -60], [800, 90], 30, SOFT),
        tip,
        text("SkillsLabel", "Skills by star", [0, -140], [600, 40], 28, DIM),
        node("Skills", [0, -215], [760, 130], None, skills),
        text("SkinsLabel", "Looks by star", [0, -340], [600, 40], 28, DIM),
        node("Skins", [0, -415], [760, 130], None, skins),
        mats,
        button("Box", "Upgrade", "Level up", [0, -615], (360, 110), "ui/btn_orange", 42),
    ])


def templates():
    return {t["name"]: t for t in (friends_info_panel(), exchange_panel(), display_panel(), friends_prop_item())}


def write(out):
    out.own(HEROINFO, ".json")
    for name, template in templates().items():
        out.json(f"{name}.json", template, root=HEROINFO)

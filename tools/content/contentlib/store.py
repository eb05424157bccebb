"""The store panels: the hero summon's (the summon screen with its controller, the reveal, the
result cards, the help and the stone shop; templates in data/bundles/ui/stone/) and the stamina
store (data/bundles/ui/store/)."""
import os

from .hub import DIM, GOLD, SOFT, WHITE, button, close_button, image, node, text
from .out import DATA

STONE = os.path.join(DATA, "bundles", "ui", "stone")
STORE = os.path.join(DATA, "bundles", "ui", "store")
SPRITES = ["Sprites/items", "Sprites/heads", "Sprites/elements", "Sprites/ui", "Sprites/fx"]


def root(name, fields, children, sprites=True):
    cls = {"type": name, **fields}
    if sprites:
        cls["m_SpritesData"] = SPRITES
    return node(name, components=[{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
                                  {"type": "UIAnimatedElement", "elementName": name}, cls],
                children=children, full=True)


def box(size, children, sprite="ui/frame_panel"):
    return node("Box", None, size, [{"type": "Image", "sprite": sprite, "imageType": "Sliced", "raycastTarget": True}],
                children)


def hidden(n):
    n["active"] = False
    return n


def stars(path, count, pos, step=56, size=48, shown=True):
    first = -(count - 1) * step / 2
    children = [image(f"Star{i}", "ui/star_on", [first + i * step, 0], [size, size]) for i in range(count)]
    if not shown:
        children = [hidden(c) for c in children]
    return node("Stars", pos, [count * step, size], None, children), [
        {"ref": f"{path}/Stars/Star{i}:GameObject"} for i in range(count)]


def top_button(name, label, pos, size):
    """A button straight under the panel's root."""
    b = button("", name, label, pos, size, "ui/common_btn2", 36)
    b["components"][1]["targetGraphic"] = {"ref": f"{name}:Image"}
    return b


# --- the summon screen ----------------------------------------------------------------------

def stone_main_panel():
    b = "Box"
    c = f"{b}/Summon"
    ctrl = {"type": "StoneNormalCtrller", "m_isSenior": False,
            "m_BtnOpenOnce": {"ref": f"{c}/Once:Button"}, "m_BtnOpenTen": {"ref": f"{c}/Ten:Button"},
            "m_ObjStoneOnce": {"ref": f"{c}/Once/Stone:GameObject"}, "m_ObjAd": {"ref": f"{c}/Once/Ad:GameObject"},
            "m_AdText": {"ref": f"{c}/AdWait:Text"}, "m_ImgTimesFill": {"ref": f"{c}/Times/Fill:Image"},
            "m_TxtTimes": {"ref": f"{c}/Times/Count:Text"}, "m_TxtStoneCount": {"ref": f"{c}/Stones/Count:Text"},
            "m_TxtPriceTen": {"ref": f"{c}/Ten/Price/Count:Text"}}
    once = button(c, "Once", None, [-200, -330], (340, 150), "ui/btn_orange")
    once["children"] = [
        text("Label", "Summon x1", [0, 34], [320, 60], 40),
        node("Stone", [0, -30], [300, 60], None, [image("Icon", "items/item_105", [-40, 0], [56, 56]),
                                                  text("Cost", "x1", [30, 0], [100, 56], 36, GOLD)]),
        hidden(node("Ad", [0, -30], [300, 60], None, [image("Icon", "ui/btn_plus", [-70, 0], [48, 48]),
                                                      text("Cost", "Watch ad", [30, 0], [200, 56], 32, GOLD)])),
    ]
    ten = button(c, "Ten", None, [200, -330], (340, 150), "ui/btn_red")
    ten["children"] = [
        text("Label", "Summon x10", [0, 34], [320, 60], 40),
        node("Price", [0, -30], [300, 60], None, [image("Icon", "items/item_104", [-50, 0], [56, 56]),
                                                  text("Count", "270", [30, 0], [140, 56], 36, GOLD)]),
    ]
    summon = node("Summon", [0, 0], [900, 1000], [ctrl], [
        image("Altar", "items/item_105", [0, 160], [360, 360]),
        text("Hint", "Call heroes to your team. Heroes you own already turn into crystals.", [0, -80],
             [760, 100], 32, SOFT),
        node("Stones", [0, -170], [400, 60], None, [image("Icon", "items/item_105", [-60, 0], [56, 56]),
                                                    text("Count", "x0", [30, 0], [160, 56], 36)]),
        once, ten,
        hidden(text("AdWait", "", [0, -440], [800, 50], 30)),
        node("Times", [0, 400], [600, 90], None, [
            text("Title", "High-star hero counter", [0, 30], [600, 40], 26, DIM),
            image("Back", "ui/bar_back", [0, -20], [520, 36], sliced=True),
            node("Fill", [0, -20], [510, 28], [{"type": "Image", "sprite": "ui/bar_energy", "imageType": "Filled",
                                                "fillMethod": "Horizontal", "fillAmount": 0.0,
                                                "raycastTarget": False}]),
            text("Count", "0/10", [0, -20], [200, 36], 28),
        ]),
    ])
    return root("StoneMainPanel", {"m_BtnClose": {"ref": f"{b}/Close:Button"}, "m_BtnTips": {"ref": f"{b}/Tips:Button"},
                                   "m_SeniorCtrller": {"ref": f"{c}:StoneNormalCtrller"}}, [
        box([960, 1300], [
            text("Title", "Summon", [0, 580], [600, 90], 60, GOLD),
            summon,
            close_button(b, [420, 590]),
            button(b, "Tips", "?", [-420, 590], (90, 90), "ui/common_btn2", 48),
        ]),
    ])


# --- the reveal -----------------------------------------------------------------------------

def stone_friend_panel():
    card = "Card"
    star_node, star_refs = stars(card, 5, [0, -330], shown=False)
    effects = [hidden(image("EffectNormal", "fx/ring", [0, 0], [700, 700])),
               hidden(image("EffectSenior", "fx/spark", [0, 0], [800, 800]))]
    return root("StoneFriendPanel", {
        "m_BtnNext": {"ref": "Next:Button"}, "m_BtnSkip": {"ref": "Skip:Button"},
        "m_RenderImgFriend": {"ref": f"{card}/Model:Image"}, "m_ImgCardBg": {"ref": f"{card}/Bg:GameObject"},
        "m_LstStar": star_refs, "m_TxtName": {"ref": f"{card}/Name:Text"},
        "m_TxtAtk": {"ref": f"{card}/Atk/Value:Text"}, "m_TxtHp": {"ref": f"{card}/Hp/Value:Text"},
        "m_LstLight": [{"ref": "Light/Ray0:Image"}, {"ref": "Light/Ray1:Image"}], "m_TrsLight": {"ref": "Light:Transform"},
        "m_ObjNextTips": {"ref": "NextTips:GameObject"},
        "m_LstObjEffect": [{"ref": "EffectNormal:GameObject"}, {"ref": "EffectSenior:GameObject"}],
    }, [
        node("Next", None, None, [{"type": "Image", "sprite": "common/mask", "color": "#00000001"},
                                  {"type": "Button", "targetGraphic": {"ref": "Next:Image"}}], full=True),
        node("Light", [0, 120], [900, 900], None, [image("Ray0", "fx/ring", [0, 0], [900, 900]),
                                                   image("Ray1", "fx/wisp", [0, 0], [700, 700])]),
        node(card, [0, 60], [640, 900], None, [
            hidden(image("Bg", "ui/frame_item_gold", [0, 0], [640, 900], sliced=True)),
            hidden(image("Model", "heads/head_hero_1", [0, 120], [420, 420])),
            text("Name", "? ? ?", [0, -190], [600, 80], 52, GOLD),
            node("Atk", [-150, -260], [260, 60], None, [text("Label", "ATK", [-70, 0], [100, 50], 30, DIM),
                                                        text("Value", " ? ? ?", [50, 0], [160, 50], 34, WHITE,
                                                             "MiddleLeft")]),
            node("Hp", [150, -260], [260, 60], None, [text("Label", "HP", [-70, 0], [100, 50], 30, DIM),
                                                      text("Value", " ? ? ?", [50, 0], [160, 50], 34, WHITE,
                                                           "MiddleLeft")]),
            star_node,
        ]),
        *effects,
        hidden(text("NextTips", "Tap to continue", [0, -600], [600, 60], 36, SOFT)),
        hidden(top_button("Skip", "Skip", [400, 820], (200, 90))),
    ], sprites=True)


# --- the result cards -----------------------------------------------------------------------

def reward_card(at="Patterns/RewardItem"):
    star_node, star_refs = stars(f"{at}/Friend", 5, [0, -128], step=32, size=26)
    fields = {"type": "StoneRewadItem",
              "m_TxtName": {"ref": f"{at}/Friend/Name:Text"}, "m_TxtAtk": {"ref": f"{at}/Friend/Atk:Text"},
              "m_TxtHp": {"ref": f"{at}/Friend/Hp:Text"}, "m_ImgIcon": {"ref": f"{at}/Friend/Head:Image"},
              "m_ImgBg": {"ref": f"{at}/Bg:Image"}, "m_ImgTypeIcon": {"ref": f"{at}/Friend/Type:Image"},
              "m_LstStar": star_refs,
              "m_ObjFriend": {"ref": f"{at}/Friend:GameObject"}, "m_ObjChange": {"ref": f"{at}/Change:GameObject"},
              "m_ImgChangeIcon": {"ref": f"{at}/Change/Icon:Image"}, "m_TxtChangeCount": {"ref": f"{at}/Change/Count:Text"}}
    return hidden(node("RewardItem", None, [180, 300], [fields], [
        image("Bg", "elements/chooseFriend_bg_water", [0, 0], [180, 300]),
        node("Friend", None, [180, 300], None, [
            image("Head", "heads/head_hero_1", [0, 45], [130, 130]),
            image("Type", "elements/displayFriend_type_water", [-62, 122], [44, 44]),
            text("Name", "Hero", [0, -42], [170, 40], 26),
            text("Atk", "0", [-40, -84], [80, 34], 22, GOLD),
            text("Hp", "0", [40, -84], [80, 34], 22, SOFT),
            star_node,
        ]),
        hidden(node("Change", None, [180, 300], None, [
            image("Icon", "items/item_126", [0, 30], [120, 120]),
            text("Count", "x 1", [0, -80], [160, 50], 32, GOLD),
        ])),
    ]))


def stone_summon_finish_panel():
    b = "Box"
    row = hidden(node("Row", None, [900, 310], [{"type": "HorizontalLayoutGroup", "spacing": 20,
                                                  "childAlignment": "MiddleCenter", "childForceExpandWidth": False,
                                                  "childForceExpandHeight": False,
                                                  "childControlWidth": False, "childControlHeight": False}]))
    again = button(b, "Again", None, [0, -770], (380, 130), "ui/btn_orange")
    again["children"] = [
        text("Label", "Summon again", [0, 30], [360, 56], 38),
        hidden(text("Free", "Free", [0, -30], [300, 50], 32, GOLD)),
        hidden(image("Stone1", "items/item_109", [0, -30], [50, 50])),
        hidden(image("Stone2", "items/item_105", [0, -30], [50, 50])),
        node("Price", [0, -30], [300, 50], None, [image("Icon", "items/item_104", [-50, 0], [48, 48]),
                                                  text("Count", "0", [30, 0], [140, 50], 32)]),
    ]
    a = f"{b}/Again"
    return root("StoneSummonFinishPanel", {
        "m_BtnClose": {"ref": f"{b}/Close:Button"}, "m_BtnBg": {"ref": "Bg:Button"}, "m_BtnAgain": {"ref": f"{a}:Button"},
        "m_PnlReward": {"ref": f"{b}/Rewards:Transform"}, "m_PnlHorizontal": {"ref": "Patterns/Row:GameObject"},
        "m_ObjItem": {"ref": "Patterns/RewardItem:GameObject"}, "m_TxtFreeTime": {"ref": f"{b}/FreeTime:Text"},
        "m_ObjFree": {"ref": f"{a}/Free:GameObject"}, "m_ObjStone1": {"ref": f"{a}/Stone1:GameObject"},
        "m_ObjStone2": {"ref": f"{a}/Stone2:GameObject"}, "m_ObjPrice": {"ref": f"{a}/Price:GameObject"},
        "m_TxtPrice": {"ref": f"{a}/Price/Count:Text"},
    }, [
        node("Bg", None, None, [{"type": "Image", "sprite": "common/mask", "color": "#00000001"},
                                {"type": "Button", "targetGraphic": {"ref": "Bg:Image"}}], full=True),
        box([1000, 1800], [
            text("Title", "Summon results", [0, 830], [700, 90], 56, GOLD),
            node("Rewards", [0, 100], [960, 1290], [{"type": "VerticalLayoutGroup", "spacing": 8,
                                                    "childAlignment": "MiddleCenter", "childForceExpandWidth": False,
                                                    "childForceExpandHeight": False,
                                                    "childControlWidth": False, "childControlHeight": False}]),
            text("FreeTime", "", [0, -660], [600, 44], 28, DIM),
            hidden(again),
            hidden(close_button(b, [450, 850])),
        ]),
        hidden(node("Patterns", None, [0, 0], None, [row, reward_card()])),
    ])


# --- help and stone shop --------------------------------------------------------------------

def stone_tips_panel():
    b = "Box"
    return root("StoneTipsPanel", {
        "m_BtnClose": {"ref": f"{b}/Close:Button"}, "m_TxtTitle1": {"ref": f"{b}/Title1:Text"},
        "m_TxtDes1": {"ref": f"{b}/Des1:Text"}, "m_TxtTitle2": {"ref": f"{b}/Title2:Text"},
        "m_TxtDes2": {"ref": f"{b}/Des2:Text"}}, [
        box([820, 900], [
            text("Heading", "How summons work", [0, 370], [700, 80], 50, GOLD),
            image("Icon1", "items/item_105", [-320, 230], [90, 90]),
            text("Title1", "", [40, 230], [600, 70], 42, WHITE, "MiddleLeft"),
            text("Des1", "", [0, 90], [720, 180], 32, SOFT, "UpperLeft"),
            image("Icon2", "items/item_109", [-320, -60], [90, 90]),
            text("Title2", "", [40, -60], [600, 70], 42, WHITE, "MiddleLeft"),
            text("Des2", "", [0, -200], [720, 180], 32, SOFT, "UpperLeft"),
            close_button(b, [370, 410]),
        ]),
    ], sprites=False)


def shop_item(at="Patterns/ShopItem"):
    fields = {"type": "StoneShopItem", "m_TxtName": {"ref": f"{at}/Name:Text"},
              "m_TxtPrice": {"ref": f"{at}/Price/Count:Text"}, "m_ImgIcon": {"ref": f"{at}/Price/Icon:Image"},
              "m_ImgLarger": {"ref": f"{at}/Gift:GameObject"}}
    return hidden(node("ShopItem", None, [820, 150], [
        {"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced", "raycastTarget": True}, fields], [
        image("Stone", "items/item_105", [-330, 0], [110, 110]),
        text("Name", "+1 Aerolites", [-80, 0], [360, 70], 40, WHITE, "MiddleLeft"),
        node("Price", [260, 0], [240, 90], [{"type": "Image", "sprite": "ui/btn_orange", "imageType": "Sliced",
                                              "raycastTarget": False}], [
            image("Icon", "items/item_104", [-70, 0], [56, 56]),
            text("Count", "0", [30, 0], [140, 60], 36),
        ]),
        hidden(text("Gift", "Gift pack!", [-80, 50], [260, 40], 26, GOLD)),
    ]))


def stone_shop_panel():
    b = "Box"
    return root("StoneShopPanel", {"m_BtnClose": {"ref": f"{b}/Close:Button"}, "m_PnlShop": {"ref": f"{b}/List:Transform"},
                                   "m_ObjItem": {"ref": "Patterns/ShopItem:GameObject"}}, [
        box([900, 1200], [
            text("Title", "Stone shop", [0, 530], [600, 90], 56, GOLD),
            node("List", [0, -30], [860, 1000], [{"type": "VerticalLayoutGroup", "spacing": 16,
                                                  "childAlignment": "UpperCenter", "childForceExpandWidth": False,
                                                  "childForceExpandHeight": False,
                                                  "childControlWidth": False, "childControlHeight": False}]),
            close_button(b, [410, 550]),
        ]),
        hidden(node("Patterns", None, [0, 0], None, [shop_item()])),
    ])


# --- the stamina panel ----------------------------------------------------------------------

STAMINA_ENTRIES = [("Gem", "StaminaStoreGemItem", "t_3_1"), ("Friend", "StaminaStoreFriendItem", "t_3_2"),
                   ("VIP", "StaminaStoreVIPItem", "t_3_3"), ("Wheel", "StaminaStoreWheelItem", "t_3_4")]


def stamina_entry(b, name, cls, sprite, y):
    at = f"{b}/Entries/{name}"
    fields = {"type": cls, "m_ImgIcon": {"ref": f"{at}/Icon:Image"}, "m_TxtTitle": {"ref": f"{at}/Title:Text"},
              "m_TxtDesc": {"ref": f"{at}/Desc:Text"}, "m_BtnGo": {"ref": f"{at}/Go:Button"},
              "m_TxtBtn": {"ref": f"{at}/Go/Label:Text"}}
    return node(name, [0, y], [820, 160], [{"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced",
                                             "raycastTarget": False}, fields], [
        image("Icon", f"ui/{sprite}", [-330, 0], [120, 120]),
        text("Title", "", [-80, 28], [360, 60], 40, WHITE, "MiddleLeft"),
        text("Desc", "", [-80, -32], [360, 50], 30, DIM, "MiddleLeft"),
        button(at, "Go", "Go", [270, 0], (220, 100), "ui/btn_orange", 38),
    ])


def stamina_panel():
    b = "Box"
    p = f"{b}/Progress"
    entries = [stamina_entry(b, name, cls, sprite, 150 - 180 * i) for i, (name, cls, sprite) in enumerate(STAMINA_ENTRIES)]
    return root("StaminaPanel", {
        "m_BtnClose": {"ref": f"{b}/Close:Button"}, "m_CtrllerProgress": {"ref": f"{p}:StaminaProgressCtrller"},
        "m_Items": [{"ref": f"{b}/Entries/{name}:{cls}"} for name, cls, _ in STAMINA_ENTRIES],
    }, [
        box([900, 1100], [
            text("Title", "Stamina", [0, 480], [600, 90], 56, GOLD),
            node("Progress", [0, 340], [760, 160], [{"type": "StaminaProgressCtrller",
                                                     "m_TxtValue": {"ref": f"{p}/Value:Text"},
                                                     "m_TxtHint": {"ref": f"{p}/Hint:Text"},
                                                     "m_SldProgress": {"ref": f"{p}/Slider:Slider"}}], [
                image("Icon", "items/item_102", [-330, 20], [90, 90]),
                node("Slider", [40, 20], [560, 44], [{"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0,
                                                      "interactable": False,
                                                      "fillRect": {"ref": f"{p}/Slider/Fill:RectTransform"}}], [
                    image("Back", "ui/bar_back", [0, 0], [560, 44], sliced=True),
                    node("Fill", None, None, [{"type": "Image", "sprite": "ui/bar_energy", "imageType": "Sliced",
                                               "raycastTarget": False}], full=True),
                ]),
                text("Value", "0/12", [40, 20], [300, 44], 32),
                text("Hint", "00:00", [40, -40], [300, 44], 30, SOFT),
            ]),
            node("Entries", [0, -140], [820, 700], [{"type": "VerticalLayoutGroup", "spacing": 24,
                                                     "childAlignment": "UpperCenter", "childForceExpandWidth": False,
                                                     "childForceExpandHeight": False, "childControlWidth": False,
                                                     "childControlHeight": False}], entries),
            close_button(b, [410, 500]),
        ]),
    ])


# --- the shop -------------------------------------------------------------------------------

SHOP_TABS = [("Gem", "Gems"), ("Coin", "Coins"), ("Vip", "VIP"), ("More", "More")]


def shop_tab(at, name, label, x):
    path = f"{at}/{name}"
    return node(name, [x, 0], [220, 100], [
        {"type": "Image", "sprite": "ui/tab_off", "imageType": "Sliced"},
        {"type": "Button", "targetGraphic": {"ref": f"{path}:Image"}},
        {"type": "ShopTagButton", "m_BtnClick": {"ref": f"{path}:Button"},
         "m_ObjTagActive": {"ref": f"{path}/Active:GameObject"}, "m_TxtTag": {"ref": f"{path}/Label:Text"},
         "m_TxtTagActive": {"ref": f"{path}/Active/Label:Text"}}], [
        text("Label", label, [0, 0], [200, 80], 38, DIM),
        hidden(node("Active", None, None, [{"type": "Image", "sprite": "ui/tab_on", "imageType": "Sliced",
                                            "raycastTarget": False}],
                    [text("Label", label, [0, 0], [200, 80], 40)], full=True)),
    ])


def shop_pack(at, cls, bonus_field, bonus_name):
    bonus = node(bonus_name, [-150, -95], [150, 50], [
        {"type": "ShopItemExtraBonus", "m_ImgIcon": {"ref": f"{at}/{bonus_name}/Icon:Image"},
         "m_TxtValue": {"ref": f"{at}/{bonus_name}/Value:Text"}}], [
        image("Icon", "items/item_104", [-45, 0], [44, 44]),
        text("Value", "0", [25, 0], [100, 44], 28, GOLD, "MiddleLeft"),
    ])
    fields = {"type": cls, "m_BtnClick": {"ref": f"{at}:Button"}, "m_ImgIcon": {"ref": f"{at}/Icon:Image"},
              "m_TxtPrice": {"ref": f"{at}/Price/Text:Text"}, "m_TxtValue": {"ref": f"{at}/Value:Text"},
              "m_ObjTag": {"ref": f"{at}/Tag:GameObject"}, "m_TxtTag": {"ref": f"{at}/Tag/Text:Text"},
              bonus_field: {"ref": f"{at}/{bonus_name}:ShopItemExtraBonus"}}
    children = [
        image("Icon", "ui/icon_gem_1", [-250, 20], [150, 150]),
        text("Value", "0", [0, 40], [300, 70], 48, GOLD),
        node("Price", [250, 0], [220, 90], [{"type": "Image", "sprite": "ui/btn_orange", "imageType": "Sliced",
                                              "raycastTarget": False}], [text("Text", "", [0, 0], [200, 70], 36)]),
        node("Tag", [0, -40], [300, 40], None, [text("Text", "FirstBonus", [0, 0], [300, 40], 26, SOFT)]),
        node("Bonuses", [0, -95], [600, 50], [{"type": "HorizontalLayoutGroup", "spacing": 10,
                                                "childAlignment": "MiddleCenter", "childForceExpandWidth": False,
                                                "childForceExpandHeight": False, "childControlWidth": False,
                                                "childControlHeight": False}], [bonus])
        if cls == "ShopItemCoin" else bonus,
    ]
    if cls == "ShopItemCoin":
        fields[bonus_field] = {"ref": f"{at}/Bonuses/{bonus_name}:ShopItemExtraBonus"}
        bonus["components"][0]["m_ImgIcon"] = {"ref": f"{at}/Bonuses/{bonus_name}/Icon:Image"}
        bonus["components"][0]["m_TxtValue"] = {"ref": f"{at}/Bonuses/{bonus_name}/Value:Text"}
    return node("Pack", None, [820, 250], [{"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced"},
                                           {"type": "Button", "targetGraphic": {"ref": f"{at}:Image"}}, fields],
                children)


def shop_page(b, name, cls, bonus_field, bonus_name):
    at = f"{b}/{name}"
    return node(name, [0, -90], [860, 1200], [{"type": f"ShopPanel_{name}Ctrller",
                                                "m_ItemBase": {"ref": f"{at}/List/Pack:{cls}"}}], [
        node("List", [0, 0], [860, 1200], [{"type": "VerticalLayoutGroup", "spacing": 20,
                                             "childAlignment": "UpperCenter", "childForceExpandWidth": False,
                                             "childForceExpandHeight": False, "childControlWidth": False,
                                             "childControlHeight": False}],
             [shop_pack(f"{at}/List/Pack", cls, bonus_field, bonus_name)]),
    ])


def shop_panel():
    b = "Box"
    t = f"{b}/Tabs"
    return node("ShopPanel", components=[
        {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
        {"type": "ShopPanel", "m_SpritesData": SPRITES, "m_CtrllerTitle": {"ref": f"{b}/Title:ShopPanel_TitleCtrller"},
         "m_CtrllerCoin": {"ref": f"{b}/Coin:ShopPanel_CoinCtrller"},
         "m_CtrllerGem": {"ref": f"{b}/Gem:ShopPanel_GemCtrller"}}], children=[
        box([960, 1640], [
            node("Title", [0, 740], [900, 110], [{"type": "ShopPanel_TitleCtrller",
                                                  "m_GroupGem": {"ref": f"{b}/Title/GemTitle:GameObject"},
                                                  "m_GroupCoin": {"ref": f"{b}/Title/CoinTitle:GameObject"},
                                                  "m_BtnGem": {"ref": f"{t}/Gem:ShopTagButton"},
                                                  "m_BtnCoin": {"ref": f"{t}/Coin:ShopTagButton"},
                                                  "m_BtnVip": {"ref": f"{t}/Vip:ShopTagButton"},
                                                  "m_BtnMore": {"ref": f"{t}/More:ShopTagButton"}}], [
                text("GemTitle", "Gem packs", [0, 0], [700, 90], 56, GOLD),
                hidden(text("CoinTitle", "Coin packs", [0, 0], [700, 90], 56, GOLD)),
            ]),
            node("Tabs", [0, 610], [920, 110], None,
                 [shop_tab(t, name, label, -345 + 230 * i) for i, (name, label) in enumerate(SHOP_TABS)]),
            shop_page(b, "Gem", "ShopItemGem", "m_ItemBonus", "Bonus"),
            hidden(shop_page(b, "Coin", "ShopItemCoin", "m_ItemBonusBase", "Bonus")),
        ]),
    ], full=True)


def templates():
    """Folder and template of each panel."""
    out = {t["name"]: (STONE, t) for t in (stone_main_panel(), stone_friend_panel(), stone_summon_finish_panel(),
                                           stone_tips_panel(), stone_shop_panel())}
    out["StaminaPanel"] = (STORE, stamina_panel())
    out["ShopPanel"] = (STORE, shop_panel())
    return out

"""The reward popups and the battle's coin box.

Templates of the popups go to data/bundles/ui/rewards/ (the reward list popup, the coin box's
popup, the get-coins popup of a failed hero level-up, and the tabbed store panel that nothing
opens); the coin box itself is the built-in "Resources/CoinBox" with its two skeletal looks
(money and coins, model descriptors under Resources/Models/Boxes/) and its glow.
"""
import os

from .hub import DIM, GOLD, SOFT, button, close_button, image, node, panel, text
from .out import DATA

REWARDS = os.path.join(DATA, "bundles", "ui", "rewards")
CELL = 200     # a reward cell's side
ROW_GAP = 30   # between two cells of a row and between two rows


def get_reward_panel():
    fields = {"type": "GetRewardPanel",
              "m_SpritesData": ["Sprites/items", "Sprites/heads"],
              "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_BtnCloseBg": {"ref": "Bg:Button"},
              "m_ObjItem": {"ref": "Box/Item"},
              "m_PnlHorizontal": {"ref": "Box/Row"},
              "m_PnlReward": {"ref": "Box/Rewards:Transform"}}
    # The cell: child 0 the count (or the hero's name), child 1 the icon.
    item = node("Item", [0, 0], [CELL, CELL + 50],
                [{"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced", "raycastTarget": False}],
                [text("Count", "x0", [0, -CELL // 2 - 4], [CELL + 40, 50], 36, GOLD),
                 image("Icon", "items/item_103", [0, 20], [140, 140])])
    item["active"] = False
    row = node("Row", [0, 0], [3 * CELL + 2 * ROW_GAP, CELL + 50],
               [{"type": "HorizontalLayoutGroup", "spacing": ROW_GAP, "childAlignment": "MiddleCenter",
                 "childForceExpandWidth": False, "childForceExpandHeight": False,
                 "childControlWidth": False, "childControlHeight": False}])
    row["active"] = False
    rewards = node("Rewards", [0, -10], [3 * CELL + 2 * ROW_GAP, 3 * (CELL + 50) + 2 * ROW_GAP],
                   [{"type": "VerticalLayoutGroup", "spacing": ROW_GAP, "childAlignment": "MiddleCenter",
                     "childForceExpandWidth": False, "childForceExpandHeight": False,
                     "childControlWidth": False, "childControlHeight": False}])
    root = panel("GetRewardPanel", fields, [820, 1060], [
        node("Banner", [0, 470], [620, 110], [{"type": "Image", "sprite": "ui/frame_title", "imageType": "Sliced",
                                               "raycastTarget": False}],
             [text("Title", "Rewards", [0, 4], [560, 90], 56)]),
        rewards, row, item,
        text("Hint", "Tap outside the box to close", [0, -470], [700, 50], 30, DIM),
        close_button("Box", [370, 490]),
    ])
    bg = node("Bg", components=[{"type": "Image", "sprite": "common/white", "color": "#00000001"},
                                {"type": "Button", "targetGraphic": {"ref": "Bg:Image"}, "transition": "None"}],
              full=True)
    root["children"].insert(0, bg)
    return root


def money_box_panel():
    fields = {"type": "MoneyBoxPanel",
              "m_BtnGetDouble": {"ref": "Box/Double:Button"},
              "m_BtnGet": {"ref": "Box/Get:Button"},
              "m_ObjMoney": {"ref": "Box/Money"},
              "m_ObjCoin": {"ref": "Box/Coin"},
              "m_TxtNum": {"ref": "Box/Num:Text"}}
    money = node("Money", [0, 110], [260, 260], None, [
        image("Chest", "common/box", [0, 0], [240, 200]),
        text("Sign", "$", [0, 10], [120, 120], 110, "#7CE07C")])
    money["active"] = False
    coin = node("Coin", [0, 110], [260, 260], None, [
        image("Chest", "common/box", [0, 0], [240, 200]),
        image("Icon", "items/item_103", [0, 10], [120, 120])])
    return panel("MoneyBoxPanel", fields, [700, 820], [
        text("Title", "Treasure chest!", [0, 330], [620, 90], 56, GOLD),
        money, coin,
        text("Num", "+ 0", [0, -80], [600, 90], 64, GOLD),
        button("Box", "Double", "Watch ad: x2", [0, -210], (440, 110), "ui/btn_orange", 40),
        button("Box", "Get", "Collect", [0, -330], (300, 90), "ui/common_btn2", 36),
    ])


def get_coin_panel():
    fields = {"type": "GetCoinPanel",
              "m_BtnLevel": {"ref": "Box/Level:Button"},
              "m_BtnLucky": {"ref": "Box/Lucky:Button"},
              "m_BtnTipsClose": {"ref": "Box/Close:Button"}}
    return panel("GetCoinPanel", fields, [700, 640], [
        text("Title", "Not enough!", [0, 230], [600, 90], 56),
        image("Icon", "items/item_103", [0, 110], [120, 120]),
        text("Body", "Win levels or spin the lucky wheel to earn more coins.", [0, -10], [600, 120], 34, SOFT),
        button("Box", "Level", "Play levels", [-150, -190], (280, 110), "ui/btn_orange", 38),
        button("Box", "Lucky", "Lucky wheel", [150, -190], (280, 110), "ui/common_btn1", 38),
        close_button("Box", [310, 280]),
    ], animated=False)


def iap_panel():
    tabs = []
    for i, (name, label) in enumerate((("Gem", "Gems"), ("Member", "Member"), ("Pro", "Pro"))):
        base = f"Box/Tabs/{name}"
        tabs.append(node(name, [-220 + 220 * i, 0], [200, 90],
                         [{"type": "Image", "sprite": "ui/tab_off", "imageType": "Sliced"},
                          {"type": "Toggle", "isOn": i == 0, "targetGraphic": {"ref": f"{base}:Image"},
                           "graphic": {"ref": f"{base}/On:Image"}, "group": {"ref": "Box/Tabs:ToggleGroup"}}],
                         [image("On", "ui/tab_on", [0, 0], [200, 90], sliced=True),
                          text("Label", label, [0, 0], [190, 80], 34)]))
    fields = {"type": "IAPPanel",
              "m_BtnCloseUI": {"ref": "Box/Close:Button"},
              "m_Toggles": [{"ref": f"Box/Tabs/{n}:Toggle"} for n in ("Gem", "Member", "Pro")],
              "m_Title": {"ref": "Box/Title:Text"},
              "m_GemTabText": {"ref": "Box/Tabs/Gem/Label:Text"},
              "m_MemberTabText": {"ref": "Box/Tabs/Member/Label:Text"},
              "m_ProTabText": {"ref": "Box/Tabs/Pro/Label:Text"}}
    return panel("IAPPanel", fields, [760, 900], [
        text("Title", "Store", [0, 370], [600, 90], 56),
        node("Tabs", [0, 250], [680, 100], [{"type": "ToggleGroup"}], tabs),
        text("Body", "Packs are listed in the shop.", [0, 0], [640, 200], 34, SOFT),
        close_button("Box", [340, 410]),
    ])


def box_model(name, color, label):
    """A chest drawn as a card of its colour: it only idles and opens."""
    return {"size": [1.2, 1.0], "pivot": [0.5, 0], "color": color, "label": label,
            "bones": ["root"], "skins": [name], "defaultAnimation": "idle",
            "boneSetup": [{"name": "root", "position": [0.0, 0.0]}],
            "animations": [{"name": "idle", "duration": 1.0, "loop": True, "motion": "Breathe"}]}


def box_models():
    return {"money_box": box_model("money_box", "#5CC46A", "$"),
            "coin_box": box_model("coin_box", "#F2C94C", "C")}


def coin_box():
    """The coin box dropped between waves of a paying level ("Resources/CoinBox"), at the
    monsters' height: a money look and a coin look (one shown), and the glow lit before it opens."""
    def look(name, model, sign):
        return {"name": name, "active": False, "components": [
            {"type": "MeshRenderer", "sortingOrder": 39},
            {"type": "SkeletonAnimation", "model": f"Models/Boxes/{model}"}],
            "children": [{"name": "Chest", "components": [{"type": "SpriteRenderer", "sprite": "common/box", "sortingOrder": 40}]},
                         {"name": "Sign", "transform": {"position": [0, 0.1]},
                          "components": [{"type": "SpriteRenderer", "sprite": sign, "sortingOrder": 41}]}]}
    return {
        "name": "CoinBox",
        "transform": {"scale": [0.8, 0.8, 1]},
        "components": [{"type": "BoxBase", "m_AnimMoney": {"ref": "Money:SkeletonAnimation"},
                        "m_AnimCoin": {"ref": "Coin:SkeletonAnimation"}, "m_ObjEffect": {"ref": "Glow"}}],
        "children": [
            look("Money", "money_box", "common/icon_gem"),
            look("Coin", "coin_box", "common/icon_coin"),
            {"name": "Glow", "active": False, "transform": {"scale": [1.6, 1.6, 1]},
             "components": [{"type": "SpriteRenderer", "sprite": "fx/ring", "color": "#FFE27AC0", "sortingOrder": 38}]},
        ],
    }


def templates():
    return {t["name"]: t for t in (get_reward_panel(), money_box_panel(), get_coin_panel(), iap_panel())}


def write(out):
    out.own(REWARDS, ".json")
    for name, template in templates().items():
        out.json(f"{name}.json", template, root=REWARDS)
    out.json("CoinBox.json", coin_box())
    for name, model in box_models().items():
        out.json(f"Models/Boxes/{name}.model.json", model)

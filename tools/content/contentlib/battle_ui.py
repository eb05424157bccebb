"""The battle's panels: the HUD, the stage and boss banners, the pause panel and the result
panels, as templates in data/bundles/ui/battle/.

The HUD is laid out over the 1080 x 1920 frame of the battle scene: the level, round, wave
progress and pause button along the top; the hit-point bar with its star marks where the
board puts its hit-point anchor (just above the board), and the heroes' skill buttons in a
row between the bar and the board. The popups share the framed box of the home screen's.
"""
import os

from .hub import DIM, GOLD, SOFT, WHITE, button, close_button, image, node, text
from .out import DATA

BUNDLE = os.path.join(DATA, "bundles", "ui", "battle")

DARK = "#1F2A44"
RED = "#FF6B5A"
ELEMENT_BUTTONS = [("water", "elem_water"), ("wood", "elem_wood"), ("holy", "elem_light"),
                   ("dark", "elem_dark"), ("fire", "elem_fire")]
HUD_SPRITES = ["Sprites/ui", "Sprites/heads", "Sprites/buffs", "Sprites/backgrounds", "Sprites/elements"]
SKILL_X = [-360, -180, 0, 180, 360]   # under the heroes' stand points (1.8 units apart)
HP_BAR_WIDTH = 900
SKILL_ROW_Y = 108                     # between the bar and the heroes' feet, from the bar's anchor
PROGRESS_MAX = 500                    # the wave marker's range: start 187, waves at 340 and 500


def full(name, components=None, children=None, active=True):
    out = node(name, components=components, children=children, full=True)
    if not active:
        out["active"] = False
    return out


def anim_root(name, fields, children, sprites=None):
    components = [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
                  {"type": "UIAnimatedElement", "elementName": name}]
    if sprites:
        fields = dict(fields, m_SpritesData=sprites)
    components.append(fields)
    return full(name, components, children)


def box(size, children):
    return node("Box", None, size, [{"type": "Image", "sprite": "ui/frame_panel", "imageType": "Sliced",
                                     "raycastTarget": True}], children)


# --- the HUD

def slider(path, name, pos, size, back, fill, value=0.0, lo=0.0, hi=1.0, handle=None, children=None):
    """A slider whose own image is the back and whose first child is the fill."""
    base = f"{path}/{name}"
    comp = {"type": "Slider", "interactable": False, "transition": "None", "minValue": lo, "maxValue": hi,
            "value": value, "fillRect": {"ref": f"{base}/Fill:RectTransform"}}
    kids = [node("Fill", None, None, [{"type": "Image", "sprite": fill, "imageType": "Sliced",
                                       "raycastTarget": False}])]
    kids[0]["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-6, -6]}
    if handle:
        comp["handleRect"] = {"ref": f"{base}/Handle:RectTransform"}
        kids.append(node("Handle", None, [56, 56], [{"type": "Image", "sprite": handle, "raycastTarget": False}]))
    kids.extend(children or [])
    return node(name, pos, size, [{"type": "Image", "sprite": back, "imageType": "Sliced", "raycastTarget": False},
                                  comp], kids)


def skill_button(root, element, elem_sprite, x):
    base = f"{root}/{element}"
    return node(element, [x, SKILL_ROW_Y], [150, 168], [
        {"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced", "raycastTarget": True},
        {"type": "PressAndHoldButton", "m_ImgTarget": {"ref": f"{base}:Image"}, "m_RequireHoldTime": 0.4},
        {"type": "GamingPanel_SkillBtn",
         "m_BtnClick": {"ref": f"{base}:PressAndHoldButton"},
         "m_ImgIcon": {"ref": f"{base}/Icon:Image"},
         "m_ImgPromotion": {"ref": f"{base}/Promotion:Image"},
         "m_ImgRestrain": {"ref": f"{base}/Restrain:Image"},
         "m_SldFill": {"ref": f"{base}/Energy:Slider"},
         "m_TxtDmg": {"ref": f"{base}/Atk/Value:Text"},
         "m_ImgFullHint": {"ref": f"{base}/FullHint:Image"},
         "m_BuffIConRoot": {"ref": f"{base}/Buffs:Transform"}},
    ], [
        image("FullHint", "ui/frame_item_gold", [0, 8], [168, 168], sliced=True),
        image("Icon", "heads/head_hero_1", [0, 18], [120, 120]),
        image("Element", f"elements/{elem_sprite}", [-56, 62], [40, 40]),
        node("Atk", [0, -48], [140, 30], None, [text("Value", "0", [0, 0], [140, 30], 26, WHITE)]),
        slider(base, "Energy", [0, -74], [140, 20], "ui/xt4_d", "ui/xt4_u"),
        image("Promotion", "ui/btn_plus", [58, 62], [40, 40]),
        image("Restrain", "ui/warn_mark", [58, 62], [36, 40]),
        node("Buffs", [0, 108], [160, 32], [{"type": "HorizontalLayoutGroup", "spacing": 2,
                                             "childAlignment": "MiddleCenter"}]),
    ])


def star_mark(i):
    return node(f"Star{i + 1}", [0, 0], [56, 56], [{"type": "Image", "sprite": "ui/star_off", "raycastTarget": False}],
                [image("Lit", "ui/star_on", [0, 0], [56, 56])])


def gaming_panel():
    skills = "MainRoot/Skills"
    fields = {
        "type": "GamingPanel",
        "m_LvlTxt": {"ref": "Top/Level/Value:Text"},
        "m_TxtRound": {"ref": "Top/Round:Text"},
        "m_HpSlider": {"ref": "MainRoot/HpBar/Fill:Image"},
        "m_ImgMask": {"ref": "LockMask:Image"},
        "m_TextHp": {"ref": "MainRoot/HpBar/Hp:Text"},
        "m_PauseBtn": {"ref": "Top/Pause:Button"},
        "m_PlayerSchedule": {"ref": "Top/Progress:Slider"},
        "m_MainRoot": {"ref": "MainRoot:Transform"},
        "m_TxtDmgRate": {"ref": "MainRoot/DmgRate:Text"},
        "m_ImgBloodMask": {"ref": "BloodMask:Image"},
        "m_BloodMaskRatio": 0.15,
        "m_LstLevelStar": [{"ref": f"MainRoot/HpBar/Stars/Star{i + 1}:Image"} for i in range(3)],
        "m_TopFor": {"ref": "TopFor:Image"},
        "m_TrsSkills": {"ref": f"{skills}:Transform"},
        "m_SkillInfo": {"ref": "SkillInfo:GamingPanel_SkillInfo"},
        "m_SpritesData": HUD_SPRITES,
    }
    top_for = node("TopFor", None, None, [{"type": "Image", "sprite": "backgrounds/hud_top_1", "raycastTarget": False}])
    top_for["rect"] = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 220]}
    top = node("Top", [0, 850], [1080, 200], None, [
        node("Level", [-400, 20], [220, 90], [{"type": "Image", "sprite": "ui/frame_title", "imageType": "Sliced",
                                               "raycastTarget": False}], [
            text("Label", "Level", [-30, 2], [120, 60], 30, SOFT),
            text("Value", "1", [44, 2], [70, 70], 40, GOLD),
        ]),
        text("Round", "Round 1", [0, 40], [360, 70], 46, WHITE),
        node("Pause", [440, 30], [110, 110], [{"type": "Image", "sprite": "ui/btn_pause"},
                                              {"type": "Button", "targetGraphic": {"ref": "Top/Pause:Image"}}]),
        slider("Top", "Progress", [0, -40], [560, 26], "ui/bar_back", "ui/bar_exp", 0.0, 0.0, PROGRESS_MAX,
               handle="ui/level_node_boss"),
    ])
    hp_bar = node("HpBar", [0, 0], [HP_BAR_WIDTH, 44], [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced",
                                                         "raycastTarget": False}], [
        node("Fill", None, None, [{"type": "Image", "sprite": "ui/bar_hp", "imageType": "Filled",
                                   "fillMethod": "Horizontal", "fillAmount": 1.0, "raycastTarget": False}]),
        node("Stars", [0, 0], [HP_BAR_WIDTH, 44], None, [star_mark(i) for i in range(3)]),
        text("Hp", "HP 0", [0, 0], [400, 40], 28, WHITE),
    ])
    hp_bar["children"][0]["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-8, -8]}
    main_root = node("MainRoot", [0, -30], [1080, 200], None, [
        hp_bar,
        text("DmgRate", "damage x1.00", [300, 52], [320, 50], 34, GOLD),
        node("Skills", [0, 0], [1080, 200], None,
             [skill_button(skills, e, s, x) for (e, s), x in zip(ELEMENT_BUTTONS, SKILL_X)]),
    ])
    lock_mask = node("LockMask", [0, -500], [1080, 920], [{"type": "Image", "sprite": "common/white", "color": "#00000000",
                                                           "raycastTarget": False}])
    blood = full("BloodMask", [{"type": "Image", "sprite": "common/mask", "color": "#C0202066",
                                "raycastTarget": False}], active=False)
    info = node("SkillInfo", [0, 0], [10, 10], [{"type": "GamingPanel_SkillInfo",
                                                 "m_TxtDesc": {"ref": "SkillInfo/Box/Desc:Text"}}], [
        node("Box", [0, 170], [520, 200], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                            "raycastTarget": False}],
             [text("Desc", "", [0, 0], [480, 170], 26, DARK, "MiddleLeft")]),
    ])
    return full("GamingPanel", [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"}, fields],
                [blood, lock_mask, top_for, top, main_root, info])


# --- banners and pause

def battle_hint_panel():
    fields = {"type": "BattleHintPanel",
              "m_TxtStageVal": {"ref": "Enter/Stage/Value:Text"},
              "m_CanvasBoss": {"ref": "Boss:Canvas"},
              "m_RenderBossEff": {"ref": "Boss/Eff:SpriteRenderer"}}
    enter = node("Enter", [0, 420], [900, 220], [
        {"type": "Image", "sprite": "ui/frame_title", "imageType": "Sliced", "raycastTarget": False},
        {"type": "UIAnimatedElement", "elementName": "BattleHintPanel_Enter", "startHidden": True}], [
        node("Stage", [0, 0], [800, 200], None, [
            text("Label", "Stage", [-90, 0], [300, 120], 72, WHITE),
            text("Value", "1", [150, 0], [260, 140], 96, GOLD),
        ]),
    ])
    boss = node("Boss", [0, 420], [900, 240], [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 2},
        {"type": "Image", "sprite": "ui/btn_red", "imageType": "Sliced", "raycastTarget": False},
        {"type": "UIAnimatedElement", "elementName": "BattleHintPanel_Boss", "startHidden": True}], [
        image("Warn", "ui/warn_mark", [-330, 0], [110, 124]),
        text("Title", "BOSS", [0, 10], [500, 160], 110, WHITE),
        image("Warn2", "ui/warn_mark", [330, 0], [110, 124]),
        node("Eff", [0, 0], [10, 10], [{"type": "SpriteRenderer", "sprite": "fx/ring"}]),
    ])
    return full("BattleHintPanel", [{"type": "Canvas", "overrideSorting": True},
                                    {"type": "UIAnimatedElement", "elementName": "BattleHintPanel"}, fields],
                [enter, boss])


def music_switch(path, name, label, y, kind):
    base = f"{path}/{name}"
    return node(name, [0, y], [560, 100], None, [
        text("Label", label, [-110, 0], [320, 80], 40, align="MiddleLeft"),
        node("Switch", [180, 0], [160, 80],
             [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced", "raycastTarget": True},
              {"type": "MusicButton", "m_ImgOn": {"ref": f"{base}/Switch/On:Image"},
               "m_ImgOff": {"ref": f"{base}/Switch/Off:Image"}, "m_Type": kind}],
             [image("On", "ui/bar_energy", [0, 0], [150, 70], sliced=True),
              text("Off", "OFF", [0, 0], [150, 70], 30, DIM)]),
    ])


def game_pause_panel():
    fields = {"type": "GamePausePanel",
              "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_BtnForward": {"ref": "Box/Forward:Button"},
              "m_BtnBack": {"ref": "Box/Back:Button"},
              "m_BtnMusic": {"ref": "Box/Music/Switch:MusicButton"},
              "m_BtnEffect": {"ref": "Box/Sound/Switch:MusicButton"}}
    # The Off marks are texts: MusicButton shows them as images, so they get an image too.
    music = music_switch("Box", "Music", "Music", 170, 1)
    sound = music_switch("Box", "Sound", "Sound", 50, 2)
    for sw in (music, sound):
        off = sw["children"][1]["children"][1]
        off["components"] = [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced", "raycastTarget": False}]
        off["children"] = [text("Label", "OFF", [0, 0], [150, 70], 30, DIM)]
    return anim_root("GamePausePanel", fields, [box([680, 760], [
        text("Title", "Paused", [0, 300], [600, 90], 56),
        music, sound,
        button("Box", "Forward", "Resume", [0, -110], (400, 110)),
        button("Box", "Back", "Leave level", [0, -250], (400, 100), "ui/btn_red", 36),
        close_button("Box", [300, 340]),
    ])])


# --- result panels

def star_slot(path, name, pos, size, lit_sprite="ui/star_on"):
    return node(name, pos, [size, size], [{"type": "Image", "sprite": "ui/star_off", "raycastTarget": False}],
                [image("On", lit_sprite, [0, 0], [size, size])])


def game_win_panel():
    stars, reward_stars = [], []
    for i in range(3):
        stars.append(star_slot("Box/Stars", f"Star{i + 1}", [-170 + 170 * i, 30 if i == 1 else 0], 150))
        reward_stars.append(star_slot("Box/Rewards/Marks", f"Mark{i + 1}", [-200 + 200 * i, 0], 44))
    fields = {
        "type": "GameWinPanel",
        "m_BtnClose": {"ref": "Box/Close:Button"},
        "m_LstObjStar": [{"ref": f"Box/Stars/Star{i + 1}"} for i in range(3)],
        "m_LstStar": [{"ref": f"Box/Stars/Star{i + 1}/On:Image"} for i in range(3)],
        "m_LstObjRewardStar": [{"ref": f"Box/Rewards/Marks/Mark{i + 1}"} for i in range(3)],
        "m_LstRewardStar": [{"ref": f"Box/Rewards/Marks/Mark{i + 1}/On:Image"} for i in range(3)],
        "m_TxtTitle": {"ref": "Box/Title:Text"},
        "m_ObjStarPnl": {"ref": "Box/Stars"},
        "m_PnlRewardBg": {"ref": "Box/Rewards"},
        "m_TxtHp": {"ref": "Box/Hp:Text"},
        "m_ObjItem": {"ref": "Box/Rewards/Item"},
        "m_BlankItem": {"ref": "Box/Rewards/Blank"},
        "m_PnlReward": {"ref": "Box/Rewards/Star:Transform"},
        "m_PnlRewardNotStar": {"ref": "Box/Rewards/Repeat:Transform"},
        "m_BtnAgain": {"ref": "Box/Again:Button"},
        "m_TxtStamina": {"ref": "Box/Again/Cost:Text"},
    }
    item = node("Item", [0, 0], [180, 150], [{"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced",
                                              "raycastTarget": False},
                                             {"type": "GameResultItem", "m_TxtCount": {"ref": "Box/Rewards/Item/Count:Text"},
                                              "m_ImgIcon": {"ref": "Box/Rewards/Item/Icon:Image"}}],
                [image("Icon", "items/item_101", [0, 12], [96, 96]), text("Count", "x0", [0, -52], [170, 40], 30, WHITE)])
    item["active"] = False
    blank = node("Blank", [0, 0], [180, 150], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                                "color": "#FFFFFF55", "raycastTarget": False}])
    blank["active"] = False
    rewards = node("Rewards", [0, -150], [660, 300], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                                       "raycastTarget": False}], [
        text("Label", "Rewards", [0, 120], [400, 50], 32, SOFT),
        node("Marks", [0, 78], [600, 50], None, reward_stars),
        node("Star", [0, -40], [640, 160], [{"type": "HorizontalLayoutGroup", "spacing": 20,
                                             "childAlignment": "MiddleCenter"}]),
        node("Repeat", [0, -40], [640, 160], [{"type": "HorizontalLayoutGroup", "spacing": 20,
                                               "childAlignment": "MiddleCenter"}]),
        item, blank,
    ])
    again = button("Box", "Again", "Again", [160, -420], (300, 110), "ui/btn_orange")
    again["children"].append(text("Cost", " -5", [90, -30], [120, 40], 28, WHITE))
    again["children"].append(image("Bolt", "items/item_102", [40, -30], [36, 36]))  # stamina
    close = button("Box", "Close", "Level map", [-160, -420], (300, 110))
    return anim_root("GameWinPanel", fields, [box([760, 1080], [
        text("Title", "Victory!", [0, 440], [600, 100], 68, GOLD),
        node("Stars", [0, 250], [600, 200], None, stars),
        text("Hp", "HP: 100%", [0, 110], [400, 60], 40, WHITE),
        rewards, again, close,
    ])], sprites=["Sprites/ui", "Sprites/items"])


def game_lose_panel():
    fields = {"type": "GameLosePanel", "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_PnlRewardBg": {"ref": "Box/Tips"}}
    return anim_root("GameLosePanel", fields, [box([700, 760], [
        text("Title", "Defeated", [0, 290], [600, 100], 64, RED),
        node("Tips", [0, 30], [600, 320], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                            "raycastTarget": False}], [
            text("Body", "Your heroes fell.\nLevel them up or summon new ones, then try again.",
                 [0, 0], [540, 280], 34, SOFT),
        ]),
        button("Box", "Close", "Level map", [0, -270], (360, 110)),
    ])])


def game_lose_tips_panel():
    fields = {"type": "GameLoseTipsPanel", "m_BtnFriend": {"ref": "Box/Friends:Button"},
              "m_BtnStone": {"ref": "Box/Stone:Button"}, "m_BtnClose": {"ref": "Box/Close:Button"}}
    return anim_root("GameLoseTipsPanel", fields, [box([680, 700], [
        text("Title", "Get stronger", [0, 260], [600, 90], 56),
        text("Body", "Level up your heroes or summon new ones to win the next fight.", [0, 120], [580, 150], 34, SOFT),
        button("Box", "Friends", "Heroes", [0, -40], (400, 110), "ui/btn_orange"),
        button("Box", "Stone", "Summon", [0, -180], (400, 110)),
        close_button("Box", [290, 300]),
    ])])


def templates():
    return {t["name"]: t for t in (gaming_panel(), battle_hint_panel(), game_pause_panel(), game_win_panel(),
                                   game_lose_panel(), game_lose_tips_panel())}

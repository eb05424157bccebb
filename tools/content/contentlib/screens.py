"""The level map and the screens around it: the level-map scene with its chapter strip, one
chapter map "Chapter<id>" per chapter, the level entry panel and the dungeon list.

Chapter maps lay their levels out as a snake of rows of three from the bottom up, joined by
path pieces; the level-map scene's strip holds one button per chapter with the chapter's
artwork. Everything here is a template (see docs/ARCHITECTURE.md, Content formats).
"""
from .levels import CHAPTERS, CHAPTER_NAMES, LEVELS_PER_CHAPTER

UI = 5  # the UI layer

# Level-map sprites: stars, level nodes, chapter states.
STAR_ON, STAR_OFF = "ui/star_on", "ui/star_off"
NODE_CURRENT, NODE_PASSED, NODE_LOCKED = "ui/level_node_boss", "ui/level_node", "ui/level_node_locked"
CHAPTER_CURRENT, CHAPTER_PASSED, CHAPTER_LOCKED = "ui/btn_orange", "ui/common_btn1", "ui/common_btn7"

CHAPTER_SPACING = 480  # strip distance between chapter buttons
FIRST_CHAPTER_X = 300  # the first button's place on the strip, whose own x is 0 until it scrolls
ROW_HEIGHT = 300
COLUMN_X = (-300, 0, 300)


def rect(pos=(0, 0), size=(0, 0), anchor=None, pivot=None):
    r = {}
    if anchor is not None:
        r["anchorMin"], r["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot is not None:
        r["pivot"] = list(pivot)
    r["pos"] = list(pos)
    r["size"] = list(size)
    return r


FULL = ((0, 0), (1, 1))


def node(name, r, components=None, children=None, active=True):
    out = {"name": name, "layer": UI}
    if not active:
        out["active"] = False
    out["rect"] = r
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


def image(sprite, color=None, sliced=False, raycast=False):
    c = {"type": "Image", "sprite": sprite}
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size, color="#FFFFFF", align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}


def label(name, value, size, pos=(0, 0), box=(400, 80), color="#FFFFFF", align="MiddleCenter"):
    return node(name, rect(pos, box), [text(value, size, color, align)])


def button(name, path, sprite, pos, size, caption=None, caption_size=44, sliced=True):
    children = [node("Label", rect(anchor=FULL), [text(caption, caption_size)])] if caption else None
    return node(name, rect(pos, size),
                [image(sprite, sliced=sliced, raycast=True), {"type": "Button", "targetGraphic": {"ref": f"{path}:Image"}}],
                children)


# --- the level-map scene ------------------------------------------------------------------

def chapter_button(chapter):
    path = f"MapCanvas/Strip/ChapterRoot/ChapterBtn{chapter}"
    x = FIRST_CHAPTER_X + (chapter - 1) * CHAPTER_SPACING
    return node(f"ChapterBtn{chapter}", rect((x, 0), (420, 760), anchor=((0, 0.5), (0, 0.5))), [
        {"type": "ChapterButtonCtrller", "chapterId": chapter, "isLeftestChap": chapter == 1,
         "imgChapter": {"ref": f"{path}/Button:Image"}, "areaCtrller": {"ref": f"{path}/Area:ChapterAreaCtrller"},
         "trsArrow": {"ref": "MapCanvas/Strip/ChapterRoot/Arrow:Transform"}}], [
        node("Area", rect((0, 60), (400, 600)), [{"type": "ChapterAreaCtrller"}], [
            node("Frame", rect(anchor=FULL), [image("ui/frame_inner", sliced=True)]),
            node("Art", rect(anchor=FULL, size=(-24, -24)), [image(f"backgrounds/chapter_{chapter}")]),
        ]),
        node("Button", rect((0, -310), (360, 120)),
             [image(CHAPTER_PASSED, sliced=True, raycast=True), {"type": "Button"}],
             [node("Label", rect(anchor=FULL), [text(f"Chapter {chapter}", 44)])]),
        node("NameBand", rect((0, 300), (376, 70)), [image("common/white", color="#101626B3")]),
        label("Name", CHAPTER_NAMES.get(chapter, f"Chapter {chapter}"), 40, pos=(0, 300), box=(400, 70)),
    ])


def level_map_scene(chapters=CHAPTERS):
    strip = node("ChapterRoot", rect((0, -200), (FIRST_CHAPTER_X + CHAPTER_SPACING * chapters, 800), anchor=((0, 0.5), (0, 0.5)),
                                     pivot=(0, 0.5)),
                 children=[chapter_button(c) for c in range(1, chapters + 1)] + [
                     node("Arrow", rect((0, 0), (1, 1), anchor=((0, 0.5), (0, 0.5))), children=[
                         node("Icon", rect((0, 430), (64, 72)), [image("ui/pointer_down")])])])
    canvas = node("MapCanvas", rect(anchor=FULL), [
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": -10},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "screenMatchMode": "MatchWidthOrHeight", "matchWidthOrHeight": 0},
        {"type": "GraphicRaycaster"}], [
        node("Strip", rect(anchor=FULL), [
            {"type": "UIAnimatedElement", "elementName": "ChapterStrip", "startHidden": True, "animateAtStart": False},
            {"type": "LevelMapUIAnimBase"}], [
            # A dark plate under the title keeps the gold words readable on the bright sky.
            node("TitlePlate", rect((0, 640), (660, 110)), [image("ui/frame_inner", sliced=True)]),
            label("Title", "Choose a chapter", 64, pos=(0, 640), box=(1000, 100), color="#F2C94C"),
            strip]),
        node("MapRoot", rect(anchor=FULL)),
    ])
    return {
        "name": "LevelMap",
        "children": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "orthographicSize": 9.6, "backgroundColor": "#1B2236"}]},
            {"name": "Background", "components": [{"type": "SpriteRenderer", "sprite": "backgrounds/chapter_1"}]},
            {"name": "EventSystem", "components": [{"type": "UIEventSystem"}]},
            canvas,
            {"name": "SceneLevelMapCtrller", "components": [{
                "type": "SceneLevelMapCtrller",
                "trsMapRoot": {"ref": "MapCanvas/MapRoot:Transform"},
                "trsChapterRoot": {"ref": "MapCanvas/Strip/ChapterRoot:Transform"},
                "sprYellowStar": STAR_ON, "sprGreyStar": STAR_OFF,
                "sprLevelBtnCurrent": NODE_CURRENT, "sprLevelBtnPassed": NODE_PASSED,
                "sprChapterCurrent": CHAPTER_CURRENT, "sprChapterPassed": CHAPTER_PASSED,
                "sprChapterLocked": CHAPTER_LOCKED,
                "animMap": {"ref": "MapCanvas/Strip:LevelMapUIAnimBase"}}]},
        ],
    }


# --- chapter maps -------------------------------------------------------------------------

def level_spot(i):
    """Where the i-th level (0-based) of a chapter stands: rows of three, a snake from the bottom."""
    row, col = divmod(i, 3)
    if row % 2 == 1:
        col = 2 - col
    return COLUMN_X[col], -600 + row * ROW_HEIGHT


def path_piece(i, a, b):
    """The piece of path from level i to level i + 1: a bar between two spots in a row or a column."""
    (ax, ay), (bx, by) = a, b
    mid = ((ax + bx) // 2, (ay + by) // 2)
    size = (abs(bx - ax), 18) if ay == by else (18, abs(by - ay))
    return node(f"Path{i + 1}", rect(mid, size), [image("common/white", color="#49AE68")])


def level_button(i):
    x, y = level_spot(i)
    stars = [node(f"Star{s + 1}", rect(((s - 1) * 46, 0), (44, 44)), [image(STAR_OFF)]) for s in range(3)]
    return node(f"Level{i + 1}", rect((x, y), (150, 150)), [{"type": "LevelButtonCtrller"}, {"type": "Button"}], [
        node("Face", rect(anchor=FULL), [image(NODE_LOCKED, raycast=True)]),
        node("Label", rect((0, 4), (140, 80)), [text(str(i + 1), 48)]),
        node("Stars", rect((0, -100), (150, 50)), children=stars),
    ])


def chapter_map(chapter, levels=LEVELS_PER_CHAPTER):
    spots = [level_spot(i) for i in range(levels)]
    name = f"Chapter{chapter}"
    return node(name, rect(anchor=FULL), [
        {"type": "UIAnimatedElement", "elementName": name, "startHidden": True, "animateAtStart": False},
        {"type": "ChapterMapCtrller", "m_BtnBack": {"ref": "Back:Button"}, "m_TrsPathRoot": {"ref": "Paths:Transform"}}], [
        node("Bg", rect(anchor=FULL), [image(f"backgrounds/chapter_{chapter}", raycast=True)]),
        node("Banner", rect((0, 820), (900, 120)), [image("ui/frame_title", sliced=True)], [
            node("Title", rect(anchor=FULL), [text(f"{chapter}. {CHAPTER_NAMES.get(chapter, name)}", 52)])]),
        node("Paths", rect(anchor=FULL), children=[path_piece(i, spots[i], spots[i + 1]) for i in range(levels - 1)]),
        node("Levels", rect(anchor=FULL), children=[level_button(i) for i in range(levels)]),
        button("Back", "Back", "ui/btn_back", (-440, 820), (110, 110), sliced=False),
    ])


def animated_panel(name, panel_fields, children):
    """A panel's root: its own canvas, touches, the show-and-hide element named like it, the panel."""
    return {
        "name": name,
        "layer": UI,
        "rect": rect(anchor=FULL),
        "components": [
            {"type": "Canvas", "overrideSorting": True},
            {"type": "GraphicRaycaster"},
            {"type": "UIAnimatedElement", "elementName": name},
            {"type": name, **panel_fields},
        ],
        "children": children,
    }


# --- the level entry panel ----------------------------------------------------------------

def enter_level_panel():
    box = "Box"
    return animated_panel("EnterLevelPanel", {
             "m_SpritesData": ["Sprites/items", "Sprites/heads", "Sprites/elements"],
             "m_BtnClose": {"ref": f"{box}/Close:Button"}, "m_BtnEnter": {"ref": f"{box}/Enter:Button"},
             "m_ObjItem": {"ref": "Patterns/RewardItem:GameObject"}, "m_PnlReward": {"ref": f"{box}/Rewards:Transform"},
             "m_TxtTitle": {"ref": f"{box}/Banner/Title:Text"}, "m_TxtStamina": {"ref": f"{box}/Enter/Cost:Text"},
             "m_TxtTips": {"ref": f"{box}/Tips:Text"},
             "m_ObjBoss": {"ref": "Patterns/BossItem:GameObject"}, "m_PnlBoss": {"ref": f"{box}/Monsters:Transform"}}, [
            node(box, rect((0, 0), (940, 1180)), [image("ui/frame_panel", sliced=True, raycast=True)], [
                node("Banner", rect((0, 540), (700, 110)), [image("ui/frame_title", sliced=True)], [
                    node("Title", rect(anchor=FULL), [text("Level", 52)])]),
                button("Close", f"{box}/Close", "ui/btn_close", (420, 540), (96, 96), sliced=False),
                node("Tips", rect((0, 400), (820, 130)), [text("", 36, "#E0E6F0")]),
                label("MonstersTitle", "Monsters", 40, pos=(0, 290), box=(820, 60), color="#F2C94C"),
                node("Monsters", rect((0, 130), (860, 250)),
                     [{"type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": "MiddleCenter",
                       "childForceExpandWidth": False, "childForceExpandHeight": False}]),
                label("RewardsTitle", "Rewards", 40, pos=(0, -40), box=(820, 60), color="#F2C94C"),
                node("Rewards", rect((0, -180), (860, 180)),
                     [{"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
                       "childForceExpandWidth": False, "childForceExpandHeight": False}]),
                node("Enter", rect((0, -440), (460, 150)),
                     [image("ui/btn_orange", sliced=True, raycast=True),
                      {"type": "Button", "targetGraphic": {"ref": f"{box}/Enter:Image"}}], [
                         node("Label", rect((-60, 0), (240, 100)), [text("Enter", 56)]),
                         node("Icon", rect((90, 0), (64, 64)), [image("items/item_102")]),
                         node("Cost", rect((170, 0), (120, 80)), [text(" -0", 44, align="MiddleLeft")]),
                     ]),
            ]),
            node("Patterns", rect(anchor=FULL), children=[
                node("BossItem", rect(size=(168, 250)), [{"type": "EnterLevelBossItem",
                                                          "m_TxtName": {"ref": "Patterns/BossItem/Name:Text"},
                                                          "m_TxtAtk": {"ref": "Patterns/BossItem/Atk/Value:Text"},
                                                          "m_TxtHp": {"ref": "Patterns/BossItem/Hp/Value:Text"},
                                                          "m_ImgIcon": {"ref": "Patterns/BossItem/Bg/Icon:Image"},
                                                          "m_ImgBg": {"ref": "Patterns/BossItem/Bg:Image"}},
                                                         {"type": "LayoutElement", "preferredWidth": 168,
                                                          "preferredHeight": 250}], [
                    node("Bg", rect((0, 40), (166, 166)), [image("elements/chooseFriend_bg_wood")], [
                        node("Icon", rect(size=(160, 160)), [image("heads/head_monster_1001")])]),
                    node("Name", rect((0, 130), (160, 30)), [text("", 24)]),
                    node("Atk", rect((0, -60), (160, 36)), children=[
                        node("Label", rect((-45, 0), (70, 36)), [text("ATK", 24, "#FF8A65")]),
                        node("Value", rect((30, 0), (100, 36)), [text("0", 28, align="MiddleLeft")])]),
                    node("Hp", rect((0, -98), (160, 36)), children=[
                        node("Label", rect((-45, 0), (70, 36)), [text("HP", 24, "#81C784")]),
                        node("Value", rect((30, 0), (100, 36)), [text("0", 28, align="MiddleLeft")])]),
                ], active=False),
                node("RewardItem", rect(size=(140, 170)), [{"type": "EnterLevelItem",
                                                           "m_TxtCount": {"ref": "Patterns/RewardItem/Count:Text"},
                                                           "m_ImgIcon": {"ref": "Patterns/RewardItem/Frame/Icon:Image"}},
                                                          {"type": "LayoutElement", "preferredWidth": 140,
                                                           "preferredHeight": 170}], [
                    node("Frame", rect((0, 20), (140, 140)), [image("ui/frame_item", sliced=True)], [
                        node("Icon", rect(size=(128, 128)), [image("items/item_103")])]),
                    node("Count", rect((0, -68), (140, 40)), [text("x0", 30)]),
                ], active=False),
            ]),
    ])


# --- the dungeon list ---------------------------------------------------------------------

def dungeon_item(name, path, active=True):
    return node(name, rect(size=(880, 300)), [
        {"type": "ViewChooseDungeonItem",
         "m_TxtTitle": {"ref": f"{path}/Title:Text"}, "m_TxtDesc": {"ref": f"{path}/Desc:Text"},
         "m_TxtDailyNum": {"ref": f"{path}/DailyNum:Text"}, "m_TxtUnlockLv": {"ref": f"{path}/Lock/UnlockLv:Text"},
         "m_ImgRwdIcon": {"ref": f"{path}/RwdIcon:Image"}, "m_ImgBg": {"ref": f"{path}:Image"},
         "m_BtnClick": {"ref": f"{path}:Button"}, "m_BtnsRoot": {"ref": f"{path}/Diffs:GameObject"},
         "m_LockMask": {"ref": f"{path}/Lock:GameObject"},
         "m_LstBtns": [{"ref": f"{path}/Diffs/Easy:Button"}, {"ref": f"{path}/Diffs/Normal:Button"},
                       {"ref": f"{path}/Diffs/Hard:Button"}]},
        image("backgrounds/battle_1", raycast=True),
        {"type": "Button", "targetGraphic": {"ref": f"{path}:Image"}},
        {"type": "LayoutElement", "preferredWidth": 880, "preferredHeight": 300}], [
        node("Shade", rect(anchor=FULL), [image("common/white", color="#10162699")]),
        node("RwdIcon", rect((-330, 20), (150, 150)), [image("ui/dungeon_gold")]),
        label("Title", "Dungeon", 48, pos=(60, 90), box=(620, 70), align="MiddleLeft"),
        label("Desc", "", 30, pos=(60, 20), box=(620, 70), color="#E0E6F0", align="MiddleLeft"),
        label("DailyNum", "Remain:0", 32, pos=(60, -50), box=(620, 50), color="#F2C94C", align="MiddleLeft"),
        node("Diffs", rect((0, -105), (860, 90)), [image("ui/frame_inner", color="#101626E6", sliced=True)], [
            button("Easy", f"{path}/Diffs/Easy", "ui/common_btn1", (-280, 0), (250, 76), "Easy", 36),
            button("Normal", f"{path}/Diffs/Normal", "ui/btn_orange", (0, 0), (250, 76), "Normal", 36),
            button("Hard", f"{path}/Diffs/Hard", "ui/btn_red", (280, 0), (250, 76), "Hard", 36),
        ], active=False),
        node("Lock", rect(anchor=FULL), [image("common/white", color="#000000A0")], [
            node("Icon", rect((-330, 20), (80, 80)), [image("ui/lock")]),
            node("UnlockLv", rect((60, -50), (620, 60)), [{**text("", 34), "supportRichText": True}]),
        ]),
    ], active=active)


def choose_dungeon_panel():
    box = "Box"
    item_path = f"{box}/Scroll/Items/item_base"
    return animated_panel("ChooseDungeonPanel", {
        "m_SpritesData": ["Sprites/ui", "Sprites/backgrounds"], "m_TxtTitle": {"ref": f"{box}/Banner/Title:Text"},
        "m_BtnClose": {"ref": f"{box}/Close:Button"}, "m_ItemCtrller": {"ref": f"{box}:ChooseDungeonCtrller"}}, [
            node(box, rect((0, 0), (960, 1500)), [
                image("ui/frame_panel", sliced=True, raycast=True),
                {"type": "ChooseDungeonCtrller", "m_ItemBase": {"ref": f"{item_path}:ViewChooseDungeonItem"},
                 "m_TransChildRoot": {"ref": f"{box}/Scroll/Items:Transform"},
                 "m_TransScrollView": {"ref": f"{box}/Scroll:Transform"},
                 "m_ImgBottomArrow": {"ref": f"{box}/BottomArrow:Image"}}], [
                node("Banner", rect((0, 700), (700, 110)), [image("ui/frame_title", sliced=True)], [
                    node("Title", rect(anchor=FULL), [text("DUNGEON", 52)])]),
                button("Close", f"{box}/Close", "ui/btn_close", (430, 700), (96, 96), sliced=False),
                node("Scroll", rect((0, -40), (900, 1320)), [
                    {"type": "RectMask2D"},
                    {"type": "ScrollRect", "horizontal": False, "vertical": True, "inertia": True,
                     "movementType": "Elastic", "content": {"ref": f"{box}/Scroll/Items:RectTransform"}}], [
                    node("Items", rect((0, 0), (900, 0), anchor=((0.5, 1), (0.5, 1)), pivot=(0.5, 1)), [
                        {"type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": "UpperCenter",
                         "childForceExpandWidth": False, "childForceExpandHeight": False},
                        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                         [dungeon_item("item_base", item_path)]),
                ]),
                node("BottomArrow", rect((0, -720), (54, 60)), [image("ui/pointer_down")], active=False),
            ]),
    ])


def write(out):
    out.json("Scenes/LevelMap.json", level_map_scene())
    out.own_bundle("ui/levelmap", ".json")
    for chapter in range(1, CHAPTERS + 1):
        out.bundle_json(f"ui/levelmap/Chapter{chapter}.json", chapter_map(chapter))
    out.own_bundle("ui/meta", ".json")
    out.bundle_json("ui/meta/EnterLevelPanel.json", enter_level_panel())
    out.bundle_json("ui/meta/ChooseDungeonPanel.json", choose_dungeon_panel())

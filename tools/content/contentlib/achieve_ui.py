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
        node("Title", (-290, 40), (440, 90), [text("Achievements", 56, GOLD, "MiddleLeft")]),
        node("Unlock", (-290, -50), (440, 60), [text("completed:0/0", 34, SOFT, "MiddleLeft")]),
        node("Ranks", (75, 0), (200, 110), [
            image("ui/common_btn1", sliced=True, raycast=True),
            {"type": "Button", "targetGraphic": ref("Content/Header/Ranks", "Image")}], [
            node("Label", (0, 4), (180, 90), [text("Ranks", 36)]),
        ]),
        node("Task", (300, 0), (220, 110), [
            image("ui/common_btn7", sliced=True, raycast=True),
            {"type": "Button", "targetGraphic": ref("Content/Header/Task", "Image")}], [
            node("Label", (0, 4), (200, 90), [text("Daily tasks", 34)]),
            red_dot("RedDot", (98, 46), True),
        ]),
        node("Tab", (460, 0), (60, 60), [image("ui/menu_task")], [red_dot("RedDot", (26, 26), True)]),
    ])
    list_height = content_height - TOP_BAR_HEIGHT - 220
    items = scroll_list("Content", (0, -(TOP_BAR_HEIGHT + 220) / 2), (1040, list_height))
    tip = node("Tip", (0, 0), (560, 130), active=False, components=[image("ui/frame_inner", sliced=True)],
               children=[node("Text", size=(520, 110), components=[text("", 30, WHITE)])])
    content = node("Content", (0, MENU_BAR_HEIGHT / 2), (1080, content_height), children=[header, items, tip])
    backdrop = node("Bg", (0, MENU_BAR_HEIGHT / 2), (0, -MENU_BAR_HEIGHT), anchor=FULL,
                    components=[image("common/white", "#1A2340FF", raycast=True)])
    return {
        "name": "AchievementPanel", "layer": 5, "rect": rect(anchor=FULL),
        "components": [
            {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
            {"type": "UIAnimatedElement", "elementName": "AchievementPanel"},
            {"type": "AchievementPanel", "m_SpritesData": SPRITES,
             "m_BtnTask": ref("Content/Header/Task", "Button"),
             "m_BtnStages": ref("Content/Header/Ranks", "Button"),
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
    out = {"AchievementPanel": (ACHIEVE, achievement_panel()), "ToolsPanel": (TOOLS, tools_panel())}
    out.update({name: (ACHIEVE, template) for name, template in stage_templates().items()})
    return out


# --- the stage view: main types, a type's page, its rank rewards, the rank just reached -------
#
# Ranks are medals ("<type icon><stage>") with up to two stars and a sub-stage numeral; the
# next rank of a type's page glows ("Ring_FoLight") while its reward waits.

RING_EFFECT = "Effects/UI/Ring_FoLight"
MAIN_ENTRIES = 5  # one per main type the game knows; the types the table leaves closed hide
RANK_STARS = 2
STAGE_REWARD_CELLS = 3
NAME = "#FFE9A8"  # names on the dark cards
HINT = "#C9D3EA"
PANEL_BG = "#1A2340F2"


def ring_particles():
    """A slow golden pulse swelling round a medal whose rank reward waits. Sizes are in the
    interface's units (pixels of the 1080 x 1920 canvas)."""
    return {"duration": 1.0, "loop": True, "lifetime": 1.2, "emissionRate": 2.5, "burst": 1, "maxParticles": 4,
            "startSpeed": 0.0, "startSize": 110.0, "endSize": 230.0, "startColor": "#FFE27A99",
            "endColor": "#FFB83000", "gravity": 0.0, "sprite": "fx/ring"}


def ring_light():
    """The claim glow: the pulse effect, and a golden ring drawn with the page, since the pulse
    is drawn by the world cameras and stays behind an open panel."""
    return node("Ring_FoLight", size=(10, 10), active=False, components=[
        {"type": "ParticleSystemRenderer", "sortingOrder": 1},
        {"type": "ParticleSystem", "descriptor": RING_EFFECT}], children=[
        node("Glow", size=(200, 200), components=[image("fx/ring", "#FFD45ACC")]),
        node("Spark", (62, 62), (48, 48), components=[image("fx/spark", "#FFF3B0")])])


def rank_stars(at, y, spacing=44):
    """The stars of a rank (on images only: a rank shows its first Lv of them)."""
    holders = []
    for i in range(RANK_STARS):
        x = (i - (RANK_STARS - 1) / 2) * spacing
        holders.append(node(f"Star{i}", (x, 0), (40, 40), [image("ui/star_off", "#FFFFFF55")], [
            node("On", size=(40, 40), components=[image("ui/star_on")])]))
    return node("Stars", (0, y), (spacing * RANK_STARS, 44), children=holders), \
        [ref(f"{at}/Stars/Star{i}/On", "Image") for i in range(RANK_STARS)]


def medal(at, pos, scale=1.0):
    """A rank medal ("Medal", native size) with its stars under it and the sub-stage numeral."""
    stars, star_refs = rank_stars(f"{at}/Medal", -84)
    # The numeral sits on a light plate so each rank's colour reads on the dark cards.
    plate = node("Plate", (0, -46), (76, 38), [image("common/white", "#F6EBD0E6")])
    kids = [stars, plate, node("SubStage", (0, -46), (90, 40), [text(" I", 30, "#8f552a")])]
    out = node("Medal", pos, (128, 128), [image("ui/achiv_fight1")], kids)
    if scale != 1.0:
        out["transform"] = {"scale": [scale, scale, 1]}
    return out, star_refs


def stage_item_no_rewards(at, name, pos, kind, size, with_name=True, with_ring=False, button=True):
    """A main type's rank entry (ViewAchieveStageItem_NoRewards of the given kind)."""
    medal_pos = (-size[0] / 2 + 110, 6) if with_name else (0, 16)
    medal_node, star_refs = medal(at, medal_pos)
    fields = {"type": "ViewAchieveStageItem_NoRewards", "m_TxtSubStage": ref(f"{at}/Medal/SubStage", "Text"),
              "m_ImgIconBg": ref(f"{at}/Medal", "Image"), "m_LstStars": star_refs, "m_CurPanelType": kind}
    components = [image("ui/Task_bg_1", sliced=True, raycast=button)]
    kids = [medal_node]
    if with_ring:
        kids.insert(0, dict(ring_light(), rect=rect((medal_pos[0], medal_pos[1] + 10), (10, 10))))
    if with_name:
        fields["m_TxtName"] = ref(f"{at}/Name", "Text")
        kids += [node("Name", (40, 20), (480, 70), [text("", 46, NAME, "MiddleLeft")]),
                 node("Hint", (40, -40), (480, 50), [text("Tap to see the achievements", 28, HINT, "MiddleLeft")]),
                 node("Arrow", (size[0] / 2 - 60, 0), (60, 60), [text(">", 56, GOLD)])]
    if button:
        fields["m_BtnThis"] = ref(at, "Button")
        components.append({"type": "Button", "targetGraphic": ref(at, "Image")})
    components.append(fields)
    return node(name, pos, size, components, kids)


def backdrop():
    return node("Bg", anchor=FULL, components=[image("common/white", "#0A0F1CB0", raycast=True)])


def close_button(at, pos):
    return node("Close", pos, (90, 90), [image("ui/btn_close", raycast=True),
                                         {"type": "Button", "targetGraphic": ref(f"{at}/Close", "Image")}])


def wide_button(at, name, pos, size, label, sprite="ui/common_btn1", label_size=34):
    return node(name, pos, size, [image(sprite, sliced=True, raycast=True),
                                  {"type": "Button", "targetGraphic": ref(f"{at}/{name}", "Image")}],
                [node("Label", (0, 4), (size[0] - 20, size[1] - 16), [text(label, label_size)])])


def scroll_list(at, pos, size, spacing=14):
    """A vertical scroll list whose items stack in "<at>/List/Viewport/Content"."""
    base = f"{at}/List"
    return node("List", pos, size, components=[
        image("common/white", "#0B1020AA", raycast=True),
        {"type": "ScrollRect", "content": ref(f"{base}/Viewport/Content", "RectTransform"),
         "viewport": ref(f"{base}/Viewport", "RectTransform"), "horizontal": False, "vertical": True,
         "inertia": True, "movementType": "Elastic"}], children=[
        node("Viewport", anchor=FULL, components=[image("common/white", "#FFFFFF08"), {"type": "RectMask2D"}],
             children=[node("Content", (0, 0), (0, 0), anchor=((0, 1), (1, 1)), pivot=(0.5, 1), components=[
                 {"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
                  "padding": {"left": 0, "right": 0, "top": 16, "bottom": 16},
                  "childForceExpandWidth": False, "childForceExpandHeight": False,
                  "childControlWidth": False, "childControlHeight": False},
                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])]),
    ])


def anim_panel(name, fields, children):
    return {
        "name": name, "layer": 5, "rect": rect(anchor=FULL),
        "components": [
            {"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
            {"type": "UIAnimatedElement", "elementName": name},
            {"type": name, "m_SpritesData": SPRITES, **fields},
        ],
        "children": children,
    }


def achievement_main_panel():
    box = "Box"
    entry_h, gap = 200, 18
    top = 1500 / 2 - 190
    entries = [stage_item_no_rewards(f"{box}/Entries/Entry{i}", f"Entry{i}", (0, -i * (entry_h + gap)), 0,
                                     (880, entry_h)) for i in range(MAIN_ENTRIES)]
    content = node(box, size=(960, 1500), components=[image("ui/frame_panel", sliced=True, raycast=True)], children=[
        node("Title", (0, 680), (700, 80), [text("Achievement Ranks", 56, GOLD)]),
        node("Note", (0, 610), (820, 50), [text("Claim achievements to climb each category's ranks", 28, SOFT)]),
        node("Entries", (0, top - entry_h / 2), (880, 10), children=entries),
        wide_button(box, "Task", (0, -665), (320, 100), "Daily tasks", "ui/common_btn7"),
        close_button(box, (440, 710)),
    ])
    fields = {"m_BtnTestClose": ref(f"{box}/Close", "Button"), "m_BtnTask": ref(f"{box}/Task", "Button"),
              "m_ListItems": [ref(f"{box}/Entries/Entry{i}", "ViewAchieveStageItem_NoRewards")
                              for i in range(MAIN_ENTRIES)]}
    return anim_panel("AchievementMainPanel", fields, [backdrop(), content])


def achieve_task_item(at="Patterns/TaskItem"):
    """One line of a main type: icon and level left, description and bar, experience, button."""
    fields = {"type": "ViewAchieveTaskItem",
              "m_TxtName": ref(f"{at}/Name", "Text"), "m_TxtDesc": ref(f"{at}/Desc/Text", "Text"),
              "m_TxtLv": ref(f"{at}/Lv/Num", "Text"), "m_TxtExp": ref(f"{at}/Bar/Num", "Text"),
              "m_TxtBtn": ref(f"{at}/Get/Label", "Text"), "m_TxtRwdExp": ref(f"{at}/Exp/Num", "Text"),
              "m_TxtComplete": ref(f"{at}/Complete", "Text"), "m_ImgIcon": ref(f"{at}/Icon", "Image"),
              "m_ImgBg": ref(at, "Image"), "m_ImgBtnBg": ref(f"{at}/Get", "Image"),
              "m_ImgRedDot": ref(f"{at}/Get/RedDot", "Image"), "m_ImgIconExp": ref(f"{at}/Exp/Icon", "Image"),
              "m_BtnGet": ref(f"{at}/Get", "Button"), "m_SliderExp": ref(f"{at}/Bar", "Slider"),
              "m_GoRwdRoot": ref(f"{at}/Exp", "Transform"), "m_HoldBtn": ref(f"{at}/Desc", "PressAndHoldButton"),
              "m_GoTipPosTrans": ref(f"{at}/TipAnchor", "Transform")}
    icon = node("Icon", (-400, 14), (120, 120), [image("ui/Achiv_icon_Default")])
    icon["transform"] = {"scale": [0.8, 0.8, 1]}
    level = node("Lv", (-400, -62), (100, 38), [image("ui/frame_title", sliced=True)], [
        node("Caption", (-20, 0), (50, 34), [text("Lv", 24, GOLD)]),
        node("Num", (20, 0), (44, 34), [text("1", 26)])])
    bar_fill = node("Fill", components=[image("ui/bar_exp", sliced=True)])
    bar_fill["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-6, -6]}
    return node("TaskItem", size=(960, 180), active=False, components=[
        image("ui/Task_bg_1", sliced=True, raycast=True), fields,
        {"type": "LayoutElement", "preferredWidth": 960, "preferredHeight": 180}], children=[
        icon, level,
        node("Name", (-70, 54), (500, 44), [text("", 32, GOLD, "MiddleLeft")]),
        node("Desc", (-70, 8), (500, 44), [
            image("common/white", CLEAR, raycast=True),
            {"type": "PressAndHoldButton", "m_RequireHoldTime": 0.4, "m_PressScale": 1.0}],
            [node("Text", anchor=FULL, components=[text("", 26, SOFT, "MiddleLeft")])]),
        node("Bar", (-70, -46), (500, 36), [
            image("ui/bar_back", sliced=True),
            {"type": "Slider", "interactable": False, "transition": "None", "minValue": 0, "maxValue": 1,
             "value": 0, "fillRect": ref(f"{at}/Bar/Fill", "RectTransform")}], [
            bar_fill, node("Num", anchor=FULL, components=[text("0/0", 24)])]),
        node("Exp", (245, 0), (110, 110), children=[
            node("Icon", (0, 12), (64, 64), [image("ui/Achiv_exp_grey")]),
            node("Num", (0, -38), (110, 34), [text("x0", 26)])]),
        node("Get", (385, 0), (140, 86), [
            image("ui/common_btn7", sliced=True, raycast=True),
            {"type": "Button", "targetGraphic": ref(f"{at}/Get", "Image")}], [
            node("Label", (0, 4), (130, 70), [text("Claim", 30)]),
            red_dot("RedDot", (62, 34), False)]),
        node("Complete", (385, 0), (160, 86), active=False, components=[text("Completed", 30, GOLD)]),
        node("TipAnchor", (-70, 110), (10, 10)),
    ])


def achievement_task_panel():
    box = "Box"
    cur_at, next_at = f"{box}/Ranks/Current", f"{box}/Ranks/Next"
    current = stage_item_no_rewards(cur_at, "Current", (-230, 0), 1, (300, 250), with_name=False, button=False)
    nxt = stage_item_no_rewards(next_at, "Next", (230, 0), 1, (300, 250), with_name=False, with_ring=True)
    current["children"].append(node("Caption", (0, 106), (280, 36), [text("Current rank", 26, NAME)]))
    nxt["children"].append(node("Caption", (0, 106), (280, 36), [text("Next rank", 26, NAME)]))
    nxt["children"].append(node("Claim", (0, -140), (300, 36), [text("Tap to claim when full", 24, HINT)]))
    ranks = node("Ranks", (0, 560), (900, 260), children=[
        current, nxt, node("Arrow", (0, 0), (100, 80), [text(">>", 60, GOLD)])])
    slider_fill = node("Fill", components=[image("ui/bar_exp", sliced=True)])
    slider_fill["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-6, -6]}
    exp_bar = node("ExpBar", (-90, 350), (640, 46), [
        image("ui/bar_back", sliced=True),
        {"type": "Slider", "interactable": False, "transition": "None", "minValue": 0, "maxValue": 1, "value": 0,
         "fillRect": ref(f"{box}/ExpBar/Fill", "RectTransform")}], [
        slider_fill, node("Num", anchor=FULL, components=[text("0/0", 30)]),
        node("Icon", (-350, 0), (64, 64), [image("ui/Achiv_exp")])])
    content = node(box, size=(1000, 1760), components=[image("ui/frame_panel", sliced=True, raycast=True)], children=[
        node("Title", (0, 810), (700, 80), [text("", 56, GOLD)]),
        ranks,
        exp_bar,
        wide_button(box, "Rewards", (352, 350), (236, 84), "Rank rewards", "ui/common_btn7", 26),
        node("Unlock", (-90, 290), (640, 46), [text("Unlocked:0/0", 30, SOFT)]),
        scroll_list(box, (0, -272), (980, 1056)),
        node("Tip", (0, 0), (560, 130), active=False, components=[image("ui/frame_inner", sliced=True)],
             children=[node("Text", size=(520, 110), components=[text("", 30, WHITE)])]),
        close_button(box, (460, 830)),
    ])
    fields = {"m_TxtTitle": ref(f"{box}/Title", "Text"), "m_TxtExp": ref(f"{box}/ExpBar/Num", "Text"),
              "m_SliderExp": ref(f"{box}/ExpBar", "Slider"), "m_TxtUnlockNum": ref(f"{box}/Unlock", "Text"),
              "m_BtnClose": ref(f"{box}/Close", "Button"), "m_BtnRewardList": ref(f"{box}/Rewards", "Button"),
              "m_GoItemPrefab": ref("Patterns/TaskItem", "GameObject"),
              "m_TransItemsRoot": ref(f"{box}/List/Viewport/Content", "Transform"),
              "m_CurMainItem": ref(cur_at, "ViewAchieveStageItem_NoRewards"),
              "m_NextMainItem": ref(next_at, "ViewAchieveStageItem_NoRewards"),
              "m_TxtDescTip": ref(f"{box}/Tip/Text", "Text"), "m_GoTip": ref(f"{box}/Tip", "GameObject")}
    return anim_panel("AchievementTaskPanel", fields,
                      [backdrop(), content, node("Patterns", active=False, children=[achieve_task_item()])])


def stage_item_hv_rewards(at, name, size, kind, active=True):
    """One rank with its rewards (ViewAchieveStageItem_HvRewards of the given kind)."""
    medal_node, star_refs = medal(at, (-size[0] / 2 + 100, 10))
    cells = [reward_cell(f"{at}/Rewards", f"Reward{i}", (0, 0)) for i in range(STAGE_REWARD_CELLS)]
    icon = node("Icon", (-size[0] / 2 + 150, size[1] / 2 - 40), (128, 128), [image("ui/achiv_fight")])
    icon["transform"] = {"scale": [0.4, 0.4, 1]}
    fields = {"type": "ViewAchieveStageItem_HvRewards", "m_TxtName": ref(f"{at}/Name", "Text"),
              "m_TxtDesc": ref(f"{at}/Desc", "Text"), "m_TxtSubStage": ref(f"{at}/Medal/SubStage", "Text"),
              "m_ImgIcon": ref(f"{at}/Icon", "Image"), "m_ImgIconBg": ref(f"{at}/Medal", "Image"),
              "m_GoRwdRoot": ref(f"{at}/Rewards", "Transform"), "m_LstStars": star_refs, "m_PanelType": kind}
    return node(name, size=size, active=active, components=[
        image("ui/Task_bg_1", sliced=True), fields,
        {"type": "LayoutElement", "preferredWidth": size[0], "preferredHeight": size[1]}], children=[
        medal_node, icon,
        node("Name", (-size[0] / 2 + 395, 40), (370, 56), [text("", 38, NAME, "MiddleLeft")]),
        node("Desc", (-size[0] / 2 + 395, -26), (370, 64), [text("", 24, HINT, "MiddleLeft")]),
        node("Rewards", (size[0] / 2 - 180, 0), (340, 120), [
            {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter",
             "childForceExpandWidth": False, "childForceExpandHeight": False,
             "childControlWidth": False, "childControlHeight": False}], cells),
    ])


def achievement_all_stage_reward_panel():
    box = "Box"
    content = node(box, size=(1000, 1600), components=[image("ui/frame_panel", sliced=True, raycast=True)], children=[
        node("Title", (0, 730), (700, 80), [text("", 56, GOLD)]),
        node("Note", (0, 662), (820, 46), [text("Rank rewards", 32, SOFT)]),
        scroll_list(box, (0, -60), (960, 1380)),
        close_button(box, (460, 750)),
    ])
    fields = {"m_TxtTitle": ref(f"{box}/Title", "Text"), "m_BtnClose": ref(f"{box}/Close", "Button"),
              "m_GoItemPrefab": ref("Patterns/StageItem", "GameObject"),
              "m_TransItemsRoot": ref(f"{box}/List/Viewport/Content", "Transform")}
    pattern = stage_item_hv_rewards("Patterns/StageItem", "StageItem", (920, 200), 1, active=False)
    return anim_panel("AchievementAllStageRewardPanel", fields,
                      [backdrop(), content, node("Patterns", active=False, children=[pattern])])


def achievement_get_reward_panel():
    box = "Box"
    item = stage_item_hv_rewards(f"{box}/Item", "Item", (900, 220), 2)
    content = node(box, size=(960, 700), components=[image("ui/frame_panel", sliced=True, raycast=True)], children=[
        node("Title", (0, 270), (700, 80), [text("Rank up!", 60, GOLD)]),
        node("Note", (0, 200), (820, 46), [text("Your rank reward:", 32, SOFT)]),
        dict(item, rect=rect((0, 20), (900, 220))),
        wide_button(box, "Close", (0, -240), (300, 100), "OK"),
    ])
    fields = {"m_BtnClose": ref(f"{box}/Close", "Button"), "m_Item": ref(f"{box}/Item", "ViewAchieveStageItem_HvRewards")}
    return anim_panel("AchievementGetRewardPanel", fields, [backdrop(), content])


def stage_templates():
    """name -> template: the four stage-view panels."""
    return {"AchievementMainPanel": achievement_main_panel(), "AchievementTaskPanel": achievement_task_panel(),
            "AchievementAllStageRewardPanel": achievement_all_stage_reward_panel(),
            "AchievementGetRewardPanel": achievement_get_reward_panel()}

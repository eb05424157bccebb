"""The fight-team screen's template: the bundle asset "ChooseFriendsPanel" (data/bundles/ui/heroes/).

The screen is the team's five element slots (a row, each slot made from the slot template
when the panel opens) over a scrolling grid of the selected element's hero cards (made
from the card template), the owned count and the selection marker with its two arrows.
It leaves the bottom 220 pixels free for the home screen's menu bar, which stays touchable,
and starts its banner below the top bar, as the task and homeland pages do.
"""

BUNDLE_FOLDER = "ui/heroes"
MENU_BAR_HEIGHT = 220
STARS = 5  # star holders on every slot and card: the hero table's highest starMax
ARROW_Y = 185  # the marker's arrows bob above and below the selected slot, clear of its name
SLOTS_Y = 330  # the slot row's centre: its upper arrow clears the hint, its lower one the card list
GREY_CARD = (200, 260)  # the grey card sprite's own size; the locked face sets its plate to it
CARD = (230, 310)
PLATE_BADGE = 38  # the level plate's element badge takes its left 38 pixels; labels sit right of it

WHITE = "#FFFFFF"
CLEAR = "#FFFFFF00"
GOLD = "#F2C94C"
SOFT = "#C8D2E0"


def rect(pos=(0, 0), size=(0, 0), anchor=None, pivot=None):
    out = {}
    if anchor is not None:
        out["anchorMin"], out["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot is not None:
        out["pivot"] = list(pivot)
    # Whole pixels: positions worked out from sizes stay readable in the template.
    out["pos"] = [round(v) for v in pos]
    out["size"] = [round(v) for v in size]
    return out


def node(name, pos=(0, 0), size=(0, 0), components=(), children=(), active=True, **rect_args):
    out = {"name": name, "layer": 5, "rect": rect(pos, size, **rect_args)}
    if not active:
        out["active"] = False
    if components:
        out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def image(sprite, color=None, raycast=False, sliced=False, enabled=True):
    out = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if sliced:
        out["imageType"] = "Sliced"
    if color:
        out["color"] = color
    if not enabled:
        out["enabled"] = False
    return out


def text(value, size, color=WHITE, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}


def ref(path, kind):
    """A reference to a component of that type, or to the object itself (kind "GameObject")."""
    return {"ref": path if kind == "GameObject" else f"{path}:{kind}"}


def stars(prefix, y, spacing):
    """Star holders (GameObjects) with their star image each, centred on x = 0."""
    holders = []
    for i in range(STARS):
        x = (i - (STARS - 1) / 2) * spacing
        holders.append(node(f"Star{i}", (x, y), (spacing, spacing), [image("ui/star_off", "#FFFFFF66")], [
            node("On", size=(spacing, spacing), components=[image("ui/star_on", GOLD)])]))
    star_paths = [f"{prefix}/Stars/Star{i}" for i in range(STARS)]
    fields = {"m_LstStarsParents": [ref(p, "GameObject") for p in star_paths],
              "m_LstStars": [ref(p + "/On", "Image") for p in star_paths]}
    return node("Stars", (0, 0), (0, 0)), holders, fields


def unlocked_face(base, width, height, icon, text_size, extra_first=()):
    """The face of an owned hero: background, head, level plate, hit points, attack, stars and
    the level-up mark; `base` is the card's path from the template root."""
    is_card = width >= 200  # a card of the list, larger than a slot and with more room at its edges
    inset = 24 if is_card else 0
    stars_node, holders, star_fields = stars(base + "/Unlock", height / 2 - 13 - inset / 1.7, 34 if is_card else 30)
    stars_node["children"] = holders
    half_w, half_h = width / 2, height / 2
    # The numbers sit inside the card's frame: a slot's frame is as thick as a card's inset.
    numbers_y = -half_h + 17 + (inset * 0.83 if is_card else 7)
    face = node("Unlock", size=(width, height), children=list(extra_first) + [
        node("Bg", size=(width, height), components=[image("elements/chooseFriend_bg_wood")]),
        node("Icon", (0, 20 if is_card else 15), (icon, icon), [image("heads/head_hero_1")]),
        node("LvPlate", (0, -half_h + 53 + inset), (120, 44), [image("elements/displayFriend_bg_wood")], [
            node("Lv", size=(120, 44), components=[text("1", 28)])]),
        node("Hp", (-half_w / 2 + 2, numbers_y), (half_w - 4, 32), [text("0", text_size, "#8FE388")]),
        node("Atk", (half_w / 2 - 2, numbers_y), (half_w - 4, 32), [text("0", text_size, "#F59E7A")]),
        stars_node,
        node("LvUp", (half_w - 20 - inset / 4.8, half_h - 25 - inset * 0.75), (34, 34), [image("ui/warn_mark", "#6BE06B")]),
    ])
    fields = {
        "m_TxtName": ref(base + "/Name", "Text"),
        "m_BtnThis": ref(base, "Button"),
        "m_ImgIcon": ref(base + "/Unlock/Icon", "Image"),
        "m_ImgBg": ref(base + "/Unlock/Bg", "Image"),
        "m_ImgBgLv": ref(base + "/Unlock/LvPlate", "Image"),
        "m_ImgLvUp": ref(base + "/Unlock/LvUp", "Image"),
        "m_TxtLv": ref(base + "/Unlock/LvPlate/Lv", "Text"),
        "m_TxtHp": ref(base + "/Unlock/Hp", "Text"),
        "m_TxtAtk": ref(base + "/Unlock/Atk", "Text"),
        "m_GoLockRoot": ref(base + "/Lock", "GameObject"),
        "m_GoUnlockRoot": ref(base + "/Unlock", "GameObject"),
    }
    fields.update(star_fields)
    return face, fields


def touchable(name, base, width, height, fields, children):
    """A card object: a clear hit area, its button and its view component."""
    return node(name, size=(width, height), active=False, components=[
        image("common/white", CLEAR, raycast=True),
        {"type": "Button", "targetGraphic": ref(base, "Image")},
        fields,
    ], children=children)


def slot_prefab():
    """One fight-team slot (ViewFightFriendItem), 190 x 250."""
    base = "Team/SlotPrefab"
    unlock, fields = unlocked_face(base, 190, 250, 140, 22)
    lock = node("Lock", size=(190, 250), active=False, children=[
        node("BgLock", size=(190, 250), components=[image("elements/chooseFriend_bg_wood", "#8C8C8CFF")]),
        node("LockIcon", (0, 20), (80, 80), [image("ui/lock")]),
        node("LvPlate", (0, -72), (120, 44), [image("elements/displayFriend_bg_wood", "#8C8C8CFF")], [
            node("Empty", (PLATE_BADGE / 2, 0), (120 - PLATE_BADGE, 44), [text("Empty", 22, SOFT)])]),
    ])
    name = node("Name", (0, -140), (200, 30), [text("", 24)])
    fields = {"type": "ViewFightFriendItem", **fields,
              "m_ImgBgLock": ref(base + "/Lock/BgLock", "Image"),
              "m_ImgBgLockLv": ref(base + "/Lock/LvPlate", "Image")}
    return touchable("SlotPrefab", base, 190, 250, fields, [unlock, lock, name])


def card_prefab():
    """One hero card (ViewChooseFriendItem), 230 x 310 and its name below."""
    base = "Cards/CardPrefab"
    # The in-team mark: a gold frame round the card.
    choose = node("Choose", size=(250, 330), components=[image("ui/frame_item_gold", GOLD, sliced=True)])
    unlock, fields = unlocked_face(base, 230, 310, 160, 24, extra_first=[choose])
    # The locked face is one grey card: its plate is the element's grey card, which the item
    # sizes to the sprite, so a scale brings that size up to the card's.
    grey_scale = CARD[0] / GREY_CARD[0]
    grey = node("BgGrey", size=GREY_CARD, components=[image("elements/chooseFriend_bgGrey_wood")])
    grey["transform"] = {"scale": [grey_scale, grey_scale, 1]}
    lock = node("Lock", size=CARD, active=False, children=[
        grey,
        node("IconLock", (0, 20), (160, 160), [image("heads/head_hero_1", "#3A3A3AFF")]),
        node("LockIcon", (0, 20), (72, 72), [image("ui/lock")]),
        node("Locked", (0, -100), (200, 44), [text("Locked", 26, SOFT)]),
    ])
    mask = node("Mask", size=(230, 310), active=False, components=[image("common/white", "#00000080")])
    name = node("Name", (0, -172), (230, 36), [text("", 26)])
    buttons = node("Buttons", (0, 0), (230, 310), active=False, components=[image("common/white", "#101626B3")], children=[
        node("BtnFight", (0, 50), (190, 80), [image("ui/btn_orange", sliced=True, raycast=True),
                                              {"type": "Button", "targetGraphic": ref(base + "/Buttons/BtnFight", "Image")}], [
            node("Label", size=(190, 80), components=[text("Join", 34)])]),
        node("BtnDisplay", (0, -50), (190, 80), [image("ui/btn_red", "#4A8FE0FF", sliced=True, raycast=True),
                                                 {"type": "Button", "targetGraphic": ref(base + "/Buttons/BtnDisplay", "Image")}], [
            node("Label", size=(190, 80), components=[text("Info", 34)])]),
    ])
    fields = {"type": "ViewChooseFriendItem", **fields,
              "m_BtnFight": ref(base + "/Buttons/BtnFight", "Button"),
              "m_BtnDisplay": ref(base + "/Buttons/BtnDisplay", "Button"),
              "m_ImgChoose": ref(base + "/Unlock/Choose", "Image"),
              "m_ImgIconLock": ref(base + "/Lock/IconLock", "Image"),
              "m_ImgMask": ref(base + "/Mask", "Image"),
              "m_ImgLockBgLv": ref(base + "/Lock/BgGrey", "Image"),
              "m_GoBtnMaskRoot": ref(base + "/Buttons", "GameObject")}
    return touchable("CardPrefab", base, 230, 350, fields, [unlock, lock, mask, name, buttons])


def choose_friends_panel():
    full = ((0, 0), (1, 1))
    # Over the Wood slot, the one selected at opening (slots of 190 with 14 between, centred).
    marker = node("Marker", (-408, SLOTS_Y), (80, 0), children=[
        node("Up", (0, ARROW_Y), (80, 50), [text("\u25BC", 40, GOLD)]),
        node("Down", (0, -ARROW_Y), (80, 50), [text("\u25B2", 40, GOLD)]),
    ])
    team = node("Team", (0, SLOTS_Y - 20), (1080, 330), components=[
        {"type": "ViewFightFriendItemGroup", "m_ChildRoot": ref("Team/Slots", "Transform"),
         "m_Prefab": ref("Team/SlotPrefab", "GameObject"), "m_FightFriendItems": [],
         "m_SelectGoStartPosY": ARROW_Y, "m_SelectGoMovePosY": ARROW_Y + 5},
    ], children=[
        node("Slots", (0, 20), (1040, 260), [
            {"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": "MiddleCenter",
             "childForceExpandWidth": False, "childForceExpandHeight": False,
             "childControlWidth": False, "childControlHeight": False}]),
        slot_prefab(),
    ])
    # From below the lower arrow down to the menu bar.
    cards = node("Cards", (0, -315), (1040, 850), components=[
        image("common/white", "#0B1020AA", raycast=True),
        {"type": "ScrollRect", "content": ref("Cards/Viewport/Content", "RectTransform"),
         "viewport": ref("Cards/Viewport", "RectTransform"), "horizontal": False, "vertical": True,
         "inertia": True, "movementType": "Elastic"},
        {"type": "ViewChooseFriendGroup", "m_Prefab": ref("Cards/CardPrefab", "GameObject"),
         "m_ChildRoot": ref("Cards/Viewport/Content", "Transform"), "m_ChooseFriendItems": []},
    ], children=[
        node("Viewport", size=(0, 0), anchor=full, components=[image("common/white", "#FFFFFF08"), {"type": "RectMask2D"}], children=[
            node("Content", (0, 0), (0, 0), anchor=((0, 1), (1, 1)), pivot=(0.5, 1), components=[
                {"type": "GridLayoutGroup", "cellSize": [230, 350], "spacing": [22, 24], "childAlignment": "UpperCenter",
                 "constraint": "FixedColumnCount", "constraintCount": 4, "padding": {"left": 12, "right": 12, "top": 20, "bottom": 20}},
                {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]),
        ]),
        card_prefab(),
    ])
    # Its top edge 5 pixels below the top bar (190 high).
    header = node("Header", (0, 695), (1040, 140), [image("ui/frame_title", sliced=True)], [
        node("Title", (-250, 4), (440, 90), [text("Heroes", 56, GOLD)]),
        node("Owned", (300, 0), (360, 70), [image("ui/frame_inner", sliced=True)], [
            node("Label", (-80, 0), (160, 60), [text("Owned", 30, SOFT)]),
            node("Count", (70, 0), (150, 60), [text("0/0", 36, GOLD)])]),
    ])
    hint = node("Hint", (0, 578), (1000, 50), [text("Tap a slot to pick an element, tap a hero to place it", 28, SOFT)])
    backdrop = node("Bg", (0, MENU_BAR_HEIGHT / 2), (0, -MENU_BAR_HEIGHT), anchor=full,
                    components=[image("common/white", "#1A2340FF", raycast=True)])
    mask_close = node("MaskClose", size=(0, 0), anchor=full, components=[
        image("common/white", CLEAR, raycast=True), {"type": "Button", "targetGraphic": ref("Bg/MaskClose", "Image")}])
    backdrop["children"] = [mask_close]
    content = node("Content", size=(1080, 1920), children=[header, team, marker, hint, cards])
    return {
        "name": "ChooseFriendsPanel",
        "layer": 5,
        "rect": rect(size=(0, 0), anchor=full),
        "components": [
            {"type": "Canvas", "overrideSorting": True},
            {"type": "GraphicRaycaster"},
            {"type": "ChooseFriendsPanel",
             "m_SpritesData": ["Sprites/elements", "Sprites/heads"],
             "m_BtnMaskClose": ref("Bg/MaskClose", "Button"),
             "m_FightFriendGroup": ref("Content/Team", "ViewFightFriendItemGroup"),
             "m_ChooseFriendGroup": ref("Content/Cards", "ViewChooseFriendGroup"),
             "m_TxtHv": ref("Content/Header/Owned/Count", "Text"),
             "m_GoSelect": ref("Content/Marker", "GameObject"),
             "m_ItemPrefab": ref("Content/Cards/CardPrefab", "GameObject")},
        ],
        "children": [backdrop, content],
    }


def fix_paths(template):
    """The prefabs name their parts from the template root; the screen's parts sit under Content."""
    import json
    text_ = json.dumps(template, ensure_ascii=False)
    for part in ("Team/", "Cards/"):
        text_ = text_.replace(f'"ref": "{part}', f'"ref": "Content/{part}')
    return json.loads(text_)


def templates():
    """name -> template, written to data/bundles/ui/heroes/<name>.json."""
    return {"ChooseFriendsPanel": fix_paths(choose_friends_panel())}

"""The daily sign-in and the lucky wheel: their tables, texts, shapes and panel templates.

Tables: "SignInConfig" (28 days a turn, two turns), "SignInTimesConfig" (four milestones a
turn), "TurntableConfig" (eight wheel slots per level band) and "TurntableTimesConfig" (three
spin-count milestones per band). Templates go to data/bundles/ui/daily/; the shapes they draw
with are the built-in sprite set "daily" (Resources/Sprites/daily.sprites.json).

The sign-in panel's milestone icons and the wheel's milestone buttons are placed along their
bar by the panel (Times over the bar's last value times the last one's authored x), so each
group stands under a node whose origin is the bar's left end.
"""
import math
import os

from .hub import DIM, GOLD, SOFT, WHITE, button, close_button, image, node, panel, text
from .out import DATA, RES, cols

DAILY = os.path.join(DATA, "bundles", "ui", "daily")
SPRITES = ["Sprites/items", "Sprites/daily"]
GREEN = "#7CE07C"

# --- tables ------------------------------------------------------------------------------

SIGN_IN_COLUMNS = cols("ID:i Turn:i Days:i Reward:s Desc:s Icon:s")
SIGN_IN_TIMES_COLUMNS = cols("ID:i Turn:i Times:i Reward:s Desc:s Icon:s")
SIGN_IN_DAYS = 28


def sign_in_day(turn, day):
    """A day's rewards: a big prize with coins every seventh day, small items between."""
    if day % 7 == 0:
        big = {7: (104, 30), 14: (105, 1), 21: (104, 50), 28: (109, 1)}[day]
        return [big, (103, 500 * turn)]
    cycle = [(103, 200), (102, 5), (106, 3), (103, 300), (108, 50), (107, 1)]
    item, count = cycle[(day - 1) % len(cycle)]
    return [(item, count * turn if item != 102 else count)]


def sign_in_rows():
    rows, times = [], []
    for turn in (1, 2):
        for day in range(1, SIGN_IN_DAYS + 1):
            pairs = sign_in_day(turn, day)
            rows.append([(turn - 1) * SIGN_IN_DAYS + day, turn, day, "|".join(f"{i}={c}" for i, c in pairs),
                         f"Day {day}", f"item_{pairs[0][0]}"])
        for k, (count, pairs) in enumerate(((7, [(104, 20)]), (14, [(105, 1), (103, 1000)]), (21, [(104, 40)]),
                                            (28, [(109, 1), (104, 60)]))):
            times.append([(turn - 1) * 4 + k + 1, turn, count, "|".join(f"{i}={c * turn}" for i, c in pairs),
                          f"Sign in {count} times", f"item_{pairs[0][0]}"])
    return rows, times


TURNTABLE_COLUMNS = cols("ID:i Address:i MinLevel:i MaxLevel:i Weight:i Reward:s Desc:s Icon:s")
TURNTABLE_TIMES_COLUMNS = cols("ID:i Times:i MinLevel:i MaxLevel:i Reward:s Desc:s Icon:s")
TURNTABLE_BANDS = [(1, 15, 1), (16, 30, 2), (31, 9999, 3)]
WHEEL_SLOTS = 8
# The wheel's labels: short names that fit a slot.
SLOT_NAMES = {102: "Stamina", 103: "Coins", 104: "Gems", 105: "Stone", 106: "Scroll", 107: "Rare", 108: "Ore"}


def turntable_rows():
    rows, times = [], []
    for band, (lo, hi, k) in enumerate(TURNTABLE_BANDS):
        # Slot 0 is the big prize (the wheel reports it as the grand draw).
        slots = [(104, 50 * k, 3), (103, 300 * k, 20), (102, 5, 15), (106, 3 * k, 15), (103, 800 * k, 10),
                 (108, 60 * k, 15), (105, 1, 7), (107, k, 15)]
        for address, (item, count, weight) in enumerate(slots):
            rows.append([band * len(slots) + address + 1, address, lo, hi, weight, f"{item}={count}",
                         "JACKPOT" if address == 0 else SLOT_NAMES[item], f"item_{item}"])
        # Three spin-count milestones a band; a claim grants the row its button shows.
        for m, (spins, pairs) in enumerate(((3, [(103, 500)]), (6, [(104, 20), (106, 3)]),
                                            (12, [(105, 1), (103, 1000), (104, 30)]))):
            times.append([band * 3 + m + 1, spins, lo, hi, "|".join(f"{i}={c * k}" for i, c in pairs),
                          f"Spin {spins} times", f"item_{pairs[0][0]}"])
    return rows, times


def write_tables(out):
    sign_in, sign_in_times = sign_in_rows()
    out.table("SignInConfig", "Sign-in days (28 a cycle)", SIGN_IN_COLUMNS, sign_in)
    out.table("SignInTimesConfig", "Sign-in counts", SIGN_IN_TIMES_COLUMNS, sign_in_times)
    wheel, wheel_times = turntable_rows()
    out.table("TurntableConfig", "Wheel slots by level band", TURNTABLE_COLUMNS, wheel)
    out.table("TurntableTimesConfig", "Spin-count prizes by level band", TURNTABLE_TIMES_COLUMNS, wheel_times)


# --- texts: key -> (English, Indonesian, Portuguese, Chinese) ------------------------------

TEXTS = {
    "Turntable_Des_Normal": ("Spin the wheel for a prize!", "Putar roda untuk hadiah!", "Gire a roda e ganhe!",
                             "转动轮盘赢取奖励！"),
    "Turntable_Des_Turning": ("Good luck...", "Semoga beruntung...", "Boa sorte...", "祝你好运……"),
    "Turntable_Des_Waiting": ("Free spins come back soon.", "Putaran gratis segera kembali.",
                              "Giros grátis voltam em breve.", "免费次数即将恢复。"),
    "Turntable_Des_Reward": ("You won a prize!", "Kamu dapat hadiah!", "Você ganhou um prêmio!", "恭喜获得奖励！"),
    "Turntable_Des_Get_Times_Reward": ("Claim!", "Ambil!", "Pegar!", "领取！"),
    "Turntable_Des_Last_Times_Reward": ("Spins to go: {0}", "{0} putaran lagi", "Giros restantes: {0}", "再转{0}次"),
    "Turntable_Des_Finish": ("All spin prizes claimed today!", "Semua hadiah hari ini diambil!",
                             "Prêmios de hoje resgatados!", "今日转盘奖励已全部领取！"),
}

# --- shapes ------------------------------------------------------------------------------


def sprite_set():
    def shape(name, size, kind, color, border=None):
        s = {"name": name, "size": list(size), "shape": kind, "color": color}
        if border:
            s["border"] = [border] * 4
        return s
    return {"atlas": "daily", "sprites": [
        shape("cell", (64, 64), "round", "#34456E", 14),
        shape("cell_today", (64, 64), "round", "#FFD45A66", 14),
        shape("stamp", (48, 48), "circle", "#3FAF5ACC"),
        shape("missed", (48, 48), "circle", "#C0392B99"),
        shape("wheel", (128, 128), "circle", "#F2C94C"),
        shape("wheel_face", (128, 128), "circle", "#2B3A67"),
        shape("slot", (64, 64), "circle", "#3D5A9E"),
        shape("slot_big", (64, 64), "circle", "#B0413E"),
        shape("hub", (64, 64), "circle", "#FFD45A"),
        shape("pointer", (32, 48), "round", "#E74C3C", 8),
        shape("bubble", (64, 40), "round", "#FFFFFFEE", 12),
        shape("mask", (64, 64), "round", "#0B1020D9", 16),
        shape("check", (48, 48), "circle", "#3FAF5A"),
    ]}


# --- sign-in panel -----------------------------------------------------------------------

CELL_W, CELL_H = 136, 150
CELL_GAP = 10
COLUMNS = 6
BAR_W = 700
BAR_X = 40  # the bar sits right of its count


def day_cell():
    """The day cell template: the panel copies it 30 times into the grid."""
    c = "Box/Item"
    fields = {"type": "SignInGiftItem",
              "m_ImgToday": {"ref": f"{c}/Today:Image"}, "m_ImgGet": {"ref": f"{c}/Get:Image"},
              "m_ImgNoSign": {"ref": f"{c}/NoSign:Image"}, "m_ImgIcon": {"ref": f"{c}/Icon:Image"},
              "m_TxtCount": {"ref": f"{c}/Count:Text"}, "m_TxtCount2": {"ref": f"{c}/Count2:Text"},
              "m_TxtToday": {"ref": f"{c}/Today/Label:Text"}}
    today = image("Today", "daily/cell_today", [0, 0], [CELL_W, CELL_H], sliced=True)
    today["children"] = [text("Label", "Today", [0, 58], [CELL_W, 30], 22, GOLD)]
    get = image("Get", "daily/stamp", [0, 6], [96, 96])
    get["children"] = [text("Mark", "✓", [0, 18], [90, 50], 40, WHITE)]
    no_sign = image("NoSign", "daily/missed", [0, 6], [96, 96])
    no_sign["children"] = [text("Mark", "Missed", [0, 20], [110, 30], 20, WHITE)]
    cell = node("Item", [0, 0], [CELL_W, CELL_H],
                [{"type": "Image", "sprite": "daily/cell", "imageType": "Sliced", "raycastTarget": False}, fields],
                [image("Icon", "items/item_103", [0, 14], [84, 84]),
                 text("Count", "+0", [0, -52], [CELL_W, 40], 28, GOLD),
                 today, get, no_sign,
                 text("Count2", "", [0, -52], [CELL_W, 40], 28, SOFT)])
    cell["active"] = False
    return cell


def milestone_icon(path, index, x):
    """A milestone icon: child 0 the Times label, 1 the reached mark, 2 the reward count."""
    icon = node(f"Reward{index + 1}", [x, 0], [88, 88],
                [{"type": "Image", "sprite": "items/item_104", "raycastTarget": False}],
                [text("Times", "0", [0, -70], [100, 40], 28, WHITE),
                 image("Reached", "daily/check", [30, 30], [40, 40]),
                 text("Count", "+0", [0, 62], [120, 36], 26, GOLD)])
    return icon


def progress_bar(path, name, pos, width):
    """A slider whose own image is the back and whose first child is the fill."""
    base = f"{path}/{name}"
    fill = node("Fill", None, None, [{"type": "Image", "sprite": "ui/bar_exp", "imageType": "Sliced",
                                      "raycastTarget": False}])
    fill["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-6, -6]}
    return node(name, pos, [width, 28],
                [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced", "raycastTarget": False},
                 {"type": "Slider", "interactable": False, "transition": "None", "minValue": 0, "maxValue": 1,
                  "value": 0, "fillRect": {"ref": f"{base}/Fill:RectTransform"}}],
                [fill])


def sign_in_panel():
    bar_y = -470
    icons = [milestone_icon("Box/Milestones", i, BAR_W * (7 * (i + 1)) / SIGN_IN_DAYS) for i in range(4)]
    fields = {"type": "SignInPanel", "m_SpritesData": SPRITES,
              "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_BtnSignIn": {"ref": "Box/SignIn:Button"},
              "m_ObjItem": {"ref": "Box/Item"},
              "m_PnlGift": {"ref": "Box/Gifts:Transform"},
              "m_RewardSlider": {"ref": "Box/Bar:Slider"},
              "m_TxtSignInCount": {"ref": "Box/CountBg/Count:Text"},
              "m_LstRewardIcon": [{"ref": f"Box/Milestones/Reward{i + 1}:Image"} for i in range(4)]}
    grid_w = COLUMNS * CELL_W + (COLUMNS - 1) * CELL_GAP
    grid_h = 5 * CELL_H + 4 * CELL_GAP
    gifts = node("Gifts", [0, 90], [grid_w, grid_h],
                 [{"type": "GridLayoutGroup", "cellSize": [CELL_W, CELL_H], "spacing": [CELL_GAP, CELL_GAP],
                   "childAlignment": "UpperCenter", "constraint": "FixedColumnCount", "constraintCount": COLUMNS}])
    count_bg = image("CountBg", "daily/hub", [BAR_X - BAR_W // 2 - 70, bar_y], [90, 90])
    count_bg["children"] = [text("Count", "0", [0, 0], [90, 60], 40, "#2B3A67")]
    milestones = node("Milestones", [BAR_X - BAR_W // 2, bar_y], [0, 0], None, icons)
    return panel("SignInPanel", fields, [980, 1480], [
        node("Banner", [0, 680], [620, 110], [{"type": "Image", "sprite": "ui/frame_title", "imageType": "Sliced",
                                               "raycastTarget": False}],
             [text("Title", "Daily Sign-in", [0, 4], [560, 90], 56)]),
        text("Hint", "Sign in every day. Missed a day? Watch an ad to make it up.", [0, 580], [900, 50], 28, SOFT),
        gifts,
        progress_bar("Box", "Bar", [BAR_X, bar_y], BAR_W),
        count_bg, milestones,
        day_cell(),
        button("Box", "SignIn", "Sign In", [0, -640], (400, 110), "ui/btn_orange"),
        close_button("Box", [450, 700]),
    ])


# --- wheel -------------------------------------------------------------------------------

WHEEL = 640
SLOT_RADIUS = 222
MILESTONE_BAR = 700


def wheel_slot(address):
    """Slot `address` of the wheel, turned so that its top faces outwards: child 0 the label,
    1 the icon, 2 the count."""
    angle = -360.0 * address / WHEEL_SLOTS  # clockwise from the top
    rad = math.radians(angle)
    x, y = -SLOT_RADIUS * math.sin(rad), SLOT_RADIUS * math.cos(rad)
    slot = node(f"Slot{address}", [round(x, 2), round(y, 2)], [136, 136],
                [{"type": "Image", "sprite": "daily/slot_big" if address == 0 else "daily/slot",
                  "raycastTarget": False}],
                [text("Label", "", [0, 48], [136, 28], 20, DIM),
                 image("Icon", "items/item_103", [0, 6], [72, 72]),
                 text("Count", "x0", [0, -44], [136, 34], 26, GOLD)])
    slot["transform"] = {"rotation": [0, 0, angle]}
    return slot


def milestone_button(path, index, x):
    """Milestone button "reward<n>": child 0 Times, 1 claimed mark, 2 hint bubble (its child
    0 the text), 3 reward count. The button's image is the reward's icon."""
    name = f"reward{index + 1}"
    # Two lines: the last milestone's bubble says that all prizes are claimed.
    bubble = image("Hint", "daily/bubble", [0, 100], [170, 60], sliced=True)
    bubble["children"] = [text("Text", "", [0, 0], [164, 56], 20, "#2B3A67")]
    bubble["active"] = False  # the panel shows the bubbles that have something to say
    return node(name, [x, 0], [96, 96],
                [{"type": "Image", "sprite": "items/item_103"},
                 {"type": "Button", "targetGraphic": {"ref": f"{path}/{name}:Image"}}],
                [text("Times", "0", [0, -72], [100, 40], 28, WHITE),
                 image("Claimed", "daily/check", [32, 32], [44, 44]),
                 bubble,
                 text("Count", "+0", [0, 50], [140, 36], 26, GOLD)])


def turntable_panel():
    slots = [wheel_slot(a) for a in range(WHEEL_SLOTS)]
    bar_y = -560
    times = (3, 6, 12)
    buttons = [milestone_button("Box/Milestones", i, MILESTONE_BAR * t / times[-1]) for i, t in enumerate(times)]
    fields = {"type": "TurntablePanel", "m_SpritesData": SPRITES,
              "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_BtnTurn": {"ref": "Box/Spin:Button"},
              "m_Turntable": {"ref": "Box/Wheel:Transform"},
              "m_RewardSlider": {"ref": "Box/Bar:Slider"},
              "m_TxtTurnCount": {"ref": "Box/CountBg/Count:Text"},
              "m_LstRewardIcon": [{"ref": f"Box/Milestones/reward{i + 1}:Button"} for i in range(3)],
              "m_LstTrsReward": [{"ref": f"Box/Wheel/Slot{a}:Transform"} for a in range(WHEEL_SLOTS)],
              "m_WaitMask": {"ref": "Box/WaitMask:Image"},
              "m_TxtTips": {"ref": "Box/Tips:Text"}}
    wheel = node("Wheel", [0, 200], [WHEEL, WHEEL], [{"type": "Image", "sprite": "daily/wheel", "raycastTarget": False}],
                 [image("Face", "daily/wheel_face", [0, 0], [WHEEL - 36, WHEEL - 36])] + slots +
                 [image("Hub", "daily/hub", [0, 0], [110, 110])])
    pointer = image("Pointer", "daily/pointer", [0, 200 + WHEEL // 2 + 14], [32, 52], sliced=True)
    mask = image("WaitMask", "daily/mask", [0, -260], [520, 150], sliced=True, raycast=True)
    mask["children"] = [text("Countdown", "00:00", [0, -20], [480, 70], 56, GOLD),
                        text("Label", "Next free spins in", [0, 38], [480, 40], 28, SOFT)]
    mask["active"] = False  # in place of the spin button while no spin is left
    count_bg = image("CountBg", "daily/hub", [-MILESTONE_BAR // 2 - 70, bar_y], [90, 90])
    count_bg["children"] = [text("Count", "0", [0, 0], [90, 60], 40, "#2B3A67")]
    milestones = node("Milestones", [-MILESTONE_BAR // 2, bar_y], [0, 0], None, buttons)
    return panel("TurntablePanel", fields, [980, 1500], [
        node("Banner", [0, 690], [620, 110], [{"type": "Image", "sprite": "ui/frame_title", "imageType": "Sliced",
                                               "raycastTarget": False}],
             [text("Title", "Lucky Wheel", [0, 4], [560, 90], 56)]),
        text("Tips", "Spin the wheel for a prize!", [0, 596], [900, 56], 34, SOFT),
        wheel, pointer,
        button("Box", "Spin", "Watch ad: Spin", [0, -260], (440, 120), "ui/btn_orange", 40),
        mask,
        text("BarLabel", "Spins today", [0, bar_y + 150], [600, 40], 28, DIM),
        progress_bar("Box", "Bar", [0, bar_y], MILESTONE_BAR),
        count_bg, milestones,
        close_button("Box", [450, 710]),
    ])


def turntable_close_panel():
    fields = {"type": "TurntableClosePanel", "m_BtnClose": {"ref": "Box/Leave:Button"},
              "m_BtnTurn": {"ref": "Box/Spin:Button"}}
    return panel("TurntableClosePanel", fields, [640, 560], [
        text("Title", "One more spin!", [0, 190], [560, 90], 52, GOLD),
        text("Body", "You still have a spin left. If you leave now it is gone until the wheel recovers.",
             [0, 40], [560, 170], 32, SOFT),
        button("Box", "Spin", "Spin", [0, -110], (380, 110), "ui/btn_orange"),
        button("Box", "Leave", "Leave", [0, -220], (300, 80), "ui/common_btn2", 32),
    ])


def templates():
    return {t["name"]: t for t in (sign_in_panel(), turntable_panel(), turntable_close_panel())}


def write(out):
    out.own(DAILY, ".json")
    for name, template in templates().items():
        out.json(f"{name}.json", template, root=DAILY)
    out.json("Sprites/daily.sprites.json", sprite_set(), root=RES)

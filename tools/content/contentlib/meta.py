"""The meta game's tables: items, player levels, tuning numbers, star boxes, tasks,
achievements, homeland, summon, menus, the shop's packs, buff icons."""
from .out import cols

# --- items -------------------------------------------------------------------------------

PROP_COLUMNS = cols("Id:i Type:s SubType:s IsLimit:b Name:s Desc:s Icon:s RewardIcon:s BigIcon:s")
ITEMS = [
    (101, "Exp", "", "Experience", "Raises your player level."),
    (102, "Stamina", "", "Stamina", "Every level costs stamina; it comes back over time."),
    (103, "Currency", "Coin", "Coins", "Pay for level-ups, break-throughs and buildings."),
    (104, "Currency", "Diamond", "Gems", "Rare gems for summons and quick builds."),
    (105, "Material", "Key", "Summon Stone", "Summons a hero."),
    (106, "Material", "Normal", "Hero Scroll", "A common hero material."),
    (107, "Material", "Special", "Rare Scroll", "A rare hero material."),
    (108, "Material", "Ore", "Ore", "Upgrades the homeland's buildings."),
    (109, "Material", "KeySenior", "Senior Summon Stone", "Summons a hero with better odds."),
    (110, "Material", "Ticket", "Arena Ticket", "An entry to the arena."),
    (124, "Prop", "", "Fire Crystal", "Awakens Fire heroes to a new star."),
    (125, "Prop", "", "Wood Crystal", "Awakens Wood heroes to a new star."),
    (126, "Prop", "", "Water Crystal", "Awakens Water heroes to a new star."),
    (127, "Prop", "", "Dark Crystal", "Awakens Dark heroes to a new star."),
    (128, "Prop", "", "Holy Crystal", "Awakens Holy heroes to a new star."),
]


def prop_rows():
    return [[i, t, st, i in (102, 110), name, desc, f"item_{i}", f"item_{i}", f"item_{i}"]
            for i, t, st, name, desc in ITEMS]


# --- player levels -----------------------------------------------------------------------

PLAYER_COLUMNS = cols("ID:i Exp:i Hp:i Atk:i AtkBuff:f FriendMaxLv:i")
PLAYER_LEVELS = 40


def player_rows():
    return [[lv, 0 if lv == 1 else 80 + 40 * (lv - 1), 500 + 45 * (lv - 1), 18 + 2 * (lv - 1), float(lv - 1),
             min(50, 10 + lv)] for lv in range(1, PLAYER_LEVELS + 1)]


# --- tuning numbers ----------------------------------------------------------------------

DATA_DEFINE_COLUMNS = cols("ID:s DataValue:f")
DATA_DEFINE = [
    ("Star_HP_1", 0.01), ("Star_HP_2", 0.4), ("Star_HP_3", 0.7),
    ("Blood_Mask_HP", 0.3),
    ("Homeland_Origin_Max_Coin", 5000), ("Homeland_Origin_Max_Ore", 500),
    ("PVP_Max_Ticket_Count", 5),
    ("Homeland_Free_Build_Time", 300), ("Homeland_Time_To_Money", 5),
    ("Turntable_Recovery_Time", 1800),
    ("Stone_Ad_Recovery_Time", 600), ("Stone_Free_Time", 86400), ("Stone_Free_Count", 1),
    ("Stone_Normal_Price", 30), ("Stone_Senior_Price", 90), ("Stone_Normal_Price_Ten", 270),
    ("Stone_Senior_Price_Ten", 810), ("Stone_Repeat_Freak_Count", 5),
    # Named by the game's constants though nothing reads them yet.
    ("Stone_Buy_By_Coin_Price", 2000), ("Stone_Buy_By_Coin_Count", 1), ("Stone_Buy_By_Diamond_Price", 30),
    ("Stone_Buy_By_Diamond_Count", 1), ("Stone_By_Ad_Count", 1), ("Open_Buy_Stonr_Level", 3),
    ("Open_Stone_Shop_Level", 3), ("Open_Stone_Ad_Level", 2), ("Open_Stone_Quick_Open_Level", 10),
    ("Stone_Get_Grand_Reward_Percent", 10),
]


# --- buff icons --------------------------------------------------------------------------

BUFF_ICON_COLUMNS = cols("Id:i Desc:s")
BUFF_ICONS = ["explode", "god", "blind", "magic_immune", "physic_immune", "hp", "mp", "atk", "def", "skill_dmg",
              "normal_dmg", "shield_dmg", "miss", "dodge", "crit", "crit_dmg", "dmg_reduce", "instant_kill", "dizzy",
              "paralysis", "freeze", "burn", "poison", "bleed", "frost", "regen", "immune", "mp_save", "vampire"]


def buff_icon_rows():
    return [[i, name] for i, name in enumerate(BUFF_ICONS)]


# --- star boxes --------------------------------------------------------------------------

STAR_BOX_COLUMNS = cols("ID:i Count:i Name:s Reward:s Desc:s Icon:s")


def star_box_rows():
    counts = [3, 9, 18, 30, 45, 60, 78, 96, 115, 135]
    rows = []
    for i, count in enumerate(counts, start=1):
        pairs = [(103, 300 * i), (104, 10 + 5 * i)] + ([(105, 1)] if i % 3 == 0 else []) + \
                ([(109, 1)] if i == len(counts) else [])
        rows.append([i, count, f"Star Box {i}", "|".join(f"{a}={b}" for a, b in pairs),
                     f"Earn {count} stars to open it.", "menu_starbox"])
    return rows


# --- daily tasks -------------------------------------------------------------------------

TASK_COLUMNS = cols("Id:i Title:s Des:s Handler:s SubType:s Param:i QuestGoal:i Reward:s LvMin:i LvMax:i Open:i "
                    "Order1:i Order2:i ServerId:s GoHandler:s GoParams:s")
TASKS = [
    # id, handler, sub type, param, goal, reward, lv range, go handler, go params
    (1, "CheckSign", "None", 0, 1, "103=200", (1, 999), "TaskGoHandler_OpenChapterSubUI", "SignInPanel"),
    (2, "CheckPassLvNum", "None", 0, 3, "103=300|101=30", (1, 999), "TaskGoHandler_SwitchMenu", "Chapter"),
    (3, "CheckClearBlock", "None", 0, 150, "103=200", (1, 999), "TaskGoHandler_SwitchMenu", "Chapter"),
    (4, "CheckHitMonster", "None", 0, 20, "106=2", (2, 999), "TaskGoHandler_SwitchMenu", "Chapter"),
    (5, "CheckUseSkill", "None", 0, 3, "104=5", (2, 999), "TaskGoHandler_SwitchMenu", "Chapter"),
    (6, "CheckDrawCount", "None", 0, 2, "103=300", (3, 999), "TaskGoHandler_OpenChapterSubUI", "TurntablePanel"),
    (7, "CheckClearBlock", "Specific", 0, 60, "126=1", (4, 999), "TaskGoHandler_SwitchMenu", "Chapter"),
    (8, "CheckCompleteFB", "None", 0, 1, "104=10", (4, 999), "TaskGoHandler_OpenChapterSubUI", "ChooseDungeonPanel"),
    (9, "CheckOpenStoneBox", "None", 0, 1, "103=500", (3, 999), "TaskGoHandler_OpenChapterSubUI", "StoneMainPanel"),
    (10, "CheckCollectCoin", "None", 0, 1, "108=30", (6, 999), "TaskGoHandler_SwitchMenu", "Homeland"),
    (11, "CheckUseBomb", "None", 0, 5, "103=300", (2, 999), "TaskGoHandler_SwitchMenu", "Chapter"),
    (12, "CheckFriendsUpgrade", "None", 0, 2, "103=400", (3, 999), "TaskGoHandler_SwitchMenu", "Friends"),
]


def task_rows():
    rows = []
    for tid, handler, sub, param, goal, reward, (lo, hi), go, params in TASKS:
        rows.append([tid, f"task_title_{tid}", f"task_des_{tid}", handler, sub, param, goal, reward, lo, hi, 1,
                     tid, 0, f"daily_{tid}", go, params])
    return rows


# --- achievements ------------------------------------------------------------------------

ACH_MAIN_COLUMNS = cols("Id:i Title:s Type:i Icon:s Open:i")
ACH_STAGE_COLUMNS = cols("Id:i Title:s Type:i Stage:i SubStage:i Lv:i QuestGoal:i Reward:s Des:s")
ACH_COLUMNS = cols("Id:i SubId:i Type:i Lv:i Handler:s SubType:s Param:i QuestGoal:i Reward:s AchivExp:i Icon:s "
                   "Title:s Des:s Open:i Order:i ServerId:s")
ACH_MAIN = [(1, "fight"), (2, "friends"), (3, "fortune")]
RANKS = ["bronze", "silver", "gold"]

# Achievement chains: sub id, main type, task handler, sub type, param, goals by level.
ACH_CHAINS = [
    (101, 1, "CheckHitMonster", "None", 0, [20, 100, 300, 800, 2000]),
    (102, 1, "CheckPassMaxLv", "None", 0, [5, 15, 30, 45]),
    (103, 1, "CheckGetStar", "None", 0, [10, 30, 60, 100, 135]),
    (104, 1, "CheckUseBomb", "None", 0, [10, 50, 150, 400]),
    (105, 1, "CheckHitSpecificTypeMonster", "Specific", 3, [10, 50, 150]),
    (201, 2, "CheckFriendsNum", "None", 0, [3, 6, 10, 15]),
    (202, 2, "CheckFriendsUpgrade", "None", 0, [5, 20, 60, 150]),
    (203, 2, "CheckUseSkill", "None", 0, [10, 50, 200]),
    (204, 2, "CheckFriendsMaxLv", "None", 0, [10, 20, 30]),
    (301, 3, "CheckGetCoin", "None", 0, [5000, 30000, 100000, 500000]),
    (302, 3, "CheckGetDiamond", "None", 0, [100, 500, 2000]),
    (303, 3, "CheckOpenStarBox", "None", 0, [1, 3, 6, 10]),
    (304, 3, "CheckCompleteFB", "Specific", 11, [3, 10, 30]),
    (305, 3, "CheckUpgradeBuilding", "Specific", 1, [2, 5, 10]),
    (306, 3, "CheckCollectOre", "None", 0, [1, 10, 50]),
]


def achievement_rows():
    main = [[mid, f"achiv_main_{key}", mid, f"achiv_{key}", 1] for mid, key in ACH_MAIN]
    stage, ach = [], []
    sid = 0
    for mid, key in ACH_MAIN:
        # Bronze I-III, Silver I-III, Gold I-III; the stars (Lv) climb 0 to 2 within a rank.
        for st, rank in enumerate(RANKS, start=1):
            for sub in (1, 2, 3):
                sid += 1
                goal = 20 * (3 * (st - 1) + sub)
                rewards = [(104, 10 * st), (103, 500 * st * sub)] + ([(109, 1)] if sub == 3 else [])
                stage.append([sid, f"achiv_rank_{rank}", mid, st, sub, sub - 1, goal,
                              "|".join(f"{a}={b}" for a, b in rewards), "achiv_rank_des"])
    aid = 0
    for sub_id, main_type, handler, subtype, param, goals in ACH_CHAINS:
        for lv, goal in enumerate(goals, start=1):
            aid += 1
            rewards = [(103, 200 * lv * main_type), (104, 5 * lv)]
            ach.append([aid, sub_id, main_type, lv, handler, subtype, param, goal,
                        "|".join(f"{a}={b}" for a, b in rewards), 5 * lv, f"achiv_{ACH_MAIN[main_type - 1][1]}",
                        f"achiv_title_{sub_id}", f"achiv_des_{sub_id}", 1, sub_id, f"ach_{sub_id}_{lv}"])
    return main, stage, ach


# --- homeland ----------------------------------------------------------------------------

HOMELAND_COLUMNS = cols("ID:i Name:s Desc:s Type:s MaxLv:i Level:i Produce:i ProduceSpeed:s ProduceStorge:s "
                        "Storage:s UpdateType:i UpdateCount:s UpdateTime:s Icon:s Scale:f")
BUILDINGS = [
    # id, key, name, description, unlock level, produce, speed/storage base, storage base, material, scale
    (1, "main_build", "Town Hall", "The heart of the homeland: its level caps every other building.", 1, 103,
     (60, 300), 0, 103, 1.0),
    (2, "ore_pond", "Ore Pit", "Digs up ore for the buildings.", 4, 108, (10, 60), 0, 103, 0.85),
    (3, "ore_storehouse", "Ore Store", "Holds more ore.", 6, 0, (0, 0), 300, 103, 0.8),
    (4, "coin_pond", "Coin Well", "Fills with coins while you play.", 2, 103, (120, 600), 0, 108, 0.85),
    (5, "coin_storehouse", "Treasury", "Holds more coins.", 8, 0, (0, 0), 4000, 108, 0.8),
    (6, "beryl_factory", "Scroll Workshop", "Writes hero scrolls.", 12, 106, (2, 10), 0, 108, 0.8),
    (7, "crystal_factory", "Rare Press", "Makes rare scrolls.", 18, 107, (1, 5), 0, 108, 0.8),
]
BUILDING_MAX_LV = 10


def homeland_rows():
    rows = []
    for bid, key, name, desc, unlock, produce, (speed, buffer), storage, material, scale in BUILDINGS:
        levels = range(1, BUILDING_MAX_LV + 1)
        rows.append([
            bid, name, desc, key, BUILDING_MAX_LV, unlock, produce,
            "|".join(str(speed * lv) for lv in levels),
            "|".join(str(buffer * lv) for lv in levels),
            "|".join(str(storage * lv) for lv in levels),
            material,
            # Cost and time of the upgrade from level L stand at position L (level 0 first: unlocking).
            "|".join(str(0 if lv == 0 else (200 if material == 103 else 20) * lv * lv)
                     for lv in range(0, BUILDING_MAX_LV)),
            "|".join(str(0 if lv == 0 else 60 * lv * lv) for lv in range(0, BUILDING_MAX_LV)),
            f"building_{key}", scale,
        ])
    return rows


# --- summon ------------------------------------------------------------------------------

STONE_SHOP_COLUMNS = cols("ID:i PropID:i Count:i PriceID:i Price:i IsGive:b")
STONE_FRIEND_COLUMNS = cols("ID:i CurrentLevel:i FriendID:i Percent:f")
STONE_REWARD_COLUMNS = cols("ID:i Type:i MinLevel:i MaxLevel:i Reward:s Weight:i")


def stone_rows(hero_rows):
    shop = [[1, 105, 1, 104, 30, False], [2, 105, 10, 104, 270, True], [3, 109, 1, 104, 90, False],
            [4, 109, 10, 104, 810, True], [5, 105, 1, 103, 2000, False]]
    friends = []
    total = sum(h["Weight"] for h in hero_rows)
    for i, h in enumerate(hero_rows, start=1):
        friends.append([i, 0 if h["Weight"] >= 25 else 5, h["ID"], round(h["Weight"] / total, 4)])
    rewards = []
    rid = 0
    for lo, hi, k in ((1, 15, 1), (16, 9999, 2)):
        for kind, reward, weight in ((0, f"104={100 * k}", 5), (0, f"109={k}", 5), (1, f"103={300 * k}", 40),
                                     (1, f"106={2 * k}", 30), (1, f"108={40 * k}", 20)):
            rid += 1
            rewards.append([rid, kind, lo, hi, reward, weight])
    return shop, friends, rewards


# --- menus -------------------------------------------------------------------------------

# GameLv: the button opens once that level is beaten. The tasks, the summon and the homeland
# open with the first level, so a new player's first day reaches each of them.
MENU_COLUMNS = cols("Index:i PosType:s Name:s Icon:s Type:s Order:i Open:i GameLv:i")
MENUS = [
    ("Top", "Stamina", "item_102", "Stamina", 1, 1, 0),
    ("Top", "Coins", "item_103", "Coin", 2, 1, 0),
    ("Top", "Gems", "item_104", "Diamond", 3, 1, 0),
    ("Top", "Ore", "item_108", "Ore", 4, 1, 3),
    ("Top", "Cash", "icon_cash", "Money", 5, 1, 2),
    ("Bottom", "Map", "menu_chapter", "Chapter", 1, 1, 0),
    ("Bottom", "Heroes", "menu_friends", "Friends", 2, 1, 1),
    ("Bottom", "Tasks", "menu_task", "Task", 3, 1, 1),
    ("Bottom", "Shop", "menu_shop", "Shop", 4, 1, 1),
    ("Bottom", "Homeland", "menu_homeland", "Homeland", 5, 1, 1),
    ("Bottom", "Settings", "menu_setting", "Setting", 6, 0, 0),
    ("Middle_Left", "Sign-in", "menu_signin", "SignIn", 1, 1, 0),
    ("Middle_Left", "Wheel", "menu_turntable", "Turntable", 2, 1, 2),
    ("Middle_Left", "Star Box", "menu_starbox", "StarBox", 3, 1, 1),
    ("Middle_Right", "Dungeon", "menu_dungeon", "Dungeon", 1, 1, 3),
    ("Middle_Right", "Summon", "menu_aerolite", "Aerolite", 2, 1, 1),
    ("Middle_Right", "Gift", "menu_gift", "Gift", 3, 2, 0),
]


def menu_rows():
    return [[i, *row] for i, row in enumerate(MENUS, start=1)]


# --- shop packs --------------------------------------------------------------------------

PURCHASE_REWARD_COLUMNS = cols("Id:i Type:i ItemId:s Icon:s Reward:s ExtraReward:s FirstReward:s")


def purchase_reward_rows():
    return [
        [1, 0, "gem_pack_1", "icon_gem_1", "104|60", "", "104|60"],
        [2, 0, "gem_pack_2", "icon_gem_2", "104|330", "104|30", "104|330"],
        [3, 0, "gem_pack_3", "icon_gem_3", "104|700", "104|100#103|5000", "104|700"],
        [4, 1, "coin_pack_1", "icon_coin_1", "103|5000", "", "103|5000"],
        [5, 1, "coin_pack_2", "icon_coin_2", "103|30000", "103|5000", "103|30000"],
    ]

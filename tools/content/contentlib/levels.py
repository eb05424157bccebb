"""Levels: the chapter levels, the story level, the dungeon levels, their board files.

Chapter levels have the ids 1 to 45 (the player's current level is a level id): chapter 1 is
1-15, chapter 2 16-30, chapter 3 31-45, each ending with its boss. The story level 2000001 and
the dungeon levels (3011 ...) belong to no chapter. Each chapter level has its own board file
"Levels/<id>"; the three difficulties of a dungeon share one board.
"""
import random

from .cast import ELEMENTS
from .out import cols

CHAPTERS = 3
LEVELS_PER_CHAPTER = 15
STORY_LEVEL = 2000001

CHAPTER_NAMES = {1: "Greenwood", 2: "Sunscar Dunes", 3: "Umbral Keep"}
LEVEL_NAMES = {
    1: ["Forest Gate", "Mossy Path", "Dewdrop Glade", "Old Oak", "Fern Hollow", "Brook Crossing", "Boar Run",
        "Thorn Thicket", "Misty Pond", "Hunter's Camp", "Root Maze", "Wisp Lights", "Fallen Log", "Heartwood Steps",
        "Oakheart's Throne"],
    2: ["Dune Edge", "Sunbaked Road", "Cactus Field", "Oasis Well", "Glass Sands", "Ember Canyon", "Mirage Flats",
        "Ash Dunes", "Golem Pass", "Scorpion Rocks", "Blazing Ridge", "Sunken Temple", "Flare Market", "Magma Steps",
        "Pyre Tyrant's Lair"],
    3: ["Keep Gate", "Shadow Bridge", "Gloom Hall", "Night Garden", "Broken Chapel", "Frost Cellar", "Hound Kennels",
        "Halo Court", "Obsidian Gallery", "Wraith Tower", "Dawn Window", "Void Stair", "Stag Courtyard",
        "Crown Hall", "Umbral King's Throne"],
}
TIPS_BY_STAGE = [
    "Clear groups of the same colour: your heroes fight with their colour.",
    "Groups of five or more leave a booster behind. Tap it!",
    "Ice covers a block until a clear next to it breaks it.",
    "Holes never fill; plan your groups around them.",
    "Collect the chests by bringing them to the bottom.",
    "Stones never move. Clear around them.",
    "Balls break when you clear a block next to them.",
    "Strong monsters hit every few turns: watch their countdown.",
    "The boss waits at the end. Save your skills for it!",
]

# Board feature plan by the level's place in its chapter (1 to 15).
def board_plan(chapter, i):
    size = {1: (6, 7), 5: (7, 8), 9: (8, 9), 12: (9, 9), 15: (7, 9)}.get(i, (7, 9))
    if chapter == 2 and i in (4, 10):
        size = (8, 8)
    if chapter == 3 and i in (3, 11):
        size = (6, 8)
    colours = 4 if (chapter == 1 and i <= 4) else 5
    return {
        "size": size,
        "colours": colours,
        "ice": 0 if i < 3 else min(12, 2 + i + 2 * (chapter - 1)),
        "holes": i >= 4 and i % 3 != 2,
        "collect": i in (5, 9, 13) or (chapter > 1 and i in (2, 7)),
        "stones": i >= 6 and i not in (9, 13) and not (chapter > 1 and i == 7),
        "balls": 0 if i < 8 else min(8, i - 6 + chapter),
        "booster": i in (2, 7, 11, 14),
        "moves": 40 - i + 5 * chapter,
    }


TILE_BLOCK = "Tessan.Game.Common.BlockTile"
TILE_BOOSTER = "Tessan.Game.Common.BoosterTile"
GOAL_COLLECT = "Tessan.Game.Common.CollectBlockGoal"
GOAL_BATTLE = "Tessan.Game.Common.BattleGoal"
PALETTES = {4: ["ColorBlock1", "ColorBlock2", "ColorBlock3", "ColorBlock5"],
            5: ["ColorBlock1", "ColorBlock2", "ColorBlock3", "ColorBlock4", "ColorBlock5"]}
BOOSTERS = ["HorizontalBomb", "VerticalBomb", "Dynamite", "ColorBomb", "CrossBomb"]


def block(kind="RandomBlock", ice=False):
    return {"$type": TILE_BLOCK, "blockerType": "Ice" if ice else "None", "type": kind}


def board(level_id, plan, monsters, seed):
    rng = random.Random(seed)
    w, h = plan["size"]
    cells = [block() for _ in range(w * h)]
    free = set(range(w * h))

    def at(x, y):
        return x + y * w

    def put(index, tile):
        cells[index] = tile
        free.discard(index)

    if plan["holes"]:
        # Holes in the corners of the lower half, mirrored so the board stays fair.
        for x, y in ((0, h - 1), (w - 1, h - 1)) if rng.random() < 0.5 else ((0, h - 2), (w - 1, h - 2)):
            put(at(x, y), block("Empty"))
        if w >= 7:
            put(at(w // 2, h // 2), block("Empty"))
    if plan["stones"]:
        # Stones stand on the bottom row: nothing falls past them, so only the bottom row may hold them.
        for x in sorted(rng.sample([x for x in range(1, w - 1) if at(x, h - 1) in free], 2)):
            put(at(x, h - 1), block("Stone"))
    for _ in range(plan["balls"]):
        index = rng.choice(sorted(i for i in free if i // w >= 2))
        put(index, block("Ball"))
    collectables = 0
    if plan["collect"]:
        for x in rng.sample(range(w), 2):
            if at(x, 0) in free:
                put(at(x, 0), block("Collectable"))
                collectables += 1
    if plan["booster"]:
        index = rng.choice(sorted(i for i in free if h // 3 <= i // w < h - 1))
        put(index, {"$type": TILE_BOOSTER, "blockerType": "None", "type": rng.choice(BOOSTERS)})
    iced = rng.sample(sorted(i for i in free if i // w >= 1), min(plan["ice"], len(free) - 1))
    for index in iced:
        cells[index]["blockerType"] = "Ice"
    goals = [{"$type": GOAL_BATTLE, "levelMonsterCount": monsters}]
    if plan["collect"]:
        goals.append({"$type": GOAL_COLLECT, "blockType": "Collectable", "amount": collectables + 2})
    return {
        "id": level_id,
        "width": w,
        "height": h,
        "tiles": cells,
        "limitType": "Moves",
        "limit": plan["moves"],
        "penalty": 0,
        "goals": goals,
        "availableColors": PALETTES[plan["colours"]],
        "score1": 1000,
        "score2": 3000,
        "score3": 6000,
        "awardBoostersWithRemainingMoves": False,
        "awardedBoosterType": "HorizontalBomb",
        "collectableChance": 12 if plan["collect"] else 0,
        "availableBoosters": {name: True for name in BOOSTERS},
    }


# --- level rows --------------------------------------------------------------------------

LEVEL_COLUMNS = cols("ID:i Stamina:i LevelName:s Tips:s LevelSceneId:i Chapter:i MonsterArray:s RepeatReward:s "
                     "OnceReward1:s OnceReward2:s OnceReward3:s RandomReward:s ShowMonsterArray:s ConfigId:i "
                     "Redpack:b RedpackCoin:i")


def reward(pairs):
    return "|".join(f"{item}={count}" for item, count in pairs)


def chapter_pool(chapter, roster):
    monsters = [r for r in roster if r["Kind"] == "monster" and int(r["Chapter"]) == chapter]
    return [r["Id"] for r in monsters if r["Boss"] != "yes"], [r["Id"] for r in monsters if r["Boss"] == "yes"][0]


def chapter_waves(chapter, i, pool, boss):
    """The waves of the i-th level of a chapter: more waves and more kinds as the chapter goes on."""
    kinds = pool[:min(len(pool), 2 + i // 2)]
    if i == LEVELS_PER_CHAPTER:
        return [[kinds[0], kinds[3]], [kinds[5], kinds[7], kinds[8]], [kinds[1], boss, kinds[2]]]
    wave_count = 2 if i <= 3 else (3 if i <= 9 else 3 + i % 2)
    waves = []
    for w in range(wave_count):
        size = 1 if (i <= 2 and w == 0) else min(3, 1 + (i + w) // 4)
        waves.append([kinds[(i * 3 + w * 2 + k * 5) % len(kinds)] for k in range(size)])
    return waves


def show_monsters(waves):
    seen = []
    for wave in waves:
        for m in wave:
            if m and m not in seen:
                seen.append(m)
    return seen[:5]


def chapter_level_rows(roster):
    rows = []
    boards = {}
    for chapter in range(1, CHAPTERS + 1):
        pool, boss = chapter_pool(chapter, roster)
        for i in range(1, LEVELS_PER_CHAPTER + 1):
            level_id = (chapter - 1) * LEVELS_PER_CHAPTER + i
            waves = chapter_waves(chapter, i, pool, boss)
            is_boss = i == LEVELS_PER_CHAPTER
            awakening = 124 + (level_id % 5)
            coins = 60 * chapter + 10 * i
            rows.append({
                "ID": level_id,
                "Stamina": 3 + chapter + (2 if is_boss else 0),
                "LevelName": LEVEL_NAMES[chapter][i - 1],
                "Tips": TIPS_BY_STAGE[min(len(TIPS_BY_STAGE) - 1, (i - 1) // 2 + (chapter - 1))] if not is_boss
                else TIPS_BY_STAGE[-1],
                "LevelSceneId": chapter,
                "Chapter": chapter,
                "MonsterArray": "|".join(",".join(map(str, w)) for w in waves),
                "RepeatReward": reward([(101, 20 + 5 * chapter), (103, coins)]),
                "OnceReward1": reward([(101, 60 + 20 * chapter), (103, coins * 3)]),
                "OnceReward2": reward([(104, 10 if not is_boss else 30), (106, 2 * chapter)]),
                "OnceReward3": reward([(105, 1)] + ([(awakening, 5)] if is_boss else [(107, chapter)])),
                "RandomReward": f"106=2=30|{awakening}=1=10" if not is_boss else f"109=1=20|{awakening}=3=40",
                "ShowMonsterArray": "|".join(map(str, show_monsters(waves))),
                "ConfigId": level_id,
                # A coin box after the first wave: every fourth level from the third, and the very
                # first level, so a new player meets the box on the first day.
                "Redpack": i % 4 == 3 or level_id == 1,
                "RedpackCoin": 50 * chapter if i % 4 == 3 or level_id == 1 else 0,
            })
            monster_count = sum(len(w) for w in waves)
            boards[level_id] = board(level_id, board_plan(chapter, i), monster_count, seed=level_id * 7919)
    return rows, boards


def story_level(roster):
    pool, _ = chapter_pool(1, roster)
    waves = [[pool[0]], [pool[1], pool[0]]]
    row = {
        "ID": STORY_LEVEL,
        "Stamina": 0,
        "LevelName": "The First Battle",
        "Tips": "Touch a block, then lift your finger on its group to clear it.",
        "LevelSceneId": 1,
        "Chapter": 0,
        "MonsterArray": "|".join(",".join(map(str, w)) for w in waves),
        "RepeatReward": "",
        "OnceReward1": reward([(103, 200)]),
        "OnceReward2": "",
        "OnceReward3": "",
        "RandomReward": "",
        "ShowMonsterArray": "|".join(map(str, show_monsters(waves))),
        "ConfigId": STORY_LEVEL,
        "Redpack": False,
        "RedpackCoin": 0,
    }
    plan = {"size": (7, 9), "colours": 4, "ice": 0, "holes": False, "collect": False, "stones": False, "balls": 0,
            "booster": True, "moves": 99}
    return row, board(STORY_LEVEL, plan, 3, seed=2000001)


# --- dungeons ----------------------------------------------------------------------------

DUNGEONS = [
    # sub id, title, description, icon, background, what it gives, unlock levels by difficulty
    (1, "Gold Mine", "A mine full of coins. Come back every day!", "dungeon_gold", "battle_2", (103,), (3, 8, 15)),
    (2, "Crystal Spire", "The crystals here awaken your heroes.", "dungeon_crystal", "battle_3",
     (124, 125, 126, 127, 128), (6, 12, 20)),
    (3, "Scroll Vault", "Old scrolls that teach heroes new levels.", "dungeon_scroll", "battle_1", (106, 107),
     (10, 18, 25)),
]
DUNGEON_COLUMNS = cols("Id:i SubId:i Diff:i LevelId:i Title:s Desc:s DailyNum:i BgTexture:s Icon:s UnlockLv:i")


def dungeon_level_id(sub_id, diff):
    return 3000 + sub_id * 10 + diff


def dungeons(roster):
    table, levels, boards = [], [], {}
    for sub_id, title, desc, icon, bg, gives, unlock in DUNGEONS:
        board_id = 3000 + sub_id * 10
        chapter = sub_id
        pool, _ = chapter_pool(chapter, roster)
        for diff in (1, 2, 3):
            level_id = dungeon_level_id(sub_id, diff)
            table.append({"Id": sub_id * 10 + diff, "SubId": sub_id, "Diff": diff, "LevelId": level_id,
                          "Title": title, "Desc": desc, "DailyNum": 3, "BgTexture": bg, "Icon": icon,
                          "UnlockLv": unlock[diff - 1]})
            waves = [[pool[(diff + k) % len(pool)] for k in range(min(3, diff + 1))] for _ in range(1 + diff)]
            amount = {1: 1, 2: 2, 3: 4}[diff]
            give = [(item, (500 if item == 103 else 2) * amount) for item in gives]
            levels.append({
                "ID": level_id, "Stamina": 4 + diff, "LevelName": f"{title} {['I', 'II', 'III'][diff - 1]}",
                "Tips": desc, "LevelSceneId": chapter, "Chapter": 0,
                "MonsterArray": "|".join(",".join(map(str, w)) for w in waves),
                "RepeatReward": reward(give), "OnceReward1": reward(give), "OnceReward2": "", "OnceReward3": "",
                "RandomReward": "", "ShowMonsterArray": "|".join(map(str, show_monsters(waves))),
                "ConfigId": board_id, "Redpack": False, "RedpackCoin": 0,
            })
        plan = {"size": (7, 9), "colours": 5, "ice": 4 * sub_id, "holes": sub_id != 1, "collect": sub_id == 1,
                "stones": sub_id == 3, "balls": 2 * (sub_id - 1), "booster": True, "moves": 50}
        boards[board_id] = board(board_id, plan, 0, seed=board_id)
    return table, levels, boards


SCENE_BG_COLUMNS = cols("ID:i SpriteDataName:s Target:i SceneResName:s TopBgName:s BottomBgName:s")


def scene_bg_rows():
    return [[c, f"battle_{c}", 0, f"Resources/Scenes/Battle/battle_{c}", f"hud_top_{c}", ""] for c in (1, 2, 3)]


def monster_element(roster, monster_id):
    for r in roster:
        if r["Kind"] == "monster" and r["Id"] == monster_id:
            return ELEMENTS[r["element"]]
    return None

"""Tables of the layers above the game: the tutorial's guides and sharing texts (the ads' tables
are in ads.py, the cash rewards' in cash.py)."""
from .out import cols

# --- guides ------------------------------------------------------------------------------

GUIDE_COLUMNS = cols("Id:i Trigger:s CommonParam:s RequireGuideId:i JumpTrigger:s")
GUIDE_STEP_COLUMNS = cols("Id:i GuideID:i Trigger:s Command:s CommonParam:s RequireStepId:i KeyFrame:b")

# The first battle teaches a clear, a booster and a skill; after it the map shows the first
# level. Words are language keys.
GUIDES = [
    # id, triggers, requires, jump triggers
    (1, "EnterSceneTrigger:Gaming;LevelBeginTrigger", 0, "PassStageTrigger:1"),
    (2, "PassStageTrigger:0;EnterSceneTrigger:LevelMap", 1, "PassStageTrigger:1"),
    (3, "PassStageTrigger:1;EnterSceneTrigger:LevelMap", 2, "PassStageTrigger:4"),
]
GUIDE_STEPS = [
    # id, guide, triggers, commands, requires, key frame
    (101, 1, "EmptyTrigger", "MyGuideWordsCommand:1,guide_words_clear", 0, False),
    (102, 1, "EmptyTrigger", "GuideEliminateCommand:1", 101, False),
    (103, 1, "BoosterTrigger", "MyGuideWordsCommand:1,guide_words_booster;GuideBoosterCommand:1", 102, False),
    (104, 1, "SkillReadyTrigger", "FloatWordsCommand:guide_words_skill;GuideSkillCommand", 103, True),
    (201, 2, "EmptyTrigger", "FloatWordsCommand:guide_words_map", 0, False),
    (202, 2, "EmptyTrigger", "GuideChapterCommand:1", 201, False),
    (203, 2, "EmptyTrigger", "GuideLevelCommand:1", 202, True),
    (301, 3, "EnterChapterTrigger", "FloatWordsCommand:guide_words_heroes", 0, True),
]


def guide_rows():
    guides = [[gid, trig, "", req, jump] for gid, trig, req, jump in GUIDES]
    steps = [[sid, gid, trig, cmd, "", req, key] for sid, gid, trig, cmd, req, key in GUIDE_STEPS]
    return guides, steps


# --- sharing texts -----------------------------------------------------------------------

SOCIAL_COLUMNS = cols("Id:s Param1:s Param2:s")
SHARE_TEXTS = {
    "": ["Clear blocks, power your heroes! Come and play with me.",
         "I just beat a boss in Fenmark. Can you?",
         "My heroes are waiting for yours. Join me!"],
    "id": ["Hancurkan balok, kuatkan pahlawanmu! Ayo main bersamaku.",
           "Aku baru mengalahkan bos di Fenmark. Kamu bisa?"],
    "pt": ["Limpe blocos, fortaleça seus heróis! Venha jogar comigo.",
           "Acabei de vencer um chefe em Fenmark. Você consegue?"],
    "zh": ["消除方块，为英雄充能！快来和我一起玩。", "我刚在 Fenmark 打败了首领，你行吗？"],
}


def social_rows():
    rows = []
    for lang, texts in SHARE_TEXTS.items():
        base = "share" if not lang else f"share_{lang}"
        rows.append([f"{base}_Count", str(len(texts)), ""])
        rows += [[f"{base}_{i}", text, ""] for i, text in enumerate(texts)]
    return rows

"""Tables of the layers above the game: the tutorial's guides, the ads, sharing texts and the
cash rewards (strategy by country and the small cash-out ladders)."""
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


# --- ads ---------------------------------------------------------------------------------

AD_CONFIG_COLUMNS = cols("Id:s AdType:i AdInterface:s AdPlatform:s Ecpm:i Keyword:s Gender:i Birthday:s "
                         "ForFamilies:b ForChild:b UnitIDAndroid:s UnitIDIos:s")
AD_PLACEMENT_COLUMNS = cols("Id:s AdInterface0:s AdInterface1:s IsEnable:b RewardWhenDisable:b DisplayPrecent:i "
                            "TimeInterval:i TimeIntervalGroup:i MaxWaitTime:i")
AD_NATIVE_COLUMNS = cols("Id:s LayoutName:s WidthType:s Width:f InteractiveArea:s HeightType:s Height:f")

# Ad interfaces: name, ad type, units (id, eCPM).
AD_INTERFACES = [
    ("Banner0", 0, [("banner_high", 30), ("banner_low", 10)]),
    ("Inter0", 1, [("inter_high", 120), ("inter_low", 40)]),
    ("Reward0", 2, [("reward_high", 200), ("reward_low", 80)]),
    ("Splash0", 4, [("splash_1", 60)]),
    ("Mix0", 7, [("mix_high", 90), ("mix_low", 30)]),
    ("MixFull0", 8, [("mixfull_1", 70)]),
]
AD_PLACEMENTS = [
    ("MainReward", "Reward0", "", 0, -1, 8),
    ("MainInter", "Inter0", "Reward0", 60, 0, 3),
    ("MainBanner", "Banner0", "", 0, -1, 0),
    ("SplashMixView", "Splash0", "", 0, -1, 3),
    ("LevelMixView", "Mix0", "", 30, 1, 0),
    ("InfoMixView", "Mix0", "", 30, 1, 0),
    ("FailMixView", "Mix0", "", 30, 1, 0),
    ("RedMixView", "Mix0", "", 30, 1, 0),
    ("FakeRedMixView", "Mix0", "", 30, 1, 0),
    ("FakeLevelMixView", "Mix0", "", 30, 1, 0),
    ("ActMixView", "MixFull0", "Mix0", 60, 2, 0),
]


def ad_rows():
    config = []
    for interface, ad_type, units in AD_INTERFACES:
        for unit, ecpm in units:
            config.append([unit, ad_type, interface, "orvkit", ecpm, "", 0, "", False, False,
                           f"fenmark-{unit}", f"fenmark-ios-{unit}"])
    placements = [[pid, a0, a1, True, pid == "MainReward", 100, interval, group, wait]
                  for pid, a0, a1, interval, group, wait in AD_PLACEMENTS]
    native = [["Mix0", "mix_card", "Ratio", 0.9, "title|button|image", "Pixel", 320.0],
              ["MixFull0", "mix_full", "Ratio", 1.0, "button|image", "Ratio", 1.0]]
    return config, placements, native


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


# --- cash rewards ------------------------------------------------------------------------

STRATEGY_COLUMNS = cols("Id:s Key:s Symbol:s MaxWithdraw:i")
CASHOUT_COLUMNS = cols("Id:i Cash:f Condition:s ValueNum:s WithDrawId:s")


def strategy_rows():
    # The first row is the fall-back of every country without a row of its own.
    return [["US", "101", "$", 100], ["BR", "102", "R$", 500], ["ID", "103", "Rp", 1500000]]


# Ladders by table postfix: (cash, conditions, goals) per tier; the tiers are numbered 1, 2, 3 ...
CASHOUT_LADDERS = {
    "": [(0.3, "sign", "1"), (1.0, "sign|star", "3|5"), (2.0, "sign|star|cash", "7|10|20"),
         (5.0, "sign|star|cash", "15|20|50"), (10.0, "sign|star|cash", "30|30|100")],
    "br": [(1.5, "sign", "1"), (5.0, "sign|star", "3|5"), (10.0, "sign|star|cash", "7|10|100"),
           (25.0, "sign|star|cash", "15|20|250")],
    "id": [(5000.0, "sign", "1"), (15000.0, "sign|star", "3|5"), (30000.0, "sign|star|cash", "7|10|300000"),
           (75000.0, "sign|star|cash", "15|20|750000")],
}


def cashout_tables():
    tables = {}
    for postfix, tiers in CASHOUT_LADDERS.items():
        name = "cashout" if not postfix else f"cashout_{postfix}"
        tables[name] = [[i, cash, cond, goals, f"wd_{postfix or 'base'}_{i}"]
                        for i, (cash, cond, goals) in enumerate(tiers, start=1)]
    return tables

"""The tutorial: the rows of the "guide" and "guide_step" tables and their words.

Guide 1 opens the intro story over the home screen, whose last page starts the first battle
(the story level). There it points at a group to clear, at the first booster and at the
first hero whose skill is ready, then has the player close the result panel. On the level
map it records the first level as passed with three stars (the first battle stands for it),
points at the chapter, at the next level and at the entry panel's start button; the tap on
it finishes guide 1, so the level map opens the home screen's bars when the player is back.
Guides 2 to 4 then show the hub's first features once they are open: the heroes screen and a
hero's level-up, the summon altar, the daily tasks. Each starts on the level map itself, with
no page or popup over it, and leaves the player where its last tap led.

Steps of one guide all wait at once (the engine tracks them together): RequireStepId orders
them, and a later step that finishes skips the earlier ones. So a lost first battle still
leads to the level map's steps. Key frames are the resume points a restart goes back to:
once the first battle is won (step 105) guide 1 resumes at the home screen's Play and the
level map's steps; the other guides start over.

Cells name classes and give them arguments (see the guide tables' syntax): "#n" is the row's
common parameter n, a UI node finder is "UINodeFinder:<panel>,<path under its root>", and a
node no fixed path names comes from a component's registered operation
("ComponentFuncCall:#n,<component>,<operation>"). Words are language keys (TEXTS below).
"""
from .out import cols

GUIDE_COLUMNS = cols("Id:i Trigger:s CommonParam:s RequireGuideId:i JumpTrigger:s")
GUIDE_STEP_COLUMNS = cols("Id:i GuideID:i Trigger:s Command:s CommonParam:s RequireStepId:i KeyFrame:b")

UIID = "Fenmark.Game.UIID"

# Shared common parameters.
LOADING = "UINodeFinder:LoadingPanel"          # found while a scene change is under way
HUD = "UINodeFinder:GamingPanel"
HUD_TOP = "UINodeFinder:GamingPanel,Top/Progress"
MENU_HEROES = "UINodeFinder:MenuBarPanel,Bar/Buttons/Friends/Unselect/Bg"
MENU_TASKS = "UINodeFinder:MenuBarPanel,Bar/Buttons/Task/Unselect/Bg"
MIDDLE_SUMMON = "UINodeFinder:MiddleUIPanel,Right/Aerolite"
FIRST_CARD = "Content/Cards/Viewport/Content/item_0"
WATER_SLOT = "Content/Team/Slots/item_Water"
# The pages a later guide waits to see closed: it starts on the level map itself.
PAGES_CLOSED = ("UINodeInvisibleTrigger:#1;UINodeInvisibleTrigger:#2;UINodeInvisibleTrigger:#3;"
                "UINodeInvisibleTrigger:#4;UINodeInvisibleTrigger:#5")
PAGES = ("UINodeFinder:ChooseFriendsPanel;UINodeFinder:FriendsInfoPanel;UINodeFinder:StoneMainPanel;"
         "UINodeFinder:TaskPanel;UINodeFinder:GetRewardPanel")


def words(key, target="null", offset="null", close=1, layer="Top"):
    """A tip box next to a node (target "#n") or where the panel places it ("null")."""
    return f"MyGuideWordsCommand:{close},{key},{target},{offset},{layer}"


def forced_tap(target, key, offset):
    """Darkens the screen but for the node, lets only a press and release on it through and
    says why; the tap ends the step. The highlight comes first so that the words are drawn
    above its mask."""
    return f"HighlightUIsCommand:{target};MyButtonHackCommand:{target};" + words(key, target, offset)


# The box sits above its node (its tail points down): offsets are the box's centre above the
# node's pivot.
ABOVE_BUTTON = "0|170|0"
ABOVE_SKILL = "0|250|0"
BELOW_TOP_BAR = "0|-300|0"

GUIDES = [
    # id, triggers, common parameters, requires, jump triggers
    # A player past level 2 needs no first battle; the guide itself raises the level to 2.
    (1, "EnterSceneTrigger:Home", "", 0, "PassStageTrigger:2"),
    (2, "EnterSceneTrigger:LevelMap;UINodeVisibleTrigger:#0;" + PAGES_CLOSED, f"{MENU_HEROES};{PAGES}", 1,
     "PassStageTrigger:6"),
    (3, "PassStageTrigger:2;UINodeVisibleTrigger:#0;" + PAGES_CLOSED, f"{MIDDLE_SUMMON};{PAGES}", 2, "PassStageTrigger:8"),
    (4, "PassStageTrigger:2;UINodeVisibleTrigger:#0;" + PAGES_CLOSED, f"{MENU_TASKS};{PAGES}", 3, "PassStageTrigger:8"),
]

# The battle and map steps wait until no scene change is under way.
IN_BATTLE = "EnterSceneTrigger:Gaming;LevelBeginTrigger"
ON_MAP = "EnterSceneTrigger:LevelMap;UINodeInvisibleTrigger:#0"

GUIDE_STEPS = [
    # id, guide, triggers, commands, common parameters, requires, key frame
    # --- guide 1: the first battle
    (101, 1, "TopPanelTrigger:MainPanel", f"OpenTopPanelCommand:{UIID},StoryPanel", "", 0, False),
    (102, 1, IN_BATTLE, "GuideEliminateCommand:1;" + words("tut_clear", "#0", BELOW_TOP_BAR), HUD_TOP, 0, False),
    (103, 1, "BoosterTrigger", "GuideBoosterCommand:1;" + words("tut_booster", "#0", BELOW_TOP_BAR), HUD_TOP, 102, False),
    # Only while a skill button is full: the player may have used the skill before step 102 ended.
    (104, 1, "SkillReadyTrigger;UINodeVisibleTrigger:#1",
     forced_tap("#1", "tut_skill", ABOVE_SKILL) + ";GuideSkillCommand",
     f"{HUD};ComponentFuncCall:#0,GamingPanel,ReadySkillButton", 102, False),
    (105, 1, "UINodeVisibleTrigger:#0", forced_tap("#0", "tut_win", ABOVE_BUTTON),
     "UINodeFinder:GameWinPanel,Box/Close", 0, True),
    # --- guide 1: from the level map into the next level
    # Only after a restart that resumed past the battle: the home screen's Play. Not on the
    # home screen being the top panel: the step's own mask and words would cover it, and the
    # step would stop and start again every frame; and only in the home scene, whose panel
    # stays behind the won fight on its way to the map.
    (106, 1, "EnterSceneTrigger:Home;UINodeVisibleTrigger:#0", forced_tap("#0", "tut_play", ABOVE_BUTTON),
     "UINodeFinder:MainPanel,MiddleBar/BtnStart", 105, False),
    # Not a key frame: a restart comes back through Play, and the record grants level 1 once.
    (107, 1, ON_MAP, "FinishGuideStageCommand;FloatWordsCommand:tut_map", LOADING, 0, False),
    (108, 1, ON_MAP, "GuideChapterCommand:1", LOADING, 107, False),
    (109, 1, ON_MAP, "GuideLevelCommand:1", LOADING, 108, False),
    (110, 1, "UINodeVisibleTrigger:#0", forced_tap("#0", "tut_enter", ABOVE_BUTTON),
     "UINodeFinder:EnterLevelPanel,Box/Enter", 109, False),
    # --- guide 2: the heroes screen and a hero's level-up
    (201, 2, "UINodeVisibleTrigger:#0", forced_tap("#0", "tut_heroes_menu", ABOVE_BUTTON), MENU_HEROES, 0, False),
    # The team's slots and the cards are made one a frame as the screen opens.
    (202, 2, "UINodeVisibleTrigger:#0", "WaitCommand:0.5", "UINodeFinder:ChooseFriendsPanel", 201, False),
    # The screen opens on the Wood heroes; the new player's hero fights in the Water slot,
    # whose touch lists the Water heroes, team member first.
    (203, 2, "UINodeVisibleTrigger:#0", forced_tap("#1", "tut_heroes_team", ABOVE_SKILL),
     f"UINodeFinder:ChooseFriendsPanel;UINodeFinder:ChooseFriendsPanel,{WATER_SLOT}", 202, False),
    (204, 2, "UINodeVisibleTrigger:#0", forced_tap("#1", "tut_heroes_card", ABOVE_SKILL),
     f"UINodeFinder:ChooseFriendsPanel;UINodeFinder:ChooseFriendsPanel,{FIRST_CARD}", 203, False),
    # The card's buttons show with the tap that ends step 204, after the step that follows has
    # started: it waits a moment, so that the next one finds them.
    (205, 2, "UINodeVisibleTrigger:#0", "WaitCommand:0.2", "UINodeFinder:ChooseFriendsPanel", 204, False),
    (206, 2, "UINodeVisibleTrigger:#0", forced_tap("#1", "tut_heroes_info", ABOVE_BUTTON),
     f"UINodeFinder:ChooseFriendsPanel;UINodeFinder:ChooseFriendsPanel,{FIRST_CARD}/Buttons/BtnDisplay", 205, False),
    (207, 2, "UINodeVisibleTrigger:#0", forced_tap("#0", "tut_heroes_upgrade", ABOVE_BUTTON),
     "UINodeFinder:FriendsInfoPanel,Info/Box/Upgrade", 206, False),
    # --- guide 3: the summon altar (once the player is back on the map from the heroes)
    (301, 3, "UINodeVisibleTrigger:#0", forced_tap("#0", "tut_summon_menu", ABOVE_BUTTON), MIDDLE_SUMMON, 0, False),
    (302, 3, "UINodeVisibleTrigger:#0", forced_tap("#0", "tut_summon_once", ABOVE_BUTTON),
     "UINodeFinder:StoneMainPanel,Box/Summon/Once", 301, False),
    # --- guide 4: the daily tasks (once the altar is closed)
    (401, 4, "UINodeVisibleTrigger:#0", forced_tap("#0", "tut_tasks_menu", ABOVE_BUTTON), MENU_TASKS, 0, False),
    # Words below the list's rows; a tap anywhere on the panel goes on.
    (402, 4, "UINodeVisibleTrigger:#0", words("tut_tasks_list", "#0", "0|-360|0") + ";MyButtonClickHackCommand:#1",
     "UINodeFinder:TaskPanel,List;UINodeFinder:TaskPanel", 401, False),
]

# Words, in the game's languages (en, id, pt, zh): a tip box holds about three short lines.
TEXTS = {
    "tut_clear": ("Tap a group of matching blocks to clear it!",
                  "Ketuk kelompok balok yang sama untuk menghancurkannya!",
                  "Toque num grupo de blocos iguais para limpá-lo!",
                  "点击相同颜色的方块组来消除！"),
    "tut_booster": ("Big groups leave a booster. Tap it to blast the board!",
                    "Kelompok besar memberi penguat. Ketuk untuk meledakkannya!",
                    "Grupos grandes deixam um bônus. Toque nele para explodir o tabuleiro!",
                    "大组消除会留下道具，点击它轰炸棋盘！"),
    "tut_skill": ("This hero's skill is charged. Tap the hero to use it!",
                  "Skill pahlawan ini sudah penuh. Ketuk pahlawannya untuk memakainya!",
                  "A habilidade deste herói está carregada. Toque nele para usá-la!",
                  "这位英雄的技能已充满，点击英雄释放技能！"),
    "tut_win": ("Victory! Tap here to go to the map.",
                "Menang! Ketuk di sini untuk ke peta.",
                "Vitória! Toque aqui para ir ao mapa.",
                "胜利！点击这里前往地图。"),
    "tut_play": ("Tap here to go on with your journey!",
                 "Ketuk di sini untuk melanjutkan petualanganmu!",
                 "Toque aqui para seguir sua jornada!",
                 "点击这里，继续你的旅程！"),
    "tut_map": ("Level 1 cleared with three stars!",
                "Level 1 selesai dengan tiga bintang!",
                "Fase 1 concluída com três estrelas!",
                "第1关三星通关！"),
    "tut_enter": ("Tap here to play the next level!",
                  "Ketuk di sini untuk memainkan level berikutnya!",
                  "Toque aqui para jogar a próxima fase!",
                  "点击这里，挑战下一关！"),
    "tut_heroes_menu": ("Your heroes are waiting. Tap here!",
                        "Pahlawanmu menunggu. Ketuk di sini!",
                        "Seus heróis estão esperando. Toque aqui!",
                        "你的英雄在等你，点击这里！"),
    "tut_heroes_team": ("Your hero fights for Water. Tap its slot to see the Water heroes.",
                        "Pahlawanmu bertarung untuk Air. Ketuk slotnya untuk melihat pahlawan Air.",
                        "Seu herói luta pela Água. Toque no espaço dele para ver os heróis da Água.",
                        "你的英雄属于水系。点击他的位置，查看水系英雄。"),
    "tut_heroes_card": ("Tap a hero to see what it can do.",
                        "Ketuk pahlawan untuk melihat kemampuannya.",
                        "Toque num herói para ver o que ele faz.",
                        "点击一位英雄，查看他的能力。"),
    "tut_heroes_info": ("Open the hero's details.",
                        "Buka detail pahlawan.",
                        "Abra os detalhes do herói.",
                        "打开英雄详情。"),
    "tut_heroes_upgrade": ("Level up your hero to make it stronger!",
                           "Naikkan level pahlawanmu agar lebih kuat!",
                           "Suba o nível do herói para fortalecê-lo!",
                           "升级英雄，让他变得更强！"),
    "tut_summon_menu": ("The summon altar is open. Tap it!",
                        "Altar pemanggilan sudah terbuka. Ketuk!",
                        "O altar de invocação abriu. Toque nele!",
                        "召唤祭坛已开启，点击它！"),
    "tut_summon_once": ("Summon a new hero for your team!",
                        "Panggil pahlawan baru untuk timmu!",
                        "Invoque um novo herói para sua equipe!",
                        "为你的队伍召唤一位新英雄！"),
    "tut_tasks_menu": ("Daily tasks give rewards. Tap here!",
                       "Tugas harian memberi hadiah. Ketuk di sini!",
                       "Tarefas diárias dão prêmios. Toque aqui!",
                       "每日任务有奖励，点击这里！"),
    "tut_tasks_list": ("Finish tasks every day and claim their rewards here. Tap to go on.",
                       "Selesaikan tugas tiap hari dan klaim hadiahnya di sini. Ketuk untuk lanjut.",
                       "Cumpra tarefas todo dia e pegue os prêmios aqui. Toque para seguir.",
                       "每天完成任务，在这里领取奖励。点击继续。"),
}


def guide_rows():
    guides = [[gid, trig, common, req, jump] for gid, trig, common, req, jump in GUIDES]
    steps = [[sid, gid, trig, cmd, common, req, key] for sid, gid, trig, cmd, common, req, key in GUIDE_STEPS]
    return guides, steps

"""The sound clips the tables and panels name: clip descriptors in the audio bundle.

The game plays a sound by its plain name ("btn_click"), which the resource loader finds
through the bundle index, so every clip is the asset <name> of the bundle "audio/sounds"
(data/bundles/audio/sounds/<name>.clip.json), as panels and colour sets are found. No sound file is recorded yet, so each clip is silence of its length (the audio layer plays
a clip without a file as silence); a clip gets a file by adding "file" to its descriptor.
"""

# The bundle folder the clips are written to, under data/bundles/.
BUNDLE_FOLDER = "audio/sounds"

# name: (length in seconds, what plays it)
SOUNDS = {
    # the constant table's sounds
    "btn_click": (0.12, "buttons"),
    "btn_cancel": (0.15, "cancel buttons"),
    "gain_coin": (0.6, "coins gained"),
    "main_bgm": (60.0, "home music"),
    "battle_bgm": (60.0, "battle music"),
    # the skill table's sounds
    "skill_cast": (0.8, "a hero casts"),
    "skill_hit": (0.4, "a skill hits"),
    "monster_skill": (0.8, "a monster casts"),
    # sounds the board, the battle and the panels play by name
    "eliminate": (0.35, "a group clears"),
    "forbidden": (0.25, "a touch the board refuses"),
    "blockexplore": (0.5, "a booster goes off"),
    "enemyball": (0.3, "a monster's shot lands"),
    "shot": (0.15, "a hero fires a bullet"),
    "hit1": (0.25, "a role takes a hit"),
    "hit2": (0.25, "a role takes a hit"),
    "hit3": (0.25, "a role takes a hit"),
    "bonusget": (0.7, "a reward is claimed"),
    "win": (2.5, "a level is won"),
    "levelup": (1.2, "a hero levels up"),
    "【1】打开界面": (0.3, "a panel opens"),
    "【3】切换界面": (0.3, "the bottom menu switches pages"),
    "【4】领取奖励": (0.8, "a reward is taken"),
    "【5】打开商城界面": (0.4, "the shop opens"),
    "【7】轮盘转动": (5.0, "the wheel spins"),
    "【8】打开原石界面": (0.5, "the summon screen opens"),
    "【12】获得伙伴音效": (1.5, "a hero joins"),
    "【13】打开礼包界面": (0.4, "the star box opens"),
    "【16】进入战斗": (1.0, "a battle starts"),
    "【17】通关失败": (2.0, "a level is lost"),
    "【20】怪物普通攻击": (0.4, "a monster attacks"),
    "【21】玩家释放下方元素": (0.5, "a hero's skill puts an item on the board"),
    "【23】血量过低音效": (1.0, "hit points run low"),
    "【24】怪物出场": (0.8, "monsters enter"),
    "【25】伙伴存满技能元素": (0.6, "a hero's skill is full"),
    "【28】伙伴普攻音效": (0.3, "a hero attacks"),
    "【29】打开转盘界面": (0.4, "the wheel opens"),
    "【40】怪物释放下方元素": (0.5, "a monster's skill puts an item on the board"),
    "【41】抽卡出结果": (1.2, "a summon shows its hero"),
    "【42】抽卡星星出现": (0.4, "a summon's stars appear"),
    "【43】建筑升级": (1.0, "a building upgrades"),
    "【44】收金币": (0.6, "coins are collected"),
    "【45】收矿和水晶": (0.6, "ore or scrolls are collected"),
}


def clips():
    return {name: {"length": length} for name, (length, _) in SOUNDS.items()}

"""The cast: heroes, monsters, their models, animation set, effects, bullets and skills.

The heroes and monsters are the rows of data/art/roster.txt (the art is drawn from the same
file): a role's model id is its hero or monster id, its model name hero_<id> / monster_<id>.
"""
import json
import os

from .out import DATA, RES, cols

ELEMENTS = ["Water", "Wood", "Holy", "Dark", "Fire"]          # element number = position
ELEMENT_KEYS = {"Water": "water", "Wood": "wood", "Holy": "light", "Dark": "dark", "Fire": "fire"}
COLOUR_NAMES = {"Water": "Blue", "Wood": "Green", "Holy": "Yellow", "Dark": "Purple", "Fire": "Red"}
AWAKENING = {"Water": 126, "Wood": 125, "Holy": 128, "Dark": 127, "Fire": 124}

# Bullets: an orb that flies (per element), a strike shown at the target, an arcing arrow.
BULLET_ORB = {e: 201 + i for i, e in enumerate(ELEMENTS)}
BULLET_STRIKE = {e: 211 + i for i, e in enumerate(ELEMENTS)}
BULLET_ARROW = {e: 221 + i for i, e in enumerate(ELEMENTS)}

SKILL_CAST_SOUND = "skill_cast"
SKILL_HIT_SOUND = "skill_hit"
MONSTER_SKILL_SOUND = "monster_skill"


def read_roster():
    rows = []
    with open(os.path.join(DATA, "art", "roster.txt"), encoding="utf-8") as f:
        lines = [ln.rstrip("\n") for ln in f if ln.strip() and not ln.startswith("#")]
    header = lines[0].split("\t")
    for ln in lines[1:]:
        row = dict(zip(header, ln.split("\t")))
        row["Id"] = int(row["Id"])
        row["BodySize"] = int(row["BodySize"])
        row["model"] = f"{row['Kind']}_{row['Id']}"
        row["element"] = ELEMENTS.index(row["Element"])
        rows.append(row)
    return rows


def model_file(row):
    folder = "Heroes" if row["Kind"] == "hero" else "Monsters"
    with open(os.path.join(RES, "Models", folder, row["model"] + ".model.json"), encoding="utf-8") as f:
        return json.load(f)


def cast_time(row):
    for anim in model_file(row)["animations"]:
        if anim["name"] == "cast":
            for event in anim.get("events", []):
                if event["name"] == "cast":
                    return event["time"]
    return 0.4


ANIMATIONS = ["idle", "walk", "hurt", "attack_pre", "attack", "attack_post", "cast", "death", "freezed", "dizzy"]


# --- heroes ------------------------------------------------------------------------------

HERO_TEXTS = {
    1: "A tide-born swordsman who guards the river towns.",
    2: "A forest archer whose arrows bring the grove's healing.",
    3: "A priestess of the dawn who shields her friends.",
    4: "A duellist of the night whose blade carries venom.",
    5: "A smith's daughter who swings a blade of living flame.",
    6: "A sea witch who binds her foes in frost.",
    7: "A woodland knight who shakes the ground with thorns.",
    8: "A paladin whose judgement stuns the wicked.",
    9: "A hexer who drains the strength of whole armies.",
    10: "A ranger who rains fire from the cliffs.",
    11: "A young archer quick as a mountain stream.",
    12: "A druid who makes the board bloom.",
    13: "A sun archer whose arrows heal when they kill.",
    14: "A shadow hunter who marks prey to bleed.",
    15: "A fire mage whose blasts tear the board apart.",
}

# Tier by id: heroes 1-5 are the strongest and rarest, 11-15 the commonest.
def hero_tier(hero_id):
    return 0 if hero_id <= 5 else (1 if hero_id <= 10 else 2)


STAR_MAX = [5, 4, 3]
SUMMON_WEIGHT = [10, 25, 40]
CHANGE_RES = [10, 6, 4]
ELEMENT_HP = {"Water": 1.0, "Wood": 1.15, "Holy": 1.05, "Dark": 0.9, "Fire": 0.85}
ELEMENT_ATK = {"Water": 1.0, "Wood": 0.85, "Holy": 0.9, "Dark": 1.1, "Fire": 1.2}
LV_MAX = [10, 20, 30, 40, 50]


def hero_rows(roster):
    rows = []
    for r in (r for r in roster if r["Kind"] == "hero"):
        h, e, tier = r["Id"], r["Element"], hero_tier(r["Id"])
        star_max = STAR_MAX[tier]
        base_hp = int(round((240 - 20 * tier) * ELEMENT_HP[e]))
        base_atk = int(round((24 - 2 * tier) * ELEMENT_ATK[e]))
        hp_add = [int(round((12 + 4 * k) * ELEMENT_HP[e])) for k in range(12)]
        atk_add = [max(1, int(round((1.2 + 0.5 * k) * ELEMENT_ATK[e]))) for k in range(12)]
        lv_max = LV_MAX[:star_max]
        top = lv_max[-1]
        normal = [f"0={40 + 30 * lv}" for lv in range(1, top)] + [f"{5 + 5 * tier}={40 + 30 * top}"]
        special = [f"0={20 + 15 * lv}" for lv in range(1, top)] + [f"{2 + tier}={20 + 15 * top}"]
        rows.append({
            "ID": h,
            "FriendName": r["Name"],
            "FriendDescribe": HERO_TEXTS[h],
            "EffectID": h,
            "FriendType": r["element"],
            "AttackOrder": (h - 1) % 3,
            "FriendModel": "|".join([str(h)] * star_max),
            "Hp": base_hp,
            "Attack": base_atk,
            "HpLevelAddArray": "|".join(map(str, hp_add)),
            "AtkLevelAddArray": "|".join(map(str, atk_add)),
            "BreakAddArray": "|".join(f"{base_atk // 2 * (k + 1)}={base_hp // 2 * (k + 1)}"
                                      for k in range(star_max - 2)),
            "SkillArray": "|".join(str(hero_skill_id(h, s)) for s in range(1, star_max + 1)),
            "SkillEnergyNeed": "|".join(str(max(6, 12 - tier - s // 2)) for s in range(1, 6)),
            "StarMax": star_max,
            "LvMax": "|".join(map(str, lv_max)),
            "BreakCoin": "|".join(str(2000 * s * s) for s in range(1, star_max + 1)),
            "BreakRes": "|".join(str(5 * s) for s in range(1, star_max + 1)),
            "LevelUpNormalRes": "|".join(normal),
            "LevelUpSpecialRes": "|".join(special),
            "UnlockNormalCount": 0,
            "UnlockSeniorCount": 0,
            "Weight": SUMMON_WEIGHT[tier],
            "ChangeRes": CHANGE_RES[tier],
        })
    return rows


HERO_COLUMNS = cols("ID:i FriendName:s FriendDescribe:s EffectID:i FriendType:i AttackOrder:i FriendModel:s Hp:i "
                    "Attack:i HpLevelAddArray:s AtkLevelAddArray:s BreakAddArray:s SkillArray:s SkillEnergyNeed:s "
                    "StarMax:i LvMax:s BreakCoin:s BreakRes:s LevelUpNormalRes:s LevelUpSpecialRes:s "
                    "UnlockNormalCount:i UnlockSeniorCount:i Weight:i ChangeRes:i")


# --- monsters ----------------------------------------------------------------------------

FIGURE_HP = {"slime": 1.0, "imp": 0.8, "spirit": 0.9, "beast": 1.4, "golem": 1.8}
FIGURE_ATK = {"slime": 1.0, "imp": 1.15, "spirit": 1.05, "beast": 1.3, "golem": 0.9}
FIGURE_ATK_ROUND = {"slime": 2, "imp": 3, "spirit": 3, "beast": 2, "golem": 4}
CHAPTER_SCALE = {1: 1.0, 2: 1.8, 3: 2.3}
# A boss's hit points and attack as multiples of its chapter's plain monster, tuned with the
# balance runner: a team that spent the chapter's rewards wins about half its boss fights, the
# starting team none. Chapter 1's boss meets five low-level heroes, later ones heroes at their cap.
BOSS_HP = {1: 22, 2: 3, 3: 3.5}
BOSS_ATK = {1: 2.2, 2: 0.8, 3: 0.85}
MELEE_FIGURES = {"slime", "beast", "golem"}

MONSTER_TIPS = {
    "slime": "Soft and slow; spits when it is full.",
    "imp": "Small and sly; it throws things onto your board.",
    "spirit": "A drifting spirit with a trick up its sleeve.",
    "beast": "Hits hard and makes wounds bleed.",
    "golem": "Stone skin: it takes less damage.",
}


def monster_rows(roster):
    rows = []
    for r in (r for r in roster if r["Kind"] == "monster"):
        m, fig, chapter = r["Id"], r["Figure"], int(r["Chapter"])
        boss = r["Boss"] == "yes"
        scale = CHAPTER_SCALE[chapter] * (1 + 0.03 * ((m - 1) % 10))
        hp = int(round(200 * FIGURE_HP[fig] * scale * (BOSS_HP[chapter] if boss else 1)))
        atk = int(round(22 * FIGURE_ATK[fig] * scale * (BOSS_ATK[chapter] if boss else 1)))
        skill = monster_skill(r)
        rows.append({
            "ID": m,
            "MonsterName": r["Name"],
            "MonsterModel": m,
            "Tips": "The chapter's master: beat it to open the next chapter." if boss else MONSTER_TIPS[fig],
            "Type": r["element"],
            "Skill": skill["ID"],
            "SkillRound": 0 if skill["Passive"] else (4 if boss else 5 + (m % 2)),
            "AtkRound": 2 if boss else FIGURE_ATK_ROUND[fig],
            "Hp": hp,
            "Attack": atk,
            "EffectID": m,
        })
    return rows


MONSTER_COLUMNS = cols("ID:i MonsterName:s MonsterModel:i Tips:s Type:i Skill:i SkillRound:i AtkRound:i Hp:i "
                       "Attack:i EffectID:i")


# --- models, animation set, effects --------------------------------------------------------

def model_rows(roster):
    rows = []
    for r in roster:
        folder = "Heroes" if r["Kind"] == "hero" else "Monsters"
        melee = r["Figure"] in MELEE_FIGURES if r["Kind"] == "monster" else r["Figure"] == "sword"
        rows.append({
            "ID": r["Id"],
            "ModelRes": f"Resources/Roles/{folder}/{r['model']}",
            "HeadIcon": f"head_{r['model']}",
            "AttackPos": "attack_point",
            "HurtPos": "hit_point",
            "DefaultScale": 1.0,
            "AtkDelay": 0.2,
            "CastDelay": cast_time(r),
            "AnimSet": 1,
            "BodySize": r["BodySize"],
            "IsMelee": 1 if melee else 0,
        })
    return rows


MODEL_COLUMNS = cols("ID:i ModelRes:s HeadIcon:s AttackPos:s HurtPos:s DefaultScale:f AtkDelay:f CastDelay:f "
                     "AnimSet:i BodySize:i IsMelee:i")

ANIMATION_COLUMNS = cols("Id:i Idle:s Walk:s Hurt:s AttackPre:s Attack:s AttackPost:s Cast:s Death:s Freezed:s "
                         "Dizzy:s")


def animation_rows():
    return [[1] + ANIMATIONS]


def effect_rows(roster):
    rows = []
    for r in roster:
        rows.append({
            "Id": r["Id"],
            "AtkEff": f"{r['model']}_attack",
            "AtkHitEffect": f"{r['model']}_hit",
            "PreAtkEff": f"{r['model']}_power" if r["Kind"] == "hero" else "",
        })
    return rows


EFFECT_COLUMNS = cols("Id:i AtkEff:s AtkHitEffect:s PreAtkEff:s")

BULLET_COLUMNS = cols("Id:i IsMissile:i FlyEff:s TriggerDelay:f IsParabola:i FlySpeed:f")


def bullet_rows():
    rows = []
    for e in ELEMENTS:
        rows.append([BULLET_ORB[e], 1, f"{COLOUR_NAMES[e]}Power", 0.0, 0, 12.0])
    for e in ELEMENTS:
        rows.append([BULLET_STRIKE[e], 0, f"Hit_{COLOUR_NAMES[e]}", 0.3, 0, 0.0])
    for e in ELEMENTS:
        rows.append([BULLET_ARROW[e], 1, f"{COLOUR_NAMES[e]}Power", 0.0, 1, 10.0])
    return sorted(rows)


# --- skills ------------------------------------------------------------------------------

SKILL_COLUMNS = cols("ID:i Name:s Desc:s Type:i Icon:s Anim:s IsMelee:i CastAudio:s HitAudio:s BulletEff:s "
                     "CastPreEff:s CastEff:s HitEff:s BuffEff:s Passive:i TargetType:s IsSeperateHit:i "
                     "IsCombineHandler:i Handler:s Data:s HitRate:s ExtraParams:s")


def hero_skill_id(hero_id, star):
    return 20000 + hero_id * 10 + star


def monster_skill_id(monster_id):
    return 30000 + monster_id - 1000


# What each hero's skill does, by star level s (1 to 5): a list of handler entries
# (handler name, target type, data, bullet id or 0), the skill type, the effect names.
def hero_skill_handlers(h, e, s):
    orb, strike, arrow = BULLET_ORB[e], BULLET_STRIKE[e], BULLET_ARROW[e]
    up = s - 1
    table = {
        1: [("AtkDmgRatio", "enemy_single", str(200 + 40 * up), strike)],
        2: [("RecoverHpRatio", "player", str(12 + 3 * up), 0), ("AtkDmgRatio", "enemy_single", str(120 + 20 * up),
                                                                 arrow)],
        3: [("CleanDebuff", "player", "0", 0), ("RecoverHpRatio", "player", str(15 + 4 * up), 0)],
        4: [("AtkDmgRatio", "enemy_single", str(160 + 30 * up), strike),
            ("PoisonAtkRatio", "enemy_single", f"{30 + 5 * up}#3", 0)],
        5: [("AtkDmgRatio", "enemy_all", str(110 + 20 * up), orb), ("FireAtkRatio", "enemy_all", f"{20 + 5 * up}#2", 0)],
        6: [("AtkDmgRatio", "enemy_single", str(150 + 25 * up), orb), ("Freeze", "enemy_single", "1", 0)],
        7: [("MatchItem", "block", str(3 + up), 0)],
        8: [("AtkDmgRatio", "enemy_double", str(170 + 25 * up), strike), ("Dizzy", "enemy_double", "1", 0)],
        9: [("ReduceEnergy", "enemy_all", str(2 + up // 2), 0), ("AtkDmgRatio", "enemy_all", str(80 + 15 * up), orb)],
        10: [("AtkDmgRatio", "enemy_all", str(140 + 25 * up), arrow)],
        11: [("AtkDmgRatio", "enemy_single", str(220 + 40 * up), arrow)],
        12: [("MatchItem", "block", str(20 + 10 * up), 0)],
        13: [("AtkDmgRatio", "enemy_single", str(190 + 30 * up), arrow),
             ("KillRecoverHpRatio", "enemy_single", str(10 + 3 * up), 0)],
        14: [("AtkDmgRatio", "enemy_single", str(150 + 25 * up), arrow),
             ("BleedAtkRatio", "enemy_single", f"{25 + 5 * up}#3", 0)],
        15: [("MatchItem", "block", "6", 0), ("AtkDmgRatio", "enemy_all", str(100 + 20 * up), orb)],
    }
    # The board item a MatchItem skill places is the skill's type. A combined skill delivers
    # every handler to the first handler's targets, so a follow-up lands on the one just hit.
    types = {7: 10001, 12: 10005, 15: 10002}
    combined = {4, 5, 6, 8, 9, 13, 14}
    return table[h], types.get(h, 1), 1 if h in combined else 0


def hit_rates(handlers):
    rates = []
    for name, *_ in handlers:
        rates.append("70" if name in ("Dizzy", "Freeze") else "100")
    return "" if all(r == "100" for r in rates) else "|".join(rates)


def skill_row(skill_id, name_key, desc_key, skill_type, icon, cast_eff, hit_eff, handlers, *, passive=0,
              buff_eff="", separate=0, combine=0, extra="", cast_audio=SKILL_CAST_SOUND, melee=0):
    hit_effs = []
    audios = []
    for handler, target, _, _ in handlers:
        shows_hit = handler in ("AtkDmgRatio", "RecoverHpRatio", "MatchItem") and target != "block"
        hit_effs.append(f"{hit_eff}#body" if shows_hit else "-")
        audios.append(SKILL_HIT_SOUND if shows_hit else "-")
    bullets = [str(b) for *_, b in handlers]
    return {
        "ID": skill_id,
        "Name": name_key,
        "Desc": desc_key,
        "Type": skill_type,
        "Icon": icon,
        "Anim": "cast",
        "IsMelee": melee,
        "CastAudio": cast_audio,
        "HitAudio": "|".join(audios) if any(a != "-" for a in audios) else "",
        "BulletEff": "|".join(bullets) if any(b != "0" for b in bullets) else "",
        "CastPreEff": "",
        "CastEff": f"{cast_eff}#body" if cast_eff else "",
        "HitEff": "|".join(hit_effs) if any(h != "-" for h in hit_effs) else "",
        "BuffEff": buff_eff,
        "Passive": passive,
        "TargetType": "|".join(t for _, t, _, _ in handlers),
        "IsSeperateHit": separate,
        "IsCombineHandler": combine,
        "Handler": "|".join(n for n, _, _, _ in handlers),
        "Data": "|".join(d for _, _, d, _ in handlers),
        "HitRate": hit_rates(handlers),
        "ExtraParams": extra,
    }


BOOSTER_EFFECTS = {10001: "HorizontalRemoveLV3", 10002: "VerticalRemoveLV3", 10005: "ChangeElementAppear"}


def hero_skill_rows(roster):
    rows = []
    for r in (r for r in roster if r["Kind"] == "hero"):
        h, e = r["Id"], r["Element"]
        for s in range(1, STAR_MAX[hero_tier(h)] + 1):
            handlers, skill_type, combine = hero_skill_handlers(h, e, s)
            buff = "SilencedBuff#head" if any(n in ("Dizzy", "Freeze") for n, *_ in handlers) else ""
            rows.append(skill_row(hero_skill_id(h, s), f"skill_name_{h}", f"skill_desc_{h}", skill_type,
                                  f"head_{r['model']}", f"{r['model']}_cast", f"Hit_{COLOUR_NAMES[e]}", handlers,
                                  buff_eff=buff, separate=1 if h == 10 else 0, combine=combine,
                                  extra=BOOSTER_EFFECTS.get(skill_type, "")))
    return rows


# Monster skills by kind: the handlers, the skill type (a board item for MatchItem) and
# whether the skill is passive. The language keys are per kind.
def monster_skill_kind(r):
    m, fig, e = r["Id"], r["Figure"], r["Element"]
    if m == 1010:
        return "root_quake"
    if m == 1020:
        return "pyre_blast"
    if m == 1030:
        return "umbral_night"
    if fig == "slime":
        return "spit"
    if fig == "golem":
        return "stone_skin"
    if fig == "beast":
        return "rend"
    if fig == "imp":
        return {"Holy": "shuffle", "Dark": "ice_curse"}.get(e, "stone_curse")
    return {"Holy": "mend", "Dark": "drain", "Water": "frost", "Fire": "scorch"}.get(e, "mend")


def monster_skill(r):
    m, e = r["Id"], r["Element"]
    kind = monster_skill_kind(r)
    orb, strike = BULLET_ORB[e], BULLET_STRIKE[e]
    chapter = int(r["Chapter"])
    handlers, skill_type, passive = {
        "spit": ([("AtkDmgRatio", "player", str(130 + 20 * chapter), orb)], 1, 0),
        "stone_skin": ([("AddDmgReduceRate", "self", str(15 + 5 * chapter), 0)], 2, 1),
        "rend": ([("AtkDmgRatio", "enemy_single", str(140 + 20 * chapter), strike),
                  ("BleedAtkRatio", "enemy_single", f"{15 + 5 * chapter}#2", 0)], 1, 0),
        "stone_curse": ([("MatchItem", "block", str(1 + chapter), 0)], 10006, 0),
        "ice_curse": ([("MatchItem", "block", str(2 + chapter), 0)], 10008, 0),
        "shuffle": ([("MatchItem", "block", "0", 0)], 10010, 0),
        "mend": ([("RecoverHpRatio", "friend_all", str(8 + 2 * chapter), 0)], 1, 0),
        "drain": ([("AtkDmgRatio", "enemy_single", str(130 + 20 * chapter), orb),
                   ("KillRecoverHpRatio", "enemy_single", "15", 0)], 1, 0),
        "frost": ([("AtkDmgRatio", "enemy_single", "120", orb), ("Freeze", "enemy_single", "1", 0)], 1, 0),
        "scorch": ([("FireAtkRatio", "enemy_all", f"{15 + 5 * chapter}#2", 0)], 1, 0),
        "root_quake": ([("MatchItem", "block", "4", 0), ("AtkDmgRatio", "player", "150", orb)], 10007, 0),
        "pyre_blast": ([("AtkDmgRatio", "enemy_all", "180", orb), ("FireAtkRatio", "enemy_all", "30#3", 0)], 1, 0),
        "umbral_night": ([("ReduceEnergy", "enemy_all", "3", 0), ("AtkDmgRatio", "player", "200", orb),
                          ("CleanDebuff", "self", "0", 0)], 1, 0),
    }[kind]
    buff = "SilencedBuff#head" if any(n in ("Dizzy", "Freeze") for n, *_ in handlers) else ""
    combine = 1 if kind in ("rend", "drain", "frost", "pyre_blast") else 0
    return skill_row(monster_skill_id(m), f"mskill_name_{kind}", f"mskill_desc_{kind}", skill_type,
                     f"head_{r['model']}", "" if passive else f"{r['model']}_cast", f"Hit_{COLOUR_NAMES[e]}",
                     handlers, passive=passive, buff_eff=buff, combine=combine, cast_audio=MONSTER_SKILL_SOUND)


def monster_skill_rows(roster):
    return [monster_skill(r) for r in roster if r["Kind"] == "monster"]

#!/usr/bin/env python3
"""Writes the game's content: every start-up table, the board files and the sound clips.

    python3 tools/content/make_content.py [--check]

Reads the cast (data/art/roster.txt, shared with the art) and writes, under data/:
  assets/config/<table>.txt            the 42 start-up tables (and the country cash-out tables)
  Resources/Levels/<board id>.txt      the board files the level table names
  bundles/audio/sounds/<name>.clip.json  the sound clips the tables and panels name (the audio
                                       bundle: the game finds a sound by its plain name)
  Resources/Effects/Board/<name>...    the particle effects the board and battle play by name
  Resources/Scenes/Gaming.json         the battle scene: camera rig, fight roots, battle manager, board
  Resources/CoinBox.json               the coin box dropped between waves, with its looks'
                                       models (Resources/Models/Boxes/)
  bundles/ui/rewards/<panel>.json      the reward popups, the coin box's popup, get-coins
  bundles/ui/heroinfo/<panel>.json     the hero info, material exchange and hero display panels
  bundles/battle/effects/<name>.json   the battle's effect templates, by the names the fight plays
  bundles/ui/heroes/<panel>.json       the fight-team screen's template
  Resources/Scenes/LevelMap.json       the level map's scene with its chapter strip
  bundles/ui/levelmap, bundles/ui/meta the chapter maps, the level entry panel, the dungeon list
  Resources/Config/SDKConfig.txt       the outside services' configuration
  bundles/ui/hub/<panel>.json          the home screen's shared panels and popups
  bundles/ui/stone, bundles/ui/store   the summon panels, the stone shop and the stamina store
  bundles/ui/daily/<panel>.json        the sign-in calendar, the lucky wheel and its leave prompt
                                       (their shapes: Resources/Sprites/daily.sprites.json)
  bundles/ui/tasks/<panel>.json        the daily task panel, the star box and star reward panels

The tables are authored here, in tools/content/contentlib/, so that ids, names and language
keys stay in step across tables; change the script, run it, commit what it writes. The
content checker (tools/content_check, run by the build) then holds every reference to what
exists. With --check nothing is written and the exit status tells whether the files on disk
are what the script would write.
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from contentlib import achieve_ui, ads, battle_fx, battle_ui, cash, cash_extra, cash_ui, cast, cross_ext, daily_ui, effects, facebook_ui, guide, guide_ui, hero_screens, heroes_ui, homeland_ui, hub, levels, mail_config, meta, rewards_ui, scenes, screens, sdk_config, services, sounds, store, task_ui, texts, tutorial  # noqa: E402
from contentlib.out import BUNDLES, CONFIG, RES, Out, to_json  # noqa: E402


def framework_tables(out):
    """The framework's tables whose rows were written by hand before this script existed are
    kept as they are (const, app_config, remote_config, purchase): this script only checks
    them through the content checker."""
    for lang in texts.LANGUAGES:
        out.table(f"language_{lang}", "Texts shown to the player, by text id", texts.LANGUAGE_COLUMNS,
                  texts.language_rows(lang))
    out.table("language", "Texts shown to the player, by text id (English, the fall-back)", texts.LANGUAGE_COLUMNS,
              texts.language_rows("en"))


def game_tables(out, roster):
    heroes = cast.hero_rows(roster)
    out.table("FriendConfig", "Heroes", cast.HERO_COLUMNS, heroes)
    out.table("MonsterConfig", "Monsters", cast.MONSTER_COLUMNS, cast.monster_rows(roster))
    out.table("ModelConfig", "Models of heroes and monsters", cast.MODEL_COLUMNS, cast.model_rows(roster))
    out.table("animation", "Animation sets", cast.ANIMATION_COLUMNS, cast.animation_rows())
    out.table("EffectConfig", "Attack effects of heroes and monsters", cast.EFFECT_COLUMNS, cast.effect_rows(roster))
    out.table("bullet", "Skill bullets", cast.BULLET_COLUMNS, cast.bullet_rows())
    out.table("SkillConfig", "Skills of heroes (per star level) and monsters", cast.SKILL_COLUMNS,
              cast.hero_skill_rows(roster) + cast.monster_skill_rows(roster))

    level_rows, boards = levels.chapter_level_rows(roster)
    story_row, story_board = levels.story_level(roster)
    dungeon_rows, dungeon_levels, dungeon_boards = levels.dungeons(roster)
    out.table("LevelConfig", "Levels: chapters 1-3, the story level, the dungeons", levels.LEVEL_COLUMNS,
              level_rows + [story_row] + dungeon_levels)
    out.table("DungeonConfig", "Dungeons by difficulty", levels.DUNGEON_COLUMNS, dungeon_rows)
    out.table("SceneBGConfig", "Battle backgrounds", levels.SCENE_BG_COLUMNS, levels.scene_bg_rows())
    boards[levels.STORY_LEVEL] = story_board
    boards.update(dungeon_boards)
    out.own(os.path.join(RES, "Levels"), ".txt")
    for board_id, board in sorted(boards.items()):
        out.json(f"Levels/{board_id}.txt", board)

    out.table("PropConfig", "Items", meta.PROP_COLUMNS, meta.prop_rows())
    out.table("PlayerConfig", "Player levels", meta.PLAYER_COLUMNS, meta.player_rows())
    out.table("DataDefineConfig", "Tuning numbers", meta.DATA_DEFINE_COLUMNS, meta.DATA_DEFINE)
    out.table("BuffIcon", "Buff icons by buff type", meta.BUFF_ICON_COLUMNS, meta.buff_icon_rows())
    daily_ui.write_tables(out)
    out.table("StarBoxConfig", "Star boxes", meta.STAR_BOX_COLUMNS, meta.star_box_rows())
    out.table("TaskConfig", "Daily tasks", meta.TASK_COLUMNS, meta.task_rows())
    main, stage, ach = meta.achievement_rows()
    out.table("AchievementMainConfig", "Achievement categories", meta.ACH_MAIN_COLUMNS, main)
    out.table("AchievementStageConfig", "Achievement ranks", meta.ACH_STAGE_COLUMNS, stage)
    out.table("AchievementConfig", "Achievements", meta.ACH_COLUMNS, ach)
    out.table("HomelandConfig", "Homeland buildings", meta.HOMELAND_COLUMNS, meta.homeland_rows())
    shop, friends, rewards = meta.stone_rows(heroes)
    out.table("StoneShopConfig", "Summon stone shop", meta.STONE_SHOP_COLUMNS, shop)
    out.table("StoneFriendConfig", "Summon heroes", meta.STONE_FRIEND_COLUMNS, friends)
    out.table("StoneRewardConfig", "Summon rewards", meta.STONE_REWARD_COLUMNS, rewards)
    out.table("MenuConfig", "Home screen buttons", meta.MENU_COLUMNS, meta.menu_rows())
    out.table("PurchaseRewardConfig", "Shop packs", meta.PURCHASE_REWARD_COLUMNS, meta.purchase_reward_rows())


def layer_tables(out):
    guides, steps = tutorial.guide_rows()
    out.table("guide", "Guides", tutorial.GUIDE_COLUMNS, guides)
    out.table("guide_step", "Guide steps", tutorial.GUIDE_STEP_COLUMNS, steps)
    ads.write_tables(out)
    ads.write_templates(out)
    out.table("social_adapter", "Sharing texts", services.SOCIAL_COLUMNS, services.social_rows())
    cash.write(out)


def sound_clips(out):
    folder = os.path.join(BUNDLES, *sounds.BUNDLE_FOLDER.split("/"))
    out.own(folder, ".clip.json")
    for name, clip in sounds.clips().items():
        out.json(f"{name}.clip.json", clip, root=folder)
    # The demo scene loads its clip as a built-in resource ("Sounds/click"); the game's
    # sounds left that folder for the bundle, so any other clip there is stale.
    out.own(os.path.join(RES, "Sounds"), ".clip.json")
    out.json("Sounds/click.clip.json", {"length": 0.12})


def hero_panels(out):
    folder = os.path.join(BUNDLES, *heroes_ui.BUNDLE_FOLDER.split("/"))
    out.own(folder, ".json")
    for name, template in heroes_ui.templates().items():
        out.json(f"{name}.json", template, root=folder)


def board_effects(out):
    out.own(os.path.join(RES, "Effects", "Board"), ".particles.json")
    for name, effect in effects.particles().items():
        out.json(f"Effects/Board/{name}.particles.json", effect)


def battle_scene(out):
    out.json("Scenes/Gaming.json", scenes.gaming())


def battle_effects(out):
    out.own(battle_fx.BUNDLE, ".json")
    for file, tmpl in battle_fx.templates().items():
        out.text(os.path.join(battle_fx.BUNDLE, file), to_json(tmpl) + "\n")


def sdk_configuration(out):
    out.json("Config/SDKConfig.txt", sdk_config.sdk_config())


def mail_configuration(out):
    out.json("Config/MailConfig.txt", mail_config.mail_config())


def guide_content(out):
    out.own(guide.BUNDLE, ".json")
    guide.write(out)


def hub_templates(out):
    out.own(hub.HUB, ".json")
    for name, template in hub.templates().items():
        out.text(os.path.join(hub.HUB, name + ".json"), to_json(template) + "\n")


def store_templates(out):
    out.own(store.STONE, ".json")
    out.own(store.STORE, ".json")
    for name, (folder, template) in store.templates().items():
        out.text(os.path.join(folder, name + ".json"), to_json(template) + "\n")


def battle_panels(out):
    out.own(battle_ui.BUNDLE, ".json")
    for name, template in battle_ui.templates().items():
        out.text(os.path.join(battle_ui.BUNDLE, name + ".json"), to_json(template) + "\n")


def achieve_panels(out):
    out.own(achieve_ui.ACHIEVE, ".json")
    out.own(achieve_ui.TOOLS, ".json")
    for name, (folder, template) in achieve_ui.templates().items():
        out.text(os.path.join(folder, name + ".json"), to_json(template) + "\n")
    out.own(os.path.join(RES, "Effects", "UI"), ".particles.json")
    out.json(achieve_ui.RING_EFFECT + ".particles.json", achieve_ui.ring_particles())


def main():
    check = "--check" in sys.argv[1:]
    roster = cast.read_roster()
    out = Out()
    framework_tables(out)
    game_tables(out, roster)
    layer_tables(out)
    sound_clips(out)
    board_effects(out)
    battle_scene(out)
    battle_effects(out)
    hero_panels(out)
    achieve_panels(out)
    screens.write(out)
    sdk_configuration(out)
    mail_configuration(out)
    guide_content(out)
    guide_ui.write(out)
    hub_templates(out)
    store_templates(out)
    battle_panels(out)
    rewards_ui.write(out)
    hero_screens.write(out)
    daily_ui.write(out)
    cash_extra.write(out)
    cross_ext.write(out)
    facebook_ui.write(out)
    task_ui.write(out)
    homeland_ui.write(out)
    cash_ui.write(out)
    changed, stale = out.write(check)
    root = os.path.dirname(os.path.dirname(CONFIG))
    for path in changed:
        print(("differs: " if check else "wrote: ") + os.path.relpath(path, root))
    for path in stale:
        print(("stale: " if check else "removed: ") + os.path.relpath(path, root))
    if check and (changed or stale):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

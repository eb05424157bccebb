#pragma once

#include "engine/base/EnumNames.h"

namespace Fenmark::Game {

// The game's scenes; the scene loaded for a member is the scene of the member's name.
enum class SceneEnum : int { Home = 0, Gaming = 1, LevelMap = 2 };
ENGINE_ENUM_NAMES(SceneEnum, Home, Gaming, LevelMap)

// Keys of the framework's constant table "const": a row is found by the member's name.
enum class ConstType : int {
    SOUND_DEFAULT_BUTTON = 0,  // name of the default button click sound
    SOUND_MAINBGM = 1,
    GAME_TIP_COST = 2,
    SUPPLY_AD_REWARD_COINS = 3,
    SOUND_GAIN_COIN = 4,
    SOUND_CANCEL = 5,
    DEFAULT_DAILY_COIN = 6,
    DEFAULT_DAILY_DOUBLE = 7,
    MAX = 8,
};
ENGINE_ENUM_NAMES(ConstType, SOUND_DEFAULT_BUTTON, SOUND_MAINBGM, GAME_TIP_COST, SUPPLY_AD_REWARD_COINS,
                  SOUND_GAIN_COIN, SOUND_CANCEL, DEFAULT_DAILY_COIN, DEFAULT_DAILY_DOUBLE, MAX)

// An item row's kind (the item table's Type column names it).
enum class Enum_RewardType : int { Currency = 0, Material = 1, Prop = 2, Exp = 3, Stamina = 4 };
ENGINE_ENUM_NAMES(Enum_RewardType, Currency, Material, Prop, Exp, Stamina)

enum class Enum_CurrencyType : int { Coin = 0, Diamond = 1 };
ENGINE_ENUM_NAMES(Enum_CurrencyType, Coin, Diamond)

// Materials; each value is the material's item id.
enum class Enum_MaterialType : int { Key = 105, Normal = 106, Special = 107, Ore = 108, KeySenior = 109, Ticket = 110 };
ENGINE_ENUM_NAMES(Enum_MaterialType, Key, Normal, Special, Ore, KeySenior, Ticket)

// A hero's element. The battle's RoleAttrType and the block colours follow the same order.
enum class Enum_FriendType : int { Water = 0, Wood = 1, Light = 2, Dark = 3, Fire = 4 };
ENGINE_ENUM_NAMES(Enum_FriendType, Water, Wood, Light, Dark, Fire)

// How a task's parameter narrows what it counts (the task and achievement tables' SubType).
enum class Enum_TaskSubType : int { None = 0, Random = 1, Specific = 2 };
ENGINE_ENUM_NAMES(Enum_TaskSubType, None, Random, Specific)

// The main types of the achievement stage system (the main-type and stage tables' Type).
enum class Enum_AchievementMainType : int { None = 0, Fight = 1, Friends = 2, Fortune = 3, Social = 4, Activity = 5 };
ENGINE_ENUM_NAMES(Enum_AchievementMainType, None, Fight, Friends, Fortune, Social, Activity)

// The shop's tabs; a purchase pack's Type names the tab that lists it.
enum class Enum_ShopTitleTag : int { Gem = 0, Coin = 1, Vip = 2, More = 3 };
ENGINE_ENUM_NAMES(Enum_ShopTitleTag, Gem, Coin, Vip, More)

}  // namespace Fenmark::Game

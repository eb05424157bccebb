#pragma once

#include "engine/base/Math.h"

#include <array>
#include <span>
#include <string_view>

namespace Fenmark::Game {

// The game's fixed numbers and texts, grouped by the feature that reads them. Plain data;
// the values are part of the contract with the tables, the saves and the panels.
struct Define {
    // Preference keys, analytics event names and ad placements.
    static constexpr std::string_view SIGN_DAY_KEY = "Gameplay_StartDate";  // daily reset
    static constexpr std::string_view HAS_RETENTION = "retention_flag_day1";
    static constexpr std::string_view EVT_SHARE = "ShareGameLink";
    static constexpr std::string_view FIRST_BONUS = "first_bonus";
    static constexpr std::string_view SOUND_DEFAULT_SOUND = "Click";
    static constexpr std::string_view START_GAME = "StartGaming";
    static constexpr std::string_view BUZZ_STATE = "Buzz_State";
    static constexpr std::string_view SHAKE_STATE = "Shake_State";
    static constexpr std::string_view SINGLR_TABLE = "SingleTable";
    static constexpr std::string_view AD_PLACEMENT_REWARD = "MainReward";
    static constexpr std::string_view AD_PLACEMENT_INTER = "MainInter";
    static constexpr std::string_view AD_PLACEMENT_LEVEL_MIXVIEW = "LevelMixView";
    static constexpr std::string_view AD_PLACEMENT_INFO_MIXVIEW = "InfoMixView";
    static constexpr std::string_view AD_PLACEMENT_FAIL_MIXVIEW = "FailMixView";
    static constexpr std::string_view AD_PLACEMENT_RED_MIXVIEW = "RedMixView";
    static constexpr std::string_view AD_PLACEMENT_FAKE_RED_MIXVIEW = "FakeRedMixView";
    static constexpr std::string_view AD_PLACEMENT_FAKE_LEVEL_MIXVIEW = "FakeLevelMixView";
    static constexpr std::string_view AD_PLACEMENT_ACT_MIXVIEW = "ActMixView";

    // Screen insets on long screens.
    static constexpr int LONG_SCREEN_OFFSET_TOP = 60;
    static constexpr int LONG_SCREEN_OFFSET_BOTTOM = 15;

    // Stamina.
    static constexpr int SUPPLY_STAMINA_COUNT = 12;        // stamina of one supply bought with diamonds
    static constexpr int SUPPLY_STAMINA_COUNT_LIMIT = 3;   // supplies that may be bought a day
    static constexpr std::array<int, 3> SUPPLY_STAMINA_COST = {30, 50, 80};  // diamonds per supply of the day
    static constexpr int SUPPLY_STAMINA_LIMIT = 12;        // stamina up to which time recovery runs
    static constexpr int SUPPLY_STAMINA_DURATION = 600;    // seconds per point regained
    static constexpr int STAMINA_TOTAL_LIMIT = 9999;

    // Levels and battle.
    static constexpr int MAX_LEVEL_STAR = 3;
    static constexpr int MAX_STAGE_LV = 35;
    static constexpr int LEVEL_EXP = 2500;
    static constexpr int CURRENT_LEVEL_COUNT = 100;
    static constexpr float ROLE_ATTR_DMG_PROMOTION = 1.5f;  // attacker's element strong against the target's
    static constexpr float ROLE_ATTR_DMG_RESTRAIN = 0.67f;  // weak against it
    static constexpr int CLEAR_COMBINE_TO_VHBOMB_COUNT = 5;
    static constexpr int CLEAR_COMBINE_TO_CROSSBOMB_COUNT = 7;
    static constexpr float POWER_ATTACK_DURATION = 0.3f;
    static constexpr float POWER_FLY_DURATION = 0.5f;
    // Height of a monster's warning marker above its model, by body size 1 to 4.
    static constexpr std::array<float, 4> BODY_HEIGHT = {1.3f, 1.7f, 2.3f, 2.9f};
    // Formation points added to the monster root's position, for waves of one, two and more.
    static constexpr std::array<Engine::Vector3, 1> MONSTER_1_POSES = {Engine::Vector3(0.5f, 0.1f, 0.f)};
    static constexpr std::array<Engine::Vector3, 2> MONSTER_2_POSES = {Engine::Vector3(0.6f, 1.1f, 0.f),
                                                                       Engine::Vector3(0.2f, -0.6f, 0.f)};
    static constexpr std::array<Engine::Vector3, 3> MONSTER_3_POSES = {
        Engine::Vector3(-0.4f, 1.1f, 0.f), Engine::Vector3(-0.8f, -0.6f, 0.f), Engine::Vector3(1.1f, 0.1f, 0.f)};

    // --- lookups over the constants above
    // Diamonds for the n-th supply bought today (0 = the first); later ones cost the last price.
    [[nodiscard]] static constexpr int SupplyStaminaCost(int boughtToday) {
        if (boughtToday <= 0) return SUPPLY_STAMINA_COST.front();
        if (boughtToday >= static_cast<int>(SUPPLY_STAMINA_COST.size())) return SUPPLY_STAMINA_COST.back();
        return SUPPLY_STAMINA_COST[static_cast<std::size_t>(boughtToday)];
    }
    // The formation points of a wave of that many monsters: one, two, or three for any other size.
    [[nodiscard]] static constexpr std::span<const Engine::Vector3> MonsterPoses(int waveSize) {
        if (waveSize == 1) return MONSTER_1_POSES;
        if (waveSize == 2) return MONSTER_2_POSES;
        return MONSTER_3_POSES;
    }

    // Item ids: every reward and cost is one of these with a count.
    struct PropDefine {
        static constexpr int ID_OF_EXP = 101;
        static constexpr int ID_OF_STAMINA = 102;
        static constexpr int ID_OF_COIN = 103;
        static constexpr int ID_OF_DIAMOND = 104;
        static constexpr int ID_OF_STONE = 105;         // summon stone (material Key)
        static constexpr int ID_OF_NORMAL_MAT = 106;
        static constexpr int ID_OF_SPECIAL_MAT = 107;
        static constexpr int ID_OF_ORE = 108;
        static constexpr int ID_OF_STONE_SENIOR = 109;  // senior summon stone (material KeySenior)
    };

    struct FriendsDefine {
        static constexpr int MAX_LV = 20;
        static constexpr int MAX_NUM_PER_PAGE = 12;
        // Upper level of each growth segment of a hero's hit points and attack.
        static constexpr std::array<int, 12> LV_RANGE_OF_ADD_HP = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
        static constexpr std::array<int, 12> LV_RANGE_OF_ADD_ATK = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
        static constexpr std::array<int, 3> LV_RANGE_OF_SKILL_TYPE = {1, 10, 20};
        static constexpr std::array<int, 3> LV_RANGE_OF_MODEL = {1, 10, 20};
        static constexpr std::array<int, 5> STAR_RANGE_OF_SKILL_TYPE = {1, 2, 3, 4, 5};
        static constexpr std::array<int, 5> STAR_RANGE_OF_MODEL = {1, 2, 3, 4, 5};
    };

    // Names of the top bar's buttons.
    struct TopBarDefine {
        static constexpr std::string_view BTN_SHOW_ALL = "BTN_OF_SHOW_ALL";
        static constexpr std::string_view BTN_HIDE_ALL = "BTN_OF_HIDE_ALL";
        static constexpr std::string_view BTN_OF_ADD_POWER = "Stamina";
        static constexpr std::string_view BTN_OF_ADD_COIN = "Coin";
        static constexpr std::string_view BTN_OF_ADD_DIAMOND = "Diamond";
        static constexpr std::string_view BTN_OF_ADD_KEY = "Ore";
        static constexpr std::string_view BTN_OF_ADD_NORMAL_MATS = "NormalMat";
        static constexpr std::string_view BTN_OF_ADD_SPECIAL_MATS = "SpecialMat";
    };

    struct SignInDefine {
        static constexpr int MAX_SHOW_ITEM_COUNT = 30;      // gift cells shown
        static constexpr int MAX_ONE_TURE_GIFT_COUNT = 28;  // days of one sign-in turn
    };

    struct TurntableDefine {
        static constexpr float TURNTABLE_TIME = 5.0f;  // seconds of a spin
        static constexpr int MAX_TURNTABLE_COUNT = 2;  // free spins per recovery
        static constexpr int MAX_TURNTABLE_TIMES = 12;
        static constexpr int MAX_TURNTABLE_TIMES_REWARD = 3;
        static constexpr std::string_view STR_NORMAL_TIPS = "Turntable_Des_Normal";
        static constexpr std::string_view STR_TURNING_TIPS = "Turntable_Des_Turning";
        static constexpr std::string_view STR_WAITING_TIPS = "Turntable_Des_Waiting";
        static constexpr std::string_view STR_REWARD_TIPS = "Turntable_Des_Reward";
        static constexpr std::string_view STR_GET_TIMES_REWARD = "Turntable_Des_Get_Times_Reward";
        static constexpr std::string_view STR_LAST_TIMES_REWARD = "Turntable_Des_Last_Times_Reward";
        static constexpr std::string_view STR_REWARD_FINISH = "Turntable_Des_Finish";
    };

    // The hero summon.
    struct StoneDefine {
        static constexpr float MIN_PERFECT_SLIDER_VALUE = 0.7f;
        static constexpr float MAX_PERFECT_SLIDER_VALUE = 0.7f;
        static constexpr int QUICK_OPEN_MAX_COUNT = 9;
        static constexpr int OPEN_ONCE = 1;
        static constexpr int OPEN_TEN = 10;
        static constexpr int MAX_NORMAL_STAR = 3;
        static constexpr int MAX_NO_FOUR_STAR_COUNT = 10;
        static constexpr std::string_view STR_TIPS = "Stone_Open_Tips";
        static constexpr std::string_view STR_CHAT = "Stone_Count_Tips";
        static constexpr std::string_view STR_TITEL_1 = "stone_title_1";
        static constexpr std::string_view STR_DES_1 = "stone_des_1";
        static constexpr std::string_view STR_TITEL_2 = "stone_title_2";
        static constexpr std::string_view STR_DES_2 = "stone_des_2";
    };

    // What the reward panel shows.
    struct GetRewardDefine {
        static constexpr int REWARD_FRIEND = 0;
        static constexpr int REWARD_PROP = 1;
    };

    struct TaskDefine {
        static constexpr int STATUS_OF_OPEN = 1;
        static constexpr int STATUS_OF_CLOSE = 0;
    };

    struct AchievementDefine {
        static constexpr int STATUS_OF_OPEN = 1;
        static constexpr int STATUS_OF_CLOSE = 0;
        static constexpr int ACHIEVEMENT_STAGE_START = 1;
        static constexpr int ACHIEVEMENT_STAGE_FIRST_LV = 0;
        static constexpr int ACHIEVEMENT_FIRST_LV = 1;
        static constexpr int ACHIEVEMENT_IS_FINISH_ALL = 1;
        static constexpr int ACHIEVEMENT_IS_MAX_STAGE = -1;
    };

    // States of a menu button.
    struct MenuDefine {
        static constexpr int MENU_STATE_OF_HIDE_BUTTON_AND_CLOSE_FUNCTION = 0;
        static constexpr int MENU_STATE_OF_OPEN = 1;
        static constexpr int MENU_STATE_OF_SHOW_BUTTON_AND_CLOSE_FUNCTION = 2;
        static constexpr int MENU_STATE_OF_GAME_LEVEL_NOT_ENOUGH = 3;
        static constexpr int MENU_STATE_OF_CLOSE = 0;
    };

    // Where a menu button stands (the menu table's PosType).
    struct MenuTypeDefine {
        static constexpr std::string_view BOTTOM = "Bottom";
        static constexpr std::string_view TOP = "Top";
        static constexpr std::string_view RIGHT = "Middle_Right";
        static constexpr std::string_view LEFT = "Middle_Left";
    };

    // The settings panel's switches.
    struct GamePause {
        static constexpr int SETTING_MUSIC = 1;
        static constexpr int SETTING_EFFECT = 2;
    };

    // Building kinds of the homeland table.
    struct HomelandType {
        static constexpr std::string_view MAIN_BUILD = "main_build";
        static constexpr std::string_view ORE_POOL = "ore_pond";
        static constexpr std::string_view ORE_STOREHOUSE = "ore_storehouse";
        static constexpr std::string_view COIN_POOL = "coin_pond";
        static constexpr std::string_view COIN_STOREHOUSE = "coin_storehouse";
        static constexpr std::string_view BERYL_FACTORY = "beryl_factory";
        static constexpr std::string_view CRYSTAL_FACTORY = "crystal_factory";
    };

    // Text keys of the homeland panels.
    struct HomelandDefine {
        static constexpr std::string_view PRODUCE_LIMIT_LIKE_TIPS = "produce_limit_tips_1";
        static constexpr std::string_view PRODUCE_LIMIT_TIPS = "produce_limit_tips_2";
        static constexpr std::string_view UPGRADE_TIME = "homeland_upgrade_time";
        static constexpr std::string_view UPGRADE_MAX_LV = "homeland_upgrade_max_lv";
        static constexpr std::string_view UPGRADE_TIPS = "homeland_upgrade_tips";
        static constexpr std::string_view NOT_ENOUGH = "homeland_upgrade_not_enough";
        static constexpr std::string_view QUICKEN_TIPS = "homeland_quicken_build_tips";
        static constexpr std::string_view BUILDLIST_TIPS = "homeland_build_list_tips";
    };

    // Keys of the data-define table's named numbers.
    struct DataDefineName {
        static constexpr std::string_view STAR_HP = "Star_HP_{0}";  // {0}: star 1 to 3
        static constexpr std::string_view BLOOD_MASK_HP = "Blood_Mask_HP";
        static constexpr std::string_view STONE_RERCOVERY_TIME = "Stone_Ad_Recovery_Time";
        static constexpr std::string_view TURNTABLE_RERCOVERY_TIME = "Turntable_Recovery_Time";
        static constexpr std::string_view BUY_STONE_COIN = "Stone_Buy_By_Coin_Price";
        static constexpr std::string_view STONE_BY_COIN_COUNT = "Stone_Buy_By_Coin_Count";
        static constexpr std::string_view BUY_STONE_DIAMOND = "Stone_Buy_By_Diamond_Price";
        static constexpr std::string_view STONE_BY_DIAMOND_COUNT = "Stone_Buy_By_Diamond_Count";
        static constexpr std::string_view STONE_BY_AD_COUNT = "Stone_By_Ad_Count";
        static constexpr std::string_view OPEN_BUY_STONES_LEVEL = "Open_Buy_Stonr_Level";
        static constexpr std::string_view OPEN_STONES_SHOP_LEVEL = "Open_Stone_Shop_Level";
        static constexpr std::string_view OPEN_GET_STONES_AD_LEVEL = "Open_Stone_Ad_Level";
        static constexpr std::string_view OPEN_QUICK_OPEN_STONES_LEVEL = "Open_Stone_Quick_Open_Level";
        static constexpr std::string_view GET_GRAND_REWARD_STONE = "Stone_Get_Grand_Reward_Percent";
        static constexpr std::string_view HOMELAND_ORIGIN_MAX_COIN = "Homeland_Origin_Max_Coin";
        static constexpr std::string_view HOMELAND_ORIGIN_MAX_ORE = "Homeland_Origin_Max_Ore";
        static constexpr std::string_view HOMELAND_TIME_PRICE = "Homeland_Time_To_Money";
        static constexpr std::string_view HOMELAND_FREE_BUILD_TIME = "Homeland_Free_Build_Time";
        static constexpr std::string_view STONE_FREE_TIME = "Stone_Free_Time";
        static constexpr std::string_view STONE_FREE_COUNT = "Stone_Free_Count";
        static constexpr std::string_view STONE_NORMAL_PRICE = "Stone_Normal_Price";
        static constexpr std::string_view STONE_NORMAL_PRICE_TEN = "Stone_Normal_Price_Ten";
        static constexpr std::string_view STONE_SENIOR_PRICE = "Stone_Senior_Price";
        static constexpr std::string_view STONE_SENIOR_PRICE_TEN = "Stone_Senior_Price_Ten";
        static constexpr std::string_view STONE_REPEAT_COUNT = "Stone_Repeat_Freak_Count";
        static constexpr std::string_view MAX_TICKET_COUNT = "PVP_Max_Ticket_Count";
    };
};

}  // namespace Fenmark::Game

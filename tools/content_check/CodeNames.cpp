/*
 * Keeps fixed lists of the names that code asks for by literal text, each paired with a label for
 * who asks. Labels shared by several rows are constants, each kind of name has one array, and the
 * accessors at the end hand the arrays out as read-only spans. ContentCheck.cpp walks the text,
 * sound and effect lists and turns a name the content lacks into a fault. The arrays are const
 * with static storage, so a span stays valid for the life of the program. A name newly used in the
 * game's code is not covered by these lists until it has a row here.
 */
#include "tools/content_check/CodeNames.h"

#include "game/core/Define.h"

#include <array>

namespace Tools {
namespace {

using Fenmark::Game::Define;
using Name = CodeNames::Name;

// Labels are worded to drop into a sentence: for a sound, CheckCodeNames writes "sound X, which
// <label> plays, ...", so they start in lower case and carry no full stop. kSummon and kHomeland
// also label rows of later arrays, so rewording them reaches several lists.
constexpr std::string_view kPlayerInfo = "the player info panel";
constexpr std::string_view kHeroInfo = "the hero info panel";
constexpr std::string_view kSummon = "the summon panels";
constexpr std::string_view kWheel = "the turntable panel";
constexpr std::string_view kHomeland = "the homeland panels";
constexpr std::string_view kRanks = "the achievement rank items";
constexpr std::string_view kCash = "the small cash-out panel";
constexpr std::string_view kForms = "the withdrawal forms";
constexpr std::string_view kRegister = "the store-link panel";

// std::to_array takes the length from the rows, so no count needs changing when a row comes or
// goes. Name holds views and copies no text: the string behind a row must live as long as the
// program, as a literal does, and a temporary std::string would leave a dangling view. The
// spelling is the key, so tidying CashOut_conditon1 would test a different key. The EN_ and ID_
// rows are not mirror images (ID_Enter_account_name and ID_Enter_account_error4 have no EN_ twin),
// so neither set can be derived from the other.
const std::array kTextKeys = std::to_array<Name>({
    {"Player_desc_hp", kPlayerInfo},
    {"Player_desc_atk", kPlayerInfo},
    {"Player_desc_atkbuff", kPlayerInfo},
    {"friends_pos_desc_left", kHeroInfo},
    {"friends_pos_desc_center", kHeroInfo},
    {"friends_pos_desc_right", kHeroInfo},
    {Define::StoneDefine::STR_TIPS, kSummon},
    {Define::StoneDefine::STR_CHAT, kSummon},
    {Define::StoneDefine::STR_TITEL_1, kSummon},
    {Define::StoneDefine::STR_DES_1, kSummon},
    {Define::StoneDefine::STR_TITEL_2, kSummon},
    {Define::StoneDefine::STR_DES_2, kSummon},
    {Define::TurntableDefine::STR_NORMAL_TIPS, kWheel},
    {Define::TurntableDefine::STR_TURNING_TIPS, kWheel},
    {Define::TurntableDefine::STR_WAITING_TIPS, kWheel},
    {Define::TurntableDefine::STR_REWARD_TIPS, kWheel},
    {Define::TurntableDefine::STR_GET_TIMES_REWARD, kWheel},
    {Define::TurntableDefine::STR_LAST_TIMES_REWARD, kWheel},
    {Define::TurntableDefine::STR_REWARD_FINISH, kWheel},
    {Define::HomelandDefine::PRODUCE_LIMIT_LIKE_TIPS, kHomeland},
    {Define::HomelandDefine::PRODUCE_LIMIT_TIPS, kHomeland},
    {Define::HomelandDefine::UPGRADE_TIME, kHomeland},
    {Define::HomelandDefine::UPGRADE_MAX_LV, kHomeland},
    {Define::HomelandDefine::UPGRADE_TIPS, kHomeland},
    {Define::HomelandDefine::NOT_ENOUGH, kHomeland},
    {Define::HomelandDefine::QUICKEN_TIPS, kHomeland},
    {Define::HomelandDefine::BUILDLIST_TIPS, kHomeland},
    {"Achieve_Stage_Lv0", kRanks},
    {"CashOut_balance", kCash},
    {"cash_tips", kCash},
    {"CashOut_button", kCash},
    {"CashOut_conditon1", kCash},
    {"CashOut_conditon2", kCash},
    {"CashOut_conditon3", kCash},
    {"Message_notreached", kCash},
    {"EN_account_withdraw_success", kCash},
    {"EN_account_withdraw_description", kCash},
    {"EN_account_withdraw_button", kCash},
    {"EN_Enter_account_title", kForms},
    {"EN_Enter_account_description", kForms},
    {"EN_Enter_account_channel", kForms},
    {"EN_Enter_account_id", kForms},
    {"EN_Enter_account_idagain", kForms},
    {"EN_Enter_account_error1", kForms},
    {"EN_Enter_account_error2", kForms},
    {"EN_Enter_account_error5", kForms},
    {"EN_Enter_account_error6", kForms},
    {"EN_Enter_account_error7", kForms},
    {"EN_Enter_account_error78", kForms},
    {"ID_Enter_account_title", kForms},
    {"ID_Enter_account_description", kForms},
    {"ID_Enter_account_channel", kForms},
    {"ID_Enter_account_name", kForms},
    {"ID_Enter_account_id", kForms},
    {"ID_Enter_account_idagain", kForms},
    {"ID_account_withdraw_success", kForms},
    {"ID_account_withdraw_description", kForms},
    {"ID_account_withdraw_button", kForms},
    {"ID_Enter_account_error1", kForms},
    {"ID_Enter_account_error2", kForms},
    {"ID_Enter_account_error4", kForms},
    {"ID_Enter_account_error5", kForms},
    {"ID_Enter_account_error6", kForms},
    {"ID_Enter_account_error7", kForms},
    {"ID_Enter_account_error78", kForms},
    {"Register_title", kRegister},
    {"Register_description", kRegister},
    {"Register_button", kRegister},
});

// These three label sounds only; a sound with a narrower source, such as the shop or the
// turntable, has its label written in its row.
constexpr std::string_view kBoard = "the board";
constexpr std::string_view kBattle = "the battle";
constexpr std::string_view kMeta = "the meta game's panels";

// The bracketed number is part of the name and goes to HasSound with the rest of the string. The
// names are narrow literals, so their bytes follow the encoding this source is saved and compiled
// in; saving it in another encoding would change the names being looked up. One row stands for one
// name, and a repeated row would report the same missing clip twice.
const std::array kSounds = std::to_array<Name>({
    {"eliminate", kBoard},
    {"forbidden", kBoard},
    {"blockexplore", "the boosters"},
    {"【21】玩家释放下方元素", "board items of heroes' skills"},
    {"【40】怪物释放下方元素", "board items of monsters' skills"},
    {"main_bgm", "the home scene"},
    {"battle_bgm", kBattle},
    {"enemyball", kBattle},
    {"hit1", "roles taking hits"},
    {"hit2", "roles taking hits"},
    {"hit3", "roles taking hits"},
    {"win", "the level result"},
    {"【16】进入战斗", kBattle},
    {"【17】通关失败", "the level result"},
    {"【20】怪物普通攻击", kBattle},
    {"【23】血量过低音效", "the battle HUD"},
    {"【24】怪物出场", kBattle},
    {"【25】伙伴存满技能元素", kBattle},
    {"【28】伙伴普攻音效", kBattle},
    {"bonusget", "task and achievement claims"},
    {"levelup", "hero level-up and break-through"},
    {"【1】打开界面", kMeta},
    {"【3】切换界面", "the bottom menu"},
    {"【4】领取奖励", kMeta},
    {"【5】打开商城界面", "the shop"},
    {"【7】轮盘转动", "the turntable"},
    {"【8】打开原石界面", "the summon panel"},
    {"【12】获得伙伴音效", "the reward panel"},
    {"【13】打开礼包界面", "the star box"},
    {"【29】打开转盘界面", "the turntable"},
    {"【41】抽卡出结果", "the summon result"},
    {"【42】抽卡星星出现", "the summon result"},
    {"【43】建筑升级", kHomeland},
    {"【44】收金币", kHomeland},
    {"【45】收矿和水晶", kHomeland},
});

// A missing Vortex is reported as "effect Vortex, which the board's reshuffle shows, is missing".
// The five colours are spelled out row by row in both the Power and the Hit group, so a further
// colour needs a row in each.
const std::array kEffects = std::to_array<Name>({
    {"BluePower", "block powers"},
    {"GreenPower", "block powers"},
    {"YellowPower", "block powers"},
    {"PurplePower", "block powers"},
    {"RedPower", "block powers"},
    {"Hit_Blue", "the player's hits"},
    {"Hit_Green", "the player's hits"},
    {"Hit_Yellow", "the player's hits"},
    {"Hit_Purple", "the player's hits"},
    {"Hit_Red", "the player's hits"},
    {"ChangeElementTrail", "board items"},
    {"ChangeElementAppear", "board items and boosters"},
    {"HorizontalRemoveLV3", "a large group's booster"},
    {"VerticalRemoveLV3", "a large group's booster"},
    {"Vortex", "the board's reshuffle"},
    {"CurseExplosion", "the coin box between waves"},
    {"PhysicalShieldAppear", "the player's shields"},
    {"PhysicalShieldEnd", "the player's shields"},
    {"MagicalShieldAppear", "the player's shields"},
    {"MagicalShieldEnd", "the player's shields"},
    {"SilencedBuff", "a silenced monster"},
});

// The general label, for rows that name no particular panel or record as the reader.
constexpr std::string_view kDefineReader = "the game (Define::DataDefineName)";
// Rows taken from Define follow a change to the constant's value by themselves. The three Star_HP
// names are literals, so a rename in the content or the battle has to be repeated here by hand.
const std::array kDataDefineKeys = std::to_array<Name>({
    {"Star_HP_1", "the battle's stars"},
    {"Star_HP_2", "the battle's stars"},
    {"Star_HP_3", "the battle's stars"},
    {Define::DataDefineName::BLOOD_MASK_HP, "the battle HUD"},
    {Define::DataDefineName::HOMELAND_ORIGIN_MAX_COIN, "the coin record"},
    {Define::DataDefineName::HOMELAND_ORIGIN_MAX_ORE, "the material record"},
    {Define::DataDefineName::MAX_TICKET_COUNT, "the material record"},
    {Define::DataDefineName::HOMELAND_FREE_BUILD_TIME, kHomeland},
    {Define::DataDefineName::HOMELAND_TIME_PRICE, kHomeland},
    {Define::DataDefineName::TURNTABLE_RERCOVERY_TIME, "the save record"},
    {Define::DataDefineName::STONE_RERCOVERY_TIME, "the save record"},
    {Define::DataDefineName::STONE_FREE_TIME, "the save record"},
    {Define::DataDefineName::STONE_FREE_COUNT, "the save record"},
    {Define::DataDefineName::STONE_NORMAL_PRICE, kSummon},
    {Define::DataDefineName::STONE_SENIOR_PRICE, kSummon},
    {Define::DataDefineName::STONE_NORMAL_PRICE_TEN, kSummon},
    {Define::DataDefineName::STONE_SENIOR_PRICE_TEN, kSummon},
    {Define::DataDefineName::STONE_REPEAT_COUNT, "the summon result"},
    {Define::DataDefineName::BUY_STONE_COIN, kDefineReader},
    {Define::DataDefineName::STONE_BY_COIN_COUNT, kDefineReader},
    {Define::DataDefineName::BUY_STONE_DIAMOND, kDefineReader},
    {Define::DataDefineName::STONE_BY_DIAMOND_COUNT, kDefineReader},
    {Define::DataDefineName::STONE_BY_AD_COUNT, kDefineReader},
    {Define::DataDefineName::OPEN_BUY_STONES_LEVEL, kDefineReader},
    {Define::DataDefineName::OPEN_STONES_SHOP_LEVEL, kDefineReader},
    {Define::DataDefineName::OPEN_GET_STONES_AD_LEVEL, kDefineReader},
    {Define::DataDefineName::OPEN_QUICK_OPEN_STONES_LEVEL, kDefineReader},
    {Define::DataDefineName::GET_GRAND_REWARD_STONE, kDefineReader},
});

constexpr std::string_view kAds = "the ad displayer";
// All but the last two names come from Define; MainBanner and SplashMixView are literals and do
// not follow a change there. The label separates the ad displayer's own placements from those of
// the views.
const std::array kAdPlacements = std::to_array<Name>({
    {Define::AD_PLACEMENT_REWARD, kAds},
    {Define::AD_PLACEMENT_INTER, kAds},
    {Define::AD_PLACEMENT_LEVEL_MIXVIEW, "the mixed ad views"},
    {Define::AD_PLACEMENT_INFO_MIXVIEW, "the mixed ad views"},
    {Define::AD_PLACEMENT_FAIL_MIXVIEW, "the mixed ad views"},
    {Define::AD_PLACEMENT_RED_MIXVIEW, "the mixed ad views"},
    {Define::AD_PLACEMENT_FAKE_RED_MIXVIEW, "the mixed ad views"},
    {Define::AD_PLACEMENT_FAKE_LEVEL_MIXVIEW, "the mixed ad views"},
    {Define::AD_PLACEMENT_ACT_MIXVIEW, "the mixed ad views"},
    {"MainBanner", "the banner view"},
    {"SplashMixView", "the splash view"},
});

}  // namespace

// Each accessor converts its array to a span, a pointer and a length, so nothing is copied and the
// private arrays can grow without a change to the header.
std::span<const Name> CodeNames::TextKeys() { return kTextKeys; }
std::span<const Name> CodeNames::Sounds() { return kSounds; }
std::span<const Name> CodeNames::Effects() { return kEffects; }
std::span<const Name> CodeNames::DataDefineKeys() { return kDataDefineKeys; }
std::span<const Name> CodeNames::AdPlacements() { return kAdPlacements; }

}  // namespace Tools

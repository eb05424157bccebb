/*
 * Computes a friend's battle values, level-up and break-through costs, skill, model and element
 * art from one table row. Reset() first parses the row's '|' separated text into lists; the
 * numeric getters then turn a level or star level into a list index and read it. Those reads go
 * through At or PairAt, which log a bad index and lead to 0 instead of reading out of bounds. The
 * element number selects the break-through item, the sprite names and the colour.
 */
#include "game/tables/TDFriendConfigTable.h"

#include "framework/core/Log.h"
#include "game/core/Define.h"

#include <string>

namespace Fenmark::Game {
namespace {

using Ranges = Define::FriendsDefine;

// Per-star lists are read at star level - 1, and at 0 for star levels of 1 or less.
int StarIndex(int starLv) { return starLv >= 2 ? starLv - 1 : 0; }

// The first index whose bound is at least the level, or -1.
int FirstBoundAtLeast(std::span<const int> bounds, int level) {
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (bounds[i] >= level) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// The item ids do not follow the order of the elements, so they are listed case by case. An
// unknown element gives 0.
int TDFriendConfig::GetBreakThroughItemId(int friendType) {
    switch (friendType) {
        case 0: return 126;
        case 1: return 125;
        case 2: return 128;
        case 3: return 127;
        case 4: return 124;
        default: return 0;
    }
}

// Must run after the text columns are filled and before a getter that uses the lists, which are
// empty until then. Running it again replaces the lists, so pointers obtained from PairAt no
// longer hold.
void TDFriendConfig::Reset() {
    const std::string key = std::to_string(m_ID);
    // The source names table, row and column, so that a bad cell can be traced. The key string is
    // made once and outlives the parsing calls below.
    const auto source = [&](std::string_view column) {
        return CellSource{TDFriendConfigTable::kTableName, key, column};
    };
    m_LstMaxLv = TableCells::ReadIntList(m_LvMax, '|', source("LvMax"));
    m_LstModelIds = TableCells::ReadIntList(m_FriendModel, '|', source("FriendModel"));
    m_LstSkill = TableCells::ReadIntList(m_SkillArray, '|', source("SkillArray"));
    m_LstEnergyNeed = TableCells::ReadIntList(m_SkillEnergyNeed, '|', source("SkillEnergyNeed"));
    m_LstHpLevelAdd = TableCells::ReadIntList(m_HpLevelAddArray, '|', source("HpLevelAddArray"));
    m_LstAtkLevelAdd = TableCells::ReadIntList(m_AtkLevelAddArray, '|', source("AtkLevelAddArray"));
    // Pair columns split twice: "3=100|0=200" becomes the pairs (3, 100) and (0, 200).
    m_LstLevelUpNormalRes = TableCells::ReadPairList(m_LevelUpNormalRes, '|', '=', source("LevelUpNormalRes"));
    m_LstLevelUpSpecialRes = TableCells::ReadPairList(m_LevelUpSpecialRes, '|', '=', source("LevelUpSpecialRes"));
    m_lstBreakThroughRes = TableCells::ReadIntList(m_BreakRes, '|', source("BreakRes"));
    m_LstBreakCoin = TableCells::ReadIntList(m_BreakCoin, '|', source("BreakCoin"));
    m_lstBreakAddProperty = TableCells::ReadPairList(m_BreakAddArray, '|', '=', source("BreakAddArray"));
    // Any element past Dark takes the Fire material here.
    const int material = m_FriendType >= 0 && m_FriendType <= 3 ? GetBreakThroughItemId(m_FriendType) : 124;
    // Starting from a fresh map keeps a repeated Reset from building on the earlier content.
    m_DicChangeRes = RewardMap();
    m_DicChangeRes.Add(material, m_ChangeRes);
}

// Callers may pass size - 1 for "the last entry" without testing for an empty list: the index is
// then -1, which ends in the error and 0.
int TDFriendConfig::At(const std::vector<int>& list, int index, std::string_view listName) const {
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<std::size_t>(index)];
    Halvern::Log::e("FriendConfig row {0}: {1} has no entry {2} (it has {3}); 0 is used", m_ID, listName, index,
                    list.size());
    return 0;
}

// Returns a pointer into the row's own list, so it must not be kept beyond the row or a new Reset.
// Callers test for nullptr, as a miss has no pair to return.
const std::pair<int, int>* TDFriendConfig::PairAt(const std::vector<std::pair<int, int>>& list, int index,
                                                  std::string_view listName) const {
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<std::size_t>(index)];
    Halvern::Log::e("FriendConfig row {0}: {1} has no entry {2} (it has {3}); 0 is used", m_ID, listName, index,
                    list.size());
    return nullptr;
}

// --- battle values

int TDFriendConfig::GetPropertyValue(int _lv, int _baseValue, const std::vector<int>& _lstAdd,
                                     std::span<const int> _lvRange, std::string_view listName) const {
    // Level 1 is the base value, so level 0 lies one step of the first band below it.
    if (_lv == 0) return _baseValue - At(_lstAdd, 0, listName);
    const int i = FirstBoundAtLeast(_lvRange, _lv);
    if (i <= 0) return _baseValue + (_lv - 1) * At(_lstAdd, 0, listName);
    // Sums growth band by band. With base 100, bounds 10, 20, 30 and additions 5, 7, 9, level 25
    // starts with nine steps of 5 for levels 2 to 10, giving 145.
    int value = _baseValue + (_lvRange[0] - 1) * At(_lstAdd, 0, listName);
    for (int k = 1; k < i; ++k) {
        // Bands passed completely count in full: in the same example ten steps of 7 bring 145 to
        // 215.
        value += At(_lstAdd, k, listName) * (_lvRange[static_cast<std::size_t>(k)] - _lvRange[static_cast<std::size_t>(k - 1)]);
    }
    // The band holding the level counts only as far as the level: five steps of 9 make 260.
    return value + At(_lstAdd, i, listName) * (_lv - _lvRange[static_cast<std::size_t>(i - 1)]);
}

int TDFriendConfig::GetHp(int _lv) const {
    return GetPropertyValue(_lv, m_Hp, m_LstHpLevelAdd, Ranges::LV_RANGE_OF_ADD_HP, "HpLevelAddArray");
}

int TDFriendConfig::GetAtk(int _lv) const {
    return GetPropertyValue(_lv, m_Attack, m_LstAtkLevelAdd, Ranges::LV_RANGE_OF_ADD_ATK, "AtkLevelAddArray");
}

// Bonuses begin at star level 3 and accumulate: star level 5 sums entries 0, 1 and 2. In a pair
// the first number is attack and the second is health.
int TDFriendConfig::GetBreakThroughAdd(int _StarLv, bool isHp) const {
    const int steps = _StarLv - 2;
    if (steps < 1) return 0;
    int sum = 0;
    for (int n = 0; n < steps; ++n) {
        const std::pair<int, int>* entry = PairAt(m_lstBreakAddProperty, n, "BreakAddArray");
        // Later entries would be missing too, so stopping here logs one error and keeps the sum so
        // far.
        if (!entry) break;
        sum += isHp ? entry->second : entry->first;
    }
    return sum;
}

int TDFriendConfig::GetBreakThroughAddAtk(int _StarLv) const { return GetBreakThroughAdd(_StarLv, false); }

int TDFriendConfig::GetBreakThroughAddHp(int _StarLv) const { return GetBreakThroughAdd(_StarLv, true); }

// Gives the growth of the coming level, so the band is chosen for _curlv + 1. With bounds 10 and
// 20, level 10 already reads entry 1, matching the step GetPropertyValue adds for level 11.
int TDFriendConfig::GetNextLvAdd(int _StarLv, int _curlv, const std::vector<int>& lstAdd,
                                 std::span<const int> lvRange, std::string_view listName) const {
    int k = FirstBoundAtLeast(lvRange, _curlv + 1);
    if (k < 0) k = 0;
    // Comes after the band choice because it overrides it: when the next level would exceed the
    // star level's cap, the last entry is used.
    if (_curlv + 1 > GetMaxLvByCurrentStarLv(_StarLv)) k = static_cast<int>(lstAdd.size()) - 1;
    return At(lstAdd, k, listName);
}

int TDFriendConfig::GetNextLvAddHp(int _StarLv, int _curlv) const {
    return GetNextLvAdd(_StarLv, _curlv, m_LstHpLevelAdd, Ranges::LV_RANGE_OF_ADD_HP, "HpLevelAddArray");
}

int TDFriendConfig::GetNextLvAddAtk(int _StarLv, int _curlv) const {
    return GetNextLvAdd(_StarLv, _curlv, m_LstAtkLevelAdd, Ranges::LV_RANGE_OF_ADD_ATK, "AtkLevelAddArray");
}

int TDFriendConfig::GetEnergyNeed(int _StarLv) const {
    const auto& range = Ranges::STAR_RANGE_OF_SKILL_TYPE;
    int index = static_cast<int>(range.size()) - 1;  // also for a star level below the first bound
    // Searching downwards finds the highest bound the star level has reached. With bounds 1, 3, 5,
    // star level 4 stops at index 1; searching upwards with the same test would stop at 0.
    for (int i = static_cast<int>(range.size()) - 1; i >= 0; --i) {
        if (_StarLv >= range[static_cast<std::size_t>(i)]) {
            index = i;
            break;
        }
    }
    return At(m_LstEnergyNeed, index, "SkillEnergyNeed");
}

// --- levels and costs

int TDFriendConfig::GetMaxLvByCurrentStarLv(int _StarLv) const {
    // Below the maximum star level the cap is read by star level; from the maximum on it is the
    // list's last entry, so a higher star level cannot run off the list.
    if (_StarLv < m_StarMax) return At(m_LstMaxLv, StarIndex(_StarLv), "LvMax");
    return At(m_LstMaxLv, static_cast<int>(m_LstMaxLv.size()) - 1, "LvMax");
}

// Entry n holds the cost of leaving level n + 1: level 12 reads entry 11, and levels 0 and 1 share
// entry 0. At the cap or above, the last entry applies.
int TDFriendConfig::LevelUpEntryIndex(int _StarLv, int _lv, const std::vector<std::pair<int, int>>& list) const {
    if (_lv == 0) return 0;
    if (_lv < GetMaxLvByCurrentStarLv(_StarLv)) return _lv - 1;
    return static_cast<int>(list.size()) - 1;
}

// The second number of a pair is the coin cost; the first is the resource amount that
// GetLvUpResNum reads.
int TDFriendConfig::GetLvUpCoinNum(int _StarLv, int _lv, const std::vector<std::pair<int, int>>& list,
                                   std::string_view listName) const {
    const std::pair<int, int>* entry = PairAt(list, LevelUpEntryIndex(_StarLv, _lv, list), listName);
    return entry ? entry->second : 0;
}

// Resources are charged at level 0 and from the cap on, where the same entry as for the coins is
// used. Keep both on LevelUpEntryIndex so the two costs stay matched.
int TDFriendConfig::GetLvUpResNum(int _StarLv, int _lv, const std::vector<std::pair<int, int>>& list,
                                  std::string_view listName) const {
    // An ordinary level-up below the cap costs coins only.
    if (_lv != 0 && _lv < GetMaxLvByCurrentStarLv(_StarLv)) return 0;
    const std::pair<int, int>* entry = PairAt(list, LevelUpEntryIndex(_StarLv, _lv, list), listName);
    return entry ? entry->first : 0;
}

// The normal and special variants share the same rules and differ only in the list they read.
int TDFriendConfig::GetLvUpNormalResNum(int _StarLv, int _lv) const {
    return GetLvUpResNum(_StarLv, _lv, m_LstLevelUpNormalRes, "LevelUpNormalRes");
}

int TDFriendConfig::GetLvUpNormalCoinNum(int _StarLv, int _lv) const {
    return GetLvUpCoinNum(_StarLv, _lv, m_LstLevelUpNormalRes, "LevelUpNormalRes");
}

int TDFriendConfig::GetLvUpSpecialResNum(int _StarLv, int _lv) const {
    return GetLvUpResNum(_StarLv, _lv, m_LstLevelUpSpecialRes, "LevelUpSpecialRes");
}

int TDFriendConfig::GetLvUpSpecialCoinNum(int _StarLv, int _lv) const {
    return GetLvUpCoinNum(_StarLv, _lv, m_LstLevelUpSpecialRes, "LevelUpSpecialRes");
}

int TDFriendConfig::GetBreakThroughCoinNum(int _StarLv) const { return At(m_LstBreakCoin, StarIndex(_StarLv), "BreakCoin"); }

// The list holds one item: its id comes from the element, its amount from the star level. A
// missing amount still yields the item, with 0 passed as its count.
std::vector<PropItemBase> TDFriendConfig::GetBreakThroughResList(int _StarLv) const {
    return {PropItemBase(GetBreakThroughItemId(m_FriendType), At(m_lstBreakThroughRes, StarIndex(_StarLv), "BreakRes"))};
}

// --- skill and model

int TDFriendConfig::GetSkillIdByStarLv(int _StarLv) const { return At(m_LstSkill, StarIndex(_StarLv), "SkillArray"); }

int TDFriendConfig::GetModelIdByStarLv(int _StarLv) const {
    return At(m_LstModelIds, StarIndex(_StarLv), "FriendModel");
}

// Chooses by level instead of star level: the index of the highest bound reached is also the index
// in the skill list, so bounds and list must stay in step. A level below the first bound takes the
// first skill.
int TDFriendConfig::GetSkillId(int _lv) const {
    const auto& range = Ranges::LV_RANGE_OF_SKILL_TYPE;
    for (int i = static_cast<int>(range.size()) - 1; i >= 0; --i) {
        if (_lv >= range[static_cast<std::size_t>(i)]) return At(m_LstSkill, i, "SkillArray");
    }
    return At(m_LstSkill, 0, "SkillArray");
}

// Same search as GetSkillId, but a level below the first bound takes the last model, not the
// first.
int TDFriendConfig::GetModelId(int _lv) const {
    const auto& range = Ranges::LV_RANGE_OF_MODEL;
    for (int i = static_cast<int>(range.size()) - 1; i >= 0; --i) {
        if (_lv >= range[static_cast<std::size_t>(i)]) return At(m_LstModelIds, i, "FriendModel");
    }
    return At(m_LstModelIds, static_cast<int>(m_LstModelIds.size()) - 1, "FriendModel");
}

// --- element art

std::string_view TDFriendConfig::GetSpriteNameOfBg() const { return BgSpriteNameOf(m_FriendType); }

// Works without a row, from an element number alone. The views point to string literals and so
// stay valid for the whole run; an unknown element gets the wood art.
std::string_view TDFriendConfig::BgSpriteNameOf(int element) {
    switch (element) {
        case 0: return "chooseFriend_bg_water";
        case 1: return "chooseFriend_bg_wood";
        case 2: return "chooseFriend_bg_light";
        case 3: return "chooseFriend_bg_dark";
        case 4: return "chooseFriend_bg_fire";
        default: return "chooseFriend_bg_wood";
    }
}

std::string_view TDFriendConfig::GetSpriteNameOfLvDefaultBg() const { return LvDefaultBgSpriteNameOf(m_FriendType); }

std::string_view TDFriendConfig::LvDefaultBgSpriteNameOf(int element) {
    switch (element) {
        case 0: return "displayFriend_type_water";
        case 1: return "displayFriend_type_wood";
        case 2: return "displayFriend_type_light";
        case 3: return "displayFriend_type_dark";
        case 4: return "displayFriend_type_fire";
        default: return "displayFriend_bg_wood";
    }
}

std::string_view TDFriendConfig::GetSpriteNameOfLvBg() const { return LvBgSpriteNameOf(m_FriendType); }

std::string_view TDFriendConfig::LvBgSpriteNameOf(int element) {
    switch (element) {
        case 0: return "chooseFriend_type_water";
        case 1: return "chooseFriend_type_wood";
        case 2: return "chooseFriend_type_light";
        case 3: return "chooseFriend_type_dark";
        case 4: return "chooseFriend_type_fire";
        default: return "chooseFriend_type_wood";
    }
}

std::string_view TDFriendConfig::GetSpriteNameOfSummonBg() const {
    switch (m_FriendType) {
        case 0: return "summon_bg_water";
        case 1: return "summon_bg_wood";
        case 2: return "summon_bg_light";
        case 3: return "summon_bg_dark";
        case 4: return "summon_bg_fire";
        default: return "summon_bg_wood";
    }
}

// Tints follow the same element order as the sprite names, and an unknown element gets white,
// which leaves a multiplied sprite unchanged.
Engine::Color TDFriendConfig::GetSpriteColor() const {
    // Converts 0 to 255 channels to the 0 to 1 range: 130 becomes about 0.51. The float casts
    // prevent integer division, which would turn values below 255 into 0.
    const auto rgb = [](int r, int g, int b) {
        return Engine::Color(static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
                             1.f);
    };
    switch (m_FriendType) {
        case 0: return rgb(130, 186, 248);
        case 1: return rgb(137, 243, 109);
        case 2: return rgb(255, 244, 126);
        case 3: return rgb(159, 121, 243);
        case 4: return rgb(243, 85, 77);
        default: return rgb(255, 255, 255);
    }
}

}  // namespace Fenmark::Game

#pragma once

#include "framework/data/TDRow.h"
#include "engine/base/Math.h"
#include "framework/data/TDTable.h"
#include "game/tables/PropItemBase.h"
#include "game/tables/TableCells.h"

#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Fenmark::Game {

// A hero: name, element, model and skill per star level, base values and their growth by
// level, the level cap per star level, the costs of levelling and breaking through, and the
// summon data. A getter that needs a list entry the row lacks logs an error naming the row
// and the list and answers 0 (or the neutral text).
class TDFriendConfig : public Halvern::TDRow<TDFriendConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDFriendConfig::m_ID},
            Halvern::TableColumn{"FriendName", &TDFriendConfig::m_FriendName},
            Halvern::TableColumn{"FriendDescribe", &TDFriendConfig::m_FriendDescribe},
            Halvern::TableColumn{"EffectID", &TDFriendConfig::m_EffectID},
            Halvern::TableColumn{"FriendType", &TDFriendConfig::m_FriendType},
            Halvern::TableColumn{"AttackOrder", &TDFriendConfig::m_AttackOrder},
            Halvern::TableColumn{"FriendModel", &TDFriendConfig::m_FriendModel},
            Halvern::TableColumn{"Hp", &TDFriendConfig::m_Hp},
            Halvern::TableColumn{"Attack", &TDFriendConfig::m_Attack},
            Halvern::TableColumn{"HpLevelAddArray", &TDFriendConfig::m_HpLevelAddArray},
            Halvern::TableColumn{"AtkLevelAddArray", &TDFriendConfig::m_AtkLevelAddArray},
            Halvern::TableColumn{"BreakAddArray", &TDFriendConfig::m_BreakAddArray},
            Halvern::TableColumn{"SkillArray", &TDFriendConfig::m_SkillArray},
            Halvern::TableColumn{"SkillEnergyNeed", &TDFriendConfig::m_SkillEnergyNeed},
            Halvern::TableColumn{"StarMax", &TDFriendConfig::m_StarMax},
            Halvern::TableColumn{"LvMax", &TDFriendConfig::m_LvMax},
            Halvern::TableColumn{"BreakCoin", &TDFriendConfig::m_BreakCoin},
            Halvern::TableColumn{"BreakRes", &TDFriendConfig::m_BreakRes},
            Halvern::TableColumn{"LevelUpNormalRes", &TDFriendConfig::m_LevelUpNormalRes},
            Halvern::TableColumn{"LevelUpSpecialRes", &TDFriendConfig::m_LevelUpSpecialRes},
            Halvern::TableColumn{"UnlockNormalCount", &TDFriendConfig::m_UnlockNormalCount},
            Halvern::TableColumn{"UnlockSeniorCount", &TDFriendConfig::m_UnlockSeniorCount},
            Halvern::TableColumn{"Weight", &TDFriendConfig::m_Weight},
            Halvern::TableColumn{"ChangeRes", &TDFriendConfig::m_ChangeRes}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] std::string_view friendName() const { return m_FriendName; }
    [[nodiscard]] std::string_view friendDescribe() const { return m_FriendDescribe; }
    [[nodiscard]] int effectID() const { return m_EffectID; }
    [[nodiscard]] int friendType() const { return m_FriendType; }
    [[nodiscard]] int attackOrder() const { return m_AttackOrder; }
    [[nodiscard]] std::string_view friendModel() const { return m_FriendModel; }
    [[nodiscard]] int hp() const { return m_Hp; }
    [[nodiscard]] int attack() const { return m_Attack; }
    [[nodiscard]] std::string_view hpLevelAddArray() const { return m_HpLevelAddArray; }
    [[nodiscard]] std::string_view atkLevelAddArray() const { return m_AtkLevelAddArray; }
    [[nodiscard]] std::string_view breakAddArray() const { return m_BreakAddArray; }
    [[nodiscard]] std::string_view skillArray() const { return m_SkillArray; }
    [[nodiscard]] std::string_view skillEnergyNeed() const { return m_SkillEnergyNeed; }
    [[nodiscard]] int starMax() const { return m_StarMax; }
    [[nodiscard]] std::string_view lvMax() const { return m_LvMax; }
    [[nodiscard]] std::string_view breakCoin() const { return m_BreakCoin; }
    [[nodiscard]] std::string_view breakRes() const { return m_BreakRes; }
    [[nodiscard]] std::string_view levelUpNormalRes() const { return m_LevelUpNormalRes; }
    [[nodiscard]] std::string_view levelUpSpecialRes() const { return m_LevelUpSpecialRes; }
    [[nodiscard]] int unlockNormalCount() const { return m_UnlockNormalCount; }
    [[nodiscard]] int unlockSeniorCount() const { return m_UnlockSeniorCount; }
    [[nodiscard]] int weight() const { return m_Weight; }
    [[nodiscard]] int changeRes() const { return m_ChangeRes; }

    // --- derived lists (built by Reset; bad entries left out)
    [[nodiscard]] int GetID() const { return m_ID; }
    [[nodiscard]] const std::vector<int>& lstMaxLv() const { return m_LstMaxLv; }
    [[nodiscard]] const std::vector<int>& lstModelIds() const { return m_LstModelIds; }
    [[nodiscard]] const std::vector<int>& lstSkill() const { return m_LstSkill; }
    [[nodiscard]] const std::vector<int>& lstEnergyNeed() const { return m_LstEnergyNeed; }
    [[nodiscard]] const std::vector<int>& lstHpLevelAdd() const { return m_LstHpLevelAdd; }
    [[nodiscard]] const std::vector<int>& lstAtkLevelAdd() const { return m_LstAtkLevelAdd; }
    // Per level: (material count, coins).
    [[nodiscard]] const std::vector<std::pair<int, int>>& lstLevelUpNormalRes() const { return m_LstLevelUpNormalRes; }
    [[nodiscard]] const std::vector<std::pair<int, int>>& lstLevelUpSpecialRes() const { return m_LstLevelUpSpecialRes; }
    [[nodiscard]] const std::vector<int>& lstBreakThroughRes() const { return m_lstBreakThroughRes; }
    [[nodiscard]] const std::vector<int>& lstBreakCoin() const { return m_LstBreakCoin; }
    // Per break-through step: (attack bonus, hit-point bonus).
    [[nodiscard]] const std::vector<std::pair<int, int>>& lstBreakAddProperty() const { return m_lstBreakAddProperty; }
    // The element's awakening material with the count given for a summoned duplicate.
    [[nodiscard]] const RewardMap& dicChangeRes() const { return m_DicChangeRes; }

    // --- battle values
    [[nodiscard]] int GetHp(int _lv) const;
    [[nodiscard]] int GetAtk(int _lv) const;
    [[nodiscard]] int GetTotalHp(int _StarLv, int _Lv) const { return GetHp(_Lv) + GetBreakThroughAddHp(_StarLv); }
    [[nodiscard]] int GetTotalAtk(int _StarLv, int _Lv) const { return GetAtk(_Lv) + GetBreakThroughAddAtk(_StarLv); }
    [[nodiscard]] int GetBreakThroughAddAtk(int _StarLv) const;
    [[nodiscard]] int GetBreakThroughAddHp(int _StarLv) const;
    [[nodiscard]] int GetNextLvAddHp(int _StarLv, int _curlv) const;
    [[nodiscard]] int GetNextLvAddAtk(int _StarLv, int _curlv) const;
    [[nodiscard]] int GetEnergyNeed(int _StarLv) const;

    // --- levels and costs
    [[nodiscard]] int GetMaxLvByCurrentStarLv(int _StarLv) const;
    [[nodiscard]] int GetLvUpNormalResNum(int _StarLv, int _lv) const;
    [[nodiscard]] int GetLvUpNormalCoinNum(int _StarLv, int _lv) const;
    [[nodiscard]] int GetLvUpSpecialResNum(int _StarLv, int _lv) const;
    [[nodiscard]] int GetLvUpSpecialCoinNum(int _StarLv, int _lv) const;
    [[nodiscard]] int GetBreakThroughCoinNum(int _StarLv) const;
    // One entry: the element's awakening material (id 0 for an element outside 0 to 4) and its count.
    [[nodiscard]] std::vector<PropItemBase> GetBreakThroughResList(int _StarLv) const;

    // --- skill and model
    [[nodiscard]] int GetSkillIdByStarLv(int _StarLv) const;
    [[nodiscard]] int GetModelIdByStarLv(int _StarLv) const;
    // Level-banded variants.
    [[nodiscard]] int GetSkillId(int _lv) const;
    [[nodiscard]] int GetModelId(int _lv) const;

    // --- element art
    [[nodiscard]] std::string_view GetSpriteNameOfBg() const;
    [[nodiscard]] std::string_view GetSpriteNameOfLvDefaultBg() const;
    [[nodiscard]] std::string_view GetSpriteNameOfLvBg() const;
    [[nodiscard]] std::string_view GetSpriteNameOfSummonBg() const;
    [[nodiscard]] Engine::Color GetSpriteColor() const;

    // The background sprite of an element's items (heroes and monsters share it); wood for
    // any other value.
    [[nodiscard]] static std::string_view BgSpriteNameOf(int element);
    // The level badge of a display card and of a choice card by element; the wood badge for
    // any other value.
    [[nodiscard]] static std::string_view LvDefaultBgSpriteNameOf(int element);
    [[nodiscard]] static std::string_view LvBgSpriteNameOf(int element);
    // The awakening material of an element: Water 126, Wood 125, Light 128, Dark 127, Fire 124;
    // 0 for any other value.
    [[nodiscard]] static int GetBreakThroughItemId(int friendType);

    // Splits the list cells; the table calls it after each row is added.
    void Reset();

private:
    int m_ID = 0;
    std::string_view m_FriendName;
    std::string_view m_FriendDescribe;
    int m_EffectID = 0;
    int m_FriendType = 0;
    int m_AttackOrder = 0;
    std::string_view m_FriendModel;
    int m_Hp = 0;
    int m_Attack = 0;
    std::string_view m_HpLevelAddArray;
    std::string_view m_AtkLevelAddArray;
    std::string_view m_BreakAddArray;
    std::string_view m_SkillArray;
    std::string_view m_SkillEnergyNeed;
    int m_StarMax = 0;
    std::string_view m_LvMax;
    std::string_view m_BreakCoin;
    std::string_view m_BreakRes;
    std::string_view m_LevelUpNormalRes;
    std::string_view m_LevelUpSpecialRes;
    int m_UnlockNormalCount = 0;
    int m_UnlockSeniorCount = 0;
    int m_Weight = 0;
    int m_ChangeRes = 0;

    // The entry of a list for a getter; 0 and an error naming the list when it lacks the entry.
    [[nodiscard]] int At(const std::vector<int>& list, int index, std::string_view listName) const;
    [[nodiscard]] const std::pair<int, int>* PairAt(const std::vector<std::pair<int, int>>& list, int index,
                                                    std::string_view listName) const;
    [[nodiscard]] int GetPropertyValue(int _lv, int _baseValue, const std::vector<int>& _lstAdd,
                                       std::span<const int> _lvRange, std::string_view listName) const;
    [[nodiscard]] int GetNextLvAdd(int _StarLv, int _curlv, const std::vector<int>& lstAdd,
                                   std::span<const int> lvRange, std::string_view listName) const;
    [[nodiscard]] int GetBreakThroughAdd(int _StarLv, bool isHp) const;
    [[nodiscard]] int LevelUpEntryIndex(int _StarLv, int _lv, const std::vector<std::pair<int, int>>& list) const;
    [[nodiscard]] int GetLvUpResNum(int _StarLv, int _lv, const std::vector<std::pair<int, int>>& list,
                                    std::string_view listName) const;
    [[nodiscard]] int GetLvUpCoinNum(int _StarLv, int _lv, const std::vector<std::pair<int, int>>& list,
                                     std::string_view listName) const;

    std::vector<int> m_LstMaxLv;
    std::vector<int> m_LstModelIds;
    std::vector<int> m_LstSkill;
    std::vector<int> m_LstEnergyNeed;
    std::vector<int> m_LstHpLevelAdd;
    std::vector<int> m_LstAtkLevelAdd;
    std::vector<std::pair<int, int>> m_LstLevelUpNormalRes;   // (material, coins) per level
    std::vector<std::pair<int, int>> m_LstLevelUpSpecialRes;  // (material, coins) per level
    std::vector<int> m_lstBreakThroughRes;
    std::vector<int> m_LstBreakCoin;
    std::vector<std::pair<int, int>> m_lstBreakAddProperty;   // (attack, hit points) per step
    RewardMap m_DicChangeRes;
};

class TDFriendConfigTable : public Halvern::TDTable<TDFriendConfigTable, TDFriendConfig, int> {
public:
    static constexpr std::string_view kTableName = "FriendConfig";
    static constexpr bool kHasDerivedData = true;
    [[nodiscard]] static int KeyOf(const TDFriendConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game

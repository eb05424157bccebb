/*
 * Defines a monster row and the table that finds it by ID. Cells reach the private fields through
 * the column list and are read back through const getters. All columns are single numbers or
 * texts, so unlike the hero row this one has no lists to split and no Reset step after loading.
 * The background sprite is the one value worked out on request, from the element.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A monster kind: name, model, element, skill, energy and attack countdown, hit points and attack.
class TDMonsterConfig : public Halvern::TDRow<TDMonsterConfig> {
public:
    // Pairs header texts with members; the pointers may name private fields declared further down
    // because a member function's body is compiled with the whole class known.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDMonsterConfig::m_ID},
            Halvern::TableColumn{"MonsterName", &TDMonsterConfig::m_MonsterName},
            Halvern::TableColumn{"MonsterModel", &TDMonsterConfig::m_MonsterModel},
            Halvern::TableColumn{"Tips", &TDMonsterConfig::m_Tips},
            Halvern::TableColumn{"Type", &TDMonsterConfig::m_Type},
            Halvern::TableColumn{"Skill", &TDMonsterConfig::m_Skill},
            Halvern::TableColumn{"SkillRound", &TDMonsterConfig::m_SkillRound},
            Halvern::TableColumn{"AtkRound", &TDMonsterConfig::m_AtkRound},
            Halvern::TableColumn{"Hp", &TDMonsterConfig::m_Hp},
            Halvern::TableColumn{"Attack", &TDMonsterConfig::m_Attack},
            Halvern::TableColumn{"EffectID", &TDMonsterConfig::m_EffectID}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] std::string_view monsterName() const { return m_MonsterName; }
    // A single number here, whereas a hero's model cell is text holding a list with one model per
    // star level.
    [[nodiscard]] int monsterModel() const { return m_MonsterModel; }
    [[nodiscard]] std::string_view tips() const { return m_Tips; }
    [[nodiscard]] int type() const { return m_Type; }
    [[nodiscard]] int skill() const { return m_Skill; }
    [[nodiscard]] int skillRound() const { return m_SkillRound; }
    [[nodiscard]] int atkRound() const { return m_AtkRound; }
    [[nodiscard]] int hp() const { return m_Hp; }
    [[nodiscard]] int attack() const { return m_Attack; }
    [[nodiscard]] int effectID() const { return m_EffectID; }

    // Same value as iD(), under the name the hero and level rows also use.
    [[nodiscard]] int GetID() const { return m_ID; }
    // The element's background sprite of the monster's items.
    [[nodiscard]] std::string_view GetSpriteNameOfBg() const;

private:
    int m_ID = 0;
    // A view into text held elsewhere; copy it into a std::string to keep it longer than the
    // table's data.
    std::string_view m_MonsterName;
    int m_MonsterModel = 0;
    std::string_view m_Tips;
    // Uses the heroes' element numbers, where 0 is itself an element: a row left at the default
    // gets that element's background, not the fallback for unknown values.
    int m_Type = 0;
    int m_Skill = 0;
    int m_SkillRound = 0;
    int m_AtkRound = 0;
    int m_Hp = 0;
    int m_Attack = 0;
    int m_EffectID = 0;
};

class TDMonsterConfigTable : public Halvern::TDTable<TDMonsterConfigTable, TDMonsterConfig, int> {
public:
    static constexpr std::string_view kTableName = "MonsterConfig";
    [[nodiscard]] static int KeyOf(const TDMonsterConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game

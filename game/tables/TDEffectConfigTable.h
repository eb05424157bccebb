/*
 * Describes the columns of the EffectConfig table, where a role's attack, hit and power effects
 * are given by name. The fields are filled through the pairs in Columns() and read through plain
 * getters; nothing is loaded or checked here.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A role's effect set: its normal attack, the attack's hit and a hero's power effect.
class TDEffectConfig : public Halvern::TDRow<TDEffectConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDEffectConfig::m_Id},
            Halvern::TableColumn{"AtkEff", &TDEffectConfig::m_AtkEff},
            Halvern::TableColumn{"AtkHitEffect", &TDEffectConfig::m_AtkHitEffect},
            Halvern::TableColumn{"PreAtkEff", &TDEffectConfig::m_PreAtkEff}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] std::string_view atkEff() const { return m_AtkEff; }
    [[nodiscard]] std::string_view atkHitEffect() const { return m_AtkHitEffect; }
    [[nodiscard]] std::string_view preAtkEff() const { return m_PreAtkEff; }

private:
    int m_Id = 0;
    // The three names are views without ownership, so they stay valid only while the text behind
    // them does. Keep a std::string copy where an effect name must outlast the table's data.
    std::string_view m_AtkEff;
    std::string_view m_AtkHitEffect;
    std::string_view m_PreAtkEff;
};

class TDEffectConfigTable : public Halvern::TDTable<TDEffectConfigTable, TDEffectConfig, int> {
public:
    static constexpr std::string_view kTableName = "EffectConfig";
};

}  // namespace Fenmark::Game

/*
 * Describes how a model row is read and how its table is keyed. The row lists its columns as pairs
 * of header text and member pointer, which lets the row base fill private fields without knowing
 * their names; callers then see them through const getters. The table class adds its name and key,
 * and passes itself to its base as a template argument, so both are found at compile time with no
 * virtual calls.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A visual model: resource, head icon, bones, scale, delays, animation set and body size.
class TDModelConfig : public Halvern::TDRow<TDModelConfig> {
public:
    // Each text has to match its column header exactly, while the member's type decides what the
    // cell is read as. A new column needs an entry here as well as its field and getter.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDModelConfig::m_ID},
            Halvern::TableColumn{"ModelRes", &TDModelConfig::m_ModelRes},
            Halvern::TableColumn{"HeadIcon", &TDModelConfig::m_HeadIcon},
            Halvern::TableColumn{"AttackPos", &TDModelConfig::m_AttackPos},
            Halvern::TableColumn{"HurtPos", &TDModelConfig::m_HurtPos},
            Halvern::TableColumn{"DefaultScale", &TDModelConfig::m_DefaultScale},
            Halvern::TableColumn{"AtkDelay", &TDModelConfig::m_AtkDelay},
            Halvern::TableColumn{"CastDelay", &TDModelConfig::m_CastDelay},
            Halvern::TableColumn{"AnimSet", &TDModelConfig::m_AnimSet},
            Halvern::TableColumn{"BodySize", &TDModelConfig::m_BodySize},
            Halvern::TableColumn{"IsMelee", &TDModelConfig::m_IsMelee}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] std::string_view modelRes() const { return m_ModelRes; }
    [[nodiscard]] std::string_view headIcon() const { return m_HeadIcon; }
    [[nodiscard]] std::string_view attackPos() const { return m_AttackPos; }
    [[nodiscard]] std::string_view hurtPos() const { return m_HurtPos; }
    [[nodiscard]] float defaultScale() const { return m_DefaultScale; }
    [[nodiscard]] float atkDelay() const { return m_AtkDelay; }
    [[nodiscard]] float castDelay() const { return m_CastDelay; }
    [[nodiscard]] int animSet() const { return m_AnimSet; }
    [[nodiscard]] int bodySize() const { return m_BodySize; }
    [[nodiscard]] int isMelee() const { return m_IsMelee; }

private:
    int m_ID = 0;
    // The text members are views: the row owns no characters, so they hold only as long as the
    // table text behind them.
    std::string_view m_ModelRes;
    std::string_view m_HeadIcon;
    std::string_view m_AttackPos;
    std::string_view m_HurtPos;
    // Stays 0 when nothing is read into it, which is a scale of nothing and not a neutral 1.
    float m_DefaultScale = 0.f;
    float m_AtkDelay = 0.f;
    float m_CastDelay = 0.f;
    int m_AnimSet = 0;
    int m_BodySize = 0;
    int m_IsMelee = 0;
};

class TDModelConfigTable : public Halvern::TDTable<TDModelConfigTable, TDModelConfig, int> {
public:
    static constexpr std::string_view kTableName = "ModelConfig";
    // The key is the ID column, whose getter is iD() and not id(), so the table spells it out.
    [[nodiscard]] static int KeyOf(const TDModelConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game

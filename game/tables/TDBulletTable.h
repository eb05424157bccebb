/*
 * Describes the columns of the bullet table, which tell how a skill's bullet behaves. The row only
 * stores and returns the numbers and the effect name; deciding what they mean in flight is up to
 * the reader.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A bullet kind: how a skill's bullet flies or shows at its target.
class TDBullet : public Halvern::TDRow<TDBullet> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDBullet::m_Id},
            Halvern::TableColumn{"IsMissile", &TDBullet::m_IsMissile},
            Halvern::TableColumn{"FlyEff", &TDBullet::m_FlyEff},
            Halvern::TableColumn{"TriggerDelay", &TDBullet::m_TriggerDelay},
            Halvern::TableColumn{"IsParabola", &TDBullet::m_IsParabola},
            Halvern::TableColumn{"FlySpeed", &TDBullet::m_FlySpeed}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    // The two yes-or-no columns stay plain ints, so a reader has to compare them itself.
    [[nodiscard]] int isMissile() const { return m_IsMissile; }
    [[nodiscard]] std::string_view flyEff() const { return m_FlyEff; }
    [[nodiscard]] float triggerDelay() const { return m_TriggerDelay; }
    [[nodiscard]] int isParabola() const { return m_IsParabola; }
    [[nodiscard]] float flySpeed() const { return m_FlySpeed; }

private:
    int m_Id = 0;
    int m_IsMissile = 0;
    std::string_view m_FlyEff;
    // The delay and the speed default to 0 and pass through without a range check, so code that
    // divides a distance by the speed must handle 0 first.
    float m_TriggerDelay = 0.f;
    int m_IsParabola = 0;
    float m_FlySpeed = 0.f;
};

class TDBulletTable : public Halvern::TDTable<TDBulletTable, TDBullet, int> {
public:
    static constexpr std::string_view kTableName = "bullet";
};

}  // namespace Fenmark::Game

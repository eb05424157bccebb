#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A row of the "dropCoinStage" table; nothing reads these tables yet (they are not among the start-up tables).
class TDDropCoinStage : public Halvern::TDRow<TDDropCoinStage> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDDropCoinStage::m_Id},
            Halvern::TableColumn{"Stage", &TDDropCoinStage::m_Stage},
            Halvern::TableColumn{"Value", &TDDropCoinStage::m_Value}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] int stage() const { return m_Stage; }
    [[nodiscard]] std::string_view value() const { return m_Value; }

private:
    int m_Id = 0;
    int m_Stage = 0;
    std::string_view m_Value;
};

class TDDropCoinStageTable : public Halvern::TDTable<TDDropCoinStageTable, TDDropCoinStage, int> {
public:
    static constexpr std::string_view kTableName = "dropCoinStage";
};

}  // namespace Fenmark::Game

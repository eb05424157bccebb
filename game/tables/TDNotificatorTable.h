#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A row of the "notificator" table; nothing reads these tables yet (they are not among the start-up tables).
class TDNotificator : public Halvern::TDRow<TDNotificator> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDNotificator::m_Id},
            Halvern::TableColumn{"Title", &TDNotificator::m_Title},
            Halvern::TableColumn{"Msg", &TDNotificator::m_Msg}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] std::string_view title() const { return m_Title; }
    [[nodiscard]] std::string_view msg() const { return m_Msg; }

private:
    int m_Id = 0;
    std::string_view m_Title;
    std::string_view m_Msg;
};

class TDNotificatorTable : public Halvern::TDTable<TDNotificatorTable, TDNotificator, int> {
public:
    static constexpr std::string_view kTableName = "notificator";
};

}  // namespace Fenmark::Game

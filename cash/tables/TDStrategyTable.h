#pragma once

#include "framework/data/TDRow.h"
#include "cash/country/CountryCodeISO.h"
#include "framework/data/TDTable.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A country's withdrawal strategy id and currency symbol.
class TDStrategy : public Halvern::TDRow<TDStrategy> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDStrategy::m_Id},
            Halvern::TableColumn{"Key", &TDStrategy::m_Key},
            Halvern::TableColumn{"Symbol", &TDStrategy::m_Symbol},
            Halvern::TableColumn{"MaxWithdraw", &TDStrategy::m_MaxWithdraw}
        };
    }

    // --- columns
    [[nodiscard]] std::string_view id() const { return m_Id; }
    [[nodiscard]] std::string_view key() const { return m_Key; }
    [[nodiscard]] std::string_view symbol() const { return m_Symbol; }
    [[nodiscard]] int maxWithdraw() const { return m_MaxWithdraw; }

private:
    std::string_view m_Id;
    std::string_view m_Key;
    std::string_view m_Symbol;
    int m_MaxWithdraw = 0;
};

class TDStrategyTable : public Halvern::TDTable<TDStrategyTable, TDStrategy, std::string_view> {
public:
    static constexpr std::string_view kTableName = "strategy";

    // The table to read now: a descriptor of "strategy" (the table's own when the file is
    // missing). With the cloud cash-out switch on it also asks the cloud for
    // "<app version>/strategy.txt".
    [[nodiscard]] static Halvern::TDTableMetaData GetStrategyMetaData();
    // The row of the country (Id compared without letter case), else the first row; nullptr
    // for an empty table.
    [[nodiscard]] static const TDStrategy* GetCurStrategy(CountryCodeISO country);

    // --- cloud copy (main thread)
    // Parses a downloaded copy and sends SDKEventID::OnStrategyTableSwitchFinish when it went
    // live; a copy that arrives during the start-up read waits for it to finish.
    static void OnGetCloudTextSuccess(const std::string& text);
    // Asks once more for the same file; a second error logs "Download TDStrategyTable Failed!!!".
    static void OnGetCloudError(const std::string& message);

private:
    static void RequestCloudCopy(bool isRetry);
};

}  // namespace Fenmark::Game

#pragma once

#include "framework/data/TDRow.h"
#include "game/core/SmallCashoutTaskKind.h"
#include "framework/data/TDTable.h"

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Fenmark::Game {

// A small cash-out tier of the player's country.
class TDCashout : public Halvern::TDRow<TDCashout> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDCashout::m_Id},
            Halvern::TableColumn{"Cash", &TDCashout::m_Cash},
            Halvern::TableColumn{"Condition", &TDCashout::m_Condition},
            Halvern::TableColumn{"ValueNum", &TDCashout::m_ValueNum},
            Halvern::TableColumn{"WithDrawId", &TDCashout::m_WithDrawId}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] float cash() const { return m_Cash; }
    [[nodiscard]] std::string_view condition() const { return m_Condition; }
    [[nodiscard]] std::string_view valueNum() const { return m_ValueNum; }
    [[nodiscard]] std::string_view withDrawId() const { return m_WithDrawId; }

    [[nodiscard]] float GetCashNum() const { return m_Cash; }

    // --- derived data (built by Reset)
    [[nodiscard]] const std::vector<std::string>& ConditionList() const { return m_conditionList; }
    [[nodiscard]] const std::vector<float>& ValueNumList() const { return m_valueNumList; }
    [[nodiscard]] const std::vector<SmallCashoutTaskKind>& smallCashoutTaskKindList() const {
        return m_smallCashoutTaskKindList;
    }
    // Each task kind of the tier with its goal, in condition order.
    [[nodiscard]] const std::vector<std::pair<SmallCashoutTaskKind, float>>& smallCashoutTaskAndValueDict() const {
        return m_smallCashoutTaskAndValueDict;
    }

    // Reads the task kinds and their goals, each kind with the goal at its own position.
    // The table keeps only rows whose conditions and goals pair (IsRowUsable); should an
    // unpaired row reach here anyway, its unpaired conditions are logged and left out.
    void Reset();

private:
    int m_Id = 0;
    float m_Cash = 0.f;
    std::string_view m_Condition;
    std::string_view m_ValueNum;
    std::string_view m_WithDrawId;
    std::vector<std::string> m_conditionList;
    std::vector<float> m_valueNumList;
    std::vector<SmallCashoutTaskKind> m_smallCashoutTaskKindList;
    std::vector<std::pair<SmallCashoutTaskKind, float>> m_smallCashoutTaskAndValueDict;
};

class TDCashoutTable : public Halvern::TDTable<TDCashoutTable, TDCashout, int> {
public:
    static constexpr std::string_view kTableName = "cashout";
    static constexpr bool kHasDerivedData = true;

    // --- which file
    // The table to read now: "cashout_<country postfix>" when that file exists, else "cashout".
    // With the cloud cash-out switch on it also asks the cloud for "<app version>/<that name>.txt".
    // Only the file asked for last goes live: a read of a file asked for earlier that ends
    // later (the start-up's read of the unknown country's ladder, finishing after the
    // country's own) is dropped with a warning.
    [[nodiscard]] static Halvern::TDTableMetaData GetCashoutMetaData();
    // "{0}_{1}".
    [[nodiscard]] static std::string FormatTableName(std::string_view rawName, std::string_view key);
    // Reads the table of the current country again (the file chosen as above, the cloud copy
    // asked for with the switch on); the rows in use stay until the new ones are complete.
    static void ReLoadTable();
    // A tier whose conditions and goals do not pair (a condition naming no kind, a kind
    // twice, unequal counts) is dropped with an error naming the file and the row.
    [[nodiscard]] static bool IsRowUsable(const TDCashout& row, std::string_view filePath, int rowNumber);

    // --- cloud copy (main thread)
    // Parses a downloaded copy and sends SDKEventID::OnCashoutTableSwitchFinish when it went
    // live; a copy that arrives during the start-up read waits for it to finish.
    static void OnGetCloudTextSuccess(const std::string& text);
    // The versioned copy is missing: asks once for the base "cashout.txt".
    static void OnGetCloudError(const std::string& message);

    // --- tiers (positions count from 1 in file order)
    [[nodiscard]] static std::vector<int> GetAllRowIdList();
    // The tier at that position; nullptr, with an error, outside 1 to the row count.
    [[nodiscard]] static const TDCashout* GetCashItemInfoById(int id);
    // The Id of the first tier of that withdraw task; -1 when none.
    [[nodiscard]] static int GetCashItemIdByWithDrawId(std::string_view withDrawId);
    // The number of task kinds of the tier at that position (0 outside the tiers).
    [[nodiscard]] static int GetTaskAllNumById(int id);
    // The goal of that kind in the tier at that position; 0, with an error, when it has none.
    [[nodiscard]] static float GetTaskGoalNumByIdAndKind(int id, SmallCashoutTaskKind kind);

private:
    static void RequestCloudCopy(const std::string& fileName, bool isFallback);
    // ParseNew whose result goes live only while its file is still the one asked for last.
    [[nodiscard]] static std::unique_ptr<Halvern::ParsedTable> ParseAsked(const Halvern::TableBytes* bytes,
                                                                          std::string_view filePath);
    static inline std::string s_AskedFilePath;  // main thread
};

}  // namespace Fenmark::Game

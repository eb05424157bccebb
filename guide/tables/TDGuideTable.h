#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Halvern {

// A tutorial guide: the triggers that start it, its common parameters, the guide it waits for and the triggers that skip it.
class TDGuide : public Halvern::TDRow<TDGuide> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDGuide::m_Id},
            Halvern::TableColumn{"Trigger", &TDGuide::m_Trigger},
            Halvern::TableColumn{"CommonParam", &TDGuide::m_CommonParam},
            Halvern::TableColumn{"RequireGuideId", &TDGuide::m_RequireGuideId},
            Halvern::TableColumn{"JumpTrigger", &TDGuide::m_JumpTrigger}
        };
    }

    // --- columns (a text column the file lacks reads as a null view: data() is nullptr)
    [[nodiscard]] int Id() const { return m_Id; }
    [[nodiscard]] std::string_view Trigger() const { return m_Trigger; }
    [[nodiscard]] std::string_view CommonParam() const { return m_CommonParam; }
    [[nodiscard]] int RequireGuideId() const { return m_RequireGuideId; }
    [[nodiscard]] std::string_view JumpTrigger() const { return m_JumpTrigger; }

private:
    int m_Id = 0;
    std::string_view m_Trigger;
    std::string_view m_CommonParam;
    int m_RequireGuideId = 0;
    std::string_view m_JumpTrigger;
};

class TDGuideTable : public Halvern::TDTable<TDGuideTable, TDGuide, int> {
public:
    [[nodiscard]] static int KeyOf(const TDGuide& row) { return row.Id(); }
    static constexpr std::string_view kTableName = "guide";

    // The guide of that id; nullptr after the error "Can't find key {0} in TDGuide".
    [[nodiscard]] static const TDGuide* GetData(int id);
};

}  // namespace Halvern

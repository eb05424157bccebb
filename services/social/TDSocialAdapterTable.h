/*
 * Describes the rows of the "social_adapter" table as three text columns looked up by a string
 * key, which SocialMgr uses to find localised texts and their counts.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Halvern {

// A social text, count or leaderboard entry.
class TDSocialAdapter : public Halvern::TDRow<TDSocialAdapter> {
public:
    // Pairs each column's name with the member that holds it, so a new column needs both a member
    // and an entry here.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDSocialAdapter::m_Id},
            Halvern::TableColumn{"Param1", &TDSocialAdapter::m_Param1},
            Halvern::TableColumn{"Param2", &TDSocialAdapter::m_Param2}
        };
    }

    // --- columns
    [[nodiscard]] std::string_view id() const { return m_Id; }
    [[nodiscard]] std::string_view param1() const { return m_Param1; }
    [[nodiscard]] std::string_view param2() const { return m_Param2; }

private:
    std::string_view m_Id;
    // Text even where it holds a number: SocialMgr parses it as a count on "_Count" rows and
    // returns it as the wording on numbered ones.
    std::string_view m_Param1;
    std::string_view m_Param2;
};

class TDSocialAdapterTable : public Halvern::TDTable<TDSocialAdapterTable, TDSocialAdapter, std::string_view> {
public:
    static constexpr std::string_view kTableName = "social_adapter";
};

}  // namespace Halvern

/*
 * Describes the columns of the AchievementMainConfig table and gives typed read access to a row's
 * values. Columns() ties a header name to the field that holds its value, and the getters hand
 * those fields out unchanged. The table class adds a name and an int key to the shared table base,
 * which supplies the look-ups.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// An achievement category.
class TDAchievementMainConfig : public Halvern::TDRow<TDAchievementMainConfig> {
public:
    // Header text and field are paired by hand, so a new column needs an entry here as well as a
    // field and a getter.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDAchievementMainConfig::m_Id},
            Halvern::TableColumn{"Title", &TDAchievementMainConfig::m_Title},
            Halvern::TableColumn{"Type", &TDAchievementMainConfig::m_Type},
            Halvern::TableColumn{"Icon", &TDAchievementMainConfig::m_Icon},
            Halvern::TableColumn{"Open", &TDAchievementMainConfig::m_Open}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] std::string_view title() const { return m_Title; }
    [[nodiscard]] int type() const { return m_Type; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }
    [[nodiscard]] int open() const { return m_Open; }

    // The category is in use.
    [[nodiscard]] bool CanAddToAchivList() const { return m_Open == 1; }

private:
    int m_Id = 0;
    // A view does not own its characters: the text it points to must outlive the row and whatever
    // copies the getters return.
    std::string_view m_Title;
    int m_Type = 0;
    std::string_view m_Icon;
    int m_Open = 0;
};

class TDAchievementMainConfigTable : public Halvern::TDTable<TDAchievementMainConfigTable, TDAchievementMainConfig, int> {
public:
    static constexpr std::string_view kTableName = "AchievementMainConfig";
};

}  // namespace Fenmark::Game

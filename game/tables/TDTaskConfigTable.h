/*
 * Describes the daily task table and the test for whether a task can be offered at a given level.
 * The rows keep their cells as read: there is no Reset, so the reward and parameter text reaches
 * callers unparsed. CanAddToDailyTask looks at just the level range and the open flag, so a
 * condition on any other column, such as the server, is left to the caller.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A daily task.
class TDTaskConfig : public Halvern::TDRow<TDTaskConfig> {
public:
    // The column is spelled "Id" and the getter id(), where the other tables here use "ID" and
    // iD(); code shared between tables has to allow for that.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDTaskConfig::m_Id},
            Halvern::TableColumn{"Title", &TDTaskConfig::m_Title},
            Halvern::TableColumn{"Des", &TDTaskConfig::m_Des},
            Halvern::TableColumn{"Handler", &TDTaskConfig::m_Handler},
            Halvern::TableColumn{"SubType", &TDTaskConfig::m_SubType},
            Halvern::TableColumn{"Param", &TDTaskConfig::m_Param},
            Halvern::TableColumn{"QuestGoal", &TDTaskConfig::m_QuestGoal},
            Halvern::TableColumn{"Reward", &TDTaskConfig::m_Reward},
            Halvern::TableColumn{"LvMin", &TDTaskConfig::m_LvMin},
            Halvern::TableColumn{"LvMax", &TDTaskConfig::m_LvMax},
            Halvern::TableColumn{"Open", &TDTaskConfig::m_Open},
            Halvern::TableColumn{"Order1", &TDTaskConfig::m_Order1},
            Halvern::TableColumn{"Order2", &TDTaskConfig::m_Order2},
            Halvern::TableColumn{"ServerId", &TDTaskConfig::m_ServerId},
            Halvern::TableColumn{"GoHandler", &TDTaskConfig::m_GoHandler},
            Halvern::TableColumn{"GoParams", &TDTaskConfig::m_GoParams}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] std::string_view title() const { return m_Title; }
    [[nodiscard]] std::string_view des() const { return m_Des; }
    [[nodiscard]] std::string_view handler() const { return m_Handler; }
    [[nodiscard]] std::string_view subType() const { return m_SubType; }
    [[nodiscard]] int param() const { return m_Param; }
    [[nodiscard]] int questGoal() const { return m_QuestGoal; }
    [[nodiscard]] std::string_view reward() const { return m_Reward; }
    [[nodiscard]] int lvMin() const { return m_LvMin; }
    [[nodiscard]] int lvMax() const { return m_LvMax; }
    [[nodiscard]] int open() const { return m_Open; }
    [[nodiscard]] int order1() const { return m_Order1; }
    [[nodiscard]] int order2() const { return m_Order2; }
    // Text, not a number like the task's own id; nothing here splits or checks it.
    [[nodiscard]] std::string_view serverId() const { return m_ServerId; }
    [[nodiscard]] std::string_view goHandler() const { return m_GoHandler; }
    [[nodiscard]] std::string_view goParams() const { return m_GoParams; }

    // The task is open and offered at that level (both ends of its range included).
    [[nodiscard]] bool CanAddToDailyTask(int level) const { return m_LvMin <= level && level <= m_LvMax && m_Open == 1; }

private:
    int m_Id = 0;
    // Views into text held elsewhere, so even a copied row still depends on that text.
    std::string_view m_Title;
    std::string_view m_Des;
    std::string_view m_Handler;
    std::string_view m_SubType;
    int m_Param = 0;
    int m_QuestGoal = 0;
    std::string_view m_Reward;
    // Inclusive range: 10 to 20 takes levels 10 and 20 but not 21. A minimum above the maximum
    // matches no level.
    int m_LvMin = 0;
    int m_LvMax = 0;
    // Just 1 counts as open; the default 0, or a 2, keeps the task out at every level.
    int m_Open = 0;
    int m_Order1 = 0;
    int m_Order2 = 0;
    std::string_view m_ServerId;
    std::string_view m_GoHandler;
    std::string_view m_GoParams;
};

class TDTaskConfigTable : public Halvern::TDTable<TDTaskConfigTable, TDTaskConfig, int> {
public:
    static constexpr std::string_view kTableName = "TaskConfig";
};

}  // namespace Fenmark::Game

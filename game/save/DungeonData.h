#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"
#include "game/save/DungeonHandler.h"

#include <memory>

namespace Fenmark::Game {

class TDDungeonConfig;

// One dungeon in the player's save: the entries left today. Part of the dungeon record;
// main thread.
class DungeonData : public Halvern::DataDirtyHandler {
public:
    int subId = 0;     // the dungeon's SubId
    int dailyNum = 0;  // entries left today; 0 until the first daily reset after it was added

    DungeonData() = default;
    ~DungeonData() = default;
    // A copy holds the saved fields only: it has no row and does not listen for entries.
    DungeonData(const DungeonData& other);
    DungeonData& operator=(const DungeonData& other);
    // A moved record takes its row and its entry listener along.
    DungeonData(DungeonData&& other) noexcept;
    DungeonData& operator=(DungeonData&& other) noexcept;

    void Init(int _subId);
    // The dungeon's first (easy) row; rows stay valid for the run. The first row bound
    // starts the record's entry listener.
    void BindConf(const TDDungeonConfig* conf);
    [[nodiscard]] const TDDungeonConfig* GetConf() const { return m_Conf; }
    [[nodiscard]] DungeonHandler* GetHandler() const { return m_handler.get(); }

    // --- entries
    // The day's entries of the table (nothing without a row).
    void ResetDailyNum();
    // False when none is left.
    bool UseDailyNum();
    // A negative count changes nothing; sums stop at the largest 32-bit value.
    void AddDailyNum(int count);

    static const Halvern::JsonFieldTable<DungeonData>& JsonFields();

private:
    const TDDungeonConfig* m_Conf = nullptr;
    std::unique_ptr<DungeonHandler> m_handler;  // made with the first row bound
};

}  // namespace Fenmark::Game

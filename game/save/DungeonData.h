#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"

namespace Fenmark::Game {

class TDDungeonConfig;

// One dungeon in the player's save: the entries left today. Part of the dungeon record;
// main thread.
class DungeonData : public Halvern::DataDirtyHandler {
public:
    int subId = 0;     // the dungeon's SubId
    int dailyNum = 0;  // entries left today; 0 until the first daily reset after it was added

    void Init(int _subId);
    // The dungeon's first (easy) row; rows stay valid for the run.
    void BindConf(const TDDungeonConfig* conf);
    [[nodiscard]] const TDDungeonConfig* GetConf() const { return m_Conf; }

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
};

}  // namespace Fenmark::Game

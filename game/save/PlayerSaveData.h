#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"

namespace Fenmark::Game {

class TDPlayerConfig;

// The player's own level and the experience gathered inside it. A sub-record of the save;
// main thread.
class PlayerSaveData : public Halvern::DataDirtyHandler {
public:
    int lv = 1;
    int exp = 0;  // experience gathered inside the current level

    // --- set-up (every load)
    // The highest level: the id of the player table's last row.
    void Init();
    [[nodiscard]] int maxLv() const { return m_MaxLv; }

    // --- level
    // The player table's row of the level; past the table's top the last row, for a level
    // the table lacks the first row (each after an error); nullptr for an empty table.
    [[nodiscard]] const TDPlayerConfig* GetConf() const;
    // The experience the next level needs (the fallback rows as GetConf); 0 for an empty table.
    [[nodiscard]] int GetNextLvExp() const;
    // Ignored when negative.
    void SetExp(int _SetExp);
    // Ignored when negative; the level stops at the highest one.
    void AddLv(int _AddLv);

    static const Halvern::JsonFieldTable<PlayerSaveData>& JsonFields();

private:
    int m_MaxLv = 0;  // 0 until Init: no cap is known yet
};

}  // namespace Fenmark::Game

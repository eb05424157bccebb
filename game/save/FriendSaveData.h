#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"

namespace Fenmark::Game {

class TDFriendConfig;

// One hero of the hero table in the player's save, owned once its level is above 0: level,
// star level and whether it is in the fight team. Part of the hero record; main thread.
class FriendSaveData : public Halvern::DataDirtyHandler {
public:
    int id = 0;          // the hero table row's ID
    int lv = 0;          // 0 until the hero is owned
    bool isFight = false;
    int starLv = 1;      // raised by break-throughs; a stored 0 or less reads as 1

    void Init(int _id) { id = _id; }
    // The hero's row; nullptr after the table's warning for an id without one.
    [[nodiscard]] const TDFriendConfig* GetConfig() const;

    // --- level and stars
    // One level up to the cap of the star level (EventID::OnFriendLvUp); nothing at the cap.
    void AddLv();
    // The level cap of the stored star level; 0 without a row.
    [[nodiscard]] int GetMaxLvOfCurStarLv() const;
    // The star level, a stored 0 or less first set to 1.
    int GetStarLv();
    // One star level up unless at the hero's highest.
    void AddStarLv();
    [[nodiscard]] bool IsStarMax();
    [[nodiscard]] bool IsLvMax() const { return lv >= GetMaxLvOfCurStarLv(); }
    [[nodiscard]] bool IsUnlock() const { return lv > 0; }

    // --- fight team flag
    void SetFight();
    void SetNotFight();

    static const Halvern::JsonFieldTable<FriendSaveData>& JsonFields();
};

}  // namespace Fenmark::Game

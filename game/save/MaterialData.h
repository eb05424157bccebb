#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"
#include "game/core/GameEnums.h"

namespace Fenmark::Game {

// The player's materials: hero materials, summon stones, ore (held to a capacity the homeland
// raises) and tickets (refilled each day). A sub-record of the save; every change marks the
// save dirty. Spends never go below zero; sums stop at the largest 32-bit value. Main thread.
class MaterialData : public Halvern::DataDirtyHandler {
public:
    int normalMatNum = 0;
    int specialMatNum = 0;
    int keyNum = 0;        // summon stones
    int keySeniorNum = 0;  // senior summon stones
    int oreNum = 0;
    int maxOreNum = 0;     // ore capacity
    int ticketNum = 0;
    int maxTicketNum = 0;  // ticket capacity

    // --- set-up (every load; marks nothing)
    // The base ore capacity ("Homeland_Origin_Max_Ore") and the ticket capacity ("PVP_Max_Ticket_Count").
    void Init();
    // The base ore capacity plus the homeland's extra.
    void SetMaxOre(int _max);
    // Part of the daily reset: tickets back up to their capacity.
    void ResetDailyNum();

    // --- amounts
    // False for a count of 0 or less or a type outside the six. Ore stops at its capacity
    // (ore already above it is kept, never cut back).
    bool Add(Enum_MaterialType _MaterialType, int _AddNum, bool _NeedRefresh);
    // False for a count of 0 or less, an unknown type or a holding smaller than the count
    // (nothing is spent then).
    bool Use(Enum_MaterialType _MaterialType, int _UseNum, bool _NeedRefresh);
    [[nodiscard]] bool Check(Enum_MaterialType _MaterialType, int _UseNum) const;
    [[nodiscard]] int GetLimit(Enum_MaterialType _MaterialType) const;
    [[nodiscard]] int GetNum(Enum_MaterialType _MaterialType) const;

    static const Halvern::JsonFieldTable<MaterialData>& JsonFields();

private:
    [[nodiscard]] const int* Holding(Enum_MaterialType type) const;  // nullptr for an unknown type
    [[nodiscard]] int* Holding(Enum_MaterialType type);
};

}  // namespace Fenmark::Game

#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"

#include <string>

namespace Fenmark::Game {

// The player's stamina, the supplies bought with diamonds today and the time of the last
// recovery point. A sub-record of the save; every change marks it dirty. Main thread.
class StaminaData : public Halvern::DataDirtyHandler {
public:
    static constexpr int kRecoveryCap = 12;  // time recovery never goes above it
    static constexpr int kHardCap = 9999;

    int stamina = 10;
    int staminaSupplyCount = 0;   // supplies bought since the last daily reset
    std::string lastRecoverTime;  // whole seconds since 1970 (UTC) of the last recovery point; empty until the first start

    // Applies a change and returns the stamina after it (EventID::OnStaminaAdded when it
    // applied): a spend (negative count) is taken whole or not at all; a recovery point
    // (isAuto) rises to 12 at most and never cuts stamina above it back; any other gain
    // stops at 9999. A count of 0 changes nothing.
    int AddStamina(int count, bool isAuto);
    void SetLastRecoverTime(const std::string& time);
    void AddSupplyCount();
    // Diamonds for the next supply of the day: 30, 50, then 80.
    [[nodiscard]] int GetSupplyGemNeed() const;
    // Part of the daily reset: no supply bought today.
    void ResetDaily();

    static const Halvern::JsonFieldTable<StaminaData>& JsonFields();
};

}  // namespace Fenmark::Game

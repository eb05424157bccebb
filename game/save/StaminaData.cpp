/*
 * Applies stamina changes under separate rules for spending, timed recovery and other gains, and
 * counts the day's supplies, which set the next supply's price. A refused spend returns before the
 * event and the dirty mark.
 */
#include "game/save/StaminaData.h"

#include "game/core/Define.h"
#include "game/save/SaveCounter.h"
#include "game/save/SaveEvents.h"

#include <algorithm>

namespace Fenmark::Game {

const Halvern::JsonFieldTable<StaminaData>& StaminaData::JsonFields() {
    static const Halvern::JsonFieldTable<StaminaData> table{
        HALVERN_JSON_FIELD(StaminaData, stamina),
        HALVERN_JSON_FIELD(StaminaData, staminaSupplyCount),
        HALVERN_JSON_FIELD(StaminaData, lastRecoverTime),
    };
    return table;
}

int StaminaData::AddStamina(int count, bool isAuto) {
    if (count == 0) return stamina;
    if (count < 0) {
        // With 5 stamina, -6 is refused and leaves 5, while -5 is taken and leaves 0.
        if (stamina < 1 || SaveCounter::Add(stamina, count) < 0) return stamina;
        stamina = SaveCounter::Add(stamina, count);
    } else if (isAuto) {
        const int sum = SaveCounter::Add(stamina, count);
        // Recovery from 10 by 5 would give 15 and stops at 12; a stamina of 20 fits neither branch
        // and stays 20.
        if (sum <= kRecoveryCap - 1) {
            stamina = sum;
        } else if (stamina <= kRecoveryCap - 1) {
            stamina = kRecoveryCap;
        }
    } else {
        stamina = std::min(SaveCounter::Add(stamina, count), kHardCap);
    }
    SaveEvents::Send(EventID::OnStaminaAdded);
    SetDataDirty();
    return stamina;
}

void StaminaData::SetLastRecoverTime(const std::string& time) {
    lastRecoverTime = time;
    SetDataDirty();
}

void StaminaData::AddSupplyCount() {
    staminaSupplyCount = SaveCounter::Increment(staminaSupplyCount);
    SetDataDirty();
}

// The price follows the current count, so read it before AddSupplyCount moves on to the next one.
int StaminaData::GetSupplyGemNeed() const { return Define::SupplyStaminaCost(staminaSupplyCount); }

void StaminaData::ResetDaily() {
    staminaSupplyCount = 0;
    SetDataDirty();
}

}  // namespace Fenmark::Game

/*
 * Declares a block of consecutive integer keys and passes the same enumerators to the engine's
 * name macro. The values are written out, so moving an entry does not change its key.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace Halvern {

// Bus keys of the cash-reward service, from 60000 on.
enum class OXEventID : int {
    None = 60000,
    OnRichOXReady = 60001,
    OnRichOXH5Inited = 60002,
    OnUserInfoRefresh = 60003,
    OnNormalStrategyFetched = 60004,
    OnUserAssetInfoUpdate = 60005,
    OnWithdrawSuccess = 60006,
    OnROXShareRestoreParam = 60007,
    OnROXSectInfoRefresh = 60008,
    OnPiggyBankRefresh = 60009,
    OnPiggyBankDraw = 60010,
    OnCustomRuleMissionComplete = 60011,
    OnMissionComplete = 60012,
};

// This list is kept by hand: an enumerator added above has to be added here too.
ENGINE_ENUM_NAMES(OXEventID, None, OnRichOXReady, OnRichOXH5Inited, OnUserInfoRefresh, OnNormalStrategyFetched,
                  OnUserAssetInfoUpdate, OnWithdrawSuccess, OnROXShareRestoreParam, OnROXSectInfoRefresh,
                  OnPiggyBankRefresh, OnPiggyBankDraw, OnCustomRuleMissionComplete, OnMissionComplete)

}  // namespace Halvern

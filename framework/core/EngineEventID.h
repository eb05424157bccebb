/*
 * Gives each framework event a fixed integer key and lists the same enumerators for the engine's
 * enum-name macro. The values are written out, so reordering the lines does not change a key.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace Halvern {

// The framework's own bus keys, from 1000000 on (clear of the game's and the other ranges).
enum class EngineEventID : int {
    // Marks the start of the range; the events themselves count up from the next value without
    // gaps.
    EngineEventIDMin = 1000000,
    OnPanelUpdate = 1000001,
    OnGuideIdChange = 1000002,
    OnApplicationFocusChange = 1000003,
    OnApplicationPauseChange = 1000004,
    // The two "After" keys stand in the opposite order to their plain counterparts, pause before
    // focus, so one cannot be computed from the other with a fixed offset.
    OnAfterApplicationPauseChange = 1000005,
    OnAfterApplicationFocusChange = 1000006,
    OnApplicationQuit = 1000007,
    BackKeyDown = 1000008,
    OnShare2Social = 1000009,
    OnAchievementComplate = 1000010,
    OnAchievementFinish = 1000011,
    OnDateUpdate = 1000012,
    OnSignStateChange = 1000013,
    OnShareCaptureBegin = 1000014,
    OnShareCaptureEnd = 1000015,
    OnLanguageChange = 1000016,
    OnLanguageTableSwitchFinish = 1000017,
    OnNeedShowBanner = 1000018,
    OnNeedHideBanner = 1000019,
    OnWorldHandBeClick = 1000020,
    OnWebSocketOpen = 1000021,
    OnWebsocketBinaryRecv = 1000022,
    OnWebsocketStringMsg = 1000023,
    OnWebsocketError = 1000024,
    OnRewardAdsSuccess = 1000025,
};

// Repeats every enumerator above in the same order; a new event has to be added in both places.
ENGINE_ENUM_NAMES(EngineEventID, EngineEventIDMin, OnPanelUpdate, OnGuideIdChange, OnApplicationFocusChange,
                  OnApplicationPauseChange, OnAfterApplicationPauseChange, OnAfterApplicationFocusChange,
                  OnApplicationQuit, BackKeyDown, OnShare2Social, OnAchievementComplate, OnAchievementFinish,
                  OnDateUpdate, OnSignStateChange, OnShareCaptureBegin, OnShareCaptureEnd, OnLanguageChange,
                  OnLanguageTableSwitchFinish, OnNeedShowBanner, OnNeedHideBanner, OnWorldHandBeClick,
                  OnWebSocketOpen, OnWebsocketBinaryRecv, OnWebsocketStringMsg, OnWebsocketError,
                  OnRewardAdsSuccess)

}  // namespace Halvern

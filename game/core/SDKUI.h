#pragma once

#include "engine/base/EnumNames.h"

namespace Fenmark::Game {

// Panel ids of the SDK stand-ins' own panels, from 200000 so they never meet the game's ids
// or the framework's. Guide commands name them by member name.
enum class SDKUI : int {
    MIN = 200000,
    AdTestPanel = 200001,
    FBTestPanel = 200002,
    NativeBannerTestPanel = 200003,
    AdDisplayer = 200004,
    NativeAdPanel = 200005,
    FBLoginPanel = 200006,
    FBLogoutPanel = 200007,
    FBPlayerInfoPanel = 200008,
    FBRankPanel = 200009,
    OfficialVersionAdPanel = 200012,
    VideoADPanel = 200014,
    DisconnectPanel = 200015,
};

ENGINE_ENUM_NAMES(SDKUI, MIN, AdTestPanel, FBTestPanel, NativeBannerTestPanel, AdDisplayer, NativeAdPanel, FBLoginPanel,
                  FBLogoutPanel, FBPlayerInfoPanel, FBRankPanel,
                  OfficialVersionAdPanel, VideoADPanel, DisconnectPanel)

}  // namespace Fenmark::Game

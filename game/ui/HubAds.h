#pragma once

namespace Fenmark::Game {

// The rewarded-ad slot the home screen's popups ask for.
struct HubAds {
    static constexpr const char* kReadyKey = "Reward0";
    static constexpr const char* kPlacement = "MainReward";
};

}  // namespace Fenmark::Game

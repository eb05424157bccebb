#pragma once

#include <string_view>

namespace Halvern {

// The ad types of an "ad_config" row. There is no type 6.
namespace AdType {
inline constexpr int Banner = 0;
inline constexpr int Interstitial = 1;
inline constexpr int RewardedVideo = 2;
inline constexpr int NativeAD = 3;
inline constexpr int SplashAD = 4;
inline constexpr int AppWall = 5;
inline constexpr int MixView = 7;
inline constexpr int MixFullScreen = 8;
}  // namespace AdType

// The labels the ad event logger is handed.
namespace ADLabelDefine {
inline constexpr std::string_view CLKICK = "click";
inline constexpr std::string_view REWARD = "reward";
inline constexpr std::string_view ABANDON = "abandon";
inline constexpr std::string_view SHOW = "show";
inline constexpr std::string_view IMPRESSION = "impression";
inline constexpr std::string_view LOADED_SUCCESS = "load_success";
inline constexpr std::string_view LOADED_FAILED = "load_failed";
inline constexpr std::string_view LOADED_REQUEST = "load_request";
inline constexpr std::string_view INIT = "init";
}  // namespace ADLabelDefine

// Where a banner sits.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6, CustomDefine = 100 };

// A banner size in pixels; -1 x -2 is full width with an automatic height.
class AdSize {
public:
    constexpr AdSize() = default;
    constexpr AdSize(int width, int height) : m_Width(width), m_Height(height) {}
    [[nodiscard]] constexpr int width() const { return m_Width; }
    [[nodiscard]] constexpr int height() const { return m_Height; }
    friend constexpr bool operator==(const AdSize&, const AdSize&) = default;

    static const AdSize Banner;
    static const AdSize MediumRectangle;
    static const AdSize IABBanner;
    static const AdSize Leaderboard;
    static const AdSize WideSkyscraper;
    static const AdSize SmartBanner;

private:
    int m_Width = 0;
    int m_Height = 0;
};
inline constexpr AdSize AdSize::Banner{320, 50};
inline constexpr AdSize AdSize::MediumRectangle{300, 250};
inline constexpr AdSize AdSize::IABBanner{468, 60};
inline constexpr AdSize AdSize::Leaderboard{728, 90};
inline constexpr AdSize AdSize::WideSkyscraper{120, 600};
inline constexpr AdSize AdSize::SmartBanner{-1, -2};

// The load state of one ad unit.
enum class AdState { NONE = 0, Loading = 1, Loaded = 2, Showing = 3, Failed = 4 };

}  // namespace Halvern

#pragma once

namespace Halvern {

// Pixels and density-independent points, and the screen's size class (the mixed ad view
// is sized with it).
class DisplayMetricsUtil {
public:
    enum class ScreenSize { smartphoneSmall = 0, smartphone = 1, tablet = 2 };
    enum class ResolutionType { ldpi = 0, mdpi = 1, hdpi = 2, xhdpi = 3 };

    static constexpr float DEFAULT_DPI = 160.f;

    DisplayMetricsUtil() = delete;

    [[nodiscard]] static float GetDPI();
    [[nodiscard]] static float GetScale() { return GetDPI() / DEFAULT_DPI; }
    [[nodiscard]] static int DpToPixel(int dp) { return DpToPixel(static_cast<float>(dp)); }
    [[nodiscard]] static int DpToPixel(float dp);
    // Note the minus: a side of 1080 px at scale 3 gives 359 points.
    [[nodiscard]] static int PixelToDp(int px) { return PixelToDp(static_cast<float>(px)); }
    [[nodiscard]] static int PixelToDp(float px);
    [[nodiscard]] static ResolutionType GetResolutionType();

    [[nodiscard]] static int GetShortSide();
    [[nodiscard]] static int GetLongSide();
    [[nodiscard]] static bool isScreenPortrait();

    // Worked out on the first call and kept.
    [[nodiscard]] static ScreenSize GetScreenSize();
    [[nodiscard]] static bool IsScreenSizeSmartphoneSmall() { return GetScreenSize() == ScreenSize::smartphoneSmall; }
    [[nodiscard]] static bool IsScreenSizeSmartphone() { return GetScreenSize() == ScreenSize::smartphone; }
    [[nodiscard]] static bool IsScreenSizeTablet() { return GetScreenSize() == ScreenSize::tablet; }

    [[nodiscard]] static float GetShortSideInInch();
    [[nodiscard]] static float GetLongSideInInch();
    [[nodiscard]] static float GetShortSideInCentimeters();
    [[nodiscard]] static float GetLongSideInCentimeters();
    [[nodiscard]] static int GetShortSideInDP() { return PixelToDp(GetShortSide()); }
    [[nodiscard]] static int GetLongSideInDP() { return PixelToDp(GetLongSide()); }

    [[nodiscard]] static float GetDPI_Debug() { return GetDPI(); }
    [[nodiscard]] static float GetScale_DEBUG() { return GetScale(); }
    [[nodiscard]] static ScreenSize GetScreenSize_DEBUG() { return screenSize; }  // the kept class, not computed

    static void ResetForTest();

private:
    static inline ScreenSize screenSize = ScreenSize::smartphoneSmall;
    static inline bool screenSizeInitialised = false;
};

}  // namespace Halvern

/*
 * Converts between pixels and points and classifies the screen, all from one DPI value. That value
 * comes from the Android metrics if filled, then from the engine, then from the default, so it is
 * always above zero and safe to divide by. Only the size class is cached.
 */
#include "framework/core/DisplayMetricsUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "framework/core/DisplayMetricsAndroid.h"

namespace Halvern {

namespace {

constexpr double kCentimetersPerInch = 2.54;

// One decimal, halves to even.
float RoundToTenth(double value) { return static_cast<float>(std::nearbyint(value * 10.0) / 10.0); }

}  // namespace

float DisplayMetricsUtil::GetDPI() {
    if (DisplayMetricsAndroid::IsAndroid && DisplayMetricsAndroid::DensityDPI > 0.f) {
        return DisplayMetricsAndroid::DensityDPI;
    }
    const float dpi = Engine::Screen::GetDpi();
    return dpi > 0.f ? dpi : DEFAULT_DPI;
}

// Adding a half before the cast rounds positive values to the nearest pixel: 5 dp at scale 1.5 is
// 7.5 and becomes 8.
int DisplayMetricsUtil::DpToPixel(float dp) { return static_cast<int>(GetScale() * dp + 0.5f); }

int DisplayMetricsUtil::PixelToDp(float px) { return static_cast<int>(px / GetScale() - 0.5f); }

DisplayMetricsUtil::ResolutionType DisplayMetricsUtil::GetResolutionType() {
    const float scale = GetScale();
    // The bounds are strict, so a scale of exactly 1.5 (240 DPI) is hdpi and exactly 1 (160 DPI)
    // is mdpi.
    if (scale > 1.5f) return ResolutionType::xhdpi;
    if (scale > 1.f) return ResolutionType::hdpi;
    if (scale > 0.75f) return ResolutionType::mdpi;
    return ResolutionType::ldpi;
}

int DisplayMetricsUtil::GetShortSide() { return std::min(Engine::Screen::GetWidth(), Engine::Screen::GetHeight()); }

int DisplayMetricsUtil::GetLongSide() { return std::max(Engine::Screen::GetWidth(), Engine::Screen::GetHeight()); }

bool DisplayMetricsUtil::isScreenPortrait() { return Engine::Screen::GetWidth() < Engine::Screen::GetHeight(); }

DisplayMetricsUtil::ScreenSize DisplayMetricsUtil::GetScreenSize() {
    // The first answer sticks, so the Android metrics must be filled before the first call; a
    // later DPI change has no effect until the reset.
    if (!screenSizeInitialised) {
        const int points = PixelToDp(GetShortSide());
        // 1080 px at 480 DPI gives 359 points, a smartphone; 1600 px at 320 DPI gives 799, a
        // tablet. Exactly 500 is still a smartphone.
        screenSize = points > 500 ? ScreenSize::tablet : points >= 300 ? ScreenSize::smartphone : ScreenSize::smartphoneSmall;
        screenSizeInitialised = true;
    }
    return screenSize;
}

// 1080 px at 480 DPI is 2.25 inches, which rounds to 2.2 because the half goes to the even digit.
float DisplayMetricsUtil::GetShortSideInInch() { return RoundToTenth(static_cast<double>(GetShortSide()) / GetDPI()); }

float DisplayMetricsUtil::GetLongSideInInch() { return RoundToTenth(static_cast<double>(GetLongSide()) / GetDPI()); }

float DisplayMetricsUtil::GetShortSideInCentimeters() {
    return RoundToTenth(static_cast<double>(GetShortSide()) / GetDPI() * kCentimetersPerInch);
}

float DisplayMetricsUtil::GetLongSideInCentimeters() {
    return RoundToTenth(static_cast<double>(GetLongSide()) / GetDPI() * kCentimetersPerInch);
}

void DisplayMetricsUtil::ResetForTest() {
    screenSize = ScreenSize::smartphoneSmall;
    screenSizeInitialised = false;
}

}  // namespace Halvern

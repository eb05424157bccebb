/*
 * Keeps one set of display values in static fields that callers read directly. Filling it also
 * raises the flag that marks them as present.
 */
#include "framework/core/DisplayMetricsAndroid.h"

#include <algorithm>

namespace Halvern {

void DisplayMetricsAndroid::Fill(float density, float densityDpi, int widthPixels, int heightPixels,
                                 float scaledDensity, float xdpi, float ydpi) {
    IsAndroid = true;
    Density = density;
    DensityDPI = densityDpi;
    WidthPixels = widthPixels;
    HeightPixels = heightPixels;
    // Derived so that orientation does not matter: 2400 by 1080 and 1080 by 2400 both give 1080
    // and 2400.
    ShortSidePixels = std::min(widthPixels, heightPixels);
    LongSidePixels = std::max(widthPixels, heightPixels);
    ScaledDensity = scaledDensity;
    XDPI = xdpi;
    YDPI = ydpi;
}

void DisplayMetricsAndroid::ResetForTest() {
    IsAndroid = false;
    Density = DensityDPI = ScaledDensity = XDPI = YDPI = 0.f;
    HeightPixels = WidthPixels = ShortSidePixels = LongSidePixels = 0;
}

}  // namespace Halvern

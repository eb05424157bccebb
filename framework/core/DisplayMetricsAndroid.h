#pragma once

namespace Halvern {

// The phone's own display metrics, which the density helpers prefer when present. The
// platform layer fills them once at start-up; on the desktop IsAndroid stays false and
// every value 0.
class DisplayMetricsAndroid {
public:
    DisplayMetricsAndroid() = delete;

    static void Fill(float density, float densityDpi, int widthPixels, int heightPixels, float scaledDensity,
                     float xdpi, float ydpi);
    static void ResetForTest();

    static inline bool IsAndroid = false;
    static inline float Density = 0.f;
    static inline float DensityDPI = 0.f;
    static inline int HeightPixels = 0;
    static inline int WidthPixels = 0;
    static inline int ShortSidePixels = 0;
    static inline int LongSidePixels = 0;
    static inline float ScaledDensity = 0.f;
    static inline float XDPI = 0.f;
    static inline float YDPI = 0.f;
};

}  // namespace Halvern

#pragma once

#include "engine/base/Math.h"

#include <functional>

namespace Engine {

enum class ScreenOrientation { kPortrait = 1, kPortraitUpsideDown = 2, kLandscapeLeft = 3, kLandscapeRight = 4, kAutoRotation = 5 };

// Values of Screen::SetSleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
};

// The screen the game draws on: size in pixels, density, safe area, orientation
// and sleep setting. The desktop window or the headless driver sets it; size
// listeners run on the setting thread (the main thread), outside the lock.
class Screen {
public:
    using SizeListener = std::function<void(int width, int height)>;

    // --- size and density
    [[nodiscard]] static int GetWidth();
    [[nodiscard]] static int GetHeight();
    // Sizes of 0 or less (a minimised window) are ignored with a warning. When
    // the size changes the safe area becomes the whole screen and the listeners run.
    static void SetSize(int width, int height);
    [[nodiscard]] static float GetDpi();  // dots per inch; 0 when unknown
    static void SetDpi(float dpi);
    [[nodiscard]] static Rect GetSafeArea();  // in pixels, origin bottom-left
    static void SetSafeArea(Rect area);

    // --- orientation
    [[nodiscard]] static ScreenOrientation GetOrientation();
    static void SetOrientation(ScreenOrientation orientation);
    // Which orientations kAutoRotation may turn to (all four by default).
    [[nodiscard]] static bool IsAutorotateAllowed(ScreenOrientation orientation);
    static void SetAutorotateAllowed(ScreenOrientation orientation, bool isAllowed);

    // --- sleep
    [[nodiscard]] static int GetSleepTimeout();  // seconds, or a SleepTimeout value
    static void SetSleepTimeout(int timeout);

    // --- size changes
    // Returns a token > 0 for RemoveSizeListener. A listener added or removed
    // while the listeners run takes effect from the next change.
    [[nodiscard]] static int AddSizeListener(SizeListener listener);
    static void RemoveSizeListener(int token);

    // --- tests
    static void ResetForTest();  // 1080 x 1920 portrait at 480 dpi, no listeners
};

}  // namespace Engine

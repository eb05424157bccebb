/*
 * Checks how density and pixel size become a scale, sizes in points, and screen and resolution
 * classes. The inputs are static state in Screen and DisplayMetricsAndroid, and DisplayMetricsUtil
 * keeps the screen class once computed. Every case therefore has to reset all three, set its
 * inputs and only then ask for results.
 */
#include "framework/core/DisplayMetricsUtil.h"

#include "engine/platform/Screen.h"
#include "framework/core/DisplayMetricsAndroid.h"

#include <gtest/gtest.h>

namespace Halvern {
namespace {

using Size = DisplayMetricsUtil::ScreenSize;
using Res = DisplayMetricsUtil::ResolutionType;

class DisplayMetricsUtilTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Engine::Screen::ResetForTest();
        DisplayMetricsAndroid::ResetForTest();
        DisplayMetricsUtil::ResetForTest();
    }
};

TEST_F(DisplayMetricsUtilTest, DensityDecidesPointsPixelsAndClasses) {
    struct Case {
        const char* name;
        float engineDpi;
        float androidDpi;  // 0: no phone metrics
        int width, height;
        float scale;
        int dpToPixel10;
        int shortDp;
        Size size;
        Res resolution;
    };
    // The scale is dpi / 160, so 480 dpi gives 3 and 10 points are 30 pixels; at 100 dpi, 6.25
    // pixels become 6. The expected short side is one below the whole quotient: 1080 / 3 = 360
    // gives 359, and 320 / 1.5 = 213.3 gives 212.
    const Case cases[] = {
        {"480 dpi phone", 480.f, 0.f, 1080, 1920, 3.f, 30, 359, Size::smartphone, Res::xhdpi},
        {"160 dpi: tablet", 160.f, 0.f, 1080, 1920, 1.f, 10, 1079, Size::tablet, Res::mdpi},
        {"unknown density counts as 160", 0.f, 0.f, 1920, 1080, 1.f, 10, 1079, Size::tablet, Res::mdpi},
        {"phone metrics win", 160.f, 320.f, 720, 1280, 2.f, 20, 359, Size::smartphone, Res::xhdpi},
        {"small phone", 240.f, 0.f, 320, 480, 1.5f, 15, 212, Size::smartphoneSmall, Res::hdpi},
        {"low density", 100.f, 0.f, 240, 320, 0.625f, 6, 383, Size::smartphone, Res::ldpi},
        {"500 points is not yet a tablet", 160.f, 0.f, 501, 900, 1.f, 10, 500, Size::smartphone, Res::mdpi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the class kept from the previous row would be returned again, and the
        // phone metrics of one row would override the engine density of the rows after it.
        Reset();
        Engine::Screen::SetDpi(c.engineDpi);
        Engine::Screen::SetSize(c.width, c.height);
        if (c.androidDpi > 0.f) DisplayMetricsAndroid::Fill(c.androidDpi / 160.f, c.androidDpi, c.width, c.height, 1.f, 0.f, 0.f);
        EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetScale(), c.scale);
        EXPECT_EQ(DisplayMetricsUtil::DpToPixel(10), c.dpToPixel10);
        EXPECT_EQ(DisplayMetricsUtil::GetShortSideInDP(), c.shortDp);
        EXPECT_EQ(DisplayMetricsUtil::GetScreenSize(), c.size);
        EXPECT_EQ(DisplayMetricsUtil::GetResolutionType(), c.resolution);
        EXPECT_EQ(DisplayMetricsUtil::isScreenPortrait(), c.width < c.height);
    }
}

TEST_F(DisplayMetricsUtilTest, TheScreenClassIsKeptAfterTheFirstCall) {
    // The debug getter reads the stored class without computing it, so it still shows the initial
    // value.
    EXPECT_EQ(DisplayMetricsUtil::GetScreenSize_DEBUG(), Size::smartphoneSmall);  // not computed yet
    EXPECT_EQ(DisplayMetricsUtil::GetScreenSize(), Size::smartphone);
    // Computed afresh, 1080 pixels at 160 dpi would be a tablet, as in the table above; the
    // unchanged answer proves that the class is kept.
    Engine::Screen::SetDpi(160.f);
    EXPECT_EQ(DisplayMetricsUtil::GetScreenSize(), Size::smartphone);
    EXPECT_TRUE(DisplayMetricsUtil::IsScreenSizeSmartphone());
}

TEST_F(DisplayMetricsUtilTest, SidesInInchesAndCentimetersKeepOneDecimal) {
    // 1080 x 1920 at 480 dpi: 2.25 in -> 2.2 (half to even), 4 in; 5.715 cm, 10.16 cm.
    EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetShortSideInInch(), 2.2f);
    EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetLongSideInInch(), 4.f);
    EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetShortSideInCentimeters(), 5.7f);
    EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetLongSideInCentimeters(), 10.2f);
    // 1920 / 3 = 640, and as with the short side the result is one less.
    EXPECT_EQ(DisplayMetricsUtil::GetLongSideInDP(), 639);
}

}  // namespace
}  // namespace Halvern

/*
 * Checks how a CanvasScaler turns screen size and reference resolution into the scale factor of
 * its root canvas. The first test walks a table of screens and modes and reads the result straight
 * after the setters, with no frame in between. The others change the screen under a living scaler
 * and run one frame, or give a reference width that cannot be divided by. In the table, canvas
 * units times the factor must give back screen pixels.
 */
#include "engine/ui/CanvasScaler.h"

#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using CanvasScalerTest = UITestFixture;
using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

struct ScaleCase {
    const char* name;
    int width, height;
    Mode mode;
    Match match;
    // 0 follows the width ratio and 1 the height ratio; between them the logarithms are blended.
    // For 1440 x 1920 the ratios are 1.3333 and 1, so 0.5 gives the square root of 1.3333, about
    // 1.1547, not the plain average 1.1667.
    float matchWidthOrHeight;
    float expected;
};

// Reference 1080 x 1920 throughout.
const ScaleCase kScales[] = {
    {"reference screen", 1080, 1920, Mode::kScaleWithScreenSize, Match::kMatchWidthOrHeight, 0.f, 1.f},
    {"half size", 540, 960, Mode::kScaleWithScreenSize, Match::kMatchWidthOrHeight, 0.7f, 0.5f},
    {"wider, match width", 1440, 1920, Mode::kScaleWithScreenSize, Match::kMatchWidthOrHeight, 0.f, 1440.f / 1080.f},
    {"wider, match height", 1440, 1920, Mode::kScaleWithScreenSize, Match::kMatchWidthOrHeight, 1.f, 1.f},
    {"wider, halfway (log blend)", 1440, 1920, Mode::kScaleWithScreenSize, Match::kMatchWidthOrHeight, 0.5f,
     1.1547005f},
    {"wider, expand", 1440, 1920, Mode::kScaleWithScreenSize, Match::kExpand, 0.f, 1.f},
    {"wider, shrink", 1440, 1920, Mode::kScaleWithScreenSize, Match::kShrink, 0.f, 1440.f / 1080.f},
    {"landscape, match height", 1920, 1080, Mode::kScaleWithScreenSize, Match::kMatchWidthOrHeight, 1.f, 0.5625f},
    {"constant pixel size", 1440, 1920, Mode::kConstantPixelSize, Match::kMatchWidthOrHeight, 0.f, 2.f},
};

TEST_F(CanvasScalerTest, RootCanvasCoversTheScreenAtTheScaledSize) {
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        Canvas* canvas = MakeCanvas("Root");
        auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
        // Set for every row, but only the constant pixel size row expects 2; the other rows show
        // that the screen ratio replaces it.
        scaler->SetScaleFactor(2.f);
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
        scaler->SetUIScaleMode(c.mode);

        EXPECT_NEAR(canvas->GetScaleFactor(), c.expected, 1e-4f);
        const Rect rect = canvas->GetRectTransform()->GetRect();
        EXPECT_NEAR(rect.width, c.width / c.expected, 1e-2f);
        EXPECT_NEAR(rect.height, c.height / c.expected, 1e-2f);
        // Corner 0 is the bottom left and corner 2 the top right, in screen pixels.
        const auto corners = canvas->GetRectTransform()->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0.f, 1e-2f);
        EXPECT_NEAR(corners[0].y, 0.f, 1e-2f);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
        // All rows run inside one test, so each canvas has to go before the next row builds its
        // own.
        Object::DestroyImmediate(canvas->GetGameObject());
    }
}

TEST_F(CanvasScalerTest, FollowsAScreenSizeChangeByTheNextFrame) {
    Canvas* canvas = MakeCanvas("Root");
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetUIScaleMode(Mode::kScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    RectTransform* topBar = MakeRect("TopBar", canvas->GetTransform(), {0, 0}, {0, 100});
    topBar->SetAnchors({0, 1}, {1, 1});
    topBar->SetPivot({0.5f, 1.f});

    // Both ratios are 0.5 here (540 / 1080 and 960 / 1920), so the match setting cannot affect the
    // answer.
    Screen::SetSize(540, 960);
    Step();
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 0.5f);
    // Still 1080 canvas units wide and at the top, now drawn at half size.
    EXPECT_FLOAT_EQ(topBar->GetRect().width, 1080.f);
    const auto corners = topBar->GetWorldCorners();
    // The bar hangs from the top edge by its pivot: 100 units at half size are 50 pixels, from 960
    // down to 910.
    EXPECT_NEAR(corners[1].y, 960.f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 910.f, 1e-3f);
}

TEST_F(CanvasScalerTest, ABrokenReferenceResolutionKeepsScaleOne) {
    Canvas* canvas = MakeCanvas("Root");
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetUIScaleMode(Mode::kScaleWithScreenSize);
    scaler->SetReferenceResolution({0, 1920});
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 1.f);
    EXPECT_FLOAT_EQ(canvas->GetRectTransform()->GetRect().width, 1080.f);
}

}  // namespace
}  // namespace Engine::Testing

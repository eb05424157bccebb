/*
 * Checks that one call switches both the screen orientation and the reference resolution of the
 * root canvas scaler. Landscape allows rotation between its two sides, while portrait is fixed.
 * Without a UI root the screen must still turn, with a warning for the missing scaler.
 */
#include "framework/core/CustomExtensions.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace Halvern {
namespace {

class CustomExtensionsOrientationTest : public UITest::UIFixture {
protected:
    static Engine::CanvasScaler* RootScaler() {
        // The path to the canvas is followed without null checks, so this needs the UI root of the
        // fixture.
        return UIMgr::S()->uiRoot()->rootCanvas()->GetComponent<Engine::CanvasScaler>();
    }
};

TEST_F(CustomExtensionsOrientationTest, TheOrientationAndTheRootReferenceResolutionTurnTogether) {
    using Engine::Screen;
    using O = Engine::ScreenOrientation;
    ASSERT_NE(RootScaler(), nullptr);

    CustomExtensions::SetGameOrientatio(false);
    EXPECT_EQ(Screen::GetOrientation(), O::kAutoRotation);
    EXPECT_TRUE(Screen::IsAutorotateAllowed(O::kLandscapeLeft));
    EXPECT_TRUE(Screen::IsAutorotateAllowed(O::kLandscapeRight));
    EXPECT_FALSE(Screen::IsAutorotateAllowed(O::kPortrait));
    EXPECT_FALSE(Screen::IsAutorotateAllowed(O::kPortraitUpsideDown));
    EXPECT_EQ(RootScaler()->GetReferenceResolution(), (Engine::Vector2{1334.f, 750.f}));

    // Runs after landscape so that both values have to change back, with width and height swapped.
    CustomExtensions::SetGameOrientatio(true);
    EXPECT_EQ(Screen::GetOrientation(), O::kPortrait);
    EXPECT_EQ(RootScaler()->GetReferenceResolution(), (Engine::Vector2{750.f, 1334.f}));
}

TEST(CustomExtensionsOrientationNoUiTest, WithoutAUiRootOnlyTheScreenTurns) {
    Engine::LogCapture log;
    ASSERT_EQ(UIMgr::Find(), nullptr);
    CustomExtensions::SetGameOrientatio(true);
    EXPECT_EQ(Engine::Screen::GetOrientation(), Engine::ScreenOrientation::kPortrait);
    EXPECT_TRUE(log.Contains(Engine::LogKind::kWarning, "no UI root canvas scaler"));
    // This test has no fixture to clean up after it, and the static screen state would otherwise
    // carry over into later tests.
    Engine::Screen::ResetForTest();
}

}  // namespace
}  // namespace Halvern

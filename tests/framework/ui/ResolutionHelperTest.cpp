/*
 * Tests the scaling of positions and UI elements from a reference resolution to the current canvas
 * size. Each case sets the screen size on the driver, runs a frame so the canvas follows, and then
 * asks the shared helper for a translated position and an adapted element. The other tests check
 * which canvas objects the helper holds and that a zero reference side leaves values alone.
 */
#include "framework/ui/ResolutionHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Halvern {
namespace {

// The shipped UI root: reference 1080 x 1920, matched on the width.
class ResolutionHelperTest : public UITest::UIFixture {
protected:
    static ResolutionHelper& Helper() { return *ResolutionHelper::S(); }
    // The starting scale is not 1 and the position is not 0, so a result that overwrote them
    // instead of multiplying would show.
    static Engine::RectTransform* MakeElement() {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Badge");
        auto* element = Engine::RectTransform::From(go->GetTransform());
        element->SetLocalScale({2.f, 2.f, 3.f});
        element->SetAnchoredPosition({100.f, -200.f});
        return element;
    }
};

// On a tall phone the canvas is 1080 x 2340 (sx 1, sy 1.21875); on a tablet 1080 x 1440
// (sx 1, sy 0.75). Mode 1 takes the smaller factor on both axes; any other mode keeps both.
TEST_F(ResolutionHelperTest, PositionsAndElementsScaleFromTheReferenceToTheCanvas) {
    struct Case {
        int screenWidth;
        int screenHeight;
        int mode;
        Engine::Vector2 factors;
    };
    // At 1080 x 2340 in mode 0, y goes from -200 to -243.75 and a y scale of 2 becomes 2.4375. In
    // mode 1 on that screen nothing changes, because the smaller factor is 1.
    const Case cases[] = {
        {1080, 2340, 0, {1.f, 1.21875f}},
        {1080, 2340, 1, {1.f, 1.f}},
        {1080, 2340, 2, {1.f, 1.21875f}},
        {1440, 1920, 0, {1.f, 0.75f}},
        {1440, 1920, 1, {0.75f, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight << " mode " << c.mode);
        Driver().SetScreenSize(c.screenWidth, c.screenHeight);
        Step();
        const float sx = c.factors.x;
        const float sy = c.factors.y;

        const Engine::Vector3 scaled = Helper().TranslateScale({100.f, -200.f, 7.f}, c.mode);
        EXPECT_NEAR(scaled.x, 100.f * sx, 1e-3f);
        EXPECT_NEAR(scaled.y, -200.f * sy, 1e-3f);
        // Depth takes no factor, so it is compared exactly.
        EXPECT_EQ(scaled.z, 7.f);

        Engine::RectTransform* element = MakeElement();
        Helper().AdapterResolution(*element, c.mode);
        EXPECT_NEAR(element->GetLocalScale().x, 2.f * sx, 1e-4f);
        EXPECT_NEAR(element->GetLocalScale().y, 2.f * sy, 1e-4f);
        EXPECT_EQ(element->GetLocalScale().z, 3.f);
        EXPECT_NEAR(element->GetAnchoredPosition().x, 100.f * sx, 1e-3f);
        EXPECT_NEAR(element->GetAnchoredPosition().y, -200.f * sy, 1e-3f);
        // Adapting multiplies what the element already holds, so each case needs a new one; a
        // second pass on the same element would scale it twice.
        Engine::Object::DestroyImmediate(element->GetGameObject());
    }
}

TEST_F(ResolutionHelperTest, ItTakesTheRootCanvasOfTheUIManagerWhenMade) {
    ResolutionHelper& helper = Helper();
    ASSERT_NE(UIMgr::Find(), nullptr);
    Engine::Canvas* rootCanvas = UIMgr::Find()->uiRoot()->rootCanvas();
    EXPECT_EQ(helper.canvasRoot(), rootCanvas->GetRectTransform());
    EXPECT_EQ(helper.canvasScaler(), rootCanvas->GetComponent<Engine::CanvasScaler>());
}

// A reference side of zero in a broken root template would give infinite positions.
TEST_F(ResolutionHelperTest, ABrokenReferenceResolutionLeavesPositionsAsTheyAre) {
    Driver().SetScreenSize(1440, 1920);
    Step();
    // No frame runs after this, so the helper has to see the new reference at the call. The
    // position's y stays -200 instead of becoming -150, although its own side, 1920, is usable.
    Helper().canvasScaler()->SetReferenceResolution({0.f, 1920.f});
    const Engine::Vector3 scaled = Helper().TranslateScale({100.f, -200.f, 7.f}, 0);
    EXPECT_EQ(scaled, (Engine::Vector3{100.f, -200.f, 7.f}));
    Engine::RectTransform* element = MakeElement();
    Helper().AdapterResolution(*element, 1);
    EXPECT_EQ(element->GetLocalScale(), (Engine::Vector3{2.f, 2.f, 3.f}));
}

}  // namespace
}  // namespace Halvern

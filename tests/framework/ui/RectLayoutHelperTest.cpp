/*
 * Checks the helper that gives a rect's bottom-left and top-right corners as viewport fractions,
 * where 0 to 1 spans the view. On the canvas the expected values are screen positions divided by
 * the screen size. Another test passes a camera and a rect that was not made through the canvas
 * helper, and the last one passes no rect at all.
 */
#include "framework/ui/RectLayoutHelper.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/ui/WidgetCanvasFixture.h"

#include <gtest/gtest.h>

namespace Halvern::Testing {
namespace {

using RectLayoutHelperTest = WidgetCanvasFixture;

TEST_F(RectLayoutHelperTest, ProjectsTheBottomLeftAndTopRightCornersToTheViewport) {
    Driver().SetScreenSize(1000, 2000);
    Step();  // the canvas takes the new screen size
    struct Case {
        const char* name;
        Engine::Vector2 size;
        Engine::Vector2 position;  // from the screen centre
        Engine::Vector2 pivot;
        Engine::Vector2 bottomLeft;
        Engine::Vector2 topRight;
    };
    // For "pivot top-right, moved" the pivot stands at 500 - 300 = 200 and 1000 + 600 = 1600, so
    // the rect covers x 100 to 200 and y 1400 to 1600, which is 0.1 to 0.2 and 0.7 to 0.8. The
    // last case covers x -100 to 100 and gives -0.1, so results are not clamped to the view.
    const Case cases[] = {
        {"centred", {200, 400}, {0, 0}, {0.5f, 0.5f}, {0.4f, 0.4f}, {0.6f, 0.6f}},
        {"whole screen", {1000, 2000}, {0, 0}, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f}},
        {"pivot bottom-left", {100, 200}, {0, 0}, {0.f, 0.f}, {0.5f, 0.5f}, {0.6f, 0.6f}},
        {"pivot top-right, moved", {100, 200}, {-300, 600}, {1.f, 1.f}, {0.1f, 0.7f}, {0.2f, 0.8f}},
        {"half off the left edge", {200, 200}, {-500, 0}, {0.5f, 0.5f}, {-0.1f, 0.45f}, {0.1f, 0.55f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::RectTransform* target = MakeRect(c.name, c.size, c.position);
        target->SetPivot(c.pivot);
        // Set again once the pivot is in place, so that the case's position is where the new pivot
        // stands.
        target->SetAnchoredPosition(c.position);
        const auto points = RectLayoutHelper::GetRectLayoutViewPort(target);
        EXPECT_NEAR(points[0].x, c.bottomLeft.x, 1e-4f);
        EXPECT_NEAR(points[0].y, c.bottomLeft.y, 1e-4f);
        EXPECT_NEAR(points[1].x, c.topRight.x, 1e-4f);
        EXPECT_NEAR(points[1].y, c.topRight.y, 1e-4f);
    }
}

TEST_F(RectLayoutHelperTest, ProjectsThroughAGivenCamera) {
    Driver().SetScreenSize(1000, 2000);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("UICamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(10.f);  // sees 20 units high and 10 wide around the origin
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    Engine::GameObject* world = Engine::GameObject::CreateWith<Engine::RectTransform>("Marker");
    Engine::RectTransform* rect = Engine::RectTransform::From(world->GetTransform());
    // Centred on the origin, the rect covers x -2.5 to 2.5 of the visible -5 to 5 and y -5 to 5 of
    // -10 to 10, so both axes run from 0.25 to 0.75.
    rect->SetSizeDelta({5, 10});
    const auto points = RectLayoutHelper::GetRectLayoutViewPort(rect, camera);
    EXPECT_NEAR(points[0].x, 0.25f, 1e-4f);
    EXPECT_NEAR(points[0].y, 0.25f, 1e-4f);
    EXPECT_NEAR(points[1].x, 0.75f, 1e-4f);
    EXPECT_NEAR(points[1].y, 0.75f, 1e-4f);
}

TEST_F(RectLayoutHelperTest, NoTargetGivesZeroPoints) {
    // A null target is accepted and still gives both points, each zero, so callers can read them
    // without a check.
    const auto points = RectLayoutHelper::GetRectLayoutViewPort(nullptr);
    EXPECT_EQ(points[0], Engine::Vector2{});
    EXPECT_EQ(points[1], Engine::Vector2{});
}

}  // namespace
}  // namespace Halvern::Testing

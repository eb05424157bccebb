/*
 * Checks where a root or nested canvas lies, how it scales and sorts, and how points convert
 * between screen and rectangle. Two plain functions stand in for a camera and are handed to
 * CanvasCameraBridge, through which a camera canvas finds its place in the world. With the bridge
 * installed, conversions and raycasts must give the same pixels as on an overlay; without it the
 * canvas is placed in pixels. The bridge is installed statically, so the fixture removes it after
 * each test.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasCameraBridge.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine::Testing {
namespace {

// An orthographic camera of size 5 (10 world units tall) standing at its object's position.
class FakeCamera : public Behaviour {};

constexpr float kUnitsPerPixel = 10.f / 1920.f;

// The pixel (540, 960), the centre of a 1080 x 1920 screen, lands on the camera's own x and y, and
// p.z is the distance in front of it. Rotation is not taken into account. WorldToScreen must stay
// the exact inverse, or the round trips below drift.
Vector3 ScreenToWorld(const Component& camera, Vector3 p) {
    const Vector3 at = camera.GetTransform()->GetPosition();
    return {at.x + (p.x - 540.f) * kUnitsPerPixel, at.y + (p.y - 960.f) * kUnitsPerPixel, at.z + p.z};
}

Vector3 WorldToScreen(const Component& camera, Vector3 w) {
    const Vector3 at = camera.GetTransform()->GetPosition();
    return {(w.x - at.x) / kUnitsPerPixel + 540.f, (w.y - at.y) / kUnitsPerPixel + 960.f, w.z - at.z};
}

class CanvasTest : public UITestFixture {
protected:
    // An installed bridge would outlive its test, and the test without a bridge depends on finding
    // none.
    void TearDown() override {
        CanvasCameraBridge::Uninstall();
        UITestFixture::TearDown();
    }
};

void ExpectNear(Vector2 a, Vector2 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST_F(CanvasTest, ACameraCanvasFillsTheCameraViewAndConvertsLikeAnOverlay) {
    CanvasCameraBridge::Install(ScreenToWorld, WorldToScreen);
    GameObject* cameraObject = GameObject::Create("UICamera");
    cameraObject->GetTransform()->SetPosition({3, 4, -10});
    auto* camera = cameraObject->AddComponent<FakeCamera>();
    Canvas* canvas = MakeCanvas("Root", 0, RenderMode::kScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetScaleFactor(2.f);
    Image* button = MakeImage("Button", canvas->GetTransform(), {100, -200}, {100, 50});

    const auto corners = canvas->GetRectTransform()->GetWorldCorners();
    // One pixel is 1/192 of a world unit, so the left edge is 3 - 2.8125 = 0.1875 and the top edge
    // 4 + 5 = 9.
    EXPECT_NEAR(corners[0].x, 3 - 540 * kUnitsPerPixel, 1e-4f);
    EXPECT_NEAR(corners[2].y, 4 + 960 * kUnitsPerPixel, 1e-4f);
    EXPECT_NEAR(corners[0].z, 90.f, 1e-4f);  // plane distance 100 in front of the camera

    // The button's centre is 200, -400 screen pixels from the screen centre.
    const Vector2 centre{540 + 200, 960 - 400};
    const Vector2 onScreen = RectTransformUtility::WorldToScreenPoint(camera, button->GetRectTransform()->GetPosition());
    ExpectNear(onScreen, centre, 1e-2f);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button->GetRectTransform(),
                                                                         centre + Vector2{20, 10}, camera, local));
    // At scale factor 2, 20 x 10 screen pixels are 10 x 5 units of the button.
    ExpectNear(local, {10, 5}, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button->GetRectTransform(), centre, camera));
    // The button is 100 units wide, so it reaches 100 pixels to each side of its centre; 101 is
    // just outside.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button->GetRectTransform(), centre + Vector2{101, 0},
                                                                    camera));
    std::vector<RaycastResult> hits;
    UIEventSystem::RaycastAll(centre, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->GetName(), "Button");

    // The camera moves: the canvas follows by the end of the frame.
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    Step();
    EXPECT_NEAR(canvas->GetRectTransform()->GetPosition().x, 0.f, 1e-4f);
}

TEST_F(CanvasTest, ACameraCanvasWithoutABridgeIsPlacedLikeAnOverlay) {
    Canvas* canvas = MakeCanvas("Root", 0, RenderMode::kScreenSpaceCamera);
    canvas->SetWorldCamera(GameObject::Create("UICamera")->AddComponent<FakeCamera>());
    // The centre of the screen in pixels, at depth 0, although a camera is set.
    EXPECT_EQ(canvas->GetRectTransform()->GetPosition(), (Vector3{540, 960, 0}));
    EXPECT_EQ(canvas->GetRectTransform()->GetLossyScale(), (Vector3{1, 1, 1}));
}

TEST_F(CanvasTest, NestedCanvasesFindTheirRootAndScale) {
    Canvas* root = MakeCanvas("Root", 3);
    root->SetScaleFactor(1.5f);
    RectTransform* panel = MakeRect("Panel", root->GetTransform(), {}, {100, 100});
    auto* nested = panel->GetGameObject()->AddComponent<Canvas>();
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->GetRootCanvas(), root);
    EXPECT_EQ(nested->GetParentCanvas(), root);
    // The nested canvas has no factor or order of its own in effect: without override sorting it
    // reports those of the root.
    EXPECT_FLOAT_EQ(nested->GetScaleFactor(), 1.5f);
    EXPECT_EQ(nested->GetRenderSortingOrder(), 3);
    std::array<Vector2, 4> screen{};
    ASSERT_TRUE(RectTransformUtility::GetScreenCorners(panel, screen));
    // 100 units at 1.5 are 150 pixels, so the corner lies 75 from the screen centre.
    ExpectNear(screen[0], {540 - 75, 960 - 75}, 1e-3f);
    // A rectangle under no canvas has no screen place.
    EXPECT_FALSE(RectTransformUtility::GetScreenCorners(MakeRect("Loose", nullptr, {}, {1, 1}), screen));
}

TEST_F(CanvasTest, AZeroScaleFactorIsRefused) {
    Canvas* root = MakeCanvas("Root");
    // The canvas size is the screen size divided by this factor, so zero and negative values are
    // dropped and the former 1 stays.
    root->SetScaleFactor(0.f);
    root->SetScaleFactor(-2.f);
    EXPECT_FLOAT_EQ(root->GetScaleFactor(), 1.f);
}

}  // namespace
}  // namespace Engine::Testing

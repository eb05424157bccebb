/*
 * Checks how an orthographic Camera maps points between world, viewport and screen, and how its
 * aspect, its place as main camera, its culling mask and its link to UI canvases are settled.
 * Viewport points run from 0 to 1 across the camera's own rectangle, screen points are pixels of
 * the whole screen, and z in both is the distance in front of the camera. Cameras live in the
 * shared World and the screen size is global, so what a test creates or sets there affects each
 * later query in it.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasCameraBridge.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using CameraTest = RenderFixture;

// Puts a camera on a new object, which holds the component, so callers do not delete the pointer.
// With isMain false the tag is left off, for a camera that GetMain must pass over.
Camera* NewCamera(const char* name, Vector3 position, float size, bool isMain = true) {
    GameObject* go = GameObject::Create(name);
    if (isMain) go->SetTag(Camera::kMainCameraTag);
    go->GetTransform()->SetPosition(position);
    Camera* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(size);
    return camera;
}

// One tolerance serves world units, viewport fractions and pixels alike.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, WorldViewportAndScreenPointsConvertBothWays) {
    // The screen is 1080 x 1920: aspect 0.5625, so a size-5 camera sees 2.8125 units either side.
    struct Case {
        const char* name;
        Vector3 cameraPosition;
        float size;
        float cameraZTurn;
        // Given as x, y, width and height in fractions of the screen.
        Rect viewportRect;
        Vector3 world;
        Vector3 expectedViewport;
        Vector3 expectedScreen;
    };
    const Rect whole{0.f, 0.f, 1.f, 1.f};
    // In the larger size case 5 units up is a quarter of the 20 units seen, so y is 0.75 and 0.75
    // * 1920 = 1440. With the right half of the screen the viewport point stays at 0.5, but the
    // pixel is (0.5 + 0.5 * 0.5) * 1080 = 810. A point behind the camera still converts and shows
    // it by a negative z.
    const Case cases[] = {
        {"centre", {0.f, 0.f, -10.f}, 5.f, 0.f, whole, {0.f, 0.f, 0.f}, {0.5f, 0.5f, 10.f}, {540.f, 960.f, 10.f}},
        {"top right corner", {0.f, 0.f, -10.f}, 5.f, 0.f, whole, {2.8125f, 5.f, 0.f}, {1.f, 1.f, 10.f}, {1080.f, 1920.f, 10.f}},
        {"bottom left corner", {0.f, 0.f, -10.f}, 5.f, 0.f, whole, {-2.8125f, -5.f, 0.f}, {0.f, 0.f, 10.f}, {0.f, 0.f, 10.f}},
        {"moved camera", {1.f, 2.f, -10.f}, 5.f, 0.f, whole, {1.f, 2.f, 0.f}, {0.5f, 0.5f, 10.f}, {540.f, 960.f, 10.f}},
        {"larger size", {0.f, 0.f, -10.f}, 10.f, 0.f, whole, {0.f, 5.f, 0.f}, {0.5f, 0.75f, 10.f}, {540.f, 1440.f, 10.f}},
        {"turned camera", {0.f, 0.f, -10.f}, 5.f, 90.f, whole, {5.f, 0.f, 0.f}, {0.5f, 0.f, 10.f}, {540.f, 0.f, 10.f}},
        {"right half of the screen", {0.f, 0.f, -10.f}, 5.f, 0.f, {0.5f, 0.f, 0.5f, 1.f}, {0.f, 0.f, 0.f},
         {0.5f, 0.5f, 10.f}, {810.f, 960.f, 10.f}},
        {"behind the camera", {0.f, 0.f, 0.f}, 5.f, 0.f, whole, {0.f, 0.f, -3.f}, {0.5f, 0.5f, -3.f}, {540.f, 960.f, -3.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the camera of the case before, so each case works with a single one.
        World::Get().Reset();
        Camera* camera = NewCamera("Cam", c.cameraPosition, c.size);
        camera->GetTransform()->SetEulerAngles({0.f, 0.f, c.cameraZTurn});
        camera->SetRect(c.viewportRect);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.expectedViewport);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.expectedScreen);
        // The way back starts from the expected values, not the computed ones, so two errors that
        // cancel each other cannot pass.
        ExpectNear(camera->ViewportToWorldPoint(c.expectedViewport), c.world);
        ExpectNear(camera->ScreenToWorldPoint(c.expectedScreen), c.world);
        ExpectNear(camera->ScreenToViewportPoint(c.expectedScreen), c.expectedViewport);
    }
}

TEST_F(CameraTest, TheAspectFollowsTheScreenOrTheTargetTextureUnlessSet) {
    Camera* camera = NewCamera("Cam", {0.f, 0.f, -10.f}, 5.f);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1080.f / 1920.f);
    // The camera is told nothing of the new size; the aspect has to be worked out from the screen
    // when asked for.
    Screen::SetSize(2000, 1000);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.f);
    camera->SetTargetTexture(std::make_shared<RenderTexture>(256, 512));
    EXPECT_FLOAT_EQ(camera->GetAspect(), 0.5f);
    EXPECT_EQ(camera->GetPixelWidth(), 256);
    camera->SetAspect(1.f);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1.f);
    // Falls back to the texture's 256 / 512 = 0.5 and not to the screen's 2, because the target
    // texture is still set.
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->GetAspect(), 0.5f);
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledTaggedOneWithTheLowestDepth) {
    Camera* back = NewCamera("Back", {}, 5.f);
    back->SetDepth(1.f);
    Camera* front = NewCamera("Front", {}, 5.f);
    front->SetDepth(-1.f);
    Camera* untagged = NewCamera("Ui", {}, 5.f, false);
    // The lowest depth of the three, so only the missing tag keeps this camera from being the main
    // one.
    untagged->SetDepth(-5.f);
    EXPECT_EQ(Camera::GetMain(), front);
    front->SetEnabled(false);
    EXPECT_EQ(Camera::GetMain(), back);
    Object::DestroyImmediate(back->GetGameObject());
    EXPECT_EQ(Camera::GetMain(), nullptr);
    // front still exists but is disabled, and back was destroyed at once, so the list holds
    // enabled cameras only.
    std::vector<Camera*> all = Camera::GetAllCameras();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], untagged);
}

TEST_F(CameraTest, CameraCanvasesOfTheUIReachTheCameraThroughTheBridge) {
    Camera* camera = NewCamera("Cam", {0.f, 0.f, -10.f}, 5.f);
    // The calls below depend on an installed bridge, and this test installs none itself.
    ASSERT_TRUE(CanvasCameraBridge::IsInstalled());
    Vector3 world;
    // The same numbers as the top right corner case above, now by way of the bridge.
    ASSERT_TRUE(CanvasCameraBridge::TryScreenToWorld(camera, {1080.f, 1920.f, 10.f}, world));
    ExpectNear(world, {2.8125f, 5.f, 0.f});
    Vector3 screen;
    ASSERT_TRUE(CanvasCameraBridge::TryWorldToScreen(camera, {0.f, 0.f, 0.f}, screen));
    ExpectNear(screen, {540.f, 960.f, 10.f});
}

TEST_F(CameraTest, TheCullingMaskTellsWhichLayersItSees) {
    Camera* camera = NewCamera("Cam", {}, 5.f);
    // Layers 0 and 31 are the two ends of a 32-bit mask, both seen by default.
    EXPECT_TRUE(camera->SeesLayer(0));
    EXPECT_TRUE(camera->SeesLayer(31));
    camera->SetCullingMask(1 << 5);
    EXPECT_TRUE(camera->SeesLayer(5));
    EXPECT_FALSE(camera->SeesLayer(0));
    // Layer 32 has no bit in the mask. It must be turned down before any shift, since shifting a
    // 32-bit value by 32 is undefined in C++.
    EXPECT_FALSE(camera->SeesLayer(32));
}

}  // namespace
}  // namespace Engine::Testing

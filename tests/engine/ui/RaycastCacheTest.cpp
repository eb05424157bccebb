#include "engine/ui/RaycastCache.h"

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using RaycastCacheTest = UITestFixture;

// Raycasts run for every pointer event and every "is the finger over the UI" check:
// a UI whose tree keeps its shape must not be walked again, while what moves and
// fades from frame to frame is still followed.
TEST_F(RaycastCacheTest, AStillTreeIsNotRebuiltWhileMovesFadesAndGroupSwitchesAreFollowed) {
    Canvas* canvas = MakeCanvas("Menu");
    MakeImage("Backdrop", canvas->GetTransform(), {}, {1080, 1920});
    Image* panel = MakeImage("Panel", canvas->GetTransform(), {}, {800, 800});
    Image* button = MakeImage("Button", panel->GetTransform(), {}, {200, 100});
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    EXPECT_EQ(TopHit(kCentre), "Button");
    const long long builds = RaycastCache::Get().GetRebuildCount();

    EXPECT_EQ(TopHit(kCentre), "Button");
    button->GetRectTransform()->SetAnchoredPosition({0, 300});
    EXPECT_EQ(TopHit(kCentre), "Panel");
    panel->GetRectTransform()->SetLocalScale({0.1f, 0.1f, 1.f});
    EXPECT_EQ(TopHit({540, 990}), "Button");  // 300 x 0.1 above the centre
    panel->GetRectTransform()->SetLocalScale({1.f, 1.f, 1.f});
    group->SetAlpha(0.f);  // an invisible panel still takes the tap
    EXPECT_EQ(TopHit(kCentre), "Panel");
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopHit(kCentre), "Backdrop");
    button->SetColor(Color(1.f, 0.f, 0.f, 1.f));
    button->GetGameObject()->SetLayer(10);
    StepFrames(2);
    EXPECT_EQ(TopHit({540, 1260}), "Backdrop");
    EXPECT_EQ(RaycastCache::Get().GetRebuildCount(), builds);

    group->SetBlocksRaycasts(true);
    button->GetGameObject()->SetActive(false);
    EXPECT_EQ(TopHit({540, 1260}), "Panel");
    EXPECT_EQ(RaycastCache::Get().GetRebuildCount(), builds + 1);
}

}  // namespace
}  // namespace Engine::Testing

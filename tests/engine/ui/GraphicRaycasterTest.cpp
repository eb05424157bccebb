#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

using GraphicRaycasterTest = UITestFixture;

// Two panels over the screen centre: Back (canvas order 0) and Front (canvas order 5),
// each a full-size image with a smaller button image in the middle.
struct Stack {
    Canvas* back = nullptr;
    Canvas* front = nullptr;
    Image* backImage = nullptr;
    Image* frontImage = nullptr;
    Image* frontButton = nullptr;
};

Stack MakeStack() {
    Stack s;
    s.back = UITestFixture::MakeCanvas("Back", 0);
    s.backImage = UITestFixture::MakeImage("BackImage", s.back->GetTransform(), {}, {1080, 1920});
    s.front = UITestFixture::MakeCanvas("Front", 5);
    s.frontImage = UITestFixture::MakeImage("FrontImage", s.front->GetTransform(), {}, {800, 800});
    s.frontButton = UITestFixture::MakeImage("FrontButton", s.frontImage->GetTransform(), {}, {200, 100});
    return s;
}

std::string TopHit(Vector2 point) {
    std::vector<RaycastResult> hits;
    UIEventSystem::RaycastAll(point, hits);
    return hits.empty() ? "<none>" : hits.front().gameObject->GetName();
}

struct RaycastCase {
    const char* name;
    std::function<void(Stack&)> setup;
    Vector2 point;
    const char* expected;
};

const RaycastCase kCases[] = {
    {"higher canvas order wins; the child over its parent", [](Stack&) {}, UITestFixture::kCentre, "FrontButton"},
    {"outside the button the panel image takes it", [](Stack&) {}, {540, 1300}, "FrontImage"},
    {"outside the front panel the back one takes it", [](Stack&) {}, {100, 100}, "BackImage"},
    {"lower order sorts below", [](Stack& s) { s.front->SetSortingOrder(-1); }, UITestFixture::kCentre, "BackImage"},
    {"equal orders: the later canvas is on top", [](Stack& s) { s.front->SetSortingOrder(0); },
     UITestFixture::kCentre, "FrontButton"},
    {"a disabled raycaster lets hits through",
     [](Stack& s) { s.front->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, UITestFixture::kCentre,
     "BackImage"},
    {"a graphic that is no raycast target is skipped", [](Stack& s) { s.frontButton->SetRaycastTarget(false); },
     UITestFixture::kCentre, "FrontImage"},
    {"a disabled graphic is skipped", [](Stack& s) { s.frontButton->SetEnabled(false); }, UITestFixture::kCentre,
     "FrontImage"},
    {"an inactive subtree is skipped", [](Stack& s) { s.frontImage->GetGameObject()->SetActive(false); },
     UITestFixture::kCentre, "BackImage"},
    {"a group that does not block raycasts lets hits through",
     [](Stack& s) { s.frontImage->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
     UITestFixture::kCentre, "BackImage"},
    {"a non-interactable group still blocks",
     [](Stack& s) { s.frontImage->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); },
     UITestFixture::kCentre, "FrontButton"},
    {"a group ignoring its parents blocks again",
     [](Stack& s) {
         s.frontImage->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         s.frontButton->GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
     },
     UITestFixture::kCentre, "FrontButton"},
    {"hidden-UI layer still takes hits", [](Stack& s) { s.frontButton->GetGameObject()->SetLayer(10); },
     UITestFixture::kCentre, "FrontButton"},
    {"a switched-off canvas is neither drawn nor hit", [](Stack& s) { s.front->SetEnabled(false); },
     UITestFixture::kCentre, "BackImage"},
    {"a rect mask hides children outside it",
     [](Stack& s) {
         s.frontImage->GetGameObject()->AddComponent<RectMask2D>();
         s.frontButton->GetRectTransform()->SetSizeDelta({2000, 100});  // reaches past the mask
     },
     {1000, 960}, "BackImage"},
    {"inside the mask the child is hit",
     [](Stack& s) {
         s.frontImage->GetGameObject()->AddComponent<Mask>();
         s.frontButton->GetRectTransform()->SetSizeDelta({2000, 100});
     },
     {800, 960}, "FrontButton"},
    {"an overlay sorts above a camera canvas of higher order",
     [](Stack& s) {
         s.back->SetRenderMode(RenderMode::kScreenSpaceCamera);
         s.back->SetSortingOrder(100);
     },
     UITestFixture::kCentre, "FrontButton"},
    {"a nested canvas overriding sorting lifts its subtree",
     [](Stack& s) {
         Image* lifted = UITestFixture::MakeImage("Lifted", s.backImage->GetTransform(), {}, {100, 100});
         auto* canvas = lifted->GetGameObject()->AddComponent<Canvas>();
         canvas->SetOverrideSorting(true);
         canvas->SetSortingOrder(10);
         lifted->GetGameObject()->AddComponent<GraphicRaycaster>();
     },
     UITestFixture::kCentre, "Lifted"},
    {"a nested canvas without its own raycaster is not hit",
     [](Stack& s) {
         Image* lifted = UITestFixture::MakeImage("Lifted", s.backImage->GetTransform(), {}, {100, 100});
         auto* canvas = lifted->GetGameObject()->AddComponent<Canvas>();
         canvas->SetOverrideSorting(true);
         canvas->SetSortingOrder(10);
     },
     UITestFixture::kCentre, "FrontButton"},
    {"a later sibling is in front of an earlier one",
     [](Stack& s) { UITestFixture::MakeImage("Sibling", s.frontImage->GetTransform(), {}, {300, 300}); },
     UITestFixture::kCentre, "Sibling"},
    {"parked far off screen nothing is hit",
     [](Stack& s) { s.front->GetRectTransform()->GetChild(0)->SetLocalPosition({5000, 6000, 0}); },
     UITestFixture::kCentre, "BackImage"},
};

TEST_F(GraphicRaycasterTest, TopmostHitAcrossCanvasesGroupsMasksAndLayers) {
    for (const RaycastCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Stack stack = MakeStack();
        c.setup(stack);
        EXPECT_EQ(TopHit(c.point), c.expected);
        World::Get().Reset();
    }
}

TEST_F(GraphicRaycasterTest, ResultsComeTopmostFirstWithTheirCanvasOrder) {
    MakeStack();
    std::vector<RaycastResult> hits;
    UIEventSystem::RaycastAll(kCentre, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->GetName(), "FrontButton");
    EXPECT_EQ(hits[1].gameObject->GetName(), "FrontImage");
    EXPECT_EQ(hits[2].gameObject->GetName(), "BackImage");
    EXPECT_EQ(hits[0].sortingOrder, 5);
    EXPECT_EQ(hits[2].sortingOrder, 0);
    EXPECT_GT(hits[0].depth, hits[1].depth);
}

TEST_F(GraphicRaycasterTest, OneRaycasterSeesOnlyItsOwnCanvas) {
    Stack stack = MakeStack();
    std::vector<RaycastResult> hits;
    stack.back->GetComponent<GraphicRaycaster>()->Raycast(kCentre, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->GetName(), "BackImage");
}

TEST_F(GraphicRaycasterTest, ScaledCanvasHitsInScreenPixels) {
    Canvas* canvas = MakeCanvas("Root");
    canvas->SetScaleFactor(0.5f);  // 2160 x 3840 canvas units on the 1080 x 1920 screen
    Image* corner = MakeImage("Corner", canvas->GetTransform(), {100, 100}, {200, 200});
    corner->GetRectTransform()->SetAnchors({0, 0}, {0, 0});
    EXPECT_EQ(TopHit({50, 50}), "Corner");
    EXPECT_EQ(TopHit({99, 99}), "Corner");
    EXPECT_EQ(TopHit({101, 50}), "<none>");
}

}  // namespace
}  // namespace Engine::Testing

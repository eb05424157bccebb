/*
 * Checks which graphics a raycast finds under a screen point, and in which order. Most tests build
 * the same two-panel stack, alter it, and compare the names of the hit objects, either through the
 * event system, which asks the raycasters that are switched on, or by asking one raycaster
 * directly. Tables cover the sorting and blocking rules, changes between two raycasts, and
 * raycasters that are switched off. The rest look at masks, depths, world resets and canvas scale.
 * Table rows share one test, so each builds its own stack and resets the world afterwards.
 */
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
    // Plain pointers to objects that live in the world; they must not be used after
    // World::Get().Reset() or after a row has destroyed their object.
    Canvas* back = nullptr;
    Canvas* front = nullptr;
    Image* backImage = nullptr;
    Image* frontImage = nullptr;
    Image* frontButton = nullptr;
};

// On the 1080 x 1920 screen the front image covers x 140 to 940 and y 560 to 1360, and its button
// x 440 to 640 and y 910 to 1010. The points in the tables are chosen against these edges. Back is
// created first, so at equal orders Front counts as the later canvas.
Stack MakeStack() {
    Stack s;
    s.back = UITestFixture::MakeCanvas("Back", 0);
    s.backImage = UITestFixture::MakeImage("BackImage", s.back->GetTransform(), {}, {1080, 1920});
    s.front = UITestFixture::MakeCanvas("Front", 5);
    s.frontImage = UITestFixture::MakeImage("FrontImage", s.front->GetTransform(), {}, {800, 800});
    s.frontButton = UITestFixture::MakeImage("FrontButton", s.frontImage->GetTransform(), {}, {200, 100});
    return s;
}

struct RaycastCase {
    const char* name;
    // Runs on a freshly built stack, before the only raycast of the row.
    std::function<void(Stack&)> setup;
    // In screen pixels from the bottom left. (540, 1300) is above the button but inside the front
    // image, and (100, 100) is left of the front image, where only the back one lies.
    Vector2 point;
    // Name of the topmost hit object only; what lies below it is not compared.
    const char* expected;
};

// Each row changes one rule at a time, so a failing name points at the rule. Where a front graphic
// drops out, the expected name is the next one down: the front image under the button, or the back
// image when the whole front panel is out.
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
         // This group alone would let hits through the panel and the button alike. The second
         // group cuts the button off from it, so the button is hit again while the panel image is
         // not.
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
         // The button now reaches from x -460 to 1540, so it does lie under x = 1000; only the
         // mask, which ends at 940, keeps it from being hit.
         s.frontImage->GetGameObject()->AddComponent<RectMask2D>();
         s.frontButton->GetRectTransform()->SetSizeDelta({2000, 100});  // reaches past the mask
     },
     {1000, 960}, "BackImage"},
    {"inside the mask the child is hit",
     [](Stack& s) {
         // x = 800 is inside the panel but beyond the button's first right edge at 640, so the hit
         // needs both the wider button and a mask that lets its inside through.
         s.frontImage->GetGameObject()->AddComponent<Mask>();
         s.frontButton->GetRectTransform()->SetSizeDelta({2000, 100});
     },
     {800, 960}, "FrontButton"},
    {"an overlay sorts above a camera canvas of higher order",
     [](Stack& s) {
         // The render mode is compared before the order: 100 on a camera canvas still loses to 5
         // on an overlay.
         s.back->SetRenderMode(RenderMode::kScreenSpaceCamera);
         s.back->SetSortingOrder(100);
     },
     UITestFixture::kCentre, "FrontButton"},
    {"a nested canvas overriding sorting lifts its subtree",
     [](Stack& s) {
         Image* lifted = UITestFixture::MakeImage("Lifted", s.backImage->GetTransform(), {}, {100, 100});
         auto* canvas = lifted->GetGameObject()->AddComponent<Canvas>();
         // Without the override the order 10 would not count, and the image would stay with the
         // back canvas at 0, below the front at 5.
         canvas->SetOverrideSorting(true);
         canvas->SetSortingOrder(10);
         lifted->GetGameObject()->AddComponent<GraphicRaycaster>();
     },
     UITestFixture::kCentre, "Lifted"},
    {"a nested canvas without its own raycaster is not hit",
     [](Stack& s) {
         // The same lifted image as in the row above, but with no raycaster on its canvas. The
         // raycaster of the back canvas does not answer for it, or "Lifted" would win with order
         // 10.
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
        // Removes the stack of this row; otherwise its canvases would still lie under the point in
        // the next one.
        World::Get().Reset();
    }
}

GameObject* Go(const Component* c) { return c->GetGameObject(); }
// Larger than the button and added after it, so it hides the button at the centre. It can serve as
// a setup or a change in the table because std::function<void(Stack&)> drops the returned image.
Image* AddBadge(Stack& s) { return UITestFixture::MakeImage("Badge", s.frontImage->GetTransform(), {}, {300, 300}); }
// Looks the badge up by name, since Stack has no field for it; AddBadge must have run first.
GameObject* Badge(const Stack& s) { return s.frontImage->GetGameObject()->FindChild("Badge"); }

// Each case raycasts at the centre once, changes the stack, and raycasts again at
// once: the second answer must follow the change.
struct ChangeCase {
    const char* name;
    std::function<void(Stack&)> setup;  // before the first raycast
    std::function<void(Stack&)> change;
    // Differs from the name after the change in every row, so an answer left over from the first
    // raycast cannot pass.
    const char* before;
    const char* after;
};

// The rows cover parents, activity, enabled flags, sibling order, destruction, canvas sorting,
// groups, position and masks. Several come in pairs, switching the same thing off and on, because
// an object coming back has to be noticed just as one going away. A new way to change what can be
// hit deserves a row here.
const ChangeCase kChanges[] = {
    {"re-parenting the back image under the button lifts it over everything", [](Stack&) {},
     [](Stack& s) { Go(s.backImage)->SetParent(Go(s.frontButton), false); }, "FrontButton", "BackImage"},
    {"re-parenting the button to the back canvas drops it under the front panel", [](Stack&) {},
     [](Stack& s) { Go(s.frontButton)->SetParent(Go(s.back), false); }, "FrontButton", "FrontImage"},
    {"deactivating the front panel", [](Stack&) {}, [](Stack& s) { Go(s.frontImage)->SetActive(false); },
     "FrontButton", "BackImage"},
    {"activating the front panel again", [](Stack& s) { Go(s.frontImage)->SetActive(false); },
     [](Stack& s) { Go(s.frontImage)->SetActive(true); }, "BackImage", "FrontButton"},
    {"disabling the front raycaster", [](Stack&) {},
     [](Stack& s) { s.front->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, "FrontButton", "BackImage"},
    {"enabling the front raycaster", [](Stack& s) { s.front->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
     [](Stack& s) { s.front->GetComponent<GraphicRaycaster>()->SetEnabled(true); }, "BackImage", "FrontButton"},
    {"removing the front raycaster", [](Stack&) {},
     [](Stack& s) { Object::DestroyImmediate(s.front->GetComponent<GraphicRaycaster>()); }, "FrontButton",
     "BackImage"},
    {"switching the button's raycast target off", [](Stack&) {},
     [](Stack& s) { s.frontButton->SetRaycastTarget(false); }, "FrontButton", "FrontImage"},
    {"switching the button's raycast target on", [](Stack& s) { s.frontButton->SetRaycastTarget(false); },
     [](Stack& s) { s.frontButton->SetRaycastTarget(true); }, "FrontImage", "FrontButton"},
    {"disabling the button graphic", [](Stack&) {}, [](Stack& s) { s.frontButton->SetEnabled(false); },
     "FrontButton", "FrontImage"},
    {"moving the badge first among its siblings", AddBadge, [](Stack& s) { Badge(s)->SetAsFirstSibling(); },
     "Badge", "FrontButton"},
    {"moving the button last among its siblings", AddBadge, [](Stack& s) { Go(s.frontButton)->SetAsLastSibling(); },
     "Badge", "FrontButton"},
    {"moving the button to sibling index 1 through its transform", AddBadge,
     [](Stack& s) { s.frontButton->GetTransform()->SetSiblingIndex(1); }, "Badge", "FrontButton"},
    {"destroying the button at once", [](Stack&) {}, [](Stack& s) { Object::DestroyImmediate(Go(s.frontButton)); },
     "FrontButton", "FrontImage"},
    {"destroying the button's image at once", [](Stack&) {},
     [](Stack& s) { Object::DestroyImmediate(s.frontButton); }, "FrontButton", "FrontImage"},
    {"destroying the front panel, gone by the end of the frame", [](Stack&) {},
     [](Stack& s) {
         // Destroy takes the panel away by the end of the frame, so one frame is run before the
         // second raycast. The next row runs none: there the canvas object itself is destroyed,
         // and the raycast right after must already pass over it.
         Object::Destroy(Go(s.frontImage));
         World::Get().RunFrame(1.f / 60.f, 1.f / 60.f);
     },
     "FrontButton", "BackImage"},
    {"destroying the front canvas object", [](Stack&) {}, [](Stack& s) { Object::Destroy(Go(s.front)); },
     "FrontButton", "BackImage"},
    {"sorting the front canvas below the back one", [](Stack&) {}, [](Stack& s) { s.front->SetSortingOrder(-1); },
     "FrontButton", "BackImage"},
    {"sorting the back canvas above the front one", [](Stack&) {}, [](Stack& s) { s.back->SetSortingOrder(9); },
     "FrontButton", "BackImage"},
    {"turning the camera-canvas front into an overlay like the back",
     [](Stack& s) { s.front->SetRenderMode(RenderMode::kScreenSpaceCamera); },
     [](Stack& s) { s.front->SetRenderMode(RenderMode::kScreenSpaceOverlay); }, "BackImage", "FrontButton"},
    {"switching the front canvas off", [](Stack&) {}, [](Stack& s) { s.front->SetEnabled(false); }, "FrontButton",
     "BackImage"},
    {"a nested canvas on the back image starting to override sorting",
     [](Stack& s) {
         // Order 10 is stored but has no effect yet, so the front button at 5 still wins. The
         // change only turns the override on, which must bring the stored order into play. The
         // raycaster is needed because a nested canvas is not hit without its own.
         Go(s.backImage)->AddComponent<Canvas>()->SetSortingOrder(10);
         Go(s.backImage)->AddComponent<GraphicRaycaster>();
     },
     [](Stack& s) { Go(s.backImage)->GetComponent<Canvas>()->SetOverrideSorting(true); }, "FrontButton",
     "BackImage"},
    {"a nested overriding canvas re-sorted below the front",
     [](Stack& s) {
         auto* canvas = Go(s.backImage)->AddComponent<Canvas>();
         canvas->SetOverrideSorting(true);
         // Starts above the front canvas at 5; the change to 1 puts it below while the override
         // stays on.
         canvas->SetSortingOrder(10);
         Go(s.backImage)->AddComponent<GraphicRaycaster>();
     },
     [](Stack& s) { Go(s.backImage)->GetComponent<Canvas>()->SetSortingOrder(1); }, "BackImage", "FrontButton"},
    {"a new image on the front panel", [](Stack&) {}, AddBadge, "FrontButton", "Badge"},
    {"a group that lets hits through added to the front panel", [](Stack&) {},
     [](Stack& s) { Go(s.frontImage)->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "FrontButton",
     "BackImage"},
    {"a group on the front panel switched to let hits through",
     [](Stack& s) { Go(s.frontImage)->AddComponent<CanvasGroup>(); },
     [](Stack& s) { Go(s.frontImage)->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "FrontButton",
     "BackImage"},
    {"a group on the button starting to ignore the letting-through group above",
     [](Stack& s) {
         // Lets hits through the panel and everything in it, so the back image answers first. The
         // button's own group makes no difference until it ignores the one above.
         Go(s.frontImage)->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         Go(s.frontButton)->AddComponent<CanvasGroup>();
     },
     [](Stack& s) { Go(s.frontButton)->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true); }, "BackImage",
     "FrontButton"},
    {"a letting-through group disabled",
     [](Stack& s) { Go(s.frontImage)->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
     [](Stack& s) { Go(s.frontImage)->GetComponent<CanvasGroup>()->SetEnabled(false); }, "BackImage",
     "FrontButton"},
    {"the button moved away", [](Stack&) {},
     [](Stack& s) { s.frontButton->GetRectTransform()->SetAnchoredPosition({0, 300}); }, "FrontButton",
     "FrontImage"},
    {"a rect mask on the button, now holding the badge, hides both outside its clip", AddBadge,
     [](Stack& s) {
         // The badge is fetched before it moves, while it is still a child of the front image.
         Badge(s)->SetParent(Go(s.frontButton), false);
         // The button spans x 440 to 640, so taking 150 off the right leaves 440 to 490. The
         // centre at 540 is outside, and the mask hides the button that carries it as well as the
         // badge.
         Go(s.frontButton)->AddComponent<RectMask2D>()->SetPadding({0, 0, 150, 0});  // keeps the left 50 units
     },
     "Badge", "FrontImage"},
};

TEST_F(GraphicRaycasterTest, TheNextRaycastFollowsEveryChangeOfTheTree) {
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.name);
        Stack stack = MakeStack();
        c.setup(stack);
        // Confirms the starting state, and also makes a raycast happen before the change, so that
        // anything kept from it would be out of date.
        EXPECT_EQ(TopHit(kCentre), c.before);
        c.change(stack);
        // No frame is run in between by the test itself; only a row whose change runs one gets it.
        EXPECT_EQ(TopHit(kCentre), c.after);
        World::Get().Reset();
    }
}

// A panel that takes no input has its raycasters switched off; asked directly, a
// raycaster still says what lies under the point in its own canvas (a tutorial checks
// that a press landed on the one node it lets through).
struct DirectCase {
    const char* name;
    std::function<void(Stack&)> setup;
    // Takes the stack because the raycaster exists only after the setup has run, and some rows
    // create it there.
    std::function<const GraphicRaycaster*(const Stack&)> asked;  // null: the event system's raycast
    // The full list, topmost first, so an extra hit fails the row just as a missing one does.
    std::vector<std::string> expected;
};

const GraphicRaycaster* FrontRaycaster(const Stack& s) { return s.front->GetComponent<GraphicRaycaster>(); }
// Turns off only the raycaster on the front canvas object; a raycaster on a nested canvas has to
// be switched off separately.
void SwitchFrontOff(Stack& s) { s.front->GetComponent<GraphicRaycaster>()->SetEnabled(false); }
// The node lifted above a mask: a canvas of its own with a raycaster, switched off
// like its panel's.
Image* LiftSwitchedOff(Stack& s) {
    Image* lifted = UITestFixture::MakeImage("Lifted", s.frontImage->GetTransform(), {}, {100, 100});
    auto* canvas = Go(lifted)->AddComponent<Canvas>();
    // The nested canvas sorts by its own order 20, above both panels, though its object stays a
    // child of the front image.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(20);
    Go(lifted)->AddComponent<GraphicRaycaster>()->SetEnabled(false);
    return lifted;
}

// Asked directly, a raycaster ignores only its own enabled flag. Groups, raycast targets and the
// borders between canvases count as before, so each of these has a row with the front raycaster
// switched off. The back image never shows up in an answer of the front raycaster.
const DirectCase kDirectCases[] = {
    {"switched on", [](Stack&) {}, FrontRaycaster, {"FrontButton", "FrontImage"}},
    {"switched off, asked directly", SwitchFrontOff, FrontRaycaster, {"FrontButton", "FrontImage"}},
    {"switched off, the event system passes over it", SwitchFrontOff, nullptr, {"BackImage"}},
    {"another raycaster answers only for its own canvas", SwitchFrontOff,
     [](const Stack& s) -> const GraphicRaycaster* { return s.back->GetComponent<GraphicRaycaster>(); },
     {"BackImage"}},
    {"a group that lets hits through still does",
     [](Stack& s) {
         SwitchFrontOff(s);
         // The group covers the front image and the button in it, so nothing is left to report and
         // the expected list is empty.
         Go(s.frontImage)->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
     },
     FrontRaycaster, {}},
    {"a graphic that is no raycast target is still skipped",
     [](Stack& s) {
         SwitchFrontOff(s);
         s.frontButton->SetRaycastTarget(false);
     },
     FrontRaycaster, {"FrontImage"}},
    {"a lifted node answers through its own switched-off raycaster",
     [](Stack& s) {
         SwitchFrontOff(s);
         LiftSwitchedOff(s);
     },
     [](const Stack& s) -> const GraphicRaycaster* {
         // The raycaster sits on the lifted object itself, not on the front canvas, so it is
         // reached through the child's name.
         return s.frontImage->GetGameObject()->FindChild("Lifted")->GetComponent<GraphicRaycaster>();
     },
     {"Lifted"}},
    {"the panel's raycaster does not answer for the lifted node",
     [](Stack& s) {
         SwitchFrontOff(s);
         LiftSwitchedOff(s);
     },
     FrontRaycaster, {"FrontButton", "FrontImage"}},
};

TEST_F(GraphicRaycasterTest, ARaycasterAskedDirectlyAnswersEvenWhileSwitchedOff) {
    for (const DirectCase& c : kDirectCases) {
        SCOPED_TRACE(c.name);
        Stack stack = MakeStack();
        c.setup(stack);
        std::vector<RaycastResult> hits;
        // An empty std::function throws when called, so it is tested first; the null it leaves
        // selects the event system's raycast below.
        const GraphicRaycaster* raycaster = c.asked ? c.asked(stack) : nullptr;
        if (raycaster) {
            raycaster->Raycast(kCentre, hits);
        } else {
            UIEventSystem::RaycastAll(kCentre, hits);
        }
        std::vector<std::string> names;
        for (const RaycastResult& hit : hits) names.push_back(hit.gameObject->GetName());
        EXPECT_EQ(names, c.expected);
        if (raycaster) {
            // Each hit must name the raycaster that found it, even one that is switched off.
            for (const RaycastResult& hit : hits) EXPECT_EQ(hit.module.Get(), raycaster);
        }
        World::Get().Reset();
    }
}

TEST_F(GraphicRaycasterTest, AMaskAddedOrSwitchedOffBetweenRaycastsClipsAtOnce) {
    Stack stack = MakeStack();
    // The button now covers x 40 to 1040. The point at x = 1000 is therefore on the button but
    // beyond the panel's right edge at 940, so its answer depends on clipping alone.
    stack.frontButton->GetRectTransform()->SetSizeDelta({1000, 100});  // reaches past the panel's sides
    const Vector2 pastPanel{1000, 960};
    EXPECT_EQ(TopHit(pastPanel), "FrontButton");
    Go(stack.frontImage)->AddComponent<RectMask2D>();
    EXPECT_EQ(TopHit(pastPanel), "BackImage");
    // At 1080 wide the panel reaches the screen edge, so the point is inside the mask again
    // without the mask being touched.
    stack.frontImage->GetRectTransform()->SetSizeDelta({1080, 800});  // the mask's rectangle is read live
    EXPECT_EQ(TopHit(pastPanel), "FrontButton");
    stack.frontImage->GetRectTransform()->SetSizeDelta({800, 800});
    EXPECT_EQ(TopHit(pastPanel), "BackImage");
    // A disabled mask stays on the object but no longer clips.
    Go(stack.frontImage)->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(TopHit(pastPanel), "FrontButton");
}

TEST_F(GraphicRaycasterTest, FullResultsFollowAReorderWithTheirDepthsAndRaycasters) {
    Stack stack = MakeStack();
    AddBadge(stack);
    // The badge was added after the button, so it starts in front of it; the reorder below must
    // swap just these two.
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Badge", "FrontButton", "FrontImage", "BackImage"}));
    Go(stack.frontButton)->SetAsLastSibling();
    std::vector<RaycastResult> hits;
    UIEventSystem::RaycastAll(kCentre, hits);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].gameObject->GetName(), "FrontButton");
    EXPECT_EQ(hits[1].gameObject->GetName(), "Badge");
    EXPECT_EQ(hits[0].depth, 2);  // the panel draws first in the front canvas, then the badge, then the button
    EXPECT_EQ(hits[1].depth, 1);
    EXPECT_EQ(hits[2].depth, 0);
    // Hits from both canvases share one list, and each keeps the raycaster of its own canvas.
    EXPECT_EQ(hits[0].module.Get(), stack.front->GetComponent<GraphicRaycaster>());
    EXPECT_EQ(hits[3].module.Get(), stack.back->GetComponent<GraphicRaycaster>());
}

TEST_F(GraphicRaycasterTest, AfterAWorldResetOnlyTheNewUIIsHit) {
    MakeStack();
    // Raycasting before the reset matters: it gives the old stack a chance to be remembered, which
    // the checks after the reset would show.
    EXPECT_EQ(TopHit(kCentre), "FrontButton");
    World::Get().Reset();
    EXPECT_EQ(TopHit(kCentre), "<none>");
    Canvas* canvas = MakeCanvas("Fresh");
    MakeImage("Only", canvas->GetTransform(), {}, {100, 100});
    // The full list is compared, so a leftover from the old stack would show even underneath the
    // new image.
    EXPECT_EQ(HitNames(kCentre), std::vector<std::string>{"Only"});
}

TEST_F(GraphicRaycasterTest, ResultsComeTopmostFirstWithTheirCanvasOrder) {
    MakeStack();
    std::vector<RaycastResult> hits;
    UIEventSystem::RaycastAll(kCentre, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->GetName(), "FrontButton");
    EXPECT_EQ(hits[1].gameObject->GetName(), "FrontImage");
    EXPECT_EQ(hits[2].gameObject->GetName(), "BackImage");
    // The hits carry the order of their canvas: 5 for Front, 0 for Back.
    EXPECT_EQ(hits[0].sortingOrder, 5);
    EXPECT_EQ(hits[2].sortingOrder, 0);
    // Both hits are in the front canvas, where the child is drawn after its parent and so has the
    // greater depth.
    EXPECT_GT(hits[0].depth, hits[1].depth);
}

TEST_F(GraphicRaycasterTest, OneRaycasterSeesOnlyItsOwnCanvas) {
    Stack stack = MakeStack();
    std::vector<RaycastResult> hits;
    // The front panel covers the same point, but its graphics belong to another canvas and must
    // not appear.
    stack.back->GetComponent<GraphicRaycaster>()->Raycast(kCentre, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->GetName(), "BackImage");
}

TEST_F(GraphicRaycasterTest, ScaledCanvasHitsInScreenPixels) {
    Canvas* canvas = MakeCanvas("Root");
    canvas->SetScaleFactor(0.5f);  // 2160 x 3840 canvas units on the 1080 x 1920 screen
    Image* corner = MakeImage("Corner", canvas->GetTransform(), {100, 100}, {200, 200});
    // With both anchors at the bottom left, the position (100, 100) counts from that corner. The
    // image covers 0 to 200 canvas units on each axis, which at 0.5 is 0 to 100 pixels, so 99 hits
    // and 101 misses.
    corner->GetRectTransform()->SetAnchors({0, 0}, {0, 0});
    EXPECT_EQ(TopHit({50, 50}), "Corner");
    EXPECT_EQ(TopHit({99, 99}), "Corner");
    EXPECT_EQ(TopHit({101, 50}), "<none>");
}

}  // namespace
}  // namespace Engine::Testing

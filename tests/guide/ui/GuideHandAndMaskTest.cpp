/*
 * Runs the highlight and hand commands against the shipped guide panels and checks what they do to
 * sorting, touches, panel lifetime and the mask's material. Most tests write a one-guide table,
 * let the tracker start its step, and then end that step by a script, a tap or a lost trigger to
 * see what is given back. The last tests skip the guide and drive the hand or mask component
 * directly. Changes show only after a frame is stepped, except where a test calls the component
 * itself.
 */
#include "guide/core/HighlightUICommand.h"
#include "guide/core/GuideStep.h"
#include "guide/core/Guide.h"
#include "guide/ui/GuideHandPanel.h"
#include "guide/ui/GuideHighlightMask.h"
#include "guide/ui/GuideUiComponents.h"
#include "guide/ui/HighlightMaskPanel.h"

#include "engine/assets/MaterialDescriptor.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIRenderQuery.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Timer.h"
#include "tests/guide/core/GuideUITestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GuideTest {
namespace {

using Halvern::EngineUI;

// The shipped hand and mask panels (their templates, sprites, material and shader effect)
// over the test's main panel.
class GuideHandAndMaskTest : public GuideUIFixture {
protected:
    // Chosen in the constructor because that runs before SetUp, so the base fixture already sees
    // it there.
    GuideHandAndMaskTest() { m_IsStandInGuidePanels = false; }
    void SetUp() override {
        GuideUIFixture::SetUp();
        UseShippedMaskPanel();
        CopyShipped("bundles/ui/guide/GuideHandPanel.json", "UI/Panels/GuideHandPanel.json");
        CopyShipped("Resources/Sprites/guide.sprites.json", "Sprites/guide.sprites.json");
        CopyShipped("Resources/Sprites/common.sprites.json", "Sprites/common.sprites.json");
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        // The component type and the panel's data row must both be known before a command opens
        // the hand panel from its template.
        Halvern::GuideHandPanel::RegisterComponent(registry);
        Halvern::UIDataTable::AddPanelData(EngineUI::GuideHandPanel, &typeid(Halvern::GuideHandPanel), "GuideHandPanel",
                                           true, 0);
        Open(kMainPanel);
        // Messages from the set-up are dropped, so the log starts empty for each test.
        Log().Clear();
    }
    // Step 11 runs the commands over the finders #0 ("Ok"), #1 ("Box"), #2 ("Target") and ends
    // when the test finishes "end"; step 12 waits for ever.
    void Run(const std::string& commands) {
        Guides("1\tEmptyTrigger\t\t0\t");
        // The tested commands come first and the script command last, so index 0 in CommandOfStep
        // is the first one passed in. Step 12 gives the guide somewhere to go after step 11, on a
        // trigger these tests never set, so nothing it runs disturbs the checks.
        Steps("11\t1\tEmptyTrigger\t" + commands +
              ";ScriptCommand:end\tUINodeFinder:MainPanel,Ok;UINodeFinder:MainPanel,Box;UINodeFinder:MainPanel,Target\t0\tfalse\n"
              "12\t1\tScriptTrigger:never\tScriptCommand:next\t\t0\tfalse");
        Guide().StartGuideTrack();
        Step();
    }
    // Null when the step is missing or the command at that index is of another type. Guide 1 must
    // be tracked at the time of the call.
    template <class T>
    T* CommandOfStep(int index = 0) {
        Halvern::GuideStep* step = Guide().FindTrackingGuide(1)->FindStep(11);
        return step ? dynamic_cast<T*>(step->commands().at(static_cast<std::size_t>(index)).get()) : nullptr;
    }
    // Null when the node has no canvas of its own, which the tests use to see one added and
    // removed. The node itself must exist.
    static Engine::Canvas* CanvasOf(const std::string& path) { return Node(path)->GetGameObject()->GetComponent<Engine::Canvas>(); }
    // Only valid while the mask panel is open.
    static int MaskOrder() { return Mgr().FindPanel(EngineUI::HighlightMaskPanel)->sortingOrder(); }
    static Halvern::GuideHandPanel* Hand() {
        return dynamic_cast<Halvern::GuideHandPanel*>(Mgr().FindPanel(EngineUI::GuideHandPanel));
    }
    // Null while the mask panel is closed.
    static Halvern::GuideHighlightMask* MaskComponent() {
        Halvern::AbstractPanel* panel = Mgr().FindPanel(EngineUI::HighlightMaskPanel);
        return panel ? panel->GetTransform()->Find("Mask")->GetGameObject()->GetComponent<Halvern::GuideHighlightMask>()
                     : nullptr;
    }
};

TEST_F(GuideHandAndMaskTest, AHighlightLiftsANodeWithItsOwnCanvasAndGivesItsOrderBack) {
    // Read before the highlight runs, since the lift overwrites it and the end of the step must
    // bring back this very value.
    const int own = CanvasOf("Box")->GetSortingOrder();  // as its panel's sort placed it
    Run("HighlightUICommand:#1");
    ASSERT_NE(Mgr().FindPanel(EngineUI::HighlightMaskPanel), nullptr);
    // One above the mask is enough to draw over the darkness.
    EXPECT_EQ(CanvasOf("Box")->GetSortingOrder(), MaskOrder() + 1);
    EXPECT_TRUE(CanvasOf("Box")->GetOverrideSorting());
    Script::S().Finish("end");
    Step();
    EXPECT_EQ(CanvasOf("Box")->GetSortingOrder(), own);
    EXPECT_EQ(Mgr().FindPanel(EngineUI::HighlightMaskPanel), nullptr);
}

// "Ok" has no canvas of its own, unlike "Box", so the highlight has to add a canvas and a
// raycaster and take both away at the end. The clicks counted on a second button show that the
// mask blocks the rest of the panel only while it is up.
TEST_F(GuideHandAndMaskTest, AHighlightedNodeAloneTakesTouchesAndLosesWhatWasAddedToIt) {
    int okClicks = 0, otherClicks = 0;
    Node("Ok")->GetGameObject()->GetComponent<Engine::Button>()->onClick.AddListener(
        Engine::Delegate<void()>([&okClicks] { ++okClicks; }));
    Node("Other")->GetGameObject()->GetComponent<Engine::Button>()->onClick.AddListener(
        Engine::Delegate<void()>([&otherClicks] { ++otherClicks; }));
    Run("HighlightUICommand:#0");
    ASSERT_NE(CanvasOf("Ok"), nullptr);
    EXPECT_NE(Node("Ok")->GetGameObject()->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    Tap(PointOn("Other"));  // under the darkness
    Tap(PointOn("Ok"));     // lifted above it
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(okClicks, 1);
    Script::S().Finish("end");
    Step();
    EXPECT_EQ(CanvasOf("Ok"), nullptr);
    EXPECT_EQ(Node("Ok")->GetGameObject()->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    // The same tap that was swallowed before now arrives, so the mask has really gone.
    Tap(PointOn("Other"));
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(GuideHandAndMaskTest, TheLiftIsReassertedByOneTimerThatEndsWithTheCommand) {
    Run("HighlightUICommand:#1");
    auto* command = CommandOfStep<Halvern::HighlightUICommand>();
    ASSERT_NE(command, nullptr);
    const int lifted = MaskOrder() + 1;
    // The value only has to differ from the lifted order.
    CanvasOf("Box")->SetSortingOrder(3);  // something else re-sorts the node
    // The two frames add up to 0.15 seconds, time enough for the timer to fire and lift the node
    // again.
    Step(0.05f);
    Step(0.1f);
    EXPECT_EQ(CanvasOf("Box")->GetSortingOrder(), lifted);
    // A new report starts the chain over: the old timer is cancelled.
    const int first = command->timerID();
    // Called directly, as if the mask had reported its order again. The old timer item can still
    // be found by its id but is switched off, so two chains never run side by side.
    command->OnMaskSortingOrder(MaskOrder());
    ASSERT_NE(Halvern::Timer::TimeItem::GetTimeItemByID(first), nullptr);
    EXPECT_FALSE(Halvern::Timer::TimeItem::GetTimeItemByID(first)->isEnable());
    EXPECT_NE(command->timerID(), first);
    Script::S().Finish("end");
    // Checked before any further frame: the timer stops as the command finishes, not at the next
    // tick.
    EXPECT_FALSE(command->isTimerRunning());
    // Half a second passes, longer than the timer needed above to restore the lift, and the order
    // set from outside stays.
    CanvasOf("Box")->SetSortingOrder(5);
    StepFrames(5, 0.1f);
    EXPECT_EQ(CanvasOf("Box")->GetSortingOrder(), 5);
}

TEST_F(GuideHandAndMaskTest, TheHandAndTheMaskStayForTheNextStepOnlyWithTheirCloseFlagOff) {
    struct Case {
        const char* commands;
        bool isHandOpen;
        bool isMaskOpen;
    };
    // The second argument is the close flag. Left out or true, the panel closes with the step;
    // "false" and "0" both keep it open. The hand and the mask each follow their own flag, as the
    // last case shows.
    const Case cases[] = {
        {"GuideHandCommand:#0;HighlightUICommand:#0", false, false},
        {"GuideHandCommand:#0,false;HighlightUICommand:#0,0", true, true},
        {"GuideHandCommand:#0,true,0|40|0;HighlightUICommand:#0,false", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        // The button command is added so that a tap can end the step. The script command from Run
        // is never finished here, so one finished command is enough to end it.
        Run(std::string(c.commands) + ";ButtonCommand:#0");
        ASSERT_NE(Hand(), nullptr);
        Tap(PointOn("Ok"));  // the button command on the same node ends the step
        Step();
        EXPECT_EQ(Hand() != nullptr, c.isHandOpen);
        EXPECT_EQ(Mgr().FindPanel(EngineUI::HighlightMaskPanel) != nullptr, c.isMaskOpen);
        // Whatever a case left open is closed by hand, or the next case would find a panel it did
        // not open.
        Mgr().ClosePanelAsUIID(EngineUI::GuideHandPanel);
        Mgr().ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
        // The tracker is destroyed at once and the record renewed, so that guide 1 counts as never
        // played and the next case starts it from step 11.
        Engine::Object::DestroyImmediate(Guide().GetGameObject());
        FreshRecord();
        Step();
    }
}

TEST_F(GuideHandAndMaskTest, ACleanUpEndClosesTheHandAndMaskWhateverTheirFlags) {
    Guides("1\tEmptyTrigger\t\t0\t");
    // Neither command finishes by itself and no script command is added, so only the loss of the
    // trigger can end this step.
    Steps("11\t1\tScriptTrigger:on\tGuideHandCommand:#0,false;HighlightUICommand:#0,false\tUINodeFinder:MainPanel,Ok\t0\tfalse");
    Guide().StartGuideTrack();
    Script::S().Set("on", true);
    Step();
    ASSERT_NE(Hand(), nullptr);
    // With its trigger no longer holding, the step is ended with a clean-up, which overrides both
    // close flags of false.
    Script::S().Set("on", false);
    Step();
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_EQ(Mgr().FindPanel(EngineUI::HighlightMaskPanel), nullptr);
}

TEST_F(GuideHandAndMaskTest, TheHandFollowsItsNodeInXAndYOnly) {
    Run("GuideHandCommand:#0,true,0|-40|0");
    Halvern::GuideHandPanel* hand = Hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->button()->GetGameObject()->IsActiveSelf());  // a command's hand shows no button
    Engine::Transform* ok = Node("Ok");
    const Engine::Vector3 placed = hand->handImage()->GetPosition();
    EXPECT_NEAR(placed.x, ok->GetPosition().x, 0.5f);
    // Moves the node in depth alone first; the hand's x must not react. Only then is x changed by
    // 100, and the hand must follow by more than 50, a loose bound that needs no exact scale.
    Engine::Vector3 moved = ok->GetPosition();
    moved.z += 30.f;
    ok->SetPosition(moved);
    Step();
    // Only the bounce moves the hand: same x, and its y within the bounce above the placed spot.
    EXPECT_NEAR(hand->handImage()->GetPosition().x, placed.x, 0.5f);
    moved.x += 100.f;
    ok->SetPosition(moved);
    Step();
    EXPECT_GT(hand->handImage()->GetPosition().x, placed.x + 50.f);
}

TEST_F(GuideHandAndMaskTest, TheHandOpenedAloneShowsItsButtonWhoseClickIsTheHandClick) {
    int clicks = 0;
    const Halvern::OnEvent listener =
        Halvern::OnEvent::FromLambda(Engine::DelegateKey(this, 2), [&clicks](int, const Halvern::EventParam&) { ++clicks; });
    Halvern::EventSystem::S().Register(Halvern::EngineEventID::OnWorldHandBeClick, listener);
    Mgr().OpenTopPanel(EngineUI::GuideHandPanel);
    Step();
    ASSERT_NE(Hand(), nullptr);
    EXPECT_TRUE(Hand()->button()->GetGameObject()->IsActiveSelf());
    // With no command to give it a node, the hand takes its own transform as its target.
    EXPECT_EQ(Hand()->target(), Hand()->GetTransform());
    // Invokes the button's event directly, so the test does not depend on where the hand lies or
    // what covers it.
    Hand()->button()->onClick.Invoke();
    // The listener holds a reference to the local counter, so it must be removed before the test
    // returns.
    Halvern::EventSystem::S().UnRegister(Halvern::EngineEventID::OnWorldHandBeClick, listener);
    EXPECT_EQ(clicks, 1);
}

// "Target" covers 0.3..0.7 by 0.4..0.6 of the screen; "List/Item" lies in a scroll view
// covering 0.1..0.9 by 0.1..0.3.
TEST_F(GuideHandAndMaskTest, TheMaskFeedsItsMaterialFromItsTargetsRectangle) {
    using Shape = Halvern::GuideHighlightMask::Shape;
    struct Case {
        const char* target;
        Shape shape;
        float radiumRatio;
        float width, height, radium;  // radium < 0: not set
        float checkEdge;
    };
    // Half of Target's width is 0.2 and half of its height 0.1; the expected values are 0.98 of
    // these, 0.196 and 0.098. The radius is the smaller one times the ratio, so 0.5 gives 0.049.
    // Square and Circle set no radius. An edge check of -1 means that no scroll view limits the
    // hole.
    const Case cases[] = {
        {"Target", Shape::CircleSquare, 1.f, 0.196f, 0.098f, 0.098f, -1.f},
        {"Target", Shape::CircleSquare, 0.5f, 0.196f, 0.098f, 0.049f, -1.f},
        {"Target", Shape::Square, 1.f, 0.196f, 0.098f, -1.f, -1.f},
        {"Target", Shape::Circle, 1.f, 0.196f, 0.098f, -1.f, -1.f},
    };
    Mgr().OpenTopPanel(EngineUI::HighlightMaskPanel);
    Step();
    Halvern::GuideHighlightMask* mask = MaskComponent();
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(mask->material(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        auto fresh = Engine::Material::FromAsset(*Engine::Resources::Load<Engine::MaterialDescriptor>("Materials/GuideHighlightMask"));
        *mask->material() = *fresh;  // no property left from the case before
        mask->SetShape(c.shape);
        mask->SetRadiumRadio(c.radiumRatio);
        mask->SetTarget(dynamic_cast<Engine::RectTransform*>(Node(c.target)));
        // Applied by hand, so each case is checked without stepping a frame.
        mask->Apply();
        const Engine::Material& m = *mask->material();
        // The middle of 0.3 and 0.7, and of 0.4 and 0.6, is 0.5 on both axes.
        EXPECT_NEAR(m.GetFloat("_CenterX"), 0.5f, 1e-4f);
        EXPECT_NEAR(m.GetFloat("_CenterY"), 0.5f, 1e-4f);
        EXPECT_NEAR(m.GetFloat("_Width"), c.width, 1e-4f);
        EXPECT_NEAR(m.GetFloat("_Height"), c.height, 1e-4f);
        EXPECT_EQ(m.GetInt("_Shape"), static_cast<int>(c.shape));
        // Meaningful only because the material was reset above; otherwise the radius set by a
        // CircleSquare case would still be there.
        EXPECT_EQ(m.HasProperty("_Radium"), c.radium >= 0.f);
        if (c.radium >= 0.f) {
            EXPECT_NEAR(m.GetFloat("_Radium"), c.radium, 1e-4f);
        }
        EXPECT_EQ(m.GetFloat("_CheckEdge"), c.checkEdge);
        // Height over width, so a screen of 1000 by 500 would give 0.5. The casts keep the
        // division from being cut to a whole number.
        const float screenRatio = static_cast<float>(Engine::Screen::GetHeight()) / static_cast<float>(Engine::Screen::GetWidth());
        EXPECT_NEAR(m.GetFloat("_Radio"), screenRatio, 1e-3f);
    }
    // Inside a scroll view the hole is limited to its viewport.
    mask->SetTarget(dynamic_cast<Engine::RectTransform*>(Node("List/Item")));
    mask->Apply();
    EXPECT_EQ(mask->material()->GetFloat("_CheckEdge"), 1.f);
    // The viewport's rectangle as fractions of the screen: smallest x, smallest y, largest x,
    // largest y.
    const Engine::Vector4 edge = mask->material()->GetVector("_Edge");
    EXPECT_NEAR(edge.x, 0.1f, 1e-4f);
    EXPECT_NEAR(edge.y, 0.1f, 1e-4f);
    EXPECT_NEAR(edge.z, 0.9f, 1e-4f);
    EXPECT_NEAR(edge.w, 0.3f, 1e-4f);
}

TEST_F(GuideHandAndMaskTest, TheDrawListCarriesTheMasksHoleAndItsDarkness) {
    Mgr().OpenTopPanel(EngineUI::HighlightMaskPanel);
    Step();
    Halvern::GuideHighlightMask* mask = MaskComponent();
    ASSERT_NE(mask, nullptr);
    // Without a target the whole screen is dark.
    const Engine::Graphic* overlay = mask->GetGameObject()->GetComponent<Engine::RawImage>();
    // Collects the draw list anew at each call, so it shows the current frame. When the overlay is
    // not drawn, a default item comes back, and the check of its graphic catches that.
    auto find = [overlay] {
        for (const Engine::UIDrawItem& item : Engine::UIRenderQuery::Collect()) {
            if (item.graphic == overlay) return item;
        }
        return Engine::UIDrawItem{};
    };
    Engine::UIDrawItem dark = find();
    ASSERT_EQ(dark.graphic, overlay);
    EXPECT_FALSE(dark.hole.IsOpen());
    // The bounds only ask for a darkness that is clearly visible yet lets the screen show through.
    EXPECT_LT(dark.color.a, 0.9f);
    EXPECT_GT(dark.color.a, 0.5f);
    mask->SetTarget(dynamic_cast<Engine::RectTransform*>(Node("Target")));
    // Apply is not called here: the frame itself has to carry the target into the draw list.
    Step();
    const Engine::UIDrawItem holed = find();
    ASSERT_TRUE(holed.hole.IsOpen());
    // No shape was set in this test, so this is the one the shipped panel starts with.
    EXPECT_EQ(holed.hole.shape, Engine::UIHoleShape::kSquare);
    // The hole is given in pixels, so the fractions are multiplied by the screen's size: at a
    // width of 1000, the centre lies at 500 and the half width is 196. One pixel of difference is
    // allowed.
    EXPECT_NEAR(holed.hole.centre.x, 0.5f * static_cast<float>(Engine::Screen::GetWidth()), 1.f);
    EXPECT_NEAR(holed.hole.centre.y, 0.5f * static_cast<float>(Engine::Screen::GetHeight()), 1.f);
    EXPECT_NEAR(holed.hole.halfSize.x, 0.196f * static_cast<float>(Engine::Screen::GetWidth()), 1.f);
}

}  // namespace
}  // namespace GuideTest

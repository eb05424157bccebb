/*
 * Checks how the manager orders its open panels and turns that order into state, layer,
 * raycasters, position and canvas orders. Panels change through their own setters or the manager,
 * and the result is applied in a later frame, so the tests make a change, step and then look.
 * TakeLog hands over the hooks logged so far, and calling it before the change leaves just the
 * hooks that the change causes.
 */
#include "framework/ui/PanelInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Format.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/framework/ui/UIFixture.h"

namespace UITest {
namespace {

using ::testing::ElementsAre;
using Halvern::PanelHideMask;
using State = Halvern::UIMgr::PanelInfo::ePanelState;

// The visibility side of the records: hide masks from the top down, parking places,
// canvas orders, and when open calls are delivered.
class PanelInfoTest : public UIFixture {
protected:
    // Opens A, B and C (sort indices 20, 30, 40) and lets them start.
    void OpenThree(PanelHideMask middleMask = PanelHideMask::None) {
        // The name follows from the id, so 1, 2 and 3 become "A", "B" and "C".
        for (int id = 1; id <= 3; ++id) WriteAndRegister(id, std::string(1, static_cast<char>('A' + id - 1)));
        for (int id = 1; id <= 3; ++id) Mgr().OpenPanel(id);
        // Set before the first frame runs, so the first pass already sees the mask and a panel
        // under Hide is never shown at all. One test below depends on this.
        Mgr().FindPanel(2)->SetHideMask(middleMask);
        StepFrames(2);
    }
    // One disabled raycaster is enough for false, while a panel without raycasters counts as on.
    static bool RaycastersOn(int uiID) {
        for (auto* raycaster : Mgr().FindPanel(uiID)->GetGameObject()->GetComponentsInChildren<Engine::GraphicRaycaster>(true)) {
            if (!raycaster->IsEnabled()) return false;
        }
        return true;
    }
    static float Y(int uiID) { return Mgr().FindPanel(uiID)->GetTransform()->GetLocalPosition().y; }
    static int Count(const std::vector<std::string>& log, const std::string& line) {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
};

struct MaskCase {
    const char* label;
    PanelHideMask middleMask;
    State bottomState;
    int bottomLayer;
    bool bottomRaycasters;
    float bottomY;
    std::vector<std::string> bottomHooks;  // what A hears when B's mask changes
};

TEST_F(PanelInfoTest, AMaskActsOnEveryPanelBelowIt) {
    // The two masks work by different means. Hide moves the panel away and changes its layer but
    // leaves its raycasters on, while UnInteractive leaves it in place and switches them off.
    const MaskCase cases[] = {
        {"hide", PanelHideMask::Hide, State::UnVisible, 10, true, 6000.f, {"A.OnBecomeHide"}},
        {"uninteractive", PanelHideMask::UnInteractive, State::OnlyVisible, 5, false, 0.f, {"A.OnBecomeVisible"}},
        {"none", PanelHideMask::None, State::Interactive, 5, true, 0.f, {}},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Both resets are needed for each case to register ids 1 to 3 again and start with panels
        // that have no earlier mask or parking place.
        Driver().Reset();
        Halvern::UIDataTable::ResetForTest();
        OpenThree();
        TakeLog();
        Mgr().FindPanel(2)->SetHideMask(c.middleMask);
        Step();
        EXPECT_EQ(InfoOf(3)->panelState(), State::Interactive);
        // A mask acts below its owner only, so B itself keeps its input.
        EXPECT_EQ(InfoOf(2)->panelState(), State::Interactive);
        EXPECT_EQ(InfoOf(1)->panelState(), c.bottomState);
        EXPECT_EQ(Mgr().FindPanel(1)->GetGameObject()->GetLayer(), c.bottomLayer);
        EXPECT_EQ(RaycastersOn(1), c.bottomRaycasters);
        EXPECT_FLOAT_EQ(Y(1), c.bottomY);
        EXPECT_EQ(TakeLog(), c.bottomHooks);
    }
}

TEST_F(PanelInfoTest, APanelHiddenBeforeItWasEverShownStaysInactiveAndUntouched) {
    // A is covered from its first frame on, so it has no shown state to leave. It is simply not
    // activated, which is why it is neither parked nor told.
    OpenThree(PanelHideMask::Hide);
    Engine::GameObject* a = Mgr().FindPanel(1)->GetGameObject();
    EXPECT_EQ(InfoOf(1)->panelState(), State::UnVisible);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_FLOAT_EQ(Y(1), 0.f);
    // rfind with position 0 matches only at the start of the line, so the loop fails on any hook
    // that A received.
    for (const std::string& line : TakeLog()) EXPECT_NE(line.rfind("A.", 0), 0u) << line;
}

TEST_F(PanelInfoTest, APanelHiddenAfterBeingShownIsParkedAndToldOnce) {
    OpenThree();
    TakeLog();
    Mgr().FindPanel(2)->SetHideMask(PanelHideMask::Hide);
    // Three frames pass but one hook is expected, so a panel that stays hidden is not told again.
    StepFrames(3);
    EXPECT_THAT(TakeLog(), ElementsAre("A.OnBecomeHide"));
    EXPECT_EQ(Mgr().FindPanel(1)->GetGameObject()->GetLayer(), 10);
    EXPECT_FLOAT_EQ(Y(1), 6000.f);
    EXPECT_TRUE(Mgr().FindPanel(1)->GetGameObject()->IsActiveSelf());  // parked, still running
    Mgr().FindPanel(2)->SetHideMask(PanelHideMask::None);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("A.OnBecomeVisible"));
    EXPECT_FLOAT_EQ(Y(1), 0.f);
    // Parking A raised this value from 5000 to 6000, and showing A again gave the place back.
    EXPECT_FLOAT_EQ(Mgr().uiRoot()->nextFreePos().y, 5000.f);
}

TEST_F(PanelInfoTest, TheTopMaskMakesTheWholeStackUninteractiveUntilItIsLifted) {
    OpenThree();
    TakeLog();
    // This mask sits above the whole stack, so unlike a mask set on a panel it takes the input
    // from the topmost panel too.
    Mgr().SetTopPanelHideMask(PanelHideMask::UnInteractive);
    Step();
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(InfoOf(id)->panelState(), State::OnlyVisible) << id;
        EXPECT_FALSE(RaycastersOn(id)) << id;
    }
    // Each panel hears that it is visible again in its new state.
    EXPECT_EQ(TakeLog().size(), 3u);
    Mgr().SetTopPanelHideMask(PanelHideMask::None);
    Step();
    for (int id = 1; id <= 3; ++id) EXPECT_TRUE(RaycastersOn(id)) << id;
}

TEST_F(PanelInfoTest, AnInvisiblePanelImposesNoMask) {
    OpenThree(PanelHideMask::Hide);
    EXPECT_EQ(InfoOf(1)->panelState(), State::UnVisible);
    // B keeps its Hide mask, but once B itself is not visible the mask no longer counts and A
    // becomes interactive again.
    Mgr().SetPanelVisible(2, false);
    Step();
    EXPECT_EQ(InfoOf(2)->panelState(), State::UnVisible);
    EXPECT_EQ(InfoOf(1)->panelState(), State::Interactive);
    EXPECT_FALSE(Mgr().FindPanel(2)->customVisibleFlag());
}

TEST_F(PanelInfoTest, APanelLoadedUnderAHidePanelWaitsForItsOpenUntilItIsShown) {
    WriteAndRegister(1, "Cover");
    WriteAndRegister(2, "Under");
    Mgr().OpenPanel(1);
    Mgr().FindPanel(1)->SetHideMask(PanelHideMask::Hide);
    StepFrames(2);
    bool isCalled = false;
    // The panel goes in beneath the cover. The callback writes to a local by reference, which
    // works because the test does not return before the callback has run.
    Mgr().OpenBottomPanel(2, Halvern::UIMgr::OpenCallback([&isCalled](Halvern::AbstractPanel*) { isCalled = true; }));
    StepFrames(3);
    EXPECT_FALSE(isCalled);
    EXPECT_FALSE(Mgr().FindPanel(2)->GetGameObject()->IsActiveSelf());
    // The value -1 shows that no open has been delivered yet, although the panel already exists.
    EXPECT_EQ(Mgr().FindPanel(2)->lastOpenFrame(), -1);
    TakeLog();
    Mgr().ClosePanelAsUIID(1);
    Step();
    EXPECT_TRUE(isCalled);
    // Closing the cover may log hooks of its own, so only the lines of the lower panel are kept
    // for the order check.
    std::vector<std::string> under;
    for (const std::string& line : TakeLog()) {
        if (line.rfind("Under.", 0) == 0) under.push_back(line);
    }
    // The panel is initialised and made visible before it hears of its open, and the parameter
    // update comes last.
    EXPECT_THAT(under, ElementsAre("Under.OnUIInit", "Under.OnBecomeVisible", "Under.OnOpen",
                                       "Under.OnViewEvent(OnPanelOpen)", "Under.OnPanelOpen()", "Under.OnParamUpdate",
                                       "Under.OnViewEvent(OnParamUpdate)"));
}

TEST_F(PanelInfoTest, ParkingPlacesAreAStack) {
    // Four panels, hidden one at a time from the top by a Hide mask on C: A and B park.
    for (int id = 1; id <= 3; ++id) WriteAndRegister(id, std::string(1, static_cast<char>('A' + id - 1)));
    for (int id = 1; id <= 3; ++id) Mgr().OpenPanel(id);
    StepFrames(2);
    Mgr().SetPanelVisible(1, false);
    // A frame between the two changes fixes the order of parking, so panel 1 gets the first place
    // and panel 2 the next.
    Step();
    Mgr().SetPanelVisible(2, false);
    Step();
    EXPECT_FLOAT_EQ(Y(1), 6000.f);
    EXPECT_FLOAT_EQ(Y(2), 7000.f);
    // Showing the one parked first gives nothing back; the last one handed out is.
    Mgr().SetPanelVisible(1, true);
    Step();
    // The value is the place handed out last. Panel 1 held 6000, which is not on top, so its
    // return leaves 7000 standing; panel 2 held 7000, so its return brings the value back to 6000.
    EXPECT_FLOAT_EQ(Mgr().uiRoot()->nextFreePos().y, 7000.f);
    Mgr().SetPanelVisible(2, true);
    Step();
    EXPECT_FLOAT_EQ(Mgr().uiRoot()->nextFreePos().y, 6000.f);
}

TEST_F(PanelInfoTest, EachPanelsCanvasesFollowTheOnesBelow) {
    WritePanel("Two0", 1);
    WritePanel("Two1", 1);
    WritePanel("Three", 2);
    Register(1, "Two0");
    Register(2, "Two1");
    Register(3, "Three");
    for (int id = 1; id <= 3; ++id) Mgr().OpenPanel(id);
    StepFrames(2);
    // Collects the orders of all canvases in a panel and checks on the way that each one overrides
    // its parent's sorting, since the order would otherwise have no effect.
    auto orders = [](int uiID) {
        std::vector<int> out;
        for (auto* canvas : Mgr().FindPanel(uiID)->GetGameObject()->GetComponentsInChildren<Engine::Canvas>(true)) {
            out.push_back(canvas->GetSortingOrder());
            EXPECT_TRUE(canvas->GetOverrideSorting());
        }
        return out;
    };
    // Each canvas takes a step of 10, and a panel starts where the one below it ended. Two
    // canvases use 0 and 10, the next two 20 and 30, and the last three 40 to 60.
    EXPECT_THAT(orders(1), ElementsAre(0, 10));
    EXPECT_THAT(orders(2), ElementsAre(20, 30));
    EXPECT_THAT(orders(3), ElementsAre(40, 50, 60));
    // This is the first order still free above the panel, one step past its highest canvas at 60,
    // not an order that a canvas uses.
    EXPECT_EQ(Mgr().FindPanel(3)->maxSortingOrder(), 70);
    EXPECT_EQ(Mgr().FindPanel(3)->GetTransform()->GetSiblingIndex(), 2);
}

TEST_F(PanelInfoTest, PanelsOfEqualIndexKeepTheirOrderFromPassToPass) {
    // Enough bottom panels (all at 0) that an unstable sort would shuffle them.
    constexpr int kCount = 40;
    for (int id = 1; id <= kCount; ++id) WriteAndRegister(id, Engine::Format("B{0}", id));
    for (int id = 1; id <= kCount; ++id) Mgr().OpenBottomPanel(id);
    StepFrames(2);
    // With equal indices the only thing left to decide the order is the order of opening, so the
    // ids are expected to run upwards.
    std::vector<int> expected;
    for (int id = 1; id <= kCount; ++id) expected.push_back(id);
    // Each pass sorts the result of the one before, so even a small shuffle would build up and be
    // caught. Marking the order dirty makes the pass happen although nothing has changed.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        Mgr().SetPanelSortingOrderDirty();
        Step();
        EXPECT_EQ(Stack(), expected);
        for (int id = 1; id <= kCount; ++id) {
            // The scene order has to match the stack, with sibling indices counting from 0 and ids
            // from 1.
            EXPECT_EQ(Mgr().FindPanel(id)->GetTransform()->GetSiblingIndex(), id - 1);
        }
    }
}

TEST_F(PanelInfoTest, APanelCachedWhileInvisibleStaysInvisibleWhenReopened) {
    WriteAndRegister(1, "Shy", true, 1);
    Mgr().OpenPanel(1);
    StepFrames(2);
    Mgr().SetPanelVisible(1, false);
    Step();
    Mgr().ClosePanelAsUIID(1);
    // Reopened without a frame in between. The invisible flag has to survive the close, so opening
    // alone does not bring the panel back into view.
    Mgr().OpenPanel(1);
    StepFrames(2);
    EXPECT_EQ(InfoOf(1)->panelState(), State::UnVisible);
    EXPECT_FALSE(InfoOf(1)->customVisibleFlag());
    Mgr().SetPanelVisible(1, true);
    Step();
    EXPECT_EQ(InfoOf(1)->panelState(), State::Interactive);
}

TEST_F(PanelInfoTest, AStateMarkedDirtyIsAppliedAgain) {
    OpenThree();
    TakeLog();
    // C is already interactive, so an ordinary pass would find nothing to change and call no hook.
    // The mark forces its state to be applied again, and the dirty order makes the pass run; A and
    // B are not marked and stay silent.
    Mgr().SetPanelStateDirtyByPanelId(InfoOf(3)->panelID());
    Mgr().SetPanelSortingOrderDirty();
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("C.OnBecomeVisible"));
}

TEST_F(PanelInfoTest, APanelsOwnSortIndexWinsOverItsLayer) {
    // The last argument is spliced into the panel's JSON after other fields, hence the leading
    // comma.
    WritePanel("Float", 0, R"(, "m_OwnSortIndex": 20000001)");
    Register(1, "Float");
    WriteAndRegister(2, "Top");
    Mgr().OpenPanel(1);
    Mgr().OpenTopPanel(2);
    Step();
    EXPECT_EQ(InfoOf(1)->sortIndex(), 20000001);
    // Stack lists the lowest panel first, so panel 1 ends above a panel opened on the top layer.
    EXPECT_THAT(Stack(), ElementsAre(2, 1));
}

}  // namespace
}  // namespace UITest

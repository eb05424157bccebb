/*
 * Checks a chain that stacks panels so that only its newest step is visible, and that closes them
 * from the top. The chain works through the panel manager, which hands an opened panel over in a
 * later frame, so the tests step after Open before they rely on the panel. The root panel is held
 * apart from the steps and has its own close call.
 */
#include "framework/ui/PanelChain.h"

#include <gtest/gtest.h>

#include "tests/framework/ui/UIFixture.h"

namespace UITest {
namespace {

class PanelChainTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        WriteAndRegister(1, "A");
        WriteAndRegister(2, "B");
        WriteAndRegister(3, "Master");
    }
    static int OpenCount(const std::vector<std::string>& log, const std::string& name) {
        return static_cast<int>(std::count(log.begin(), log.end(), name + ".OnPanelOpen()"));
    }
};

TEST_F(PanelChainTest, OnlyTheTopStepShowsAndClosingItShowsTheOneBelowWithoutReopening) {
    Halvern::PanelChain chain;
    EXPECT_EQ(chain.panelCount(), 0);
    chain.CloseTopPanel();  // empty: nothing
    chain.Open(1, nullptr);
    Step();
    chain.Open(2, nullptr);
    StepFrames(2);
    EXPECT_EQ(chain.panelCount(), 2);
    // The lower step is hidden by its own visible flag and stays open, which is why it can come
    // back later without another open call.
    EXPECT_FALSE(Mgr().FindPanel(1)->customVisibleFlag());
    EXPECT_TRUE(Mgr().FindPanel(1)->hasOpen());
    EXPECT_EQ(InfoOf(1)->panelState(), PanelInfo::ePanelState::UnVisible);
    // Throws away what was logged while opening, so that the count below covers only the close.
    TakeLog();
    chain.CloseTopPanel();
    Step();
    const std::vector<std::string> log = TakeLog();
    EXPECT_EQ(Mgr().FindPanel(2), nullptr);
    EXPECT_TRUE(Mgr().FindPanel(1)->customVisibleFlag());
    EXPECT_EQ(OpenCount(log, "A"), 0);
    EXPECT_EQ(chain.panelCount(), 1);
}

TEST_F(PanelChainTest, AStepWithAMasterClosesOnlyThatMastersHold) {
    Mgr().OpenPanel(3);
    Mgr().OpenPanel(1);  // A is also open on its own
    Step();
    Halvern::PanelChain chain;
    chain.Open(1, Mgr().FindPanel(3));
    Step();
    // One hold comes from the direct open and the other from the chain with panel 3 as master.
    // Closing the step may release only the second, so A has to survive.
    EXPECT_EQ(InfoOf(1)->openInfoCount(), 2);
    chain.CloseTopPanel();
    ASSERT_NE(Mgr().FindPanel(1), nullptr);
    EXPECT_EQ(InfoOf(1)->openInfoCount(), 1);
}

TEST_F(PanelChainTest, AStepClosedBeforeItsPanelArrivedIsNotTouchedByTheLateCallback) {
    Halvern::PanelChain chain;
    // No frame is stepped between these two calls, so the step is removed while its open call is
    // still waiting.
    chain.Open(1, nullptr);
    chain.CloseTopPanel();  // the panel has not been handed over yet: nothing to close
    Step();                 // the callback comes now and finds the step gone
    EXPECT_EQ(chain.panelCount(), 0);
    // The panel opens all the same, because the chain had nothing to close when the step was
    // dropped.
    EXPECT_NE(Mgr().FindPanel(1), nullptr);
}

TEST_F(PanelChainTest, TheRootPanelClosesThroughTheManager) {
    Mgr().OpenPanel(3);
    Step();
    Halvern::PanelChain chain;
    chain.CloseRootPanel();  // no root: nothing
    chain.SetRootPanel(Mgr().FindPanel(3));
    chain.CloseRootPanel();
    EXPECT_EQ(Mgr().FindPanel(3), nullptr);
}

}  // namespace
}  // namespace UITest

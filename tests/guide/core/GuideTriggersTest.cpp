/*
 * Checks triggers and node lookups one by one, built from the same entry text that the guide
 * tables hold. A test makes a trigger, starts it with a listener that records each report, changes
 * panels or sends events, and compares the reports with what the trigger answers when asked. The
 * last test instead runs a component call as a step's command through the guide manager. Node
 * operations go into a shared registry, so the tests that add one also remove it.
 */
#include "guide/core/ComponentFuncCall.h"
#include "guide/core/EventTrigger.h"
#include "guide/core/GuideConfigParamProcess.h"
#include "guide/core/GuideNodeOperations.h"
#include "guide/core/TopPanelTrigger.h"
#include "guide/core/UINodeFinder.h"
#include "guide/core/UINodeVisibleTrigger.h"

#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "tests/guide/core/GuideUITestSupport.h"

#include <gtest/gtest.h>

namespace GuideTest {
namespace {

using Halvern::GuideConfigParamProcess;

// The listener holds a pointer to the fixture. The tests keep their triggers as locals, so these
// are gone before the fixture and its report list are.
class GuideTriggersTest : public GuideUIFixture {
protected:
    // A trigger made from a table entry with the given common parameters; its reports counted.
    std::unique_ptr<Halvern::ITrigger> Make(std::string_view entry, std::string_view common = {}) {
        auto list = GuideConfigParamProcess::LoadTriggers(entry, common);
        // Gives null when the entry yields no trigger, which is why most tests assert the result
        // before using it. Only the first trigger of an entry is handed out.
        if (!list || list->empty()) return nullptr;
        return std::move(list->front());
    }
    // Reports add up over several starts, as nothing is cleared here. A test that expects an exact
    // list for each case has to clear it first.
    void StartCounting(Halvern::ITrigger& trigger) {
        trigger.Start(Halvern::ITrigger::Listener([this](bool ready, Halvern::ITrigger*) { m_Reports.push_back(ready); }));
    }
    // One item for each report, holding the readiness it carried: the size counts the reports and
    // the last item is the latest state.
    std::vector<bool> m_Reports;
};

TEST_F(GuideTriggersTest, AnEventTriggerIsReadyForGoodOnceItsEventCameWhileStarted) {
    auto trigger = Make("EventTrigger:Halvern.EngineEventID,OnShare2Social");
    ASSERT_TRUE(trigger);
    Halvern::EventSystem::S().Send(Halvern::EngineEventID::OnShare2Social);  // before the start: missed
    StartCounting(*trigger);
    EXPECT_FALSE(trigger->isReady());
    Halvern::EventSystem::S().Send(Halvern::EngineEventID::OnShare2Social);
    EXPECT_TRUE(trigger->isReady());
    // A single report, sent when the event arrived. The start itself reported nothing.
    EXPECT_EQ(m_Reports, std::vector<bool>{true});
    trigger->Stop();
    StartCounting(*trigger);
    EXPECT_TRUE(trigger->isReady());  // neither the stop nor a new start resets it
}

TEST_F(GuideTriggersTest, EventTriggersNameAnyEventIdEnumerationByItsFullName) {
    // The id is -1 where the name cannot be resolved. The error is a part of the expected log
    // line, or null where no error may be logged.
    struct Case {
        const char* entry;
        int eventID;
        const char* error;
    };
    // The enumeration needs its full name and the member its exact case: "EventID" alone fails,
    // and so does "onlevelbegin".
    const Case cases[] = {
        {"EventTrigger:Fenmark.Game.EventID,OnLevelBegin", static_cast<int>(Fenmark::Game::EventID::OnLevelBegin), nullptr},
        {"EventTrigger:Halvern.SDKEventID,OnAFStatusFetched", 2000036, nullptr},
        {"EventTrigger:Halvern.OXEventID,OnUserInfoRefresh", 60003, nullptr},
        {"EventTrigger:EventID,OnLevelBegin", -1, "no enumeration named 'EventID'"},
        {"EventTrigger:Fenmark.Game.EventID,OnNothing", -1, "has no member 'OnNothing'"},
        {"EventTrigger:Fenmark.Game.EventID,onlevelbegin", -1, "has no member 'onlevelbegin'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Lines left by an earlier case could satisfy or spoil the checks of this one.
        Log().Clear();
        auto trigger = Make(c.entry);
        // A name that cannot be resolved still gives a trigger, one with the id -1, and not null.
        ASSERT_TRUE(trigger);
        EXPECT_EQ(dynamic_cast<Halvern::EventTrigger&>(*trigger).eventID(), c.eventID);
        if (c.error) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.error));
        } else {
            EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
        }
    }
}

TEST_F(GuideTriggersTest, ATopPanelTriggerLooksPastTheGuidesOwnPanels) {
    auto trigger = Make("TopPanelTrigger:MainPanel");
    ASSERT_TRUE(trigger);
    StartCounting(*trigger);
    EXPECT_TRUE(m_Reports.empty());  // no report at the start
    EXPECT_FALSE(trigger->isReady());
    Open(kMainPanel);
    EXPECT_TRUE(trigger->isReady());
    // Reading the last item of an empty vector is undefined, so this check has to stop the test
    // first.
    ASSERT_FALSE(m_Reports.empty());
    EXPECT_TRUE(m_Reports.back());
    // Both guide panels now lie above MainPanel. The UI manager names the mask panel as the top
    // one, while the trigger skips both and still sees MainPanel.
    Mgr().OpenTopPanel(Halvern::EngineUI::GuideHandPanel);
    Mgr().OpenTopPanel(Halvern::EngineUI::HighlightMaskPanel);
    Step();
    EXPECT_EQ(Mgr().FindTopPanel(), static_cast<int>(Halvern::EngineUI::HighlightMaskPanel));
    EXPECT_TRUE(trigger->isReady());
    // ShopPanel is not one of the guide's own panels, so it counts as the top panel and MainPanel
    // no longer does.
    Mgr().OpenTopPanel(kShopPanel);
    Step();
    EXPECT_FALSE(trigger->isReady());
    EXPECT_FALSE(m_Reports.back());
    trigger->Stop();
    // Counted after the stop. Closing ShopPanel changes the top panel again, and the unchanged
    // count shows that the listener was dropped.
    const std::size_t reports = m_Reports.size();
    Mgr().ClosePanelAsUIID(kShopPanel);
    Step();
    EXPECT_EQ(m_Reports.size(), reports);
    const auto unknown = Make("TopPanelTrigger:NoSuchPanel");
    // An unregistered panel name still makes a trigger, with the id -1. A cast to a reference
    // throws on a wrong type instead of giving null.
    EXPECT_EQ(dynamic_cast<Halvern::TopPanelTrigger&>(*unknown).uiID(), -1);
}

TEST_F(GuideTriggersTest, NodeTriggersFollowWhatTheFinderFinds) {
    struct Case {
        const char* path;
        bool isFound;
    };
    const Case cases[] = {
        {"Ok", true},
        {"Ok/Label", true},
        {"Off/Shown", true},  // its parent is inactive, its own flag is set
        {"Hidden", false},    // its own flag is off
        {"Plain", false},     // no UI rect node
        {"Nope", false},
        {"", true},           // the panel's root
    };
    Open(kMainPanel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The finder is entry 0 of the common parameters, and "#0" in the trigger's own entry
        // refers to it. For the path "Ok/Label" the text is "UINodeFinder:MainPanel,Ok/Label".
        const std::string common = std::string("UINodeFinder:MainPanel,") + c.path;
        auto visible = Make("UINodeVisibleTrigger:#0", common);
        // Built by hand from the same common text, so both triggers look for the same node and
        // must give opposite answers.
        auto invisible = std::make_unique<Halvern::UINodeInvisibleTrigger>();
        invisible->SetParam(GuideConfigParamProcess::ProcessParam("#0", GuideConfigParamProcess::BuildCommonParams(
                                                                            common, GuideConfigParamProcess::ListKind::kTriggers)));
        ASSERT_TRUE(visible);
        // The list is shared by all cases, and the check below expects exactly one report.
        m_Reports.clear();
        StartCounting(*visible);
        EXPECT_EQ(m_Reports, std::vector<bool>{c.isFound});  // reports at once
        EXPECT_EQ(visible->isReady(), c.isFound);
        EXPECT_EQ(invisible->isReady(), !c.isFound);
    }
    // A panel that is not open, or not registered, yields nothing; without a finder the
    // visible trigger is never ready and the invisible one always.
    EXPECT_EQ(Halvern::UINodeFinder::FindTransformInPanel("ShopPanel", ""), nullptr);
    EXPECT_EQ(Halvern::UINodeFinder::FindTransformInPanel("Unknown", "Ok"), nullptr);
    EXPECT_FALSE(Make("UINodeVisibleTrigger:notAFinder")->isReady());
    EXPECT_TRUE(Halvern::UINodeInvisibleTrigger().isReady());
}

TEST_F(GuideTriggersTest, ANodeTriggerReportsAfterEveryPanelUpdate) {
    // Made and started while the panel is still closed. The node is looked up again at later
    // checks, so the first failed search does not stick.
    auto visible = Make("UINodeVisibleTrigger:#0", "UINodeFinder:MainPanel,Ok");
    StartCounting(*visible);
    EXPECT_EQ(m_Reports, std::vector<bool>{false});
    Open(kMainPanel);
    ASSERT_FALSE(m_Reports.empty());
    EXPECT_TRUE(m_Reports.back());
    // A panel hidden by the top mask still yields its nodes.
    Mgr().SetTopPanelHideMask(Halvern::PanelHideMask::Hide);
    Step();
    EXPECT_TRUE(m_Reports.back());
    Mgr().SetTopPanelHideMask(Halvern::PanelHideMask::None);
}

TEST_F(GuideTriggersTest, AComponentCallFindsTheNodeItsOperationReturns) {
    // An operation is found by component type and name, and gets the arguments that follow its
    // name: "#0,Button,Child,Label" passes just "Label".
    Halvern::GuideNodeOperations::Register(
        "Button", "Child", [](Engine::Component& component, std::span<const std::string> args) -> Engine::Transform* {
            // The exception does not escape the component call: the second case expects its text
            // in the log and a trigger that is not ready.
            if (args.empty()) throw std::runtime_error("no child named");
            return component.GetTransform()->Find(args[0]);
        });
    Open(kMainPanel);
    struct Case {
        const char* common;
        bool isFound;
        const char* error;
    };
    // The failures differ in how loud they are. An unknown type, component or operation is logged,
    // while a node that is not found, or a first entry that is no finder, gives no node and no
    // error.
    const Case cases[] = {
        {"UINodeFinder:MainPanel,Ok;ComponentFuncCall:#0,Button,Child,Label", true, nullptr},
        {"UINodeFinder:MainPanel,Ok;ComponentFuncCall:#0,Button,Child", false, "no child named"},
        {"UINodeFinder:MainPanel,Ok;ComponentFuncCall:#0,NoType,Child,Label", false, "Not Find Type Class:NoType"},
        {"UINodeFinder:MainPanel,Box;ComponentFuncCall:#0,Button,Child,Label", false, "Not Find Componment:Button"},
        {"UINodeFinder:MainPanel,Ok;ComponentFuncCall:#0,Button,Missing", false, "Not Find Method Info:Missing"},
        {"UINodeFinder:MainPanel,Nope;ComponentFuncCall:#0,Button,Child,Label", false, nullptr},
        {"x;ComponentFuncCall:#0,Button,Child,Label", false, nullptr},  // no finder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.common);
        Log().Clear();
        // Entry 1 is the component call, which itself takes the finder from entry 0, so a common
        // parameter can refer to one listed before it.
        auto trigger = Make("UINodeVisibleTrigger:#1", c.common);
        ASSERT_TRUE(trigger);
        EXPECT_EQ(trigger->isReady(), c.isFound);
        if (c.error) {
            EXPECT_TRUE(Log().Contains(c.error));
        } else {
            EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
        }
    }
    Halvern::GuideNodeOperations::Unregister("Button", "Child");
}

TEST_F(GuideTriggersTest, AComponentCallAsACommandRunsItsOperationAndNeverEndsItsStep) {
    int calls = 0;
    Halvern::GuideNodeOperations::Register("Button", "Count",
                                           [&calls](Engine::Component&, std::span<const std::string>) -> Engine::Transform* {
                                               ++calls;
                                               return nullptr;
                                           });
    Open(kMainPanel);
    Guides("1\tEmptyTrigger\t\t0\t");
    // The call stands in the command column here, and its "#0" is the finder from the step's own
    // common parameters.
    Steps("11\t1\tEmptyTrigger\tComponentFuncCall:#0,Button,Count\tUINodeFinder:MainPanel,Ok\t0\tfalse");
    // In this fixture Guide() gives the guide manager, as Mgr() is the UI manager.
    Guide().StartGuideTrack();
    EXPECT_EQ(calls, 1);
    // Step 11 is the guide's only step, so the guide stays open as long as the call does not end
    // it.
    EXPECT_FALSE(IsFinished(1));
    Halvern::ComponentFuncCall call;
    // A call that was given no parameters still has a text form, with both parts empty.
    EXPECT_EQ(call.ToString(), "Panel:,UI:");
    // The operation counts into a local variable by reference, so it must not stay registered
    // after the test returns.
    Halvern::GuideNodeOperations::Unregister("Button", "Count");
}

}  // namespace
}  // namespace GuideTest

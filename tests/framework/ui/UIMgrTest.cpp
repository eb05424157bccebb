/*
 * Drives the panel manager through opening, stacking, caching and closing, and compares the hooks
 * that recording panels write to one shared log. A test writes and registers templates, calls the
 * manager, then steps the engine, because most open hooks wait for the next pass. Records and sort
 * indices change within the call itself, so many checks come before the step. TakeLog empties the
 * log, which lets each check see just the hooks since the last one.
 */
#include "framework/ui/UIMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/res/IRes.h"
#include "framework/res/ResLoader.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/IPanelEventLogger.h"
#include "tests/framework/ui/UIFixture.h"

namespace UITest {
namespace {

using ::testing::ElementsAre;
using Halvern::UIMgr;

class UIMgrTest : public UIFixture {};

TEST_F(UIMgrTest, TheShippedRootGivesThePanelParents) {
    Halvern::UIRoot* root = Mgr().uiRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->panelRoot(), nullptr);
    EXPECT_NE(root->hideRoot(), nullptr);
    EXPECT_NE(root->uiCamera(), nullptr);
    EXPECT_NE(root->rootCanvas(), nullptr);
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, ""));
}

TEST_F(UIMgrTest, FirstOpenRunsTheHooksAtTheNextPassAndTheCallbackLast) {
    WriteAndRegister(1, "A");
    Mgr().OpenPanel(1, UIMgr::OpenCallback([](Halvern::AbstractPanel*) { HookLog().push_back("callback"); }),
                    {Engine::Value(7)});
    // The open call by itself runs no hook and no callback, even though the panel is loaded from
    // built-in resources.
    EXPECT_TRUE(TakeLog().empty());
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("A.OnUIInit", "A.OnBecomeVisible", "A.OnOpen", "A.OnViewEvent(OnPanelOpen)",
                                       "A.OnPanelOpen(7)", "A.OnParamUpdate", "A.OnViewEvent(OnParamUpdate)", "callback"));
    // The sorting-layer hooks come one pass after the open hooks, so tests that need a quiet panel
    // step two frames first.
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("A.OnSortingLayerUpdate", "A.OnViewEvent(OnSortingLayerUpdate)"));
    for (const auto& line : Log().Lines()) {
        EXPECT_TRUE(line.kind == Engine::LogKind::kInfo) << "an unexpected complaint: " << line.text;
    }
}


// --- sort indices

struct OpenCase {
    const char* label;
    Halvern::PanelType type;
    int expected;
};

TEST_F(UIMgrTest, EachLayerHandsOutItsOwnSortIndices) {
    // Auto panels count up from 10 in steps of 10, giving 20 and 30. Top panels do the same from
    // 10000000, and bottom panels all share 0.
    const OpenCase cases[] = {
        {"first auto", Halvern::PanelType::Auto, 20},   {"second auto", Halvern::PanelType::Auto, 30},
        {"first top", Halvern::PanelType::Top, 10000010}, {"bottom", Halvern::PanelType::Bottom, 0},
        {"second bottom", Halvern::PanelType::Bottom, 0}, {"second top", Halvern::PanelType::Top, 10000020},
    };
    int id = 1;
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.label);
        WriteAndRegister(id, Engine::Format("P{0}", id));
        Mgr().OpenPanel(id, c.type, nullptr);
        // The record and its index exist as soon as OpenPanel returns, before any step.
        ASSERT_NE(InfoOf(id), nullptr);
        EXPECT_EQ(InfoOf(id)->sortIndex(), c.expected);
        ++id;
    }
    Step();
    // The top panels sit above every auto panel, the bottom ones below.
    EXPECT_THAT(Stack(), ElementsAre(4, 5, 1, 2, 3, 6));
}

struct ReleaseCase {
    const char* label;
    // Each number is added to 10 to get the UI id, so {2, 1} closes id 12 and then id 11.
    std::vector<int> closeOrder;  // of the panels opened at 20, 30 and 40 (0, 1, 2)
    int nextAuto;
};

TEST_F(UIMgrTest, OnlyTheTopMostAutoCloseGivesItsIndexBack) {
    // The last index handed out is 40. Closing the top panel takes the counter back to 30, so the
    // next gets 40; closing the middle one leaves it at 40, so the next gets 50. With {2, 1} it
    // falls to 30 and then 20, so the next gets 30. With {1, 2} only the top one counts: the gap
    // at 30 is not reclaimed and the next gets 40.
    const ReleaseCase cases[] = {
        {"top closes", {2}, 40},
        {"middle closes", {1}, 50},
        {"top, then the one below it", {2, 1}, 30},
        {"middle first, then top", {1, 2}, 40},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The auto counter lives in the UI root, so manager and root are both thrown away for each
        // row. Otherwise the panels and the counter of the previous row would shift the numbers.
        Engine::Object::Destroy(Mgr().GetGameObject());
        Engine::Object::Destroy(Mgr().uiRoot()->GetGameObject());
        Step();
        for (int i = 0; i < 3; ++i) WriteAndRegister(10 + i, Engine::Format("R{0}", i));
        for (int i = 0; i < 3; ++i) Mgr().OpenPanel(10 + i);
        Step();
        for (int index : c.closeOrder) Mgr().ClosePanel(Mgr().FindPanel(10 + index));
        WriteAndRegister(20, "Next");
        Mgr().OpenPanel(20);
        EXPECT_EQ(InfoOf(20)->sortIndex(), c.nextAuto);
    }
}

// --- callbacks and open calls

TEST_F(UIMgrTest, ASingletonOpenedAgainCallsBackAtOnceAndGetsItsNewArgumentsAtTheNextPass) {
    WriteAndRegister(1, "A");
    WriteAndRegister(2, "B");
    Mgr().OpenPanel(1, {Engine::Value(1)});
    Mgr().OpenPanel(2);
    // The first frame runs the open hooks and the second the sorting-layer hooks; both are then
    // dropped from the log.
    StepFrames(2);
    TakeLog();
    Mgr().OpenPanel(1, UIMgr::OpenCallback([](Halvern::AbstractPanel* p) {
                        HookLog().push_back("callback:" + p->GetGameObject()->GetName());
                    }),
                    {Engine::Value(2)});
    // The panel is already loaded, so its callback does not wait for the pass, unlike on a first
    // open.
    EXPECT_THAT(TakeLog(), ElementsAre("callback:A"));
    EXPECT_EQ(Mgr().activePanelCount(), 2);
    // A was at 20 and B is at 30. Opening A again gives it a fresh index on top, 40, within the
    // same record, so the count stays at two.
    EXPECT_EQ(InfoOf(1)->sortIndex(), 40);
    Step();
    // Both move to their new places; A is still open, so only its open call runs again.
    EXPECT_THAT(TakeLog(), ElementsAre("B.OnSortingLayerUpdate", "B.OnViewEvent(OnSortingLayerUpdate)",
                                       "A.OnSortingLayerUpdate", "A.OnViewEvent(OnSortingLayerUpdate)",
                                       "A.OnViewEvent(OnPanelOpen)", "A.OnPanelOpen(2)", "A.OnParamUpdate",
                                       "A.OnViewEvent(OnParamUpdate)"));
    EXPECT_THAT(Stack(), ElementsAre(2, 1));
}

TEST_F(UIMgrTest, APanelOpeningAnotherInItsOpenHookRestartsThePassAndIsNotOpenedTwice) {
    WriteAndRegister(1, "A");
    WriteAndRegister(2, "B");
    // The script runs inside A's OnPanelOpen, while the manager is still in the middle of its pass
    // over the stack.
    RecordingPanel::OpenActions()["A"] = [](RecordingPanel&, const Halvern::EventParam&) {
        HookLog().push_back("A opens B");
        Mgr().OpenPanel(2);
    };
    int updates = 0;
    // The address of updates identifies the listener. It is unregistered right after the step,
    // since the lambda refers to a local variable.
    const Halvern::OnEvent counter = Halvern::OnEvent::FromLambda(&updates, [&updates](int, const Halvern::EventParam&) {
        ++updates;
    });
    Halvern::EventSystem::S().Register(Halvern::EngineEventID::OnPanelUpdate, counter);
    Mgr().OpenPanel(1);
    Step(0.f);
    Halvern::EventSystem::S().UnRegister(Halvern::EngineEventID::OnPanelUpdate, counter);
    // A finishes its own open call, parameter hooks included, before B starts. A's hooks appear
    // once although the pass starts over.
    EXPECT_THAT(TakeLog(), ElementsAre("A.OnUIInit", "A.OnBecomeVisible", "A.OnOpen", "A.OnViewEvent(OnPanelOpen)",
                                       "A.OnPanelOpen()", "A opens B", "A.OnParamUpdate", "A.OnViewEvent(OnParamUpdate)",
                                       "B.OnUIInit", "B.OnBecomeVisible", "B.OnOpen", "B.OnViewEvent(OnPanelOpen)",
                                       "B.OnPanelOpen()", "B.OnParamUpdate", "B.OnViewEvent(OnParamUpdate)"));
    // A restarted pass still sends a single update event.
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(Stack(), ElementsAre(1, 2));
}

// --- masters

TEST_F(UIMgrTest, AMaskHeldByTwoPanelsFollowsTheHigherOneAndClosesWithTheLast) {
    for (int id = 1; id <= 4; ++id) WriteAndRegister(id, Engine::Format("P{0}", id));
    WriteAndRegister(9, "Mask");
    for (int id = 1; id <= 4; ++id) Mgr().OpenPanel(id);  // 20, 30, 40, 50
    // Masters are named by panel id, which belongs to one instance, and not by UI id.
    const int at40 = InfoOf(3)->panelID();
    const int at50 = InfoOf(4)->panelID();
    // The offset is added to the master's index: 40 - 1 = 39, just below that panel. With the
    // second master it becomes 50 - 1 = 49.
    Mgr().OpenDependPanel(at40, 9, nullptr, -1);
    EXPECT_EQ(InfoOf(9)->sortIndex(), 39);
    Mgr().OpenDependPanel(at50, 9, nullptr, -1);
    EXPECT_EQ(InfoOf(9)->sortIndex(), 49);
    // The second request reuses the mask that is already open and only adds a master to it.
    EXPECT_EQ(Mgr().GetActiveAndCachedUICount(9), 1);
    Step();
    EXPECT_THAT(Stack(), ElementsAre(1, 2, 3, 9, 4));
    // Closing the higher master removes its hold alone, so the mask drops back to 39 under the
    // remaining one.
    Mgr().ClosePanel(Mgr().FindPanel(4));
    ASSERT_NE(InfoOf(9), nullptr);
    EXPECT_EQ(InfoOf(9)->sortIndex(), 39);
    EXPECT_EQ(InfoOf(9)->nextMaster(), at40);
    // With no master left the mask closes by itself, and its cache count of 0 means that nothing
    // is kept.
    Mgr().ClosePanel(Mgr().FindPanel(3));
    EXPECT_EQ(Mgr().FindPanel(9), nullptr);
    EXPECT_EQ(Mgr().GetActiveAndCachedUICount(9), 0);
}

TEST_F(UIMgrTest, ADependentBelowABottomPanelHasNoPlaceAndStaysHidden) {
    WriteAndRegister(1, "Bottom");
    WriteAndRegister(2, "Under");
    Mgr().OpenBottomPanel(1);
    // A bottom panel sits at 0, so an offset of -1 gives -1, which is no valid place. The record
    // stays, but the panel is never shown.
    Mgr().OpenDependPanel(InfoOf(1)->panelID(), 2, nullptr, -1);
    Step();
    EXPECT_EQ(InfoOf(2)->sortIndex(), -1);
    EXPECT_FALSE(Mgr().FindPanel(2)->GetGameObject()->IsActiveSelf());
    // Searching backwards from position 0 is a test for the prefix "Under.", so no hook of that
    // panel may have run.
    for (const std::string& line : TakeLog()) EXPECT_EQ(line.rfind("Under.", 0), std::string::npos) << line;
}

TEST_F(UIMgrTest, ClosingADependentReleasesTheMasterShowingItOnly) {
    WriteAndRegister(1, "Low");
    WriteAndRegister(2, "High");
    WriteAndRegister(3, "Dep");
    Mgr().OpenPanel(1);
    Mgr().OpenPanel(2);
    const int low = InfoOf(1)->panelID();
    const int high = InfoOf(2)->panelID();
    // Without an offset the dependent goes one above its master: 21 for the one at 20, 31 for the
    // one at 30.
    Mgr().OpenDependPanel(low, 3, nullptr);
    Mgr().OpenDependPanel(high, 3, nullptr);
    EXPECT_EQ(InfoOf(3)->nextMaster(), high);
    // Closing the panel itself releases just the master it currently follows, so it survives as
    // long as another one holds it.
    Mgr().ClosePanel(Mgr().FindPanel(3));
    ASSERT_NE(InfoOf(3), nullptr);
    EXPECT_EQ(InfoOf(3)->nextMaster(), low);
    EXPECT_EQ(InfoOf(3)->sortIndex(), 21);
    // This removes the last hold, and the panel goes.
    Mgr().CloseDependPanel(low, 3);
    EXPECT_EQ(Mgr().FindPanel(3), nullptr);
}

TEST_F(UIMgrTest, ADependentOpenedByAnUnknownPanelIsRefused) {
    WriteAndRegister(3, "Dep");
    Mgr().OpenDependPanel(77, 3, nullptr);
    // The other overload takes the master as a panel pointer; null is refused with its own
    // message.
    Mgr().OpenDependPanel(3, nullptr, nullptr, 1, {});
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "OpenDependPanel Not Find PanelID:77"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "DependPanel Can not open with null Parent."));
    EXPECT_EQ(Mgr().activePanelCount(), 0);
}

// --- cache

TEST_F(UIMgrTest, ACacheOfOneKeepsTheOnlyClosedInstanceForTheNextOpening) {
    WriteAndRegister(1, "Multi", false, 1);
    Mgr().OpenPanel(1);
    StepFrames(2);
    Halvern::AbstractPanel* first = Mgr().FindPanel(1);
    const int firstID = first->panelID();
    TakeLog();
    Mgr().ClosePanel(first);
    // Closing runs its hooks at once, without a step. BeforDestroy is absent because the instance
    // goes into the cache.
    EXPECT_THAT(TakeLog(), ElementsAre("Multi.OnClose", "Multi.OnViewEvent(OnPanelClose)", "Multi.OnBecomeHide"));
    EXPECT_EQ(Mgr().cachedPanelCount(), 1);
    EXPECT_EQ(first->GetGameObject()->GetLayer(), 10);

    // The next opening takes the cached one back, with its panel id, and calls back at once.
    bool isCalled = false;
    Mgr().OpenPanel(1, UIMgr::OpenCallback([&isCalled](Halvern::AbstractPanel*) { isCalled = true; }));
    EXPECT_TRUE(isCalled);
    EXPECT_EQ(Mgr().FindPanel(1), first);
    EXPECT_EQ(first->panelID(), firstID);
    Step();
    // OnUIInit is missing, since this instance was initialised at its first opening; the other
    // open hooks run again.
    EXPECT_THAT(TakeLog(), ElementsAre("Multi.OnBecomeVisible", "Multi.OnOpen", "Multi.OnViewEvent(OnPanelOpen)",
                                       "Multi.OnPanelOpen()", "Multi.OnParamUpdate", "Multi.OnViewEvent(OnParamUpdate)"));

    // A second live instance is new. The count of live and cached instances includes the one
    // closing: with two live, the first to close is destroyed, the last one is cached.
    Mgr().OpenPanel(1);
    // Two live instances now share UI id 1, and the lookup returns the newer one.
    Halvern::AbstractPanel* second = Mgr().FindPanel(1);
    EXPECT_NE(second, first);
    // The reference turns false once the object is destroyed, while the raw pointer would dangle
    // after the step.
    const Engine::Ref<Halvern::AbstractPanel> secondRef(second);
    Mgr().ClosePanel(second);
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Mgr().cachedPanelCount(), 0);
    Mgr().ClosePanel(first);
    EXPECT_EQ(Mgr().cachedPanelCount(), 1);
    EXPECT_EQ(Mgr().activePanelCount(), 0);
}

TEST_F(UIMgrTest, ClosingACachedPanelAgainDoesNothing) {
    WriteAndRegister(1, "Cached", true, 1);
    Mgr().OpenPanel(1);
    Step();
    Halvern::AbstractPanel* panel = Mgr().FindPanel(1);
    Mgr().ClosePanel(panel);
    TakeLog();
    // A cached panel has no live record, yet it must not be treated like the unknown panel of the
    // next test, which is destroyed with an error. The pointer is still valid because the cache
    // keeps the instance.
    Mgr().ClosePanel(panel);
    Step();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
    EXPECT_EQ(Mgr().cachedPanelCount(), 1);
}

TEST_F(UIMgrTest, APanelWithoutARecordIsClosedAndDestroyedWithAnError) {
    WritePanel("Loose");
    auto tmpl = Engine::Resources::Load<Engine::Template>("UI/Panels/Loose");
    ASSERT_NE(tmpl, nullptr);
    // Instantiated past the manager, so no record exists for it.
    Engine::GameObject* go = Engine::Instantiate(*tmpl, Mgr().uiRoot()->panelRoot());
    Step();
    Mgr().ClosePanel(go->GetComponent<Halvern::AbstractPanel>());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find PanelInfo For Panel:Loose"));
    // Destruction is only requested here, so the object can still be read until the next step.
    EXPECT_TRUE(go->IsDestroyRequested());
}

// --- failures

TEST_F(UIMgrTest, AnUnregisteredIdIsRefused) {
    Mgr().OpenPanel(42);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed to OpenPanel, Not Find UIData for UIID:42"));
    EXPECT_EQ(Mgr().activePanelCount(), 0);
}

TEST_F(UIMgrTest, APanelWhoseTemplateDoesNotLoadLeavesTheStackAndALaterOpenTriesAgain) {
    Register(1, "Missing");
    bool isCalled = false;
    Mgr().OpenPanel(1, UIMgr::OpenCallback([&isCalled](Halvern::AbstractPanel*) { isCalled = true; }));
    // The load fails within OpenPanel, so the record is gone and the index returned before any
    // step. The counter goes from 10 to 20 and back to 10.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed to load panel template, UIID:1"));
    EXPECT_EQ(Mgr().activePanelCount(), 0);
    EXPECT_EQ(Mgr().uiRoot()->autoPanelOrder(), 10);  // its index was given back
    Step();
    EXPECT_FALSE(isCalled);

    WritePanel("Missing");
    // Cleared so that the second attempt reads the file just written; with the index given back,
    // it gets 20 again.
    Engine::Resources::ClearCache();
    Mgr().OpenPanel(1, UIMgr::OpenCallback([&isCalled](Halvern::AbstractPanel*) { isCalled = true; }));
    Step();
    EXPECT_TRUE(isCalled);
    EXPECT_NE(Mgr().FindPanel(1), nullptr);
    EXPECT_EQ(InfoOf(1)->sortIndex(), 20);
}

TEST_F(UIMgrTest, ATemplateWithoutAPanelClassLeavesNothingBehind) {
    Write("UI/Panels/Plain.json", R"({ "name": "Plain", "rect": {}, "components": [ { "type": "Canvas" } ] })");
    Register(1, "Plain");
    Mgr().OpenPanel(1);
    // Unlike a missing template, this one does load, so an instance has to be removed as well; the
    // step lets its destruction finish.
    Step();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find AbstractPanel In UI:1"));
    EXPECT_EQ(Mgr().activePanelCount(), 0);
    EXPECT_EQ(Mgr().uiRoot()->panelRoot()->GetChildCount(), 0);
    EXPECT_EQ(Mgr().uiRoot()->autoPanelOrder(), 10);
}

TEST_F(UIMgrTest, APanelOfAnotherClassThanRegisteredStillOpens) {
    // The template carries a MaskPanel while the table names RecordingPanel. The mismatch is
    // logged as an error but does not stop the opening.
    WritePanel("Other", 0, "", "MaskPanel");
    Register(1, "Other");
    Mgr().OpenPanel(1);
    Step();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "The Class Bound To The UI Is Not The Registered Class:Other"));
    ASSERT_NE(Mgr().FindPanel(1), nullptr);
    EXPECT_TRUE(Mgr().FindPanel(1)->hasOpen());
}

// --- panels destroyed from outside

TEST_F(UIMgrTest, APanelDestroyedFromOutsideDropsItsRecordAndItsDependents) {
    WriteAndRegister(1, "Master");
    WriteAndRegister(2, "Dep");
    Mgr().OpenPanel(1);
    Mgr().OpenDependPanel(InfoOf(1)->panelID(), 2, nullptr);
    Step();
    TakeLog();
    // This goes round ClosePanel, so the manager learns of the loss only while the object is being
    // destroyed.
    Engine::Object::Destroy(Mgr().FindPanel(1)->GetGameObject());
    Step();
    EXPECT_EQ(Mgr().FindPanel(1), nullptr);
    EXPECT_EQ(Mgr().FindPanel(2), nullptr);
    EXPECT_EQ(Mgr().activePanelCount(), 0);
    const std::vector<std::string> log = TakeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "Master.BeforDestroy"), log.end());
    // The dependent was not destroyed from outside; it goes through a close with its usual hook.
    EXPECT_NE(std::find(log.begin(), log.end(), "Dep.OnClose"), log.end());
}

// --- queries

TEST_F(UIMgrTest, FindTopPanelWalksDownFromTheTop) {
    EXPECT_EQ(Mgr().FindTopPanel(), -1);
    for (int id = 1; id <= 3; ++id) WriteAndRegister(id, Engine::Format("P{0}", id));
    for (int id = 1; id <= 3; ++id) Mgr().OpenPanel(id);
    Step();
    struct Case {
        std::vector<int> filter;
        // True makes the filter the list of panels that count, false the list to skip. With 3 on
        // top, {1, 2} as accepted ids gives 2, and skipping {3, 2} gives 1. An empty accepted list
        // matches nothing and gives -1.
        bool white;
        int expected;
    } cases[] = {{{1, 2}, true, 2}, {{3}, false, 2}, {{3, 2}, false, 1}, {{}, true, -1}, {{1, 2, 3}, false, -1}};
    EXPECT_EQ(Mgr().FindTopPanel(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.filter));
        EXPECT_EQ(Mgr().FindTopPanel(c.filter, c.white), c.expected);
    }
}

// --- panel-event reports

class RecordingLogger : public Halvern::IPanelEventLogger {
public:
    void LogPanelOpen(std::string_view panelName, Halvern::PanelEventLogType eventType) override {
        lines.push_back("open " + std::string(panelName) + " " + Engine::Value(eventType).ToString());
    }
    void LogPanelClose(std::string_view panelName, Halvern::PanelEventLogType eventType) override {
        lines.push_back("close " + std::string(panelName) + " " + Engine::Value(eventType).ToString());
    }
    std::vector<std::string> lines;
};

TEST_F(UIMgrTest, TopLevelPanelsReportOpeningAndClosingByShortNameUnlessTheirTypeIsNone) {
    // The extra field goes into the panel component of the template. The folder part of the name
    // must not show up in the report, which reads "Reported".
    WritePanel("Game/Reported", 0, R"(, "m_PanelEventLogType": "Mix")");
    Halvern::UIDataTable::AddPanelData(1, nullptr, "Game/Reported", true, 0);
    WriteAndRegister(2, "Silent");
    RecordingLogger logger;
    // The manager gets a pointer to a local object, so it is set back to null before the test
    // ends.
    Mgr().SetPanelEventLogger(&logger);
    Mgr().OpenPanel(1);
    Mgr().OpenPanel(2);
    Step();
    Mgr().ClosePanelAsUIID(1);
    Mgr().ClosePanelAsUIID(2);
    Mgr().SetPanelEventLogger(nullptr);
    EXPECT_THAT(logger.lines, ElementsAre("open Reported Mix", "close Reported Mix"));
}


// --- the manager's wider operations

TEST_F(UIMgrTest, DestroyAllPanelTakesTheAcceptedLivePanelsAndEveryCachedOne) {
    WriteAndRegister(1, "Keep");
    WriteAndRegister(2, "Drop");
    WriteAndRegister(3, "Cached", true, 1);
    for (int id = 1; id <= 3; ++id) Mgr().OpenPanel(id);
    Step();
    Mgr().ClosePanelAsUIID(3);
    ASSERT_EQ(Mgr().cachedPanelCount(), 1);
    const Engine::Ref<Halvern::AbstractPanel> cached(Mgr().GetCachedPanelInfo(0)->abstractPanel());
    // The filter receives the panel id and the UI id. It accepts just UI id 2, yet the cached
    // instance of id 3 goes too, because the filter does not protect the cache.
    Mgr().DestroyAllPanel([](int, int uiID) { return uiID == 2; });
    Step();
    EXPECT_THAT(Stack(), ElementsAre(1));
    EXPECT_EQ(Mgr().cachedPanelCount(), 0);
    EXPECT_FALSE(cached);
    // Without a filter every live panel is taken, and the records are gone without a step.
    Mgr().DestroyAllPanel();
    EXPECT_EQ(Mgr().activePanelCount(), 0);
}

TEST_F(UIMgrTest, CloseParentPanelClosesTheMasterOrTheRootOfTheChain) {
    struct Case {
        bool allParent;
        std::vector<int> left;
    } cases[] = {{false, {1}}, {true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allParent);
        // Removes what the previous row left open, so that both rows start from an empty stack.
        Mgr().DestroyAllPanel();
        Step();
        WriteAndRegister(1, "Root");
        WriteAndRegister(2, "Middle");
        WriteAndRegister(3, "Leaf");
        Mgr().OpenPanel(1);
        Mgr().OpenDependPanel(InfoOf(1)->panelID(), 2, nullptr);
        Mgr().OpenDependPanel(InfoOf(2)->panelID(), 3, nullptr);
        Step();  // the open calls make each master current
        Mgr().CloseParentPanel(Mgr().FindPanel(3), c.allParent);
        EXPECT_EQ(Stack(), c.left);
    }
}

TEST_F(UIMgrTest, UnShortCacheWithCleanDropsCachedPanelsThatMayNoLongerBeKept) {
    WriteAndRegister(1, "Short");
    // The panel is registered with a cache count of 0, so this call is the only reason it is kept
    // after closing.
    Mgr().ShortCachePanel(1);
    Mgr().OpenPanel(1);
    Step();
    Mgr().ClosePanelAsUIID(1);
    EXPECT_EQ(Mgr().cachedPanelCount(), 1);
    // Withdrawing the permission with the clean flag set also drops the instance cached under it,
    // at once.
    Mgr().UnShortCachePanel(1, true);
    EXPECT_EQ(Mgr().cachedPanelCount(), 0);
}

TEST_F(UIMgrTest, HasTopPanelInPanelLooksForAnOpenPanelDrawnAbove) {
    WriteAndRegister(1, "Low");
    WriteAndRegister(2, "High");
    WriteAndRegister(ToIntKey(Halvern::EngineUI::MaskPanel), "Mask");
    Mgr().OpenPanel(1);
    Step();
    EXPECT_FALSE(Mgr().HasTopPanelInPanel(1));
    Mgr().OpenTopPanel(Halvern::EngineUI::MaskPanel);  // looked past
    Step();
    EXPECT_FALSE(Mgr().HasTopPanelInPanel(1));
    Mgr().OpenPanel(2);
    Step();
    EXPECT_TRUE(Mgr().HasTopPanelInPanel(1));
    // An id that is not open gives false instead of an error.
    EXPECT_FALSE(Mgr().HasTopPanelInPanel(7));
    EXPECT_TRUE(Mgr().HasPanelActiveInScene(2));
    EXPECT_FALSE(Mgr().HasPanelActiveInScene(7));
}

TEST_F(UIMgrTest, TheGamesMainAndWorldPanelsAreLookedPastOnceTheGameNamesThem) {
    WriteAndRegister(1, "Low");
    WriteAndRegister(13, "Main");
    WriteAndRegister(5, "World");
    Mgr().OpenPanel(1);
    Step();
    Mgr().OpenTopPanel(13);
    Mgr().OpenTopPanel(5);
    Step();
    EXPECT_TRUE(Mgr().HasTopPanelInPanel(1)) << "the framework knows no game panel by itself";
    Halvern::UIMgr::SetGamePanelIDs(Halvern::GamePanelIDs{.mainPanel = 13, .worldUIPanel = 5});
    EXPECT_FALSE(Mgr().HasTopPanelInPanel(1));
    // The call replaces the whole set: leaving out the world panel forgets id 5, it does not keep
    // the earlier value.
    Halvern::UIMgr::SetGamePanelIDs(Halvern::GamePanelIDs{.mainPanel = 13});
    EXPECT_TRUE(Mgr().HasTopPanelInPanel(1)) << "the world panel counts again";
}

TEST_F(UIMgrTest, APanelClassCanHaveResourcesLoadedWithItsTemplate) {
    Write("Sprites/extra.sprites.json", R"({ "atlas": "extra", "sprites": [ { "name": "a", "size": [2, 2] } ] })");
    WriteAndRegister(1, "Rich");
    // The hook is stored per panel class and outlives the test. The fixture does not reset it, so
    // the last line has to remove it.
    Halvern::UIMgr::SetDynamicResourceHook(typeid(RecordingPanel), [](const Halvern::EventParam& args) {
        if (!args.empty() && args.front().Get<int>() < 0) throw std::runtime_error("no resources for that");
        return std::vector<std::string>{"Resources/Sprites/extra"};
    });
    Mgr().OpenPanel(1);
    std::vector<std::string> held;
    for (const Halvern::IRes* res : InfoOf(1)->resLoader()->resArray()) held.push_back(res->name());
    // The resources named by the hook are listed ahead of the template.
    EXPECT_THAT(held, ElementsAre("Resources/Sprites/extra", "Resources/UI/Panels/Rich"));
    // With a cache count of 0 the instance is not kept, so the next opening loads again and calls
    // the hook with -1, which makes it throw.
    Mgr().ClosePanelAsUIID(1);
    Mgr().OpenPanel(1, {Engine::Value(-1)});
    // An exception from the hook is logged and costs only the extra resources; the panel still
    // opens.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kException, "no resources for that"));
    EXPECT_NE(Mgr().FindPanel(1), nullptr);
    Halvern::UIMgr::SetDynamicResourceHook(typeid(RecordingPanel), nullptr);
}

}  // namespace
}  // namespace UITest

/*
 * Drives the game's guide commands in two ways and checks what they leave behind. Most tests hand
 * a command cell to Run, which writes a two-step guide and starts the module; script switches,
 * pointer input and frame steps then move it on. The others build a command object, give it
 * parameters and may call Start and Finish themselves. Results are read from a pointer journal,
 * the recorded button clicks and map events, the panel mask, the player's record and the log. A
 * test that calls Run again first destroys the guide object and steps a frame, since both runs use
 * guide 1.
 */
#include "guide/game/FlowCommands.h"
#include "guide/game/ForcingCommands.h"
#include "guide/game/UnlistedCommands.h"
#include "guide/game/WordsCommands.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Timer.h"
#include "game/core/EventID.h"
#include "guide/core/Guide.h"
#include "tests/guide/game/GameGuideFixture.h"
#include "tests/guide/ui/WordsPanelsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace GuideTest {
namespace {

using Fenmark::Game::EventID;
using Fenmark::Game::UIID;
using Halvern::PanelHideMask;
using Strings = std::vector<std::string>;

// Notes the pointer events the guide delivers to its node: "down", "click", "begin",
// "drag", "end" (a drag with the distance it moved: "drag+40").
Strings s_Journal;

// SetUp puts one of these on "Ok" alone, so an entry in the journal means the event reached the
// forced node. The list is shared by the whole file, which is why SetUp clears it.
class PointerJournal : public Engine::Behaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerClickHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    void OnPointerDown(Engine::PointerEventData&) override { s_Journal.emplace_back("down"); }
    void OnPointerClick(Engine::PointerEventData&) override { s_Journal.emplace_back("click"); }
    void OnBeginDrag(Engine::PointerEventData&) override { s_Journal.emplace_back("begin"); }
    void OnDrag(Engine::PointerEventData& data) override {
        // The distance is cut to whole pixels. A delta of 40 gives "drag+40", -40 gives "drag-40"
        // with the minus sign coming from the number itself, and anything below one pixel either
        // way gives plain "drag".
        const int moved = static_cast<int>(data.delta.x);
        s_Journal.push_back(moved == 0 ? "drag" : (moved > 0 ? "drag+" : "drag") + std::to_string(moved));
    }
    void OnEndDrag(Engine::PointerEventData&) override { s_Journal.emplace_back("end"); }
};

// The game's guide commands over the test's main panel (with the shipped words panels), run
// by one guide: step 11 runs the commands while the switch "on" is on, over common
// parameters #0 "Ok", #1 "Other", #2 a node that is not there, #3 the inactive "Hidden",
// #4 the main panel itself, #5 "Temp" (a node a test may add); step 12 waits for ever. The map-button events are recorded.
class GameCommandsTest : public WithGamePlayer<WordsPanelsFixture> {
protected:
    void SetUp() override {
        WithGamePlayer<WordsPanelsFixture>::SetUp();
        s_Journal.clear();
        // These stop SetUp before the lines below dereference the nodes.
        ASSERT_NE(Node("Ok"), nullptr);
        ASSERT_NE(Node("Other"), nullptr);
        Node("Ok")->GetGameObject()->AddComponent<PointerJournal>();
        for (const char* name : {"Ok", "Other"}) {
            // The map state is read when the click arrives, not when the listener is added. A
            // click on "Ok" is noted as "Ok" normally and as "Ok (map off)" if the last map event
            // said false, so one list shows both the click and its order against the map events.
            Node(name)->GetGameObject()->GetComponent<Engine::Button>()->onClick.AddListener(Engine::Delegate<void()>(
                [this, name] { m_Clicks.push_back(IsMapOff() ? name + std::string(" (map off)") : name); }));
        }
        Halvern::EventSystem::S().Register(EventID::OnRefreshLevelMapBtnClickStatus,
                                           Halvern::OnEvent(this, &GameCommandsTest::OnMapButtons));
        // Step 11 is triggered by this switch, so it has to be on before Run for the commands to
        // start. Tests that turn it off take the trigger away from a running step.
        Script::S().Set("on", true);
    }
    void TearDown() override {
        // Names the same object and method as the registration in SetUp, and goes before the base
        // tear-down so that no map event can reach a fixture that is being taken apart.
        Halvern::EventSystem::S().UnRegister(EventID::OnRefreshLevelMapBtnClickStatus,
                                             Halvern::OnEvent(this, &GameCommandsTest::OnMapButtons));
        WithGamePlayer<WordsPanelsFixture>::TearDown();
    }
    // The text lands in the commands column of step 11, and "#n" in it picks the n-th entry, from
    // 0, of the finder list that follows: "FinishStepCommand:#4" gets the finder of the main
    // panel. The commands have been started by the time this returns, so a test may check their
    // first effects without stepping a frame.
    void Run(const std::string& commands) {
        Guides("1\tEmptyTrigger\t\t0\t");
        Steps("11\t1\tScriptTrigger:on\t" + commands +
              "\tUINodeFinder:MainPanel,Ok;UINodeFinder:MainPanel,Other;UINodeFinder:MainPanel,Nope;"
              "UINodeFinder:MainPanel,Hidden;UINodeFinder:MainPanel;UINodeFinder:MainPanel,Temp\t0\tfalse\n"
              "12\t1\tScriptTrigger:never\tScriptCommand:next\t\t0\tfalse");
        StartModule();
    }
    // The tracked guide is dereferenced unchecked, so this may be asked only after Run and before
    // the guide object is destroyed. Step 12 waits on a switch no test here sets, which leaves the
    // guide with an open step after 11 is finished.
    static bool IsStepDone() { return Guide().FindTrackingGuide(1)->lastFinishStepID() >= 11; }
    static PanelHideMask Mask() { return Mgr().topPanelHideMask(); }
    static Engine::Vector2 Place(const std::string& node) { return node.empty() ? PointOff() : PointOn(node); }
    void OnMapButtons(int key, const Halvern::EventParam& args) {
        (void)key;
        // An event without arguments is recorded as false, the same as an explicit "off".
        m_MapButtons.push_back(!args.empty() && args[0].Get<bool>(false));
    }

    // Before the first event the map counts as on, so clicks in tests that never block the map
    // carry no mark.
    bool IsMapOff() const { return !m_MapButtons.empty() && !m_MapButtons.back(); }

    Strings m_Clicks;                // clicks of the main panel's buttons, marked when the map was off
    std::vector<bool> m_MapButtons;  // the map buttons' clickable flag, as sent
};

// --- forcing the player's hand

struct Act {
    // Each act takes one frame. A hold queues no input at all, and a move goes 40 pixels to the
    // right of the centre of its node.
    enum Kind { kPress, kMove, kHold, kRelease } kind;
    const char* where;  // a node of the main panel, "" off every node
};

// One pointer sequence against one command that forces "Ok". The step's end, the mask, the map
// events and the real clicks are all derived from isDone, the journal and the command's name.
struct ForceCase {
    const char* what;
    const char* command;
    std::vector<Act> acts;
    bool isDone;
    Strings journal;  // what the forced node got
};

// Adds the case parameter to the fixture, so SetUp and TearDown run afresh for every sequence and
// no journal or click carries over.
class ForcingCommandsTest : public GameCommandsTest, public testing::WithParamInterface<ForceCase> {};

// Only the forced node reacts: the other button never takes a real click, and the panels
// take input again once the step is over.
TEST_P(ForcingCommandsTest, OnlyTheTargetReactsToItsPointerSequence) {
    const ForceCase& c = GetParam();
    Run(std::string(c.command) + ":#0");
    Step();  // the UI manager applies the mask
    EXPECT_EQ(Mask(), PanelHideMask::UnInteractive);
    ASSERT_NE(Halvern::InputHackCommand::Current(), nullptr);
    // The target is the button's node even when the press later lands on its child "Label".
    EXPECT_EQ(Halvern::InputHackCommand::Current()->targetButton(), Node("Ok"));
    Engine::Vector2 at;
    for (const Act& act : c.acts) {
        at = Place(act.where);
        switch (act.kind) {
            case Act::kPress: Press(at); break;
            case Act::kMove:
                // The offset is from the node's centre and does not add up over several acts. A
                // release on the same node afterwards is therefore 40 pixels back to the left,
                // which is where "drag-40" comes from.
                at.x += 40.f;
                Engine::Input::InjectPointerMove(at);
                Engine::UIEventSystem::QueuePointerMove(at);
                Step();
                break;
            case Act::kHold: Step(); break;
            case Act::kRelease: Release(at); break;
        }
    }
    EXPECT_EQ(IsStepDone(), c.isDone);
    EXPECT_EQ(s_Journal, c.journal);
    // The forced click is the button's only click, and it comes after the map buttons are on
    // again (a forced map button reacts to it); the other button never took one.
    const bool isClicked = std::find(c.journal.begin(), c.journal.end(), "click") != c.journal.end();
    // Comparing the whole list also catches a second click, a click on "Other" and a click that
    // came while the map was off, which would read "Ok (map off)".
    EXPECT_EQ(m_Clicks, isClicked ? Strings{"Ok"} : Strings{});
    // Wrapped in a string so that the text is compared, not the addresses of two literals. The
    // drag command sends no map events; the two button commands send false at the start and true
    // once they are done.
    const bool isMapBlocking = std::string(c.command) != "ButtonDragCommand";
    EXPECT_EQ(m_MapButtons, isMapBlocking ? (c.isDone ? std::vector<bool>{false, true} : std::vector<bool>{false})
                                          : std::vector<bool>{});
    EXPECT_EQ(Mask(), c.isDone ? PanelHideMask::None : PanelHideMask::UnInteractive);
    EXPECT_EQ(Halvern::InputHackCommand::Current() == nullptr, c.isDone);
    if (!c.isDone) return;
    // The step is over: every panel takes touches again.
    Tap(PointOn("Other"));
    EXPECT_EQ(m_Clicks.back(), "Other");
}

// MyButtonHackCommand wants both the press and the release on the node, and a press on a child
// counts. MyButtonClickHackCommand looks at the release only and passes on no "down".
// ButtonDragCommand takes a drag from anywhere and leaves the step open. It delivers a drag in
// every frame of the touch: in "DragFromAnywhere" the press gives "begin" and "drag", the hold
// "drag", the move "drag+40", the release "drag-40" and "end". The first field becomes the test's
// name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ForcingCommandsTest,
    testing::Values(
        ForceCase{"TapOnTheNode", "MyButtonHackCommand", {{Act::kPress, "Ok"}, {Act::kRelease, "Ok"}}, true, {"down", "click"}},
        ForceCase{"TapOnItsLabel", "MyButtonHackCommand", {{Act::kPress, "Ok/Label"}, {Act::kRelease, "Ok"}}, true,
                  {"down", "click"}},
        ForceCase{"PressOutsideReleaseOn", "MyButtonHackCommand", {{Act::kPress, ""}, {Act::kRelease, "Ok"}}, false, {}},
        ForceCase{"PressOnReleaseOutside", "MyButtonHackCommand", {{Act::kPress, "Ok"}, {Act::kRelease, ""}}, false, {"down"}},
        ForceCase{"ReleasedOutsideThenTappedAgain", "MyButtonHackCommand",
                  {{Act::kPress, "Ok"}, {Act::kRelease, ""}, {Act::kPress, "Ok"}, {Act::kRelease, "Ok"}}, true,
                  {"down", "down", "click"}},
        ForceCase{"TapOnAnotherButton", "MyButtonHackCommand", {{Act::kPress, "Other"}, {Act::kRelease, "Other"}}, false, {}},
        ForceCase{"ReleaseOnlyOnTheNode", "MyButtonClickHackCommand", {{Act::kPress, "Other"}, {Act::kRelease, "Ok"}}, true,
                  {"click"}},
        ForceCase{"ReleaseOnlyElsewhere", "MyButtonClickHackCommand", {{Act::kPress, "Ok"}, {Act::kRelease, "Other"}}, false,
                  {}},
        ForceCase{"ReleaseOnlyAfterATap", "MyButtonClickHackCommand", {{Act::kPress, "Ok"}, {Act::kRelease, "Ok"}}, true,
                  {"click"}},
        ForceCase{"DragFromAnywhere", "ButtonDragCommand",
                  {{Act::kPress, "Other"}, {Act::kHold, "Other"}, {Act::kMove, "Other"}, {Act::kRelease, "Other"}}, false,
                  {"begin", "drag", "drag", "drag+40", "drag-40", "end"}},
        ForceCase{"DragTwice", "ButtonDragCommand",
                  {{Act::kPress, ""}, {Act::kRelease, ""}, {Act::kPress, "Ok"}, {Act::kRelease, "Ok"}}, false,
                  {"begin", "drag", "drag", "end", "begin", "drag", "drag", "end"}}),
    [](const testing::TestParamInfo<ForceCase>& info) { return std::string(info.param.what); });

// A forcing command blocks all panels, so losing its node must undo the block by itself: nobody
// could tap the target any more and the player would be stuck.
TEST_F(GameCommandsTest, AForcedNodeThatIsDestroyedGivesBackTheInputAndTheMapButtons) {
    struct Case {
        const char* command;
        // The whole history expected: off at the start and on again after the node is gone, or
        // nothing for the drag command.
        std::vector<bool> mapButtons;
    };
    const Case cases[] = {
        {"MyButtonHackCommand", {false, true}},
        {"MyButtonClickHackCommand", {false, true}},
        {"ButtonDragCommand", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Has to exist before Run, because the command looks up "#5" when its step starts. It
        // hangs beside "Ok", directly under the main panel, where the finder's path "Temp" leads.
        Engine::GameObject::CreateWith<Engine::RectTransform>("Temp", Node("Ok")->GetParent());
        Run(std::string(c.command) + ":#5");
        EXPECT_EQ(Mask(), PanelHideMask::UnInteractive);
        Engine::Object::Destroy(Node("Temp")->GetGameObject());
        // Leaves a frame for the destruction to take effect and one for the command to notice it.
        StepFrames(2);
        EXPECT_EQ(Mask(), PanelHideMask::None);
        EXPECT_EQ(m_MapButtons, c.mapButtons);
        EXPECT_EQ(Halvern::InputHackCommand::Current(), nullptr);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, std::string(c.command) + ": its node was destroyed"));
        // The step is still open, yet every panel takes touches.
        EXPECT_FALSE(IsStepDone());
        Tap(PointOn("Ok"));
        EXPECT_EQ(m_Clicks, Strings{"Ok"});
        // Start over with a fresh guide.
        Engine::Object::DestroyImmediate(Guide().GetGameObject());
        // The guide's record outlives the guide object, so it is renewed as well; otherwise the
        // next case would meet what this one left. The lists below are emptied because each case
        // compares them whole.
        FreshRecord();
        Step();
        m_Clicks.clear();
        m_MapButtons.clear();
        Log().Clear();
    }
}

TEST_F(GameCommandsTest, AForcingCommandWithoutItsNodeBlocksNothingAndItsFinishFreesTheMap) {
    // "#2" names no node and "#3" an inactive one, which the finder does not return either, so
    // neither command gets a target. The script command holds the step open until "end" is
    // finished, which gives time to check that nothing is blocked.
    Run("MyButtonHackCommand:#2;ButtonDragCommand:#3;ScriptCommand:end");
    EXPECT_EQ(Mask(), PanelHideMask::None);
    EXPECT_TRUE(m_MapButtons.empty());
    EXPECT_EQ(Halvern::InputHackCommand::Current(), nullptr);
    Tap(PointOn("Other"));
    EXPECT_EQ(m_Clicks, Strings{"Other"});
    Script::S().Finish("end");
    EXPECT_TRUE(IsStepDone());
    // One true without a false before it: the button command frees the map in its finish whether
    // or not it ever blocked it, and the drag command adds no event of its own.
    EXPECT_EQ(m_MapButtons, std::vector<bool>{true});
    EXPECT_EQ(Mask(), PanelHideMask::None);
}

// --- waits, the first stage, finishing on a node

TEST_F(GameCommandsTest, AWaitCountsRealTimeAndAStepEndedEarlierIsNotEndedAgain) {
    Engine::Time::SetTimeScale(0.f);  // the game paused: real time runs on
    Run("WaitCommand:1.5");
    // 14 frames of 0.1 s make 1.4 s, just short of the 1.5 s wait; two more make 1.6 s. Passing
    // the limit by a tenth keeps rounding in the summed frame times from deciding the result.
    StepFrames(14, 0.1f);
    EXPECT_FALSE(IsStepDone());
    StepFrames(2, 0.1f);
    EXPECT_TRUE(IsStepDone());
    // The time scale is global, so it is put back before the second half and for the tests that
    // follow.
    Engine::Time::SetTimeScale(1.f);

    // The step loses its trigger before the time is up: the wait's timer goes with it.
    Engine::Object::DestroyImmediate(Guide().GetGameObject());
    FreshRecord();
    Step();
    // Other timers may be alive already, so the wait's own timer is measured against this count:
    // one more while it runs, the same again after the trigger is lost. The 20 frames make 2 s,
    // well past the time at which a surviving timer would have ended the step.
    const int pending = Halvern::Timer::TimeItem::LiveCount();
    Run("WaitCommand:1.5");
    EXPECT_EQ(Halvern::Timer::TimeItem::LiveCount(), pending + 1);
    Script::S().Set("on", false);
    StepFrames(20, 0.1f);
    EXPECT_FALSE(IsStepDone());
    EXPECT_EQ(Halvern::Timer::TimeItem::LiveCount(), pending);
}

TEST_F(GameCommandsTest, AWaitWithoutItsTimeIsLoggedAndWaitsNone) {
    const struct {
        const char* param;
        const char* warning;
    } cases[] = {{"", "GuideHandCommand Init With Invalid Param."}, {"soon", "WaitCommand: 'soon' is no number"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        Fenmark::Game::WaitCommand wait;
        // An empty text in the table stands for no parameter at all, not for an empty one; "soon"
        // is passed on as a value that cannot be read as a number. Both leave the delay at 0.
        wait.SetParam(Halvern::GuideArgs(std::in_place, *c.param ? Halvern::GuideParams{Engine::Value(c.param)}
                                                                  : Halvern::GuideParams{}));
        EXPECT_EQ(wait.delay(), 0.f);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, c.warning));
    }
}

TEST_F(GameCommandsTest, TheFirstStageIsRecordedOnceWhateverTimesTheStepRuns) {
    // The stars are raised to three, not added: one star before gives a record of 3, not 4. The
    // level moves only from 1 to 2, so a player on level 5 stays there.
    struct Case {
        const char* what;
        int level;      // the current level before
        int starsOf1;   // level 1's stars before
        int levelAfter;
        int starsAfter;  // the record's star count after
    };
    const Case cases[] = {
        {"a new player", 1, 0, 2, 3},
        {"level 1 passed with one star", 2, 1, 2, 3},
        {"further on with three stars", 5, 3, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old manager goes before the shared state is reset and the new one is made, so each
        // case starts from an untouched record.
        m_Player.reset();
        Fenmark::Game::PlayerInfoMgr::ResetForTest();
        m_Player = std::make_unique<Fenmark::Game::PlayerInfoMgr>();
        Player().currentLevel = c.level;
        if (c.starsOf1 > 0) Player().SetLevelStar(1, c.starsOf1);
        int levelUps = 0;
        // The listener holds a reference to this iteration's counter, so it must be unregistered
        // before the iteration ends.
        const Halvern::OnEvent onLevelUp([&levelUps](int, const Halvern::EventParam&) { ++levelUps; });
        Halvern::EventSystem::S().Register(EventID::OnGameLevelUp, onLevelUp);
        Fenmark::Game::FinishGuideStageCommand stage;
        for (int run = 0; run < 2; ++run) {  // the step runs again (a resumed guide)
            stage.Start();
            stage.Finish(false);
        }
        Halvern::EventSystem::S().UnRegister(EventID::OnGameLevelUp, onLevelUp);
        EXPECT_EQ(Player().currentLevel, c.levelAfter);
        EXPECT_EQ(Player().GetLevelStar(1), 3);
        EXPECT_EQ(Player().currentStarCount, c.starsAfter);
        // Counted over both runs: a player who starts on level 1 gets a single event, the others
        // none.
        EXPECT_EQ(levelUps, c.level == 1 ? 1 : 0);
    }
}

TEST_F(GameCommandsTest, TheStageCommandRunTwiceByTheGuideGrantsOnce) {
    Run("FinishGuideStageCommand;ScriptCommand:end");
    // The grant is made in the command's start, while the script command still holds the step
    // open. That leaves a window in which the game can die with the reward given and the step
    // unfinished.
    EXPECT_EQ(Player().currentLevel, 2);
    // Killed before the step was recorded: the guide comes back to the same step.
    Engine::Object::DestroyImmediate(Guide().GetGameObject());
    // No FreshRecord here, unlike in the loops that begin a new guide: the second run has to meet
    // the records the first one left.
    Step();
    Run("FinishGuideStageCommand;ScriptCommand:end");
    Script::S().Finish("end");
    EXPECT_TRUE(IsStepDone());
    EXPECT_EQ(Player().currentLevel, 2);
    EXPECT_EQ(Player().GetLevelStar(1), 3);
    EXPECT_EQ(Player().currentStarCount, 3);
}

TEST_F(GameCommandsTest, AStepEndsOnTheFirstFrameItsNodeIsActive) {
    struct Case {
        const char* what;
        const char* finder;
        bool isDone;
    };
    const Case cases[] = {
        {"an active node", "#0", true},
        {"a node that is not there", "#2", false},
        {"an inactive node (not found)", "#3", false},
        {"no finder", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a finder the cell is the bare command name, with no colon and no parameter.
        Run(*c.finder ? std::string("FinishStepCommand:") + c.finder : std::string("FinishStepCommand"));
        // The node is looked for in the frames after the start, so even an active one leaves the
        // step open until a frame has passed.
        EXPECT_FALSE(IsStepDone()) << "never inside the step's start";
        StepFrames(3);
        EXPECT_EQ(IsStepDone(), c.isDone);
        Engine::Object::DestroyImmediate(Guide().GetGameObject());
        FreshRecord();
        Step();
    }
}

TEST_F(GameCommandsTest, AStepOnAPanelWaitsUntilThePanelIsActive) {
    // "Ok" sits directly under the panel's root, so its parent is the object that "#4" finds.
    Engine::GameObject* panel = Node("Ok")->GetParent()->GetGameObject();
    panel->SetActive(false);
    Run("FinishStepCommand:#4");
    StepFrames(3);
    EXPECT_FALSE(IsStepDone());
    panel->SetActive(true);
    // A single frame is enough, which shows that the search is repeated each frame and not given
    // up after the three fruitless ones.
    Step();
    EXPECT_TRUE(IsStepDone());
}

// --- words and floating messages

TEST_F(GameCommandsTest, TheWordsPanelsOpenWithTheCommandsListOnTheirLayer) {
    struct Case {
        const char* cell;
        UIID panel;
        int layer;  // 1 top, -1 bottom, 0 none opened
    };
    // The last item of MyGuideWordsCommand chooses the layer. Left out it means the same as "Top";
    // an unknown word such as "Left" opens no panel, and neither does a cell without parameters.
    const Case cases[] = {
        {"CharaWordsCommand:true,guide_words,#0", UIID::GuideWordsPanel, 1},
        {"MyGuideWordsCommand:true,guide_words,#0,0|100|0", UIID::MyGuideWordsPanel, 1},
        {"MyGuideWordsCommand:true,guide_words,#0,0|100|0,Top", UIID::MyGuideWordsPanel, 1},
        {"MyGuideWordsCommand:true,guide_words,#0,0|100|0,Bottom", UIID::MyGuideWordsPanel, -1},
        {"MyGuideWordsCommand:true,guide_words,#0,0|100|0,Left", UIID::MyGuideWordsPanel, 0},
        {"MyGuideWordsCommand:", UIID::MyGuideWordsPanel, 0},
    };
    const int mainOrder = Mgr().FindPanel(kMainPanel)->sortingOrder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Run(c.cell);
        Step();
        Halvern::AbstractPanel* panel = Mgr().FindPanel(c.panel);
        if (c.layer == 0) {
            EXPECT_EQ(panel, nullptr);
        } else {
            ASSERT_NE(panel, nullptr);
            if (c.layer > 0) {
                EXPECT_GT(panel->sortingOrder(), mainOrder);
            } else {
                // At most the main panel's order, so an equal one passes too, while the top layer
                // must be strictly above it.
                EXPECT_LE(panel->sortingOrder(), mainOrder);
            }
            // The flag includes inactive children, so the text is found even while its node is not
            // showing yet.
            const auto* text = panel->GetGameObject()->GetComponentInChildren<Engine::Text>(true);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetText(), "guide_words");
            if (c.panel == UIID::MyGuideWordsPanel) {
                EXPECT_EQ(dynamic_cast<Fenmark::Game::MyGuideWordsPanel*>(panel)->target(), Node("Ok"));
            }
        }
        // Several cases share one panel id. If the "Bottom" panel stayed open, the "Left" case
        // after it would find that one and not the null it expects.
        Mgr().ClosePanelAsUIID(c.panel);
        Engine::Object::DestroyImmediate(Guide().GetGameObject());
        FreshRecord();
        Step();
    }
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "MyGuideWordsCommand Init With Invalid Param."));
}

TEST_F(GameCommandsTest, AWordsPanelHidesWhenItsStepEndsUnlessItIsKept) {
    struct Case {
        const char* cell;
        bool isLostTrigger;  // the step loses its trigger (a clean-up) instead of ending
        bool isClosed;
    };
    // The first item decides what happens when the step ends normally: true closes the panel,
    // false keeps it. Losing the trigger closes it even with false, since no later step would be
    // there to take it away.
    const Case cases[] = {
        {"CharaWordsCommand:true,guide_words,#0", false, true},
        {"CharaWordsCommand:false,guide_words,#0", false, false},
        {"CharaWordsCommand:false,guide_words,#0", true, true},
        {"MyGuideWordsCommand:true,guide_words,#0,0|100|0", false, true},
        {"MyGuideWordsCommand:false,guide_words,#0,0|100|0", false, false},
        {"MyGuideWordsCommand:false,guide_words,#0,0|100|0", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + (c.isLostTrigger ? " losing its trigger" : ""));
        const UIID id = std::string(c.cell).starts_with("Chara") ? UIID::GuideWordsPanel : UIID::MyGuideWordsPanel;
        // The script command keeps the step open after the words are shown, so each case can
        // choose how it ends: by finishing "end" or by switching "on" off.
        Run(std::string(c.cell) + ";ScriptCommand:end");
        StepFrames(30);  // grown in
        ASSERT_NE(Mgr().FindPanel(id), nullptr);
        if (c.isLostTrigger) {
            Script::S().Set("on", false);
        } else {
            Script::S().Finish("end");
        }
        // Hiding may take some frames, so the panel is looked for only after 60 of them; a kept
        // panel must still be there by then.
        StepFrames(60);
        EXPECT_EQ(Mgr().FindPanel(id) == nullptr, c.isClosed);
        Mgr().ClosePanelAsUIID(id);
        // The next case's step needs the switch on to start, and a lost-trigger case has just
        // turned it off.
        Script::S().Set("on", true);
        Engine::Object::DestroyImmediate(Guide().GetGameObject());
        FreshRecord();
        Step();
    }
}

TEST_F(GameCommandsTest, AFloatingMessageEndsItsStepInItsStart) {
    Run("FloatWordsCommand:float_key");
    // No frame is stepped after Run, so the command must have finished within its own start.
    EXPECT_TRUE(IsStepDone());
    Fenmark::Game::FloatWordsCommand empty;
    empty.SetParam(Halvern::GuideArgs(std::in_place));
    EXPECT_TRUE(empty.word().empty());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Init With Invalid Param."));
}

TEST_F(GameCommandsTest, AWordsCommandWithAnObjectForItsFlagKeepsItsDefaults) {
    Fenmark::Game::CharaWordsCommand words;
    // A finder object stands where the flag's text belongs. The command logs the item's index and
    // leaves needClose at true.
    words.SetParam(Halvern::GuideArgs(std::in_place, Halvern::GuideParams{
                                                         Halvern::GuideArg::Of(std::make_shared<Halvern::UINodeFinder>())}));
    EXPECT_TRUE(words.needClose());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "CharaWordsCommand: item 0 is no text"));
}

// --- commands no table can name

TEST_F(GameCommandsTest, TheUnlistedCommandsKeepTheirPromises) {
    auto* ok = Node("Ok")->GetGameObject()->GetComponent<Engine::Button>();
    auto* other = Node("Other")->GetGameObject()->GetComponent<Engine::Button>();
    // Switched off beforehand, so that a finish which simply enabled every button would be caught
    // below.
    other->SetInteractable(false);
    {
        // The block destroys the command before the event is sent further down; a listener left
        // registered would then be called on a dead object.
        Fenmark::Game::RecycleCommand recycle;
        recycle.Start();
        EXPECT_FALSE(ok->IsInteractable());
        recycle.Finish(false);
        EXPECT_TRUE(ok->IsInteractable());
        EXPECT_FALSE(other->IsInteractable()) << "each button gets its own flag back";
    }
    Halvern::EventSystem::S().Send(EventID::OnItemRecycle);  // nobody listens any more

    Fenmark::Game::ShowGuideLineCommand line;
    line.SetParam(Halvern::GuideArgs(std::in_place, Halvern::GuideParams{Engine::Value("line_1")}));
    Strings lines;
    // Turns each event into one text: the first argument, then the second after a space if there
    // is one, so showing the line reads "True line_1" and hiding it "False".
    const Halvern::OnEvent onLine([&lines](int, const Halvern::EventParam& args) {
        lines.push_back(args.empty() ? "?" : args[0].ToString() + (args.size() > 1 ? " " + args[1].ToString() : ""));
    });
    Halvern::EventSystem::S().Register(EventID::ShowGuideLine, onLine);
    line.Start();
    // Another line's word is ignored. The matching one hides the line, and neither the finish nor
    // the word sent after it adds a second "False".
    Halvern::EventSystem::S().Send(EventID::AddWord, {Engine::Value("line_2")});
    Halvern::EventSystem::S().Send(EventID::AddWord, {Engine::Value("line_1")});
    line.Finish(false);
    Halvern::EventSystem::S().Send(EventID::AddWord, {Engine::Value("line_1")});
    Halvern::EventSystem::S().UnRegister(EventID::ShowGuideLine, onLine);
    EXPECT_EQ(lines, (Strings{"True line_1", "False"}));

    Fenmark::Game::ShowGuideLineCommand empty;
    empty.SetParam(Halvern::GuideArgs(std::in_place));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "ShowGuideLineCommand Init With Invalid Param."));
}

}  // namespace
}  // namespace GuideTest

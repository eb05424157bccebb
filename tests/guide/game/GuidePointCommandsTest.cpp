/*
 * Plays the board and the map for the commands that point a hand at something, and checks what
 * they ask for, where the hand goes and what ends their step. A command's request travels over the
 * bus to OnBusEvent, which logs it and may answer from m_Group, m_Booster or m_IsMapViewOpen, so
 * these must be set before Run. Run writes a two-step guide around the command and starts the
 * module. A second fixture does the same for the command that lifts nodes above a mask. Tests that
 * run several guides in a row call Restart between them, because managers, bus and script are
 * shared.
 */
#include "tests/guide/game/GameGuideFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Timer.h"
#include "game/boot/ChapterButtonCtrller.h"
#include "game/boot/LevelButtonCtrller.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/tables/TDLevelConfigTable.h"
#include "guide/core/GuideStep.h"
#include "guide/core/Guide.h"
#include "guide/game/GuidePointCommands.h"
#include "guide/game/GuidePointing.h"
#include "guide/game/HighlightUIsCommand.h"
#include "tests/guide/core/GuideUITestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace GuideTest {
namespace {

using Engine::Vector3;
using Fenmark::Game::EventID;
using Fenmark::Game::GuidePointing;
using Fenmark::Game::UIID;
using UITest::RecordingPanel;

// An id picked by the test for its own map panel; it has to differ from the ids registered beside
// it, which come from UIID.
constexpr int kMapPanel = 60;
constexpr int kEnterLevelPanel = static_cast<int>(UIID::EnterLevelPanel);
constexpr int kHandPanel = static_cast<int>(UIID::SimpleGuideHandPanel);

// The game's side as the pointing commands meet it: a scripted board that answers the match
// question inside the send and the booster question 0.5 s of real time later (when it holds
// one), a map panel of real level and chapter buttons (levels 1-3, chapters 1-2) and a
// scripted chapter map view that answers whether it is open and records its back button's
// switch. The hand panel is a recording stand-in; every request and answer on the bus is
// written to the event log.
class GuidePointCommandsTest : public WithGamePlayer<GuideUIFixture> {
protected:
    void SetUp() override {
        WithGamePlayer<GuideUIFixture>::SetUp();
        WriteAndRegister(kHandPanel, "SimpleGuideHandPanel");
        WriteAndRegister(kEnterLevelPanel, "EnterLevelPanel");
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        // The registry has to know both button types before the map panel, whose file names them,
        // is opened.
        Fenmark::Game::LevelButtonCtrller::RegisterComponent(registry);
        Fenmark::Game::ChapterButtonCtrller::RegisterComponent(registry);
        WriteMapPanel();
        Register(kMapPanel, "MapPanel");
        LoadLevelTable();
        // The bus outlives the fixture, so TearDown takes back exactly these registrations.
        for (const EventID id : kHeard) {
            Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &GuidePointCommandsTest::OnBusEvent));
        }
        Log().Clear();
    }
    void TearDown() override {
        for (const EventID id : kHeard) {
            Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &GuidePointCommandsTest::OnBusEvent));
        }
        // The level table is static state. Parsing no bytes and forgetting the chapter levels
        // keeps this fixture's rows out of later tests.
        const Halvern::TableBytes none;
        Fenmark::Game::TDLevelConfigTable::Parse(&none);
        Fenmark::Game::TDLevelConfigTable::ForgetChapterLevels();
        WithGamePlayer<GuideUIFixture>::TearDown();
    }

    static void LoadLevelTable() {
        // The path starts from this source file and not from the working directory, so the test
        // can be run from anywhere as long as the source tree is there.
        const std::filesystem::path file =
            std::filesystem::path(__FILE__).parent_path() / "../../game/tables/fixtures/config/LevelConfig.txt";
        // Binary mode hands the parser the file's bytes unchanged, with no translation of line
        // ends.
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        const Halvern::TableBytes bytes(text.begin(), text.end());
        // Chapter levels remembered from an earlier table are dropped first, so that they cannot
        // be mixed with the rows parsed next.
        Fenmark::Game::TDLevelConfigTable::ForgetChapterLevels();
        ASSERT_TRUE(Fenmark::Game::TDLevelConfigTable::Parse(&bytes));
    }

    void WriteMapPanel() const {
        std::string children;
        // Levels 1 to 3 sit at x = -200, 0 and 200. With a width of 150 they leave gaps of 50, so
        // a tap on the middle of one cannot hit its neighbour.
        for (int level = 1; level <= 3; ++level) {
            children += R"({ "name": "Level)" + std::to_string(level) + R"(", "layer": 5, "rect": { "pos": [)" +
                        std::to_string(-400 + 200 * level) +
                        R"(, 0], "size": [150, 150] }, "components": [ { "type": "LevelButtonCtrller" } ],
                 "children": [ { "name": "Btn", "layer": 5, "rect": { "size": [150, 150] },
                   "components": [ { "type": "Image", "raycastTarget": true }, { "type": "Button" } ] } ] },)";
        }
        // Chapters 1 and 2 sit at x = -100 and 300, and at y = -400, well below the row of levels.
        for (int chapter = 1; chapter <= 2; ++chapter) {
            children += R"({ "name": "Chapter)" + std::to_string(chapter) + R"(", "layer": 5, "rect": { "pos": [)" +
                        std::to_string(-500 + 400 * chapter) + R"(, -400], "size": [150, 150] },
                 "components": [ { "type": "ChapterButtonCtrller", "chapterId": )" +
                        std::to_string(chapter) + R"( } ],
                 "children": [ { "name": "Btn", "layer": 5, "rect": { "size": [150, 150] },
                   "components": [ { "type": "Image", "raycastTarget": true }, { "type": "Button" } ] } ] },)";
        }
        // Each entry ends with a comma; the last one has to go, as a JSON array may not end in
        // one.
        children.pop_back();
        // The anchors stretch the panel over its parent, and the raycaster lets taps reach the
        // buttons inside it.
        Write("UI/Panels/MapPanel.json", R"({ "name": "MapPanel", "layer": 5,
          "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
          "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" }, { "type": "RecordingPanel" } ],
          "children": [ )" + children + " ] }");
    }
    // Opens the map with the player at that level; the buttons fill in as the map scene does.
    void OpenMap(int currentLevel) {
        // The level is set first, so it is in place when the panel opens and the buttons are
        // initialised.
        Player().currentLevel = currentLevel;
        Open(kMapPanel);
        for (int level = 1; level <= 3; ++level) LevelBtn(level)->Init(nullptr, level, level - 1);
        for (int chapter = 1; chapter <= 2; ++chapter) ChapterBtn(chapter)->Init(nullptr);
        m_IsMapViewOpen = true;
        // Forgets whatever opening the map sent, so that a test's event list begins with the
        // command's own request.
        m_Events.clear();
    }
    // Returns null both when the map panel is not open and when the path leads to no node.
    static Engine::Transform* MapNode(const std::string& path) {
        Halvern::AbstractPanel* panel = Mgr().FindPanel(kMapPanel);
        return panel ? panel->GetTransform()->Find(path) : nullptr;
    }
    // The node must exist, as the result of MapNode is used unchecked here. ReactingLevels
    // therefore asks MapNode first, which lets it pass over a destroyed button.
    static Fenmark::Game::LevelButtonCtrller* LevelBtn(int level) {
        return MapNode("Level" + std::to_string(level))->GetGameObject()->GetComponent<Fenmark::Game::LevelButtonCtrller>();
    }
    static Fenmark::Game::ChapterButtonCtrller* ChapterBtn(int chapter) {
        return MapNode("Chapter" + std::to_string(chapter))->GetGameObject()->GetComponent<Fenmark::Game::ChapterButtonCtrller>();
    }
    static Engine::Vector2 PointOnMap(const std::string& path) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(MapNode(path));
        // The two corners are fractions of the screen. Their mean is the centre, which is then
        // scaled to pixels: corners at x = 0.4 and 0.6 on a screen 1000 wide give 500.
        const auto view = Halvern::RectLayoutHelper::GetRectLayoutViewPort(rect);
        return {(view[0].x + view[1].x) / 2.f * static_cast<float>(Engine::Screen::GetWidth()),
                (view[0].y + view[1].y) / 2.f * static_cast<float>(Engine::Screen::GetHeight())};
    }
    // Which level buttons react to clicks, as "1.3" for levels 1 and 3.
    static std::string ReactingLevels() {
        std::string out;
        for (int level = 1; level <= 3; ++level) {
            if (MapNode("Level" + std::to_string(level)) && LevelBtn(level)->canClick()) {
                out += (out.empty() ? "" : ".") + std::to_string(level);
            }
        }
        return out;
    }

    // Guide 1's step 11 runs the commands; step 12 waits for ever. The step's trigger "on"
    // starts on, so that switching it off ends the step with clean-up.
    void Run(const std::string& commands, const std::string& commonParam = "") {
        Script::S().Set("on", true);
        Guides("1\tEmptyTrigger\t\t0\t");
        Steps("11\t1\tScriptTrigger:on\t" + commands + "\t" + commonParam + "\t0\tfalse\n" +
              "12\t1\tScriptTrigger:never\tScriptCommand:next\t\t0\tfalse");
        StartModule();
        Step();
    }
    template <class T>
    static T* CommandOfStep(int index = 0) {
        // Null stands for a guide no longer tracked, a step not found or a command of another
        // type. An index past the step's commands throws instead.
        Halvern::Guide* guide = Guide().FindTrackingGuide(1);
        Halvern::GuideStep* step = guide ? guide->FindStep(11) : nullptr;
        return step ? dynamic_cast<T*>(step->commands().at(static_cast<std::size_t>(index)).get()) : nullptr;
    }
    // Looks at the first command alone, which stands for the whole step because Run is given a
    // single command. A guide that is no longer tracked also reads as not running.
    static bool IsStepRunning() {
        const auto* command = CommandOfStep<Halvern::AbstractGuideCommand>();
        return command && command->isRunning();
    }
    static RecordingPanel* Hand() { return Panel(kHandPanel); }
    static void Send(EventID id, const Halvern::EventParam& args = {}) {
        Halvern::EventSystem::S().Send(id, args);
    }
    // The first three hand arguments as text: "board x,y,z +x,y,z" or "ui ...".
    static std::string HandArgs() {
        const RecordingPanel* hand = Hand();
        // "closed" and "bad" are kept apart, so a hand opened with wrong arguments is not mistaken
        // for one that is not open.
        if (!hand) return "closed";
        const Halvern::EventParam& args = hand->lastArgs();
        if (args.size() < 3) return "bad";
        bool isBoard = false;
        Vector3 position{}, offset{};
        if (!args[0].TryGet(isBoard) || !args[1].TryGet(position) || !args[2].TryGet(offset)) return "bad";
        // Coordinates are cut to whole numbers, which is enough for the whole values these tests
        // use: (120, -80, 0) with offset (0, 40, 0) on the board becomes "board 120,-80,0
        // +0,40,0".
        auto text = [](Vector3 v) { return std::to_string(int(v.x)) + "," + std::to_string(int(v.y)) + "," + std::to_string(int(v.z)); };
        return std::string(isBoard ? "board " : "ui ") + text(position) + " +" + text(offset);
    }
    // The fourth argument is optional. Null covers a closed hand, fewer than four arguments and a
    // fourth one that holds no transform.
    static Engine::Transform* HandFollows() {
        const RecordingPanel* hand = Hand();
        if (!hand || hand->lastArgs().size() < 4) return nullptr;
        const auto follow = hand->lastArgs()[3].GetShared<Engine::Ref<Engine::Transform>>();
        return follow ? follow->Get() : nullptr;
    }

    void OnBusEvent(int key, const Halvern::EventParam& args) {
        const auto id = static_cast<EventID>(key);
        std::string line(Engine::EnumName(id));
        // Nodes are written as "<node>", since their text would not be useful in an expected list;
        // tests that care which node it is use HandFollows.
        for (const Engine::Value& arg : args) line += " " + (arg.AsObject() ? std::string("<node>") : arg.ToString());
        // The line is stored before any answer goes out. An answer sent below comes back into this
        // method, so storing later would put it ahead of its request.
        m_Events.push_back(line);
        if (id == EventID::DoGuideEliminate && m_Group) Send(EventID::OnSuggestedMatch, {Engine::Value(*m_Group)});
        if (id == EventID::DoGuideBooster && m_Booster) {
            // The position is copied because the answer is sent half a second later, when
            // m_Booster may hold something else. The lambda does not touch the fixture at all.
            const Vector3 at = *m_Booster;
            Halvern::Timer::S()->Post2Really(Halvern::Run<int>([at](int) { Send(EventID::OnSuggestedBooster, {Engine::Value(at)}); }), 0.5f);
        }
        // The answer is sent from inside the request's own send, so the command has it before its
        // call returns.
        if (id == EventID::OnPickGuideLevelMapStatus && m_IsMapViewOpen) Send(EventID::OnChapterSelected);
    }
    // Matches by prefix, so "OnSuggestedBooster" counts the event whatever its arguments are. For
    // the same reason "OnPickGuideLevel" would also count "OnPickGuideLevelMapStatus".
    [[nodiscard]] int CountOf(const std::string& line) const {
        return static_cast<int>(std::count_if(m_Events.begin(), m_Events.end(), [&line](const std::string& e) { return e.starts_with(line); }));
    }
    // Every event of the log since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(m_Events, {}); }

    // Only these ids reach the event log. Clears and level ends, which the tests send themselves,
    // are not among them, so the expected lists stay limited to requests, answers and button
    // switches.
    static constexpr EventID kHeard[] = {
        EventID::DoGuideEliminate,   EventID::OnSuggestedMatch,          EventID::DoGuideBooster,
        EventID::OnSuggestedBooster, EventID::OnPickGuideLevelMapStatus, EventID::OnChapterSelected,
        EventID::OnPickGuideLevel,   EventID::OnLevelBtnFounded,         EventID::OnRefreshMapBackBtnClickStatus,
        EventID::OnPickGuideChapter, EventID::OnChapterBtnFounded,       EventID::OnRefreshLevelMapBtnClickStatus,
        EventID::OnLeaveLevelMap};

    std::optional<Vector3> m_Group;    // the board's first block of a group that can be cleared
    std::optional<Vector3> m_Booster;  // the board's first booster
    bool m_IsMapViewOpen = false;      // a chapter map view answers
    std::vector<std::string> m_Events;
};

// --- parameters

TEST_F(GuidePointCommandsTest, TheHandCommandsReadTheirParametersAsFarAsTheyAreGood) {
    auto finder = std::make_shared<Halvern::UINodeFinder>();
    struct Case {
        const char* name;
        Halvern::GuideArgs args;
        bool needClose;
        Vector3 offset;
        int chapter;       // the chapter command picks (current chapter 1)
        const char* log;   // a line the reading logs, or ""
    };
    // Bad values fall back to defaults, but not all in the same way. In "10|-40|x" the last part
    // becomes 0 without a log line. A finder in place of the flag still lets the offset be read,
    // while a finder in place of the offset also leaves the chapter after it unread, so the last
    // row expects chapter 1 and not 2.
    const Case cases[] = {
        {"no array (an entry ending in ':')", std::nullopt, true, {}, 1, "Init With Invalid Param."},
        {"empty list", Halvern::GuideParams{}, true, {}, 1, "Init With Invalid Param."},
        {"flag off", Halvern::GuideParams{Engine::Value("0")}, false, {}, 1, ""},
        {"flag and offset", Halvern::GuideParams{Engine::Value("true"), Engine::Value("10|-40|x")}, true, {10, -40, 0}, 1, ""},
        {"chapter 2", Halvern::GuideParams{Engine::Value("1"), Engine::Value("0|5|0"), Engine::Value("2")}, true, {0, 5, 0}, 2, ""},
        {"chapter no integer", Halvern::GuideParams{Engine::Value("1"), Engine::Value(""), Engine::Value("two")}, true, {}, 1,
         "is no integer"},
        {"finder for the flag", Halvern::GuideParams{Halvern::GuideArg::Of(finder), Engine::Value("0|9|0")}, true, {}, 1,
         "entry 0 is no text"},
        {"finder for the offset", Halvern::GuideParams{Engine::Value("0"), Halvern::GuideArg::Of(finder), Engine::Value("2")},
         false, {}, 1, "entry 1 is no text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fenmark::Game::GuideEliminateCommand eliminate;
        Fenmark::Game::GuideBoosterCommand booster;
        Fenmark::Game::GuideLevelCommand level;
        Fenmark::Game::GuideChapterCommand chapter;
        // All four commands get the same parameters through their common base, as they share the
        // reading of flag and offset.
        for (Fenmark::Game::GuidePointCommand* command :
             std::initializer_list<Fenmark::Game::GuidePointCommand*>{&eliminate, &booster, &level, &chapter}) {
            Log().Clear();
            command->SetParam(c.args);
            SCOPED_TRACE(command->ToString());
            EXPECT_EQ(command->needClose(), c.needClose);
            EXPECT_EQ(command->offset(), c.offset);
            if (*c.log) {
                // Only the chapter command reads a third parameter, so the integer complaint must
                // come from it and must be absent for the other three.
                const bool isChapterOnly = std::string(c.log) == "is no integer";
                EXPECT_EQ(Log().Contains(c.log), !isChapterOnly || command == &chapter);
            } else {
                // The streamed text is evaluated only when the expectation fails, so front() is
                // not called on an empty list.
                EXPECT_TRUE(Log().Lines().empty()) << Log().Lines().front().text;
            }
        }
        EXPECT_EQ(chapter.PickedChapter(), c.chapter);
    }
    // The warning names the booster command only for the booster.
    Fenmark::Game::GuideBoosterCommand booster;
    Log().Clear();
    booster.SetParam(Halvern::GuideParams{});
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "GuideBoosterCommand Init With Invalid Param."));
    Fenmark::Game::GuideEliminateCommand eliminate;
    eliminate.SetParam(Halvern::GuideParams{});
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "GuideHandCommand Init With Invalid Param."));
}

// --- the board

TEST_F(GuidePointCommandsTest, TheGroupIsPointedAtInsideTheSendAndAnyClearEndsTheStep) {
    // Set before Run, because the board's answer comes during the command's own send.
    m_Group = Vector3{120, -80, 0};
    Run("GuideEliminateCommand:1,0|40|0");
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"DoGuideEliminate", "OnSuggestedMatch (120, -80, 0)"}));
    EXPECT_EQ(HandArgs(), "board 120,-80,0 +0,40,0");
    const std::vector<Fenmark::Game::GuidePointTarget> targets = GuidePointing::Targets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].command, "GuideEliminateCommand");
    EXPECT_TRUE(targets[0].isBoardPosition);
    EXPECT_EQ(targets[0].position, (Vector3{120, -80, 0}));

    Send(EventID::OnLevelEnd);
    // The hand is looked at after a step, while the step's running state can be checked right
    // after a send.
    Step();
    EXPECT_EQ(HandArgs(), "closed") << "the level's end takes the hand away";
    EXPECT_TRUE(IsStepRunning()) << "and leaves the step running";
    EXPECT_TRUE(GuidePointing::Targets().empty());
    Send(EventID::OnClearSuccess);
    EXPECT_TRUE(IsStepRunning()) << "a clear without arguments is no clear";
    Send(EventID::OnClearSuccess, {Engine::Value(3)});
    EXPECT_FALSE(IsStepRunning());
    // No script run means the guide did not go on into step 12, whose trigger has not been
    // switched on.
    EXPECT_EQ(Script::S().TakeRuns(), std::vector<std::string>{}) << "step 12 waits";
}

TEST_F(GuidePointCommandsTest, TheCloseFlagAndTheCleanUpDecideWhetherTheHandStays) {
    struct Case {
        const char* commands;
        bool hasGroup;
        bool isCleanUp;  // the step loses its trigger instead of a clear
        bool isHandLeft;
    };
    // With flag 0 the hand stays after a normal end, but losing the trigger cleans it up all the
    // same. A missing or empty parameter behaves like flag 1. In the last row the board gives no
    // answer, so there is no hand to leave behind.
    const Case cases[] = {
        {"GuideEliminateCommand:1", true, false, false},
        {"GuideEliminateCommand:0", true, false, true},
        {"GuideEliminateCommand:0", true, true, false},
        {"GuideEliminateCommand", true, false, false},
        {"GuideEliminateCommand:", true, false, false},
        {"GuideEliminateCommand:0", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.commands) + (c.isCleanUp ? " clean" : "") + (c.hasGroup ? "" : " no group"));
        m_Group = c.hasGroup ? std::optional<Vector3>(Vector3{1, 2, 0}) : std::nullopt;
        Run(c.commands);
        EXPECT_EQ(Hand() != nullptr, c.hasGroup);
        if (c.isCleanUp) {
            // The step's trigger is no longer ready, which ends the step by clean-up and not by
            // its own event.
            Script::S().Set("on", false);
        } else {
            Send(EventID::OnClearSuccess, {Engine::Value(1)});
        }
        Step();
        EXPECT_FALSE(IsStepRunning());
        EXPECT_EQ(Hand() != nullptr, c.isHandLeft);
        EXPECT_TRUE(GuidePointing::Targets().empty());
        // A row with flag 0 leaves the hand open; without this the next row would find it before
        // its own board had answered.
        Mgr().ClosePanelAsUIID(kHandPanel);
        Step();
        Restart();
    }
}

TEST_F(GuidePointCommandsTest, TheBoosterIsPointedAtHalfASecondLaterAndManyThingsEndTheStep) {
    struct Case {
        const char* name;
        EventID id;
        Halvern::EventParam args;
        bool isEnd;
    };
    const Case cases[] = {
        {"booster set off", EventID::OnClickBoosterSuccess, {}, true},
        {"clear", EventID::OnClearSuccess, {Engine::Value(2)}, true},
        {"clear without arguments", EventID::OnClearSuccess, {}, false},
        {"level end", EventID::OnLevelEnd, {}, true},
        {"result panel", EventID::OnGuideLevelEnd, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Booster = Vector3{-60, 30, 0};
        Run("GuideBoosterCommand:0,5|5|0");
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"DoGuideBooster"});
        // The answer is due 0.5 s after the request: 0.4 s is too early, and the 0.2 s that follow
        // bring the total to 0.6.
        Step(0.f, 0.4f);
        EXPECT_EQ(HandArgs(), "closed") << "the board answers later";
        EXPECT_TRUE(GuidePointing::Targets().empty());
        Step(0.f, 0.2f);
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"OnSuggestedBooster (-60, 30, 0)"});
        Step();
        EXPECT_EQ(HandArgs(), "board -60,30,0 +5,5,0");
        ASSERT_EQ(GuidePointing::Targets().size(), 1u);
        Send(c.id, c.args);
        Step();
        EXPECT_EQ(IsStepRunning(), !c.isEnd);
        // Both level-end events close the hand in spite of flag 0, whereas a set-off booster or a
        // clear leaves it open.
        const bool isLevelEnd = c.id == EventID::OnLevelEnd || c.id == EventID::OnGuideLevelEnd;
        EXPECT_EQ(Hand() == nullptr, isLevelEnd) << "close flag off: only the level's end closes the hand";
        Mgr().ClosePanelAsUIID(kHandPanel);
        Step();
        Restart();
    }
}

TEST_F(GuidePointCommandsTest, NoBoosterOrAnAnswerAfterTheEndShowsNoHand) {
    // m_Booster is empty here, so the request stays unanswered. The step must still be able to end
    // on its own event.
    Run("GuideBoosterCommand");
    Step(0.f, 1.f);
    EXPECT_EQ(HandArgs(), "closed");
    Send(EventID::OnClickBoosterSuccess);
    EXPECT_FALSE(IsStepRunning());

    Restart();
    m_Booster = Vector3{1, 1, 0};
    Run("GuideBoosterCommand");
    // Ends the step before the answer is due, so the answer arrives at a command that has
    // finished.
    Send(EventID::OnClickBoosterSuccess);
    Step(0.f, 1.f);
    // Proves that the answer really was sent; otherwise a closed hand would say nothing about who
    // was listening.
    EXPECT_EQ(CountOf("OnSuggestedBooster"), 1);
    EXPECT_EQ(HandArgs(), "closed") << "a finished command no longer hears the answer";
}

// The clear that made the booster is reported after the step has started and before the
// board answers: it does not end the step; a clear once the hand points does.
TEST_F(GuidePointCommandsTest, OnlyAClearAfterTheBoosterIsPointedEndsTheStep) {
    m_Booster = Vector3{1, 1, 0};
    Run("GuideBoosterCommand");
    Send(EventID::OnClearSuccess, {Engine::Value(1)});
    EXPECT_TRUE(IsStepRunning());
    // One second takes the clock past the half second after which the board answers. From then on
    // the same clear counts.
    Step(0.f, 1.f);
    EXPECT_NE(HandArgs(), "closed") << "the hand points at the booster";
    Send(EventID::OnClearSuccess, {Engine::Value(1)});
    EXPECT_FALSE(IsStepRunning());
}

// --- the map

TEST_F(GuidePointCommandsTest, OnlyTheCurrentLevelReactsAndTheBackButtonWaitsForTheEnd) {
    OpenMap(3);
    Run("GuideLevelCommand:1,0|-30|0");
    // The order is the point: the map view is asked first and answers at once, then the back
    // button is switched off, and only then is the player's level, 3, picked and its button found.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnPickGuideLevelMapStatus", "OnChapterSelected",
                                                      "OnRefreshMapBackBtnClickStatus False", "OnPickGuideLevel 3",
                                                      "OnLevelBtnFounded <node>"}));
    EXPECT_EQ(ReactingLevels(), "3");
    EXPECT_EQ(HandFollows(), MapNode("Level3"));
    const Vector3 at = MapNode("Level3")->GetPosition();
    // Position and offset travel separately: the hand gets the button's own position, and the
    // offset is not added to it beforehand.
    EXPECT_EQ(Hand()->lastArgs()[1].Get<Vector3>(Vector3{}), at);
    EXPECT_EQ(Hand()->lastArgs()[2].Get<Vector3>(Vector3{}), (Vector3{0, -30, 0}));
    const std::vector<Fenmark::Game::GuidePointTarget> targets = GuidePointing::Targets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_FALSE(targets[0].isBoardPosition);
    ASSERT_EQ(targets[0].nodes.size(), 1u);
    EXPECT_EQ(targets[0].nodes[0].Get(), MapNode("Level3"));

    // The inner Btn node is the one with the image that catches the tap and the button that
    // reacts.
    Tap(PointOnMap("Level1/Btn"));
    EXPECT_EQ(Panel(kEnterLevelPanel), nullptr) << "another level does not react";
    EXPECT_TRUE(IsStepRunning());
    Tap(PointOnMap("Level3/Btn"));
    EXPECT_NE(Panel(kEnterLevelPanel), nullptr);
    EXPECT_FALSE(IsStepRunning()) << "leaving the level map ends the step";
    EXPECT_EQ(CountOf("OnRefreshMapBackBtnClickStatus True"), 1) << "the back button reacts again";
    EXPECT_EQ(HandArgs(), "closed");
    EXPECT_EQ(ReactingLevels(), "3") << "the other buttons are not switched back by a normal end";
}

TEST_F(GuidePointCommandsTest, ASceneChangeClosesTheHandAndADestroyedButtonGivesTheMapBack) {
    OpenMap(2);
    Run("GuideLevelCommand");
    ASSERT_EQ(HandFollows(), MapNode("Level2"));
    Send(EventID::OnSceneLoaded);
    Step();
    EXPECT_EQ(HandArgs(), "closed");
    EXPECT_TRUE(IsStepRunning()) << "the step waits for the level map to be left";
    // The first part's map is closed before Restart, so that OpenMap below starts with a new panel
    // and new buttons.
    Mgr().ClosePanelAsUIID(kMapPanel);
    Step();

    Restart();
    OpenMap(2);
    Run("GuideLevelCommand");
    ASSERT_EQ(ReactingLevels(), "2");
    // Throws away the events of the start, so that the list below holds just those caused by the
    // destruction.
    TakeEvents();
    Engine::Object::Destroy(MapNode("Level2")->GetGameObject());
    // Two frames give the destruction, and the command's reaction to it, time to happen before the
    // log is read.
    StepFrames(2);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "GuideLevelCommand: its button was destroyed"));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnRefreshLevelMapBtnClickStatus True",
                                                      "OnRefreshMapBackBtnClickStatus True"}));
    // Both remaining buttons react again; level 2 is missing because its node is gone.
    EXPECT_EQ(ReactingLevels(), "1.3");
    EXPECT_EQ(HandArgs(), "closed");
    EXPECT_TRUE(GuidePointing::Targets().empty());
    EXPECT_TRUE(IsStepRunning());
    // Losing the button does not end the step, so its usual end event must still work.
    Send(EventID::OnLeaveLevelMap);
    EXPECT_FALSE(IsStepRunning());
}

TEST_F(GuidePointCommandsTest, TheChapterCommandPointsAtTheCurrentOrTheNamedChapter) {
    struct Case {
        const char* commands;
        int chapter;
    };
    // Without a third parameter the player's current chapter, 1, is picked. "x" is no integer and
    // falls back to that chapter as well.
    const Case cases[] = {
        {"GuideChapterCommand:1,0|0|0", 1},
        {"GuideChapterCommand", 1},
        {"GuideChapterCommand:1,0|0|0,2", 2},
        {"GuideChapterCommand:1,0|0|0,x", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        OpenMap(1);
        Run(c.commands);
        const std::string chapter = std::to_string(c.chapter);
        // Unlike the level command, this one does not ask the map view first, so its pick is the
        // first event.
        EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnPickGuideChapter " + chapter, "OnChapterBtnFounded <node>"}));
        EXPECT_EQ(HandFollows(), MapNode("Chapter" + chapter));
        EXPECT_TRUE(ChapterBtn(c.chapter)->canClick());
        // 3 - chapter is the other one of the two chapters: 2 for 1 and 1 for 2.
        EXPECT_FALSE(ChapterBtn(3 - c.chapter)->canClick());
        Send(EventID::OnLeaveChapterMap);
        EXPECT_FALSE(IsStepRunning());
        EXPECT_EQ(HandArgs(), "closed");
        Mgr().ClosePanelAsUIID(kMapPanel);
        Step();
        Restart();
    }
}

// A request that no button answers would leave every button (and the chapter map's back
// button) dead: the map is given back at once.
TEST_F(GuidePointCommandsTest, AMapWithoutTheAskedForButtonIsGivenBack) {
    struct Case {
        const char* commands;
        std::vector<std::string> events;  // after the request
        const char* log;
    };
    // The map has buttons for levels 1 to 3 and chapters 1 and 2, so level 5 and chapter 7 have
    // nobody to answer for them.
    const Case cases[] = {
        {"GuideLevelCommand", {"OnPickGuideLevel 5", "OnRefreshLevelMapBtnClickStatus True", "OnRefreshMapBackBtnClickStatus True"},
         "GuideLevelCommand: no button of level 5 answered"},
        {"GuideChapterCommand:1,0|0|0,7", {"OnPickGuideChapter 7", "OnRefreshLevelMapBtnClickStatus True"},
         "GuideChapterCommand: no button of chapter 7 answered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        OpenMap(5);
        Run(c.commands);
        std::vector<std::string> events = TakeEvents();
        // Only the level command opens with this exchange. The chapter row's list starts with its
        // pick and is compared whole.
        if (!events.empty() && events.front() == "OnPickGuideLevelMapStatus") {
            events.erase(events.begin(), events.begin() + 3);  // the map view's answer and the back button's switch
        }
        EXPECT_EQ(events, c.events);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, c.log));
        // All buttons have to react again, although the pick had switched off those it did not
        // name.
        EXPECT_EQ(ReactingLevels(), "1.2.3");
        EXPECT_TRUE(ChapterBtn(1)->canClick());
        EXPECT_EQ(HandArgs(), "closed");
        EXPECT_TRUE(IsStepRunning()) << "the step still ends on its own events";
        Mgr().ClosePanelAsUIID(kMapPanel);
        Step();
        Restart();
    }
}

// A map closed without the level map's clean-up takes its buttons' listeners with it.
TEST_F(GuidePointCommandsTest, ClosedMapButtonsHearNoMorePicks) {
    OpenMap(1);
    Mgr().ClosePanelAsUIID(kMapPanel);
    Step();
    // Makes sure the panel is really gone, so that the sends below cannot be answered by buttons
    // still on the map.
    ASSERT_EQ(MapNode("Chapter1"), nullptr);
    m_Events.clear();
    Send(EventID::OnPickGuideChapter, {Engine::Value(1)});
    Send(EventID::OnPickGuideLevel, {Engine::Value(1)});
    // The log holds the two requests sent here and nothing else. A button still listening would
    // have added its own "Founded" line.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnPickGuideChapter 1", "OnPickGuideLevel 1"}));
}

// --- waiting and lifting

TEST_F(GuidePointCommandsTest, TheSkillCommandWaitsForTheLevelsEnd) {
    for (const EventID end : {EventID::OnLevelEnd, EventID::OnGuideLevelEnd}) {
        SCOPED_TRACE(Engine::EnumName(end));
        Run("GuideSkillCommand:ignored");
        // The argument makes the clear a full one. Without it the clear would be ignored by the
        // other commands too, and the check would prove less.
        for (const EventID other : {EventID::OnClearSuccess, EventID::OnClickBoosterSuccess, EventID::OnLeaveLevelMap}) {
            Send(other, {Engine::Value(1)});
        }
        EXPECT_TRUE(IsStepRunning());
        EXPECT_TRUE(GuidePointing::Targets().empty()) << "it points nowhere";
        Send(end);
        EXPECT_FALSE(IsStepRunning());
        Restart();
    }
}

// The shipped highlight mask over the main panel of the guide's UI tests: step 11 lifts the
// nodes of its finders #0 "Box" (its own canvas, order 7), #1 "Ok" (no canvas) and #2
// "Missing" (no such node) and ends when the test finishes "end".
class HighlightUIsCommandTest : public WithGamePlayer<GuideUIFixture> {
protected:
    // Set in the constructor so that it is already in force when the base's SetUp runs; these
    // tests need the real mask and its sorting order.
    HighlightUIsCommandTest() { m_IsStandInGuidePanels = false; }
    void SetUp() override {
        WithGamePlayer<GuideUIFixture>::SetUp();
        UseShippedMaskPanel();
        Open(kMainPanel);
        Log().Clear();
    }
    void Run(const std::string& command) {
        Guides("1\tEmptyTrigger\t\t0\t");
        // ScriptCommand:end runs beside the command and keeps the step open until End finishes it.
        // The finders form one list, which the command refers to by position as #0, #1 and #2.
        Steps("11\t1\tEmptyTrigger\t" + command +
              ";ScriptCommand:end\tUINodeFinder:MainPanel,Box;UINodeFinder:MainPanel,Ok;UINodeFinder:MainPanel,Missing\t0\tfalse\n"
              "12\t1\tScriptTrigger:never\tScriptCommand:next\t\t0\tfalse");
        StartModule();
        Step();
    }
    // Guide 1 must still be tracked, as it is used unchecked. The command is the first of the
    // step's two.
    static Fenmark::Game::HighlightUIsCommand* Command() {
        Halvern::GuideStep* step = Guide().FindTrackingGuide(1)->FindStep(11);
        return step ? dynamic_cast<Fenmark::Game::HighlightUIsCommand*>(step->commands().at(0).get()) : nullptr;
    }
    // Null here means that the node has no canvas; the node itself must exist.
    static Engine::Canvas* CanvasOf(const std::string& path) { return Node(path)->GetGameObject()->GetComponent<Engine::Canvas>(); }
    static Engine::GraphicRaycaster* RaycasterOf(const std::string& path) {
        return Node(path)->GetGameObject()->GetComponent<Engine::GraphicRaycaster>();
    }
    static bool IsMaskOpen() { return Mgr().FindPanel(Halvern::EngineUI::HighlightMaskPanel) != nullptr; }
    static int MaskOrder() { return Mgr().FindPanel(Halvern::EngineUI::HighlightMaskPanel)->sortingOrder(); }
    void End() {
        Script::S().Finish("end");
        Step();
    }
};

TEST_F(HighlightUIsCommandTest, BothNodesDrawAboveTheMaskAndAreGivenBackAsTheyWere) {
    // The order is remembered before the lift, as that is what the end has to bring back.
    const int own = CanvasOf("Box")->GetSortingOrder();
    Run("HighlightUIsCommand:#0,#1");
    ASSERT_TRUE(IsMaskOpen());
    // One above the mask is enough to draw over it, and both nodes get the same order.
    EXPECT_EQ(CanvasOf("Box")->GetSortingOrder(), MaskOrder() + 1);
    // "Ok" had no canvas, so the command has to add one, with its own sorting switched on, and a
    // raycaster so that the node can still be tapped.
    ASSERT_NE(CanvasOf("Ok"), nullptr);
    EXPECT_EQ(CanvasOf("Ok")->GetSortingOrder(), MaskOrder() + 1);
    EXPECT_TRUE(CanvasOf("Ok")->GetOverrideSorting());
    EXPECT_NE(RaycasterOf("Ok"), nullptr);
    const std::vector<Fenmark::Game::GuidePointTarget> targets = GuidePointing::Targets();
    ASSERT_EQ(targets.size(), 1u);
    ASSERT_EQ(targets[0].nodes.size(), 2u);
    EXPECT_EQ(targets[0].nodes[0].Get(), Node("Box"));
    EXPECT_EQ(targets[0].nodes[1].Get(), Node("Ok"));

    End();
    EXPECT_FALSE(IsMaskOpen());
    ASSERT_NE(CanvasOf("Box"), nullptr) << "its own canvas stays";
    EXPECT_EQ(CanvasOf("Box")->GetSortingOrder(), own);
    EXPECT_EQ(CanvasOf("Ok"), nullptr);
    EXPECT_EQ(RaycasterOf("Ok"), nullptr);
    EXPECT_EQ(RaycasterOf("Box"), nullptr) << "the raycaster the command added goes";
    EXPECT_TRUE(GuidePointing::Targets().empty());
}

TEST_F(HighlightUIsCommandTest, EveryReportOfTheMaskRestartsTheOneChainThatTheEndStops) {
    Run("HighlightUIsCommand:#0,#1");
    Fenmark::Game::HighlightUIsCommand* command = Command();
    ASSERT_NE(command, nullptr);
    const int lifted = MaskOrder() + 1;
    std::vector<int> timers = {command->timerID()};
    for (int report = 0; report < 3; ++report) {
        // Calls the report directly, as if the mask had changed its order. Each call should
        // replace the running timer by a new one.
        command->OnSortingOrderUpdate(MaskOrder());
        timers.push_back(command->timerID());
    }
    // Leaves out the last id, which belongs to the chain that should still be running. With four
    // ids, 0 to 2 are checked.
    for (std::size_t i = 0; i + 1 < timers.size(); ++i) {
        SCOPED_TRACE(i);
        const Halvern::Timer::TimeItem* item = Halvern::Timer::TimeItem::GetTimeItemByID(timers[i]);
        EXPECT_TRUE(item == nullptr || !item->isEnable()) << "an earlier chain is cancelled, not kept beside the new one";
    }
    // Disturbs both orders, so that only a chain still at work can bring them back to one above
    // the mask.
    CanvasOf("Box")->SetSortingOrder(3);
    CanvasOf("Ok")->SetSortingOrder(4);
    Step(0.05f);
    Step(0.1f);
    EXPECT_EQ(CanvasOf("Box")->GetSortingOrder(), lifted);
    EXPECT_EQ(CanvasOf("Ok")->GetSortingOrder(), lifted);

    End();
    // The command is still read after the step has ended, which relies on the step keeping its
    // commands.
    EXPECT_FALSE(command->isTimerRunning());
    CanvasOf("Box")->SetSortingOrder(5);
    StepFrames(5, 0.1f);
    EXPECT_EQ(CanvasOf("Box")->GetSortingOrder(), 5) << "no chain outlives the command";
}

TEST_F(HighlightUIsCommandTest, ANodeNotFoundStopsTheLiftingAndOpensNoMask) {
    struct Case {
        const char* command;
        bool isOkLifted;
        bool isMaskOpen;
        const char* log;
    };
    // Nodes are lifted in the order given until one fails. For "#1,#2,#0" "Ok" is lifted,
    // "Missing" stops the run, "Box" is not reached and no mask opens, so one node counts as
    // lifted. With no nodes given nothing fails, and the mask opens over everything.
    const Case cases[] = {
        {"HighlightUIsCommand:#1,#2,#0", true, false, ""},
        {"HighlightUIsCommand:#1,plain,#0", true, false, "entry 1 is no node finder"},
        {"HighlightUIsCommand:#2,#1", false, false, ""},
        {"HighlightUIsCommand", false, true, ""},
        {"HighlightUIsCommand:", false, true, "HighlightUICommand Init With Invalid Param."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Run(c.command);
        EXPECT_EQ(CanvasOf("Ok") != nullptr, c.isOkLifted);
        ASSERT_NE(Command()->lifted(), nullptr);
        EXPECT_EQ(Command()->lifted()->size(), c.isOkLifted ? 1u : 0u) << "the node after the stop is not lifted";
        EXPECT_EQ(IsMaskOpen(), c.isMaskOpen);
        if (*c.log) {
            EXPECT_TRUE(Log().Contains(c.log));
        }
        End();
        // Holds for rows that stopped halfway as well: a canvas added before the failure is
        // removed at the end.
        EXPECT_EQ(CanvasOf("Ok"), nullptr) << "the end undoes what was done";
        EXPECT_FALSE(IsMaskOpen());
        Restart();
    }
}

}  // namespace
}  // namespace GuideTest

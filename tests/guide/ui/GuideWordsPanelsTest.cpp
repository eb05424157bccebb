/*
 * Opens the guide's words, tip and hand panels with argument lists, moves time on by fixed steps,
 * and reads back where boxes and hands stand, what is shown and what was logged. A panel test
 * closes its panel between cases, so that the order and caching of openings stay under its
 * control. The guide handler is tested on a small panel written as JSON. The position file tests
 * point the streaming and data paths at the test's own folder, save, read and export records
 * there, and put the old paths back afterwards.
 */
#include "game/ui/ImageFrameAnim.h"
#include "guide/ui/GuideHandler.h"
#include "guide/ui/GuideInfo.h"
#include "guide/ui/GuideWordsPanel.h"
#include "guide/ui/MyGuideWordsPanel.h"
#include "guide/ui/SimpleGuideHandPanel.h"

#include "engine/base/EnumNames.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/tween/UIAnimatedElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/FileMgr.h"
#include "framework/data/FilePath.h"
#include "game/core/UIID.h"
#include "guide/core/GuideArgs.h"
#include "guide/core/UINodeFinder.h"
#include "tests/guide/ui/WordsPanelsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace GuideTest {
namespace {

using Fenmark::Game::GuideInfo;
using Fenmark::Game::GuideInfoHelper;
using Fenmark::Game::GuideWordsPanel;
using Fenmark::Game::MyGuideWordsPanel;
using Fenmark::Game::SimpleGuideHandPanel;
using Fenmark::Game::UIID;
using Engine::Vector3;

// Far below the smallest shift looked for, the 3.75 of the tip's bob, so rounding passes but a
// missed move does not.
constexpr float kNear = 0.01f;

// Compares x and y only; a difference in z passes and needs its own check. Both axes are reported,
// since neither expectation ends the test.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
}

// The shipped words, tip and pointing-hand panels over the test's main panel.
class GuideWordsPanelsTest : public WordsPanelsFixture {
protected:
    // World place, for values the panels take or give in world space, such as GetTipPos and the
    // hand's start place. It must not be compared with a local place.
    static Vector3 At(const std::string& node) { return Node(node)->GetPosition(); }
    // A node's local place: the words panels span the screen as the main panel does, so
    // their children's local places compare with the main panel's (and hold while an
    // animated panel grows in).
    static Vector3 Local(const std::string& node) { return Node(node)->GetLocalPosition(); }
};

// Entries count from zero. Each case adds one entry to the case before, so the first failing case
// points at the entry that is handled wrongly.
TEST_F(GuideWordsPanelsTest, TheWordsPanelLaysOutAsFarAsItsEntriesGo) {
    struct Case {
        std::vector<std::string> entries;
        bool isBoxOnOk;     // entry 2 places the box on "Ok"
        bool isOffset;      // entry 3 moves it 0|-100|0 from there
        bool isHandShown;   // entry 4 shows the hand on "Other"
        bool isHandMoving;  // entry 5 slides it to "Box"
    };
    const Case cases[] = {
        {{"false", "guide_words"}, false, false, false, false},
        {{"false", "guide_words", "@Ok"}, true, false, false, false},
        {{"false", "guide_words", "@Ok", "0|-100|0"}, true, true, false, false},
        {{"false", "guide_words", "@Ok", "0|-100|0", "@Other"}, true, true, true, false},
        {{"false", "guide_words", "@Ok", "0|-100|0", "@Other", "@Box"}, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.size());
        auto* panel = OpenWith<GuideWordsPanel>(UIID::GuideWordsPanel, List(c.entries));
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->wordsBox(), nullptr);
        EXPECT_TRUE(panel->wordsBox()->IsActiveSelf());
        const auto* text = panel->wordsBox()->GetComponentInChildren<Engine::Text>(true);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), "guide_words") << "a key missing from the language table shows as itself";
        const Vector3 box = panel->wordsBox()->GetTransform()->GetLocalPosition();
        // With no node entry nothing moves the box, so it keeps the template's place. The offset
        // entry adds to the node's place, not to the template's.
        if (!c.isBoxOnOk) {
            ExpectNear(box, {0.f, -560.f, 0.f}, "where the template puts the box");
        } else {
            if (c.isOffset) {
                ExpectNear(box, Local("Ok") + Vector3{0.f, -100.f, 0.f}, "offset from the node");
            } else {
                ExpectNear(box, Local("Ok"), "on the node");
            }
        }
        Engine::Transform* hand = panel->handImage()->GetTransform();
        EXPECT_EQ(panel->handImage()->GetGameObject()->IsActiveSelf(), c.isHandShown);
        if (c.isHandShown) {
            ExpectNear(hand->GetLocalPosition(), Local("Other"), "the hand starts on its node");
            Step(0.5f);
            // The slide is even and takes one second, so after 0.5 s the hand is at the midpoint
            // of the two nodes. Without a second node it stays on "Other".
            const Vector3 half = c.isHandMoving ? (Local("Other") + Local("Box")) * 0.5f : Local("Other");
            ExpectNear(hand->GetLocalPosition(), half, "half a second on");
            // These two steps bring the total to 1.25 s: the first ends one slide, the second goes
            // a quarter into the next. The hand is then a quarter of the way from "Other" to
            // "Box".
            Step(0.5f);
            Step(0.25f);
            const Vector3 again = c.isHandMoving ? Local("Other") + (Local("Box") - Local("Other")) * 0.25f : Local("Other");
            ExpectNear(hand->GetLocalPosition(), again, "the slide starts again every second");
        }
        // This panel is registered without caching, so after the close the next case builds a new
        // one and does not inherit this box place or hand.
        Mgr().ClosePanelAsUIID(UIID::GuideWordsPanel);
        Step();
    }
    // A short list is a valid list: stopping early because the entries ran out must not log an
    // error.
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "GuideWordsPanel"));
}

// Entry 5 names a node that exists, yet it is not reached: the layout stops at the first failure
// and leaves the hand hidden instead of showing it somewhere else.
TEST_F(GuideWordsPanelsTest, AWordsEntryThatFindsNothingStopsTheLayoutThereWithAnError) {
    auto* panel = OpenWith<GuideWordsPanel>(UIID::GuideWordsPanel,
                                            List({"false", "guide_words", "@Ok", "0|0|0", "@Missing", "@Box"}));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "GuideWordsPanel open: entry 4 finds no node"));
    // The offset is zero, so the box stands exactly on "Ok".
    ExpectNear(panel->wordsBox()->GetTransform()->GetLocalPosition(), Local("Ok"), "what was laid out stays");
    EXPECT_FALSE(panel->handImage()->GetGameObject()->IsActiveSelf());
}

// The box's x is held between -200 and 200 after the offset is added. In these cases y is the
// plain sum.
TEST_F(GuideWordsPanelsTest, TheTipBoxStaysBesideItsTargetWithinItsRange) {
    struct Case {
        const char* target;
        const char* offset;
        Vector3 expected;  // the box's local position
    };
    // "Ok" stands at (0, 200) of a full-screen panel, as the tip panel's root is.
    const Case cases[] = {
        {"null", "null", {0.f, 0.f, 0.f}},  // a new panel with neither: where the template puts it
        {"@Ok", "0|80|0", {0.f, 280.f, 0.f}},
        {"@Ok", "350|0|0", {200.f, 200.f, 0.f}},
        {"@Ok", "-350|-50|0", {-200.f, 150.f, 0.f}},
    };
    // For example, "Ok" at (0, 200) with 350|0|0 gives x 350, held to 200, and with -350|-50|0
    // gives x -350, held to -200, and y 200 - 50 = 150.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.offset);
        auto* panel = OpenWith<MyGuideWordsPanel>(UIID::MyGuideWordsPanel, List({"false", "tip_words", c.target, c.offset, "Top"}));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->wordsBox()->IsActiveSelf());
        EXPECT_EQ(panel->tipText()->GetText(), "tip_words");
        ExpectNear(panel->wordsBox()->GetTransform()->GetLocalPosition(), c.expected, "laid out");
        Mgr().ClosePanelAsUIID(UIID::MyGuideWordsPanel);
        Step();
    }
}

// One step's words hide as the next step opens its own at once (the same panel, still open):
// the new words show and stay, and the hide's end closes nothing.
TEST_F(GuideWordsPanelsTest, WordsOpenedAgainWhileLeavingShowAndStay) {
    struct Case {
        UIID id;
        std::vector<std::string> first, second;
    };
    const Case cases[] = {
        {UIID::MyGuideWordsPanel, {"true", "first", "@Ok", "0|50|0"}, {"true", "second", "@Ok", "0|50|0"}},
        {UIID::GuideWordsPanel, {"true", "first", "@Ok"}, {"true", "second", "@Ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumName(c.id));
        // The common base class has the hide and open state the test needs, so one loop body
        // serves both panel types.
        auto* panel = OpenWith<Halvern::AbstractAnimPanel>(c.id, List(c.first));
        ASSERT_NE(panel, nullptr);
        // Gives the opening time to run, so that the hide starts from words already on screen.
        Step(1.f);
        panel->HideSelfWithAnim();
        Mgr().OpenPanel(c.id, List(c.second));
        // 1.5 s in small frames, so that whatever the hide does at its end happens before the
        // checks.
        for (int i = 0; i < 30; ++i) Step(0.05f);
        // Checked before the panel is read again: had it been destroyed and built anew, the old
        // pointer would dangle.
        ASSERT_EQ(Mgr().FindPanel(c.id), panel);
        EXPECT_TRUE(panel->hasOpen()) << "the hide's end closed the new words";
        // Visibility is checked apart from the open state, as an open panel whose animated element
        // stayed hidden would still show no words.
        const auto* element = panel->GetComponent<Engine::UIAnimatedElement>();
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->IsVisible());
        Mgr().ClosePanelAsUIID(c.id);
        Step();
    }
}

// The bob rises evenly by 15 units in a second and then starts again from the placed position. The
// box's place is therefore target, plus offset, plus bob.
TEST_F(GuideWordsPanelsTest, TheTipBoxBobsAndFollowsAMovingTarget) {
    auto* panel = OpenWith<MyGuideWordsPanel>(UIID::MyGuideWordsPanel, List({"false", "tip", "@Ok", "0|50|0"}));
    ASSERT_NE(panel, nullptr);
    Engine::Transform* box = panel->wordsBox()->GetTransform();
    const Vector3 placed = Local("Ok") + Vector3{0.f, 50.f, 0.f};
    // Neither the offset of 50 nor the bob counts in the tip's place, and it is a world position.
    ExpectNear(panel->GetTipPos(), At("Ok"), "the tip's place is its target's");
    Step(0.5f);
    ExpectNear(box->GetLocalPosition(), placed + Vector3{0.f, 7.5f, 0.f}, "half way up its bob");
    // The total is now 1.25 s, a quarter into the second bob: 15 * 0.25 = 3.75.
    Step(0.75f);
    ExpectNear(box->GetLocalPosition(), placed + Vector3{0.f, 3.75f, 0.f}, "the bob starts again every second");

    Node("Ok")->SetLocalPosition({100.f, -20.f, 0.f});
    // A frame with no time in it is enough to follow. The expected y is -20 + 50 = 30 with no bob
    // left over, so the move also restarts the bob; half a second later it is 30 + 7.5.
    Step(0.f);
    ExpectNear(box->GetLocalPosition(), Vector3{100.f, 30.f, 0.f}, "on the next frame it follows");
    Step(0.5f);
    ExpectNear(box->GetLocalPosition(), Vector3{100.f, 37.5f, 0.f}, "and bobs from the new place");
}

// A zero vector is a real place here. Code that took it to mean "no target" would leave the box
// where the template put it.
TEST_F(GuideWordsPanelsTest, ATipTargetAtTheWorldOriginIsStillLaidOut) {
    Node("Ok")->SetPosition({0.f, 0.f, 0.f});
    auto* panel = OpenWith<MyGuideWordsPanel>(UIID::MyGuideWordsPanel, List({"false", "tip", "@Ok", "30|0|0"}));
    ASSERT_NE(panel, nullptr);
    // The world origin is the screen's lower left corner: the box goes down there, its x
    // held at the range's left end.
    ExpectNear(panel->wordsBox()->GetTransform()->GetLocalPosition(), Vector3{-200.f, Local("Ok").y, 0.f},
               "laid out on its first opening");
}

// Entry 1 is a world place, entry 2 an offset from it, entry 3 a node to follow and entry 4 an
// offset from that node. Following takes over from the fixed place on the next frame.
TEST_F(GuideWordsPanelsTest, TheHandGoesToItsPlaceAndThenFollowsItsNode) {
    struct Case {
        Halvern::EventParam args;
        Vector3 expectedFirst;  // the hand's world position right after opening
        Vector3 expectedNext;   // and after a frame
    };
    const Vector3 ok = At("Ok");
    const Vector3 other = At("Other");
    // Passes a reference to the transform and not its position, so the panel can read the node's
    // place anew each frame.
    auto follow = [](const char* node) { return Engine::Value::Box(Engine::Ref<Engine::Transform>(Node(node))); };
    // The two offsets are separate. In the third case the -40 applies to the fixed place only, so
    // the hand ends on "Other" itself; in the fourth the hand ends at "Other" plus (10, 5).
    const Case cases[] = {
        {{false, ok}, ok, ok},  // fewer than 3 entries: the hand stays where the template put it
        {{false, ok, Vector3{0.f, -40.f, 0.f}}, ok + Vector3{0.f, -40.f, 0.f}, ok + Vector3{0.f, -40.f, 0.f}},
        {{false, ok, Vector3{0.f, -40.f, 0.f}, follow("Other")}, ok + Vector3{0.f, -40.f, 0.f}, other},
        {{false, ok, Vector3{}, follow("Other"), Vector3{10.f, 5.f, 0.f}}, ok, other + Vector3{10.f, 5.f, 0.f}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        Mgr().OpenPanel(UIID::SimpleGuideHandPanel, c.args);
        Step(0.f);
        auto* panel = dynamic_cast<SimpleGuideHandPanel*>(Mgr().FindPanel(UIID::SimpleGuideHandPanel));
        ASSERT_NE(panel, nullptr);
        // This case has to run first. The panel is cached, so after another case the hand could
        // still stand where that case put it and would not be at the template's zero.
        if (i == 0) {
            ExpectNear(panel->hand()->GetLocalPosition(), {}, "untouched");
        } else {
            ExpectNear(panel->hand()->GetPosition(), c.expectedNext, "after the first frame");
        }
        Mgr().ClosePanelAsUIID(UIID::SimpleGuideHandPanel);
        Step();
        // The panel can be read after its close because it is cached. For the same reason it must
        // drop its node: a kept one would be followed at the next opening even if the new list
        // named none.
        EXPECT_EQ(panel->follow(), nullptr) << "closing forgets the node";
        ExpectNear(panel->worldOffset(), {}, "and its offset");
    }
}

// A leading "true" marks the place as one on the board, which is taken through the scene camera to
// the screen and from there into the UI.
TEST_F(GuideWordsPanelsTest, TheHandOverABoardPositionStandsWhereTheSceneCameraShowsIt) {
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag(Engine::Camera::kMainCameraTag);
    // The orthographic size is half the height of the view, so this camera shows y from -9.6 to
    // 9.6.
    camera->AddComponent<Engine::Camera>()->SetOrthographicSize(9.6f);
    camera->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    // The UI's world origin is the screen's lower left corner, so centre.y is half the screen's
    // height. A board y of 4.8 is half of 9.6 and lands at centre.y * 1.5; -9.6 lands at 0.
    const Vector3 centre = Mgr().FindPanel(kMainPanel)->GetTransform()->GetPosition();
    struct Case {
        Vector3 board;
        Vector3 expected;  // the hand's world place in the UI
    };
    const Case cases[] = {
        {{0.f, 0.f, 0.f}, centre},
        {{0.f, 4.8f, 3.f}, centre + Vector3{0.f, centre.y * 0.5f, 0.f}},  // half way up the camera's view
        {{0.f, -9.6f, 0.f}, {centre.x, 0.f, 0.f}},                        // the bottom of its view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board.y);
        Mgr().OpenPanel(UIID::SimpleGuideHandPanel, Halvern::EventParam{true, c.board, Vector3{}});
        Step(0.f);
        auto* panel = dynamic_cast<SimpleGuideHandPanel*>(Mgr().FindPanel(UIID::SimpleGuideHandPanel));
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(panel->hand()->GetPosition().x, c.expected.x, 0.5f);
        EXPECT_NEAR(panel->hand()->GetPosition().y, c.expected.y, 0.5f);
        // The board's depth, 3 in the second case, must not carry over into the UI, or the hand
        // would leave the panel's plane.
        EXPECT_EQ(panel->hand()->GetLocalPosition().z, 0.f);
        Mgr().ClosePanelAsUIID(UIID::SimpleGuideHandPanel);
        Step();
    }
}

// The words panels take an offset as text, but this panel needs a Vector3. The place in entry 1 is
// applied before entry 2 is looked at, so the hand already stands on "Ok".
TEST_F(GuideWordsPanelsTest, AHandEntryOfTheWrongKindIsLoggedAndStopsThere) {
    Mgr().OpenPanel(UIID::SimpleGuideHandPanel, Halvern::EventParam{false, At("Ok"), "0|0|0"});
    Step();
    auto* panel = dynamic_cast<SimpleGuideHandPanel*>(Mgr().FindPanel(UIID::SimpleGuideHandPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "SimpleGuideHandPanel open: entry 2 is not an offset"));
    ExpectNear(panel->hand()->GetPosition(), At("Ok"), "placed before the bad entry");
}

TEST_F(GuideWordsPanelsTest, TheGuideHandlerShowsItsHandSlidingAndHidesItWhereItStarted) {
    // Both types have to be registered before the panel is opened, because its JSON names them as
    // components.
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
    Fenmark::Game::ImageFrameAnim::RegisterComponent(registry);
    Fenmark::Game::GuideHandler::RegisterComponent(registry);
    // The handler finds its parts by references written as a path from the panel's root, then a
    // colon and the component type. The hand starts at y 40 and not at zero, so going back to its
    // start can be told from a plain reset.
    Write("UI/Panels/HandlerHost.json", R"({ "name": "HandlerHost", "layer": 5,
      "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
      "components": [ { "type": "Canvas" }, { "type": "RecordingPanel" } ],
      "children": [ { "name": "Guide", "layer": 5, "rect": { "size": [10, 10] },
        "components": [ { "type": "GuideHandler", "m_Hand": { "ref": "Guide/Hand:ImageFrameAnim" },
                          "m_Point": { "ref": "Guide/Point:Image" }, "m_Line": { "ref": "Guide/Line:Image" } } ],
        "children": [
          { "name": "Hand", "layer": 5, "rect": { "pos": [0, 40], "size": [10, 10] },
            "components": [ { "type": "Image" }, { "type": "ImageFrameAnim" } ] },
          { "name": "Point", "layer": 5, "rect": { "size": [10, 10] }, "components": [ { "type": "Image" } ] },
          { "name": "Line", "layer": 5, "rect": { "size": [10, 10] }, "components": [ { "type": "Image" } ] } ] } ] })");
    Register(77, "HandlerHost");
    Open(77);
    Engine::Transform* host = Mgr().FindPanel(77)->GetTransform()->Find("Guide");
    auto* handler = host->GetGameObject()->GetComponent<Fenmark::Game::GuideHandler>();
    ASSERT_NE(handler, nullptr);
    Engine::GameObject* hand = host->Find("Hand")->GetGameObject();
    Engine::GameObject* point = host->Find("Point")->GetGameObject();
    // The hand and point are hidden from the opening on, before the first Show.
    EXPECT_FALSE(hand->IsActiveSelf());
    EXPECT_FALSE(point->IsActiveSelf());
    handler->Show();
    EXPECT_TRUE(hand->IsActiveSelf());
    EXPECT_TRUE(host->Find("Line")->GetGameObject()->IsActiveSelf());
    Step(0.5f);
    // The slide runs from 40 down to -200, so half way is (40 - 200) / 2 = -80.
    EXPECT_NEAR(hand->GetTransform()->GetLocalPosition().y, (40.f - 200.f) / 2.f, 0.5f) << "half way down";
    handler->Hide();
    EXPECT_FALSE(hand->IsActiveSelf());
    EXPECT_FALSE(point->IsActiveSelf());
    // Time passes after the hide, so a slide that was still running would have moved the hand away
    // from 40.
    Step(0.5f);
    EXPECT_NEAR(hand->GetTransform()->GetLocalPosition().y, 40.f, 0.01f) << "back where it started";
}

// Guide position files in a streaming assets folder and an editor folder of the test.
class GuideInfoFilesTest : public Engine::Testing::EngineTest {
protected:
    // The base set-up comes first, and the old paths are read before they are replaced, or
    // TearDown would have nothing to go back to.
    void SetUp() override {
        EngineTest::SetUp();
        // The closing slash is needed, since file names are appended to this path directly.
        m_Streaming = DataFolder() + "/Streaming/";
        std::filesystem::create_directories(m_Streaming);
        m_OldStreaming = Engine::Application::GetStreamingAssetsPath();
        m_OldData = Engine::Application::GetDataPath();
        Engine::Application::SetStreamingAssetsPath(m_Streaming);
        Engine::Application::SetDataPath(DataFolder() + "/Project/Assets");
        // Both are reset after the paths change, so that neither goes on with what it held for the
        // old ones. The search path is added last, to the new FileMgr.
        Halvern::FilePath::ResetForTest();
        (void)Halvern::FileMgr::ResetInstance();
        Halvern::FileMgr::S().AddSearchPath(m_Streaming);
    }
    // Undoes SetUp in the same order, paths before resets, so that later tests do not meet this
    // test's folders.
    void TearDown() override {
        Engine::Application::SetStreamingAssetsPath(m_OldStreaming);
        Engine::Application::SetDataPath(m_OldData);
        Halvern::FilePath::ResetForTest();
        (void)Halvern::FileMgr::ResetInstance();
        EngineTest::TearDown();
    }
    // Reads raw bytes, so that two files can be compared exactly. A file that cannot be opened
    // gives an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Lies beside the Assets folder that SetDataPath is given, not inside it.
    std::string EditorFolder() const { return DataFolder() + "/Project/GuideInfo/"; }

    std::string m_Streaming;
    std::string m_OldStreaming;
    std::string m_OldData;
};

TEST_F(GuideInfoFilesTest, APositionFileRoundTripsThroughBothFolders) {
    EXPECT_EQ(GuideInfoHelper::GetRuntimeSavePath("HeroCell"), "GuideInfo/guide_HeroCell.bin");
    GuideInfo info;
    // The two texts have different forms and both come back unchanged: a record keeps its
    // positions as plain text.
    info.Position1 = "1.5|-2|0";
    info.Position2 = "cell 3,4";
    ASSERT_TRUE(GuideInfoHelper::SaveGuideInfo("HeroCell", info));
    const std::string text = Read(EditorFolder() + "guide_HeroCell.bin");
    EXPECT_NE(text.find("\"Position1\""), std::string::npos);
    EXPECT_LT(text.find("\"Position1\""), text.find("\"Position2\"")) << "members in order";
    // One save writes both folders, and the copies are identical byte for byte.
    EXPECT_EQ(Read(m_Streaming + "GuideInfo/guide_HeroCell.bin"), text);

    const std::unique_ptr<GuideInfo> read = GuideInfoHelper::GetGuideInfo("HeroCell");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Position1, info.Position1);
    EXPECT_EQ(read->Position2, info.Position2);
    // A name with no file gives null, so callers have to check before they read.
    EXPECT_EQ(GuideInfoHelper::GetGuideInfo("Nobody"), nullptr);
}

TEST_F(GuideInfoFilesTest, ABrokenPositionFileIsLoggedAndReadsAsNone) {
    // No save has run in this test, and a file stream does not create missing folders.
    std::filesystem::create_directories(m_Streaming + "GuideInfo");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before it is read. The JSON breaks off inside an array.
    std::ofstream(m_Streaming + "GuideInfo/guide_Bad.bin") << "{\"Position1\": [1,";
    Log().Clear();
    EXPECT_EQ(GuideInfoHelper::GetGuideInfo("Bad"), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "DeserializeJson Failed!"));
}

TEST_F(GuideInfoFilesTest, ExportReplacesTheStreamingFolderWithTheEditorsRecords) {
    GuideInfo a;
    a.Position1 = "a";
    // This save also creates both GuideInfo folders, which the plain file streams below rely on.
    ASSERT_TRUE(GuideInfoHelper::SaveGuideInfo("A", a));
    // "Stale" exists only in the streaming folder and "B" only in the editor's. The export must
    // remove the first and bring in the second, so it replaces the folder and does not merge.
    std::ofstream(m_Streaming + "GuideInfo/guide_Stale.bin") << "{}";
    std::ofstream(EditorFolder() + "guide_B.bin") << R"({"Position1": "b", "Position2": "bb"})";
    Log().Clear();
    ASSERT_TRUE(GuideInfoHelper::ExportAllGuideInfos());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Export Success"));
    EXPECT_FALSE(std::filesystem::exists(m_Streaming + "GuideInfo/guide_Stale.bin"));
    const std::unique_ptr<GuideInfo> b = GuideInfoHelper::GetGuideInfo("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Position2, "bb");

    // One unreadable record makes the whole export return false without the success message, but
    // it does not take back the records already exported.
    std::ofstream(EditorFolder() + "guide_C.bin") << "not json";
    Log().Clear();
    EXPECT_FALSE(GuideInfoHelper::ExportAllGuideInfos());
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kInfo, "Export Success"));
    EXPECT_NE(GuideInfoHelper::GetGuideInfo("A"), nullptr) << "the records before the broken one stay";
}

}  // namespace
}  // namespace GuideTest

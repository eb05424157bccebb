#include "cash/scenes/FloatSceneViewer.h"
#include "cash/scenes/OXSceneHandlers.h"
#include "cash/tables/TDOxSceneTable.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/cash/rewards/RichOXFixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace Fenmark::Game::Testing {
namespace {

// The service's entrance scenes: the table, the handlers the manager makes from it, and
// their reports, which reach subscribers on the main thread.
class OXScenesTest : public RichOXFixture {
protected:
    // Three header lines (sheet, column types, column names), then six rows. The last three are
    // the edge cases: a repeated key, a row without ids and a type in the wrong letter case.
    static constexpr std::string_view kScenes =
        "Scenes\t\t\t\t\t\t\n"
        "string\tstring\tstring\tint\tint\tstring\tstring\n"
        "Key\tName\tOXSceneType\tWidth\tHeight\tIDAndroid\tIDIos\n"
        "float1\tFloat\tFloatScene\t120\t80\tf-101\tf-201\n"
        "dialog1\tDialog\tDialogScene\t0\t0\td-102\td-202\n"
        "native1\tNative\tNativeScene\t0\t0\tn-103\tn-203\n"
        "float1\tAgain\tDialogScene\t0\t0\tx-104\tx-204\n"
        "noid\tNo id\tFloatScene\t0\t0\t\t\n"
        "odd\tOdd\tfloatscene\t0\t0\to-105\to-205\n";

    void TearDown() override {
        // Headers with no rows: parsing this leaves no scenes behind for a later test, such as the
        // one that expects a start without handlers.
        const std::string empty = "Scenes\t\nstring\tstring\nKey\tName\n";
        const Halvern::TableBytes bytes(empty.begin(), empty.end());
        (void)TDOxSceneTable::Parse(&bytes);
        RichOXFixture::TearDown();
    }
    // Call it before Start, which makes the handlers from the rows present at that moment. A
    // failed ASSERT leaves only this helper, and the test body carries on.
    static void ReadScenes() {
        const Halvern::TableBytes bytes(kScenes.begin(), kScenes.end());
        ASSERT_TRUE(TDOxSceneTable::Parse(&bytes));
    }
    // Returns the argument text of each recorded call in the order made, so one comparison checks
    // ids, count and order together.
    static std::vector<std::string> SceneCalls(const std::string& call) {
        std::vector<std::string> out;
        for (const auto& c : Halvern::StandinRecorder::CallsOf("richox", "Scene." + call)) out.push_back(c.args);
        return out;
    }
};

TEST_F(OXScenesTest, WithoutTheTableTheH5StartMakesNoHandler) {
    Start();
    Settle();
    ASSERT_TRUE(RichOXMgr::S().roxH5Inited());
    EXPECT_TRUE(RichOXMgr::S().GetAllFloatSceneHandler().empty());
    EXPECT_TRUE(RichOXMgr::S().GetAllDialogSceneHandlers().empty());
    EXPECT_TRUE(RichOXMgr::S().GetAllNativeSceneHandlers().empty());
    // An unknown key gives a null handler, not an error, so callers must check the result.
    EXPECT_EQ(RichOXMgr::S().GetNativeSceneHandler("native1"), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "m_NativeSceneHandlers False"));
}

TEST_F(OXScenesTest, TheTableMakesOneHandlerPerKeyAndDialogsAndNativesLoadAtOnce) {
    ReadScenes();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Invaild,  TDOxSceneTable Id already exists float1"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Parse Success TDOxScene"));
    // Six rows less the second float1, which is logged and dropped. The rows noid and odd still
    // count here; they are turned away only when handlers are made.
    EXPECT_EQ(TDOxSceneTable::count(), 5);
    EXPECT_EQ(TDOxSceneTable::GetData("missing"), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Can't find key missing in TDOxScene"));

    Start();
    Settle();
    RichOXMgr& mgr = RichOXMgr::S();
    // Only float1 remains: noid has no id to load, and odd's "floatscene" fails because type names
    // are case-sensitive.
    EXPECT_EQ(mgr.GetAllFloatSceneHandler().size(), 1u);
    EXPECT_EQ(mgr.GetAllDialogSceneHandlers().size(), 1u);
    EXPECT_EQ(mgr.GetAllNativeSceneHandlers().size(), 1u);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "ox_scene odd: unknown scene type floatscene"));
    // Keys are unique across the three kinds. A native scene holds native1, so this float request
    // is refused and neither n-999 nor its 1 by 1 size appears in the calls below.
    mgr.AddSceneHandler("native1", "n-999", "FloatScene", 1, 1);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "ox_scene already contains key native1"));

    EXPECT_EQ(SceneCalls("SetSize"), (std::vector<std::string>{"f-101, 120, 80"}));
    EXPECT_EQ(SceneCalls("Load"), (std::vector<std::string>{"d-102", "n-103"}));  // the float scene waits
    const auto floatScene = mgr.GetFloatSceneHandler("float1");
    const auto dialog = mgr.GetDialogSceneHandler("dialog1");
    const auto native = mgr.GetNativeSceneHandler("native1");
    ASSERT_TRUE(floatScene && dialog && native);
    EXPECT_FALSE(floatScene->floatSceneLoaded());
    EXPECT_FALSE(floatScene->isReady());  // its scene gives no answer yet
    EXPECT_TRUE(dialog->dialogSceneLoaded());
    EXPECT_TRUE(dialog->isReady());
    EXPECT_TRUE(native->nativeSceneLoaded());
    // Nobody called Show: a native scene reports itself shown once it has rendered.
    EXPECT_EQ(SceneCalls("ReportShown"), (std::vector<std::string>{"n-103"}));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox_DialogScene_Loaded_dialog1"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox_NativeScene_Loaded_native1, NativeInfo: {title:Cash"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox_NativeScene_OnRenderSuccess_native1"));
}

TEST_F(OXScenesTest, ReportsReachSubscribersOnTheMainThreadAndShowWaitsForTheLoad) {
    ReadScenes();
    Start();
    Settle();
    RichOXMgr& mgr = RichOXMgr::S();
    const auto floatScene = mgr.GetFloatSceneHandler("float1");
    const auto native = mgr.GetNativeSceneHandler("native1");
    const auto dialog = mgr.GetDialogSceneHandler("dialog1");
    std::vector<std::string> heard;
    bool isOffMain = false;
    const std::thread::id mainId = std::this_thread::get_id();
    auto note = [&](const char* what) {
        // The label is captured by value because note's parameter is gone when the event fires;
        // the test's own locals are captured by reference.
        return [&, what](const OXSceneEventArgs& args) {
            // Or-ing keeps the flag set, so a single report from another thread fails the test
            // even if later ones are right.
            isOffMain |= std::this_thread::get_id() != mainId;
            heard.push_back(std::string(what) + " " + args.sceneName);
        };
    };
    const int loaded = floatScene->events().Subscribe(OXSceneEvent::OnLoaded, note("loaded"));
    floatScene->events().Subscribe(OXSceneEvent::OnShown, note("shown"));
    floatScene->events().Subscribe(OXSceneEvent::OnClosed, note("closed"));
    native->events().Subscribe(OXSceneEvent::OnClicked, note("clicked"));

    floatScene->Show();  // before its load: nothing
    dialog->Hide();      // a dialog closes itself: nothing
    native->Hide();
    Settle();
    EXPECT_TRUE(SceneCalls("Show").empty());
    EXPECT_TRUE(SceneCalls("Hide").empty());

    floatScene->Load();
    Settle();
    floatScene->Show();
    floatScene->Hide();
    native->Show();  // the entrance's click
    floatScene->events().Unsubscribe(loaded);
    floatScene->Load();  // loaded already: no second request
    native->Reload();    // loads again whatever its state
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded float1", "shown float1", "closed float1", "clicked native1"}));
    EXPECT_FALSE(isOffMain);
    // The first two come from the start, f-101 from the explicit Load and the last n-103 from
    // Reload. The second Load of f-101 adds nothing.
    EXPECT_EQ(SceneCalls("Load"), (std::vector<std::string>{"d-102", "n-103", "f-101", "n-103"}));
    EXPECT_EQ(SceneCalls("HandleClick"), (std::vector<std::string>{"n-103"}));
    EXPECT_TRUE(floatScene->isReady());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox_FloatScene_Shown_float1"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox_NativeScene_Clicked_native1"));
}

TEST_F(OXScenesTest, AFailedLoadLeavesTheSceneUnloadedAndShowWithoutEffect) {
    // Scripted before the handlers exist, because a native scene requests its load as soon as it
    // is added.
    RichOXStandin::S().Script("SceneLoad", {ROXAnswerTiming::kFail, 0, 7, "no page"});
    Start();
    Settle();
    RichOXMgr::S().AddSceneHandler("native2", "n-300", "NativeScene", 0, 0);
    RichOXMgr::S().AddSceneHandler("float2", "f-300", "FloatScene", 10, 10);
    const auto native = RichOXMgr::S().GetNativeSceneHandler("native2");
    const auto floatScene = RichOXMgr::S().GetFloatSceneHandler("float2");
    std::optional<ROXSceneError> heard;
    // Still in time although the load is already requested: the failure is delivered during
    // Settle.
    native->events().Subscribe(OXSceneEvent::OnFailedToLoad, [&](const OXSceneEventArgs& args) { heard = args.error; });
    floatScene->Load();
    Settle();
    EXPECT_FALSE(native->nativeSceneLoaded());
    ASSERT_TRUE(heard.has_value());
    EXPECT_EQ(heard->code, 7);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox_NativeScene_FailedToLoad_native2{code:7, msg:no page}"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "ox_FloatScene_FailedToLoad_id_float2{code:7"));
    native->Show();
    Settle();
    EXPECT_TRUE(SceneCalls("HandleClick").empty());

    // An empty script drops the scripted failure, so the next load succeeds.
    RichOXStandin::S().Script("SceneLoad", {});
    floatScene->Load();  // a failed load may be tried again
    Settle();
    EXPECT_TRUE(floatScene->floatSceneLoaded());
}

TEST_F(OXScenesTest, FloatPositionsAreDensityIndependentRoundedUp) {
    Start();
    Settle();
    Engine::Screen::SetDpi(320.f);
    RichOXMgr::S().AddSceneHandler("float3", "f-400", "FloatScene", 10, 10);
    RichOXMgr::S().GetFloatSceneHandler("float3")->SetPositionRelative(2, 101, 40);
    // At 320 dpi one unit is 320 / 160 = 2 pixels: 101 / 2 = 50.5 rounds up to 51, and 40 / 2 =
    // 20. The leading 2 is passed on unscaled. The call is recorded at once, so no Settle is
    // needed.
    EXPECT_EQ(SceneCalls("SetPositionRelative"), (std::vector<std::string>{"f-400, 2, 51, 20"}));
    // The density is set statically and would otherwise carry over into later tests.
    Engine::Screen::SetDpi(0.f);
}

TEST_F(OXScenesTest, TheViewerHidesItsImageAndKeepsItsFirstHandler) {
    Start();
    Settle();
    RichOXMgr::S().AddSceneHandler("float4", "f-500", "FloatScene", 10, 10);
    RichOXMgr::S().AddSceneHandler("float5", "f-501", "FloatScene", 10, 10);
    Engine::GameObject* object = Engine::GameObject::Create("viewer");
    Engine::Image* image = object->AddComponent<Engine::Image>();
    FloatSceneViewer* viewer = object->AddComponent<FloatSceneViewer>();
    // The image is hidden by the viewer's own start-up, which needs a frame to run.
    Step();
    EXPECT_FALSE(image->IsEnabled());
    viewer->SetFloatSceenHandler(RichOXMgr::S().GetFloatSceneHandler("float4"));
    // Ignored, since a handler is already set; the Load and Show below therefore go to f-500.
    viewer->SetFloatSceenHandler(RichOXMgr::S().GetFloatSceneHandler("float5"));
    EXPECT_EQ(viewer->GetSceneHandler()->sceneName(), "float4");
    viewer->Show();  // not loaded yet
    viewer->Load();
    Settle();
    viewer->Show();
    Settle();
    // One entry proves two things: the Show before the load was dropped, not queued, and f-501 was
    // never used.
    EXPECT_EQ(SceneCalls("Show"), (std::vector<std::string>{"f-500"}));
}

}  // namespace
}  // namespace Fenmark::Game::Testing

// With the UI tests: the application object's start brings the whole framework up (the UI
// manager included), so its test program is the one that has every framework module.
#include "framework/core/AbstractApplicationMgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"
#include "framework/core/I18Mgr.h"
#include "framework/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace Halvern {
namespace {

// Both fakes push here and SetUp clears it, so a test compares only what its own boot did.
std::vector<std::string> s_Trace;  // what the fakes did, in order

// The game's root manager, as far as the shell sees it.
class FakeGameMgr : public TComponentSingleton<FakeGameMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kGameMgr;
    // Logs in the same "Init[...]" form as the framework's managers, so the boot test can pick it
    // out by prefix and check its place in the start order.
    void InitGameMgr() { Log::i("Init[{0}]", "GameMgr"); }
};

// Never created before quit in these tests.
class FakeGuideMgr : public TComponentSingleton<FakeGuideMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kGuideMgr;
};

// The game's application object: records its start steps and what the language was then.
class FakeApplicationMgr : public AbstractApplicationMgr<FakeApplicationMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kApplicationMgr;

protected:
    // Reads the language prefix at the moment of the call: an entry of "InitThirdLibConfig:pt"
    // proves that the language was chosen before this first step ran.
    void InitThirdLibConfig() override { s_Trace.push_back("InitThirdLibConfig:" + I18Mgr::S().langugePrefix()); }
    void InitAppEnvironment() override { s_Trace.push_back("InitAppEnvironment"); }
    void StartGame() override {
        s_Trace.push_back("StartGame");
        // S() creates the manager under its path on first use, which is why the boot test finds
        // "[Game]/GameMgr" afterwards.
        FakeGameMgr::S()->InitGameMgr();
    }
};

// The first scene's loader: makes the application object when it wakes, leaves when it starts.
class FakeAppLoader : public Engine::Behaviour {
protected:
    void Awake() override {
        // Creates the application object but doesn't run its start steps yet: the line logged
        // below comes before the one of I18Mgr in the boot test.
        FakeApplicationMgr* app = FakeApplicationMgr::S();
        Log::i("Init[{0}]", Engine::TypeNameOf(*app));
    }
    // Removes the whole loader object, not just this component. The application object is a
    // separate object in another scene, so it stays.
    void Start() override { Engine::Object::Destroy(GetGameObject()); }
};

class AbstractApplicationMgrTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(m_Folder.Path().empty());
        // Points the preferences at this test's own folder, so settings stored on the machine
        // can't take the place of the Portuguese system language set next.
        Engine::Preferences::ResetForTest(m_Folder.Path());
        Engine::Application::SetSystemLanguageForTest(Engine::SystemLanguage::Portuguese);
        // The level is global and one test raises it, so the old value is kept here for TearDown
        // to put back.
        m_Level = Log::GetLevel();
        s_Trace.clear();
        (void)I18Mgr::ResetInstance();
        // One listener hears all these ids, so m_Events holds their order across the different
        // events and not just within one.
        for (EngineEventID id : kLifecycleIds) EventSystem::S().Register(id, m_Listener);
    }
    void TearDown() override {
        // m_Listener is bound to this fixture, so it must leave the bus before the fixture is
        // destroyed.
        for (EngineEventID id : kLifecycleIds) EventSystem::S().UnRegister(id, m_Listener);
        Log::SetLevel(m_Level);
        EngineTest::TearDown();
        // Drops the forced language, so that a later test in the same process doesn't start in
        // Portuguese.
        Engine::Application::SetSystemLanguageForTest(std::nullopt);
        Engine::Preferences::ResetForTest(m_Folder.Path());  // drops what this test set, unsaved
    }

    // Builds the first scene with its loader and runs the first frame.
    void Boot() {
        // One frame is enough for the loader to wake and for the application object to go through
        // its start steps: the tests read the full trace right after Boot.
        Engine::GameObject* loader = Engine::GameObject::Create("AppLoader");
        loader->AddComponent<FakeAppLoader>();
        Step();
    }

    // Turns an event into its key followed by its parameters: a pause with true is stored as
    // "1000004 True".
    void OnLifecycle(int key, const EventParam& param) {
        std::string entry = std::to_string(key);
        for (const Engine::Value& v : param) {
            entry += ' ';
            entry += v.ToString();
        }
        // Notes whether the quit flag was already up while the event was being sent. Reading the
        // flag after Quit returned couldn't show that order.
        if (key == static_cast<int>(EngineEventID::OnApplicationQuit)) {
            entry += ComponentSingleton::isApplicationQuit() ? " quitFlag" : " noQuitFlag";
        }
        m_Events.push_back(entry);
        // Throws only after the entry is stored, so the test can see both that this listener ran
        // and what was sent after it.
        if (m_FailFirstPauseEvent && key == static_cast<int>(EngineEventID::OnApplicationPauseChange)) {
            throw std::runtime_error("pause listener failed");
        }
    }

    // SetUp and TearDown loop over this same list, so an id added here is both registered and
    // unregistered.
    static constexpr EngineEventID kLifecycleIds[] = {
        EngineEventID::OnApplicationFocusChange,      EngineEventID::OnApplicationPauseChange,
        EngineEventID::OnAfterApplicationPauseChange, EngineEventID::OnAfterApplicationFocusChange,
        EngineEventID::OnApplicationQuit,
    };
    // Lives until the fixture is destroyed, so its path can still be used by the last preference
    // reset in TearDown.
    PlatformTest::TempFolder m_Folder;
    LogLevel m_Level = LogLevel::Normal;
    OnEvent m_Listener{this, &AbstractApplicationMgrTest::OnLifecycle};
    std::vector<std::string> m_Events;
    bool m_FailFirstPauseEvent = false;
};

TEST_F(AbstractApplicationMgrTest, BootCreatesTheAppObjectAndRunsLanguageThenTheStartSteps) {
    Engine::LogCapture log;
    Boot();

    Engine::GameObject* app = Engine::GameObject::Find("[App]");
    ASSERT_NE(app, nullptr);
    // The application object has to sit in the scene that survives scene loads, or it would go
    // away with the first scene.
    EXPECT_EQ(app->GetScene(), Engine::SceneManager::GetDontDestroyOnLoadScene());
    Engine::GameObject* appObject = Engine::GameObject::Find("[App]/ApplicationMgr");
    ASSERT_NE(appObject, nullptr);
    EXPECT_EQ(appObject->GetComponent<FakeApplicationMgr>(), FakeApplicationMgr::S());
    EXPECT_NE(Engine::GameObject::Find("[Game]/GameMgr"), nullptr);

    // "pt" follows from the Portuguese system language that SetUp forces.
    EXPECT_EQ(s_Trace, (std::vector<std::string>{"InitThirdLibConfig:pt", "InitAppEnvironment", "StartGame"}));
    std::vector<std::string> infos;
    for (const Engine::LogLine& line : log.Lines()) {
        // The resource factory's line comes once per process, with the first resource anyone makes.
        if (line.text == "Init[ResFactory]") continue;
        // rfind with start position 0 can match only at the beginning of the text, so this is a
        // prefix check.
        if (line.kind == Engine::LogKind::kInfo && line.text.rfind("Init[", 0) == 0) infos.push_back(line.text);
    }
    EXPECT_EQ(infos, (std::vector<std::string>{"Init[FakeApplicationMgr]", "Init[I18Mgr]", "Init[GameMgr]"}));

    // The loader left at its start; the application object stays.
    Step();
    EXPECT_EQ(Engine::GameObject::Find("AppLoader"), nullptr);
    EXPECT_NE(FakeApplicationMgr::S(), nullptr);
}

// The level filters the log lines, not the work: the three start steps still run while no info
// line is written.
TEST_F(AbstractApplicationMgrTest, TheLogLevelDecidesWhichStartLinesAreWritten) {
    Log::SetLevel(LogLevel::Warning);
    Engine::LogCapture log;
    Boot();
    EXPECT_EQ(s_Trace.size(), 3u);
    EXPECT_EQ(log.Count(Engine::LogKind::kInfo), 0);
    Log::w("low memory {0}", 12);
    Log::e("save failed {0}", "GameData");
    EXPECT_TRUE(log.Contains(Engine::LogKind::kWarning, "low memory 12"));
    EXPECT_TRUE(log.Contains(Engine::LogKind::kError, "save failed GameData"));
}

TEST_F(AbstractApplicationMgrTest, PauseFocusAndQuitBecomeBusEventsInOrder) {
    Boot();
    Driver().Pause(true);
    Driver().Pause(false);
    Driver().Focus(false);
    Driver().Focus(true);
    EXPECT_FALSE(ComponentSingleton::isApplicationQuit());
    Driver().Quit();
    // A pause sends 1000004 and then 1000005 with the same value, and a focus change sends 1000003
    // and then 1000006. Quit sends one event, and the flag is already up when it arrives.
    EXPECT_EQ(m_Events, (std::vector<std::string>{
                            "1000004 True", "1000005 True", "1000004 False", "1000005 False",
                            "1000003 False", "1000006 False", "1000003 True", "1000006 True",
                            "1000007 quitFlag",
                        }));

    // After quit: managers alive are still there, none is created any more.
    EXPECT_TRUE(ComponentSingleton::isApplicationQuit());
    EXPECT_NE(FakeApplicationMgr::S(), nullptr);
    // Comparing the object count around the call would catch a manager object that was built even
    // though S() returned null.
    const int objectCount = Engine::World::Get().GetGameObjectCount();
    EXPECT_EQ(FakeGuideMgr::S(), nullptr);
    EXPECT_EQ(Engine::World::Get().GetGameObjectCount(), objectCount);
}

// The exception is logged instead of leaving Pause, and the second event, 1000005, is still sent.
TEST_F(AbstractApplicationMgrTest, AFailingPauseListenerDoesNotStopTheAfterPauseEvent) {
    Boot();
    m_FailFirstPauseEvent = true;
    Engine::LogCapture log;
    Driver().Pause(true);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"1000004 True", "1000005 True"}));
    EXPECT_TRUE(log.Contains(Engine::LogKind::kException, "pause listener failed"));
}

TEST_F(AbstractApplicationMgrTest, TheUpdateCallbackRunsEachFrameWhenSet) {
    Boot();
    FakeApplicationMgr* app = FakeApplicationMgr::S();
    int frames = 0;
    app->onApplicationUpdate = Halvern::Run<>([&frames] { ++frames; });
    StepFrames(2);
    EXPECT_EQ(frames, 2);
    // Clearing the callback also ends the use of the captured local, which dies with the test body
    // while the application object lives on. The third frame must leave the count at 2.
    app->onApplicationUpdate = nullptr;
    Step();
    EXPECT_EQ(frames, 2);
}

}  // namespace
}  // namespace Halvern

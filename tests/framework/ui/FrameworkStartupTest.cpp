/*
 * Starts the framework the way the game does, from a built package, and takes it through to the
 * quit. A loader component creates the application object, whose creation brings up the managers
 * and then runs StartGame; that reads two tables and opens a bundled panel. The test checks the
 * managers at their scene paths, waits for the table batch and the panel, then sends pause, focus
 * and quit and compares the recorded events. It compiles only when FM_BUILD_PACKAGE names a
 * package. The fixture resets process-wide state on both sides, because paths, providers and
 * records outlive a single test.
 */
#include "framework/core/FrameworkStartup.h"

#include "engine/base/Log.h"
#include "engine/assets/Resources.h"
#include "engine/base/TypeName.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/package/ZipArchive.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "framework/core/AbstractApplicationMgr.h"
#include "framework/core/AppLoopMgr.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/core/MainThreadHandler.h"
#include "framework/core/ThreadHandler.h"
#include "framework/core/ThreadMgr.h"
#include "framework/core/Timer.h"
#include "framework/data/FilePath.h"
#include "framework/data/FileMgr.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/data/TDConstTable.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/data/TableMgr.h"
#include "framework/res/AssetDataTable.h"
#include "framework/res/AudioMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/res/SceneMgr.h"
#include "framework/res/SceneObjectPoolMgr.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/MsgBoxPanel.h"
#include "framework/ui/PanelList.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Halvern {
namespace {

// The game's application object as far as the framework's start sees it: its start reads a
// table batch and opens a panel of the shipped bundle, as the game's start process does.
class StartupApp : public AbstractApplicationMgr<StartupApp> {
public:
    // The singleton's object is created at this scene path, and the manager table in the test
    // looks for it there.
    static constexpr std::string_view kAbsolutePath = SingletonPath::kApplicationMgr;

    // Both fields are filled by callbacks some frames after StartGame returns, so a test has to
    // wait for them.
    bool isTableBatchDone = false;
    AbstractPanel* openedPanel = nullptr;

protected:
    void StartGame() override {
        // The order matters: the bundle index is read and bundle mode set before the panel records
        // are added, and the records must be there before the panel is opened.
        ResMgr::S()->InitResMgr();
        UIDataTable::SetABMode(true);
        FrameworkPanels::List().AddRecords();
        StartCoroutine(TableMgr::S().ReadAll({TDConstTable::metaData(), TDLanguageTable::metaData()},
                                             Run<>([this] { isTableBatchDone = true; })));
        UIMgr::S()->OpenTopPanel(EngineUI::MsgBoxPanel, UIMgr::OpenCallback([this](AbstractPanel* panel) {
            openedPanel = panel;
        }));
    }
};

// The first scene's loader: makes the application object when it wakes.
class StartupLoader : public Engine::Behaviour {
protected:
    // Asking for the singleton is enough to create it, and with it the rest of the framework; the
    // pointer itself is not needed here.
    void Awake() override { (void)StartupApp::S(); }
};

// A headless world over the package the build made from data/ (tables, built-in resources,
// the UI bundle), with the framework's process-wide state fresh.
class FrameworkStartupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The package file itself serves as the data path, and the streaming assets path is
        // derived from it. Both are set before the reset calls below, so whatever is worked out
        // afresh afterwards sees this package.
        Engine::Application::SetDataPath(FM_BUILD_PACKAGE);
        Engine::Application::SetStreamingAssetsPath(Engine::ApplicationPackage::StreamingAssetsPathOf(FM_BUILD_PACKAGE));
        Engine::ApplicationPackage::ResetForTest();
        FilePath::ResetForTest();
        (void)FileMgr::ResetInstance();
        (void)AssetDataTable::ResetInstance();
        ProjectPathConfig::Reset();
        UIDataTable::ResetForTest();
        auto archive = Engine::ZipArchive::Open(FM_BUILD_PACKAGE);
        ASSERT_TRUE(archive) << FM_BUILD_PACKAGE;
        // The provider takes over the opened archive, and built-in resources are read through it
        // until TearDown removes it.
        Engine::Resources::SetProvider(std::make_shared<Engine::PackageResourceProvider>(std::move(archive)));
        for (EngineEventID id : kLifecycleIds) EventSystem::S().Register(id, m_Listener);
    }
    void TearDown() override {
        for (EngineEventID id : kLifecycleIds) EventSystem::S().UnRegister(id, m_Listener);
        // The world is destroyed while the provider, paths and panel records are still in place,
        // so objects that use them on their way out still find them. Only then is the shared state
        // cleared for the next test.
        EngineTest::TearDown();
        UIDataTable::ResetForTest();
        ProjectPathConfig::Reset();
        Engine::Resources::SetProvider(nullptr);
        Engine::ApplicationPackage::ResetForTest();
        FilePath::ResetForTest();
    }

    // Turns an event into one line of text, the key followed by its parameters, so a whole
    // sequence can be compared at once. A pause arrives as "1000004 True"; the quit has no
    // parameter and stays "1000007".
    void OnLifecycle(int key, const EventParam& param) {
        std::string entry = std::to_string(key);
        for (const Engine::Value& v : param) entry += " " + v.ToString();
        m_Events.push_back(entry);
    }
    static bool IsOn(std::string_view path, const std::type_info& type) {
        Engine::GameObject* go = Engine::GameObject::Find(std::string(path));
        if (!go) return false;
        for (Engine::Component* c : go->GetComponents<Engine::Component>()) {
            // The exact class is required: a component derived from the expected one does not
            // count.
            if (typeid(*c) == type) return true;
        }
        return false;
    }

    static constexpr EngineEventID kLifecycleIds[] = {
        EngineEventID::OnApplicationPauseChange, EngineEventID::OnAfterApplicationPauseChange,
        EngineEventID::OnApplicationFocusChange, EngineEventID::OnAfterApplicationFocusChange,
        EngineEventID::OnApplicationQuit,
    };
    OnEvent m_Listener{this, &FrameworkStartupTest::OnLifecycle};
    std::vector<std::string> m_Events;
};

TEST_F(FrameworkStartupTest, TheApplicationsStartBringsEveryManagerUpAndTheQuitTakesThemDownCleanly) {
    // One frame after the loader appears the whole start must have run, as the manager checks
    // below do not wait.
    Engine::GameObject::Create("AppLoader")->AddComponent<StartupLoader>();
    Step();

    // Every manager is up, each on its scene path, the main-thread handler first of all.
    struct Manager {
        std::string_view path;
        const std::type_info& type;
    } const managers[] = {
        {SingletonPath::kApplicationMgr, typeid(StartupApp)}, {SingletonPath::kMainThreadHandler, typeid(MainThreadHandler)},
        {SingletonPath::kAppLoopMgr, typeid(AppLoopMgr)},     {SingletonPath::kTimer, typeid(Timer)},
        {SingletonPath::kResMgr, typeid(ResMgr)},             {SingletonPath::kUIMgr, typeid(UIMgr)},
        {SingletonPath::kSceneMgr, typeid(SceneMgr)},         {SingletonPath::kAudioMgr, typeid(AudioMgr)},
        {SingletonPath::kSceneObjectPoolMgr, typeid(SceneObjectPoolMgr)},
    };
    for (const Manager& m : managers) {
        SCOPED_TRACE(m.path);
        EXPECT_TRUE(IsOn(m.path, m.type)) << Engine::TypeName(m.type);
    }
    // Collects the start messages in log order, which makes the order of initialisation itself
    // part of the test.
    std::vector<std::string> starts;
    for (const Engine::LogLine& line : Log().Lines()) {
        // The resource factory's line comes once per process, with the first resource anyone makes.
        if (line.text.starts_with("Init[") && line.text != "Init[ResFactory]") starts.push_back(line.text);
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"Init[I18Mgr]", "Init[ResMgr]"}))
        << "the language first, the game's start reading the bundle index after the framework's";
    EXPECT_EQ(ThreadMgr::S().mainThread(), MainThreadHandler::S());
    ASSERT_NE(UIMgr::S()->uiRoot(), nullptr) << "the UI root came from the package";
    EXPECT_TRUE(FileMgr::S().FileExists("config/const.txt"));

    // The game's start ran on top of it: a table batch read on its worker, a bundled panel open.
    StartupApp* app = StartupApp::S();
    // The table batch and the panel load finish independently and in no fixed order, so the wait
    // covers both.
    ASSERT_TRUE(RunUntil([app] { return app->isTableBatchDone && app->openedPanel != nullptr; }));
    EXPECT_GT(TDConstTable::count(), 0);
    EXPECT_GT(TDLanguageTable::count(), 0);
    EXPECT_NE(dynamic_cast<MsgBoxPanel*>(app->openedPanel), nullptr);
    EXPECT_EQ(UIMgr::S()->FindTopPanel(), ToIntKey(EngineUI::MsgBoxPanel));

    // The platform's notifications, then the quit.
    Driver().Pause(true);
    Driver().Focus(false);
    Driver().Focus(true);
    Driver().Pause(false);
    Driver().Quit();
    EXPECT_EQ(m_Events, (std::vector<std::string>{"1000004 True", "1000005 True", "1000003 False", "1000006 False",
                                                  "1000003 True", "1000006 True", "1000004 False", "1000005 False",
                                                  "1000007"}));
    EXPECT_TRUE(ComponentSingleton::isApplicationQuit());
    // A missing worker passes too; what must not happen is a worker that still runs after the
    // quit.
    const auto* worker = dynamic_cast<const ThreadHandler*>(ThreadMgr::S().workThread());
    EXPECT_TRUE(worker == nullptr || !worker->isRunning()) << "the worker was joined at quit";

    // Nothing went wrong on the way.
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0) << (Log().Lines().empty() ? "" : Log().Lines().back().text);
    EXPECT_EQ(Log().Count(Engine::LogKind::kException), 0);
    // The teardown of the fixture destroys the world under the sanitizers.
}

}  // namespace
}  // namespace Halvern

#endif  // FM_BUILD_PACKAGE

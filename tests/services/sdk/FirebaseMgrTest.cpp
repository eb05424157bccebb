#include "tests/services/sdk/MilestonesFixture.h"

#include "engine/base/Exceptions.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeObject.h"
#include "services/sdk/AndroidFirebaseAdapter.h"
#include "services/sdk/SDKMgr.h"

#include <atomic>
#include <thread>

namespace Halvern::Testing {
namespace {

using namespace Firebase;

// Notes the thread an event came on.
struct ThreadProbe {
    // A default id equals that of no running thread, so comparing it with the main thread also
    // fails when no event came.
    std::thread::id thread;
    void On(int, const EventParam&) { thread = std::this_thread::get_id(); }
};

class FirebaseMgrTest : public MilestonesFixture {
protected:
    void SetUp() override {
        MilestonesFixture::SetUp();
        // Registered once per test: Relaunch destroys the managers, but this registration keeps
        // counting across launches.
        EventSystem::S().Register(SDKEventID::OnFirebaseRemoteFinish, OnEvent(&m_Finished, &Counter::On));
    }
    FirebaseMgr& Mgr() {
        FirebaseMgr* mgr = FirebaseMgr::S();
        // EXPECT rather than ASSERT, because ASSERT returns from its function without a value and
        // cannot be used where a reference is returned.
        EXPECT_NE(mgr, nullptr);
        return *mgr;
    }
    // Frames of 0.1 s, each after the platform's thread has answered what was due.
    void PlatformFrames(int count) {
        // The wait runs in real time, at most 200 ms a round, while the frame moves the game's
        // time by 0.1 s. A count of 0 runs no frame, so the caller then sees the state right after
        // Init.
        for (int i = 0; i < count; ++i) {
            (void)FirebaseStandin::WaitForAnswers(std::chrono::milliseconds(200));
            Frames(1);
        }
    }
    // ListFor gives a pointer that is dereferenced here, so these three readers may be called only
    // once the managers hold their lists. The empty second argument is the fallback prefix.
    static std::vector<int> TaichiIds() { return *TaichiMgr::S()->dicConfigByCountry().ListFor("id", ""); }
    static std::vector<int> LevelIds() { return *GgMgr::S()->dicConfigByCountryLevel().ListFor("id", ""); }
    static std::vector<int> VideoIds() { return *GgMgr::S()->dicConfigByCountryIPU().ListFor("id", ""); }
    static int Recorded(const char* method) { return static_cast<int>(StandinRecorder::CallsOf("firebase", method).size()); }

    Counter m_Finished;
};

TEST_F(FirebaseMgrTest, DefaultsAndTheFetchReachBothManagersHoweverTheFetchEnds) {
    struct Case {
        const char* name;
        FirebaseScript script;
        int framesUnfinished;  // frames of 0.1 s in which the step may not have ended yet
        const char* status;    // "remoteconfig ..." line; null: none by the end
        bool isActivating;
        bool isFailureLogged;
        bool isWaitWarned;
    };
    FirebaseScript success;
    FirebaseScript withServerValues;
    withServerValues.serverValues = {{"Taichi25_Top50Percent", "id=40"}, {"RewardVideo_Top40Percent", "id=2"}};
    FirebaseScript failure;
    failure.fetch = FetchAnswer::kFailure;
    FirebaseScript pending;
    pending.fetch = FetchAnswer::kPending;
    FirebaseScript hanging;
    hanging.fetch = FetchAnswer::kNever;
    const Case cases[] = {
        {"success", success, 0, "remoteconfig Success", true, false, false},
        {"server values wait for the next launch", withServerValues, 0, "remoteconfig Success", true, false, false},
        {"no network", failure, 0, "remoteconfig Failure", false, true, false},
        {"pending", pending, 0, "remoteconfig Pending", false, false, false},
        {"hanging: the bounded wait", hanging, 98, nullptr, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch(0);
        // Server values activated in one case would otherwise be served in the next: after the
        // second case the first id threshold would read 40 where the third expects 32. The new
        // script is set after this reset and before Init, which starts the calls that use it.
        FirebaseStandin::ResetForTest();
        m_Finished.count = 0;
        FirebaseStandin::Script(c.script);
        Mgr().Init();
        // For the hanging fetch, 98 frames make 9.8 s, still inside the 10 s wait; the five frames
        // after them make 10.3 s, past its end. The other cases run no frame here and finish
        // within those five.
        PlatformFrames(c.framesUnfinished);
        EXPECT_EQ(m_Finished.count, 0);
        PlatformFrames(5);
        EXPECT_EQ(m_Finished.count, 1);
        EXPECT_TRUE(Mgr().isRemoteFinished());
        // Asserted because the list readers below dereference what the managers hold.
        ASSERT_TRUE(TaichiMgr::S()->isInit());
        ASSERT_TRUE(GgMgr::S()->isInit());
        // The defaults are expected in each case, also where the server sends id=40 and id=2: what
        // a run fetches is activated too late for that run's lists.
        EXPECT_EQ(TaichiIds(), (std::vector<int>{32, 46, 65, 96, 162}));
        EXPECT_EQ(LevelIds(), (std::vector<int>{14, 16, 18}));
        EXPECT_EQ(VideoIds(), (std::vector<int>{3, 5, 6}));
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Firebase init"));
        if (c.status) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, c.status));
        }
        // Only a successful fetch is activated; a failed, pending or unanswered one still ends the
        // step with the defaults.
        EXPECT_EQ(Recorded("FetchAndActivateAsync"), c.isActivating ? 1 : 0);
        EXPECT_EQ(Log().Contains(Engine::LogKind::kError, "Firebase.RemoteConfig.LastFetchStatus.Failure"), c.isFailureLogged);
        EXPECT_EQ(Log().Contains(Engine::LogKind::kWarning, "no answer to the remote configuration fetch after 10 s"),
                  c.isWaitWarned);
        EXPECT_EQ(FirebaseEvents().front(), "login");
        EXPECT_EQ(Recorded("SetDefaultsAsync"), 1);
        EXPECT_EQ(StandinRecorder::CallsOf("firebase", "FetchAsync").at(0).args, "0");
        // Nothing repeats in the run.
        PlatformFrames(20);
        EXPECT_EQ(m_Finished.count, 1);
    }
    // An answer after the wait ended hands nothing over again but still readies the
    // server's values for the next launch.
    Relaunch(0);
    m_Finished.count = 0;
    FirebaseStandin::Script(hanging);
    Mgr().Init();
    // 105 frames are 10.5 s, so the wait has run out and the managers have started before the held
    // fetch is answered.
    PlatformFrames(105);
    EXPECT_EQ(m_Finished.count, 1);
    FirebaseStandin::AnswerHeldFetches(FetchAnswer::kSuccess);
    PlatformFrames(3);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "remoteconfig Success"));
    EXPECT_EQ(Recorded("FetchAndActivateAsync"), 1);
    EXPECT_EQ(m_Finished.count, 1);
}

TEST_F(FirebaseMgrTest, ServerValuesOfThisRunAreUsedFromTheNextLaunchOn) {
    FirebaseScript script;
    script.serverValues = {{"Taichi25_Top50Percent", "id=40|en=25"}, {"RewardVideo_Top40Percent", "id=2"}};
    FirebaseStandin::Script(script);
    Mgr().Init();
    PlatformFrames(5);
    ASSERT_EQ(m_Finished.count, 1);
    // The first threshold is still the built-in 32, although the server has sent 40 by now.
    EXPECT_EQ(TaichiIds().front(), 32);
    (void)FirebaseStandin::WaitForAnswers();

    // The store and the activated values survive the relaunch, so the next Init reads what the
    // last run fetched.
    Relaunch(1);
    m_Finished.count = 0;
    Mgr().Init();
    PlatformFrames(5);
    ASSERT_EQ(m_Finished.count, 1);
    // The server replaces one string, not the whole set: position 0 changes from 32 to 40 and the
    // other four keep their defaults.
    EXPECT_EQ(TaichiIds(), (std::vector<int>{40, 46, 65, 96, 162}));
    // Only the first string has an en entry, so the other four positions of that list are 0.
    EXPECT_EQ(*TaichiMgr::S()->dicConfigByCountry().ListFor("en", ""), (std::vector<int>{25, 0, 0, 0, 0}));
    EXPECT_EQ(VideoIds(), (std::vector<int>{2, 5, 6}));
}

TEST_F(FirebaseMgrTest, AServerEntryThatIsNotAWholeNumberIsSkippedAndBothManagersStillStart) {
    FirebaseScript script;
    // The first value ends in the letter O, not a zero. Entries are judged one at a time, so en=20
    // in the same string is still used.
    script.serverValues = {{"Taichi25_Top50Percent", "id=3O|en=20"}, {"RewardVideo_Top40Percent", "id=two"}};
    FirebaseStandin::Script(script);
    Mgr().Init();
    PlatformFrames(5);
    (void)FirebaseStandin::WaitForAnswers();
    Relaunch(0);
    m_Finished.count = 0;
    // The language is switched to en so that the event at the end depends on the entry that
    // survived beside the bad one.
    I18Mgr::S().SetLang("en");
    Mgr().Init();
    PlatformFrames(5);
    EXPECT_EQ(m_Finished.count, 1);
    ASSERT_TRUE(TaichiMgr::S()->isInit());
    ASSERT_TRUE(GgMgr::S()->isInit());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "TaichiMgr: threshold entry \"id=3O\" of \"id=3O|en=20\" is not a whole number; skipped"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "GgMgr: threshold entry \"id=two\""));
    // A skipped entry leaves 0 at its position, so the later thresholds do not move up.
    EXPECT_EQ(TaichiIds(), (std::vector<int>{0, 46, 65, 96, 162}));
    EXPECT_EQ(VideoIds(), (std::vector<int>{0, 5, 6}));
    // 21 passes the en threshold of 20, and the event carries the threshold, not the amount sent.
    SendEcpm(21.f);
    EXPECT_EQ(FirebaseEvents().back(), "AdLTV_OneDay_Top50Percent, value=20, currency=USD");
}

TEST_F(FirebaseMgrTest, AnUnavailablePlatformStartsNoManagerAndSendsNoEvent) {
    FirebaseScript script;
    script.dependencyStatus = DependencyStatus::UnavailableMissing;
    FirebaseStandin::Script(script);
    Mgr().Init();
    // 150 frames are 15 s, longer than the 10 s fetch wait, so this also shows that no timeout
    // starts the managers later.
    PlatformFrames(150);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_EQ(m_Finished.count, 0);
    EXPECT_EQ(Recorded("FetchAsync"), 0);
    // Live is asked instead of S, because S makes the manager when there is none and would hide
    // the result.
    EXPECT_EQ(TaichiMgr::Live(), nullptr);
    EXPECT_EQ(GgMgr::Live(), nullptr);
}

TEST_F(FirebaseMgrTest, ThePlatformAnswersOnItsOwnThreadAndTheManagersAreFedOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> isCheckOnSdkThread{false};
    std::atomic<bool> isFetchOnSdkThread{false};
    std::string valueInFetch;
    FirebaseApp::CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        isCheckOnSdkThread = FirebaseStandin::IsSdkThread() && std::this_thread::get_id() != mainThread &&
                             status == DependencyStatus::Available;
    });
    FirebaseRemoteConfig& config = *FirebaseRemoteConfig::DefaultInstance();
    // The defaults go in before the fetch is asked for, so the fetch callback can already read
    // "k".
    config.SetDefaultsAsync({{"k", "v"}});
    config.FetchAsync(0, [&] {
        isFetchOnSdkThread = FirebaseStandin::IsSdkThread() && std::this_thread::get_id() != mainThread;
        valueInFetch = FirebaseRemoteConfig::DefaultInstance()->GetValue("k").StringValue();
    });
    ASSERT_TRUE(FirebaseStandin::WaitForAnswers());
    EXPECT_TRUE(isCheckOnSdkThread);
    EXPECT_TRUE(isFetchOnSdkThread);
    EXPECT_EQ(valueInFetch, "v") << "the defaults are in before the fetch answers";
    EXPECT_NE(FirebaseApp::DefaultInstance(), nullptr);

    // Repeated: the answers never touch the managers off the main thread.
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        Relaunch(0);
        m_Finished.count = 0;
        ThreadProbe probe;
        // Kept in a variable because the same handler is passed to UnRegister at the end of the
        // run, before the probe it points to goes out of scope.
        const OnEvent onFinished(&probe, &ThreadProbe::On);
        EventSystem::S().Register(SDKEventID::OnFirebaseRemoteFinish, onFinished);
        Mgr().Init();
        EXPECT_FALSE(Mgr().isRemoteFinished()) << "nothing of the answer is taken inside the call";
        PlatformFrames(3);
        EXPECT_EQ(m_Finished.count, 1);
        EXPECT_EQ(probe.thread, mainThread);
        // 40 lies between the first two id thresholds, 32 and 46, so the last event is the first
        // one, with value 32.
        SendEcpm(40.f);
        EXPECT_EQ(FirebaseEvents().back(), "AdLTV_OneDay_Top50Percent, value=32, currency=USD");
        EventSystem::S().UnRegister(SDKEventID::OnFirebaseRemoteFinish, onFinished);
        // Relaunch keeps the preferences, so they are emptied here; otherwise amounts from earlier
        // runs would still be stored when the next run sends its 40.
        Engine::Preferences::DeleteAll();
    }
}

TEST_F(FirebaseMgrTest, TheStartUpBeginsWithTheRemoteStepAndInstallDataReachTheActivity) {
    const std::shared_ptr<Engine::NativeObject> activity = Engine::NativeBridge::DefineCurrentActivity();
    int activityCalls = 0;
    Engine::NativeBridge::DefineStatic(AndroidFirebaseAdapter::MainActivityClassName(), "AfInitSuccess",
                                       [&](const Engine::NativeArgs& args) {
                                           ++activityCalls;
                                           EXPECT_EQ(args.size(), 1u);
                                           return Engine::Value(true);
                                       });
    // Makes the following S call build a fresh manager on which Init has not run, so the install
    // data find no bridge and are dropped with a warning.
    DestroyManagers();
    FirebaseMgr::S()->AfInitSuccessEvent();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "install data arrived before the platform bridge was made"));
    EXPECT_EQ(activityCalls, 0);

    // Clears the calls recorded so far, so that the first line below comes from SDKMgr's start.
    StandinRecorder::Reset();
    SDKMgr::S()->Init();
    const std::vector<std::string> lines = StandinRecorder::Lines();
    ASSERT_FALSE(lines.empty());
    // The dependency check must come before the recorded calls of the other services.
    EXPECT_EQ(lines.front(), "firebase.CheckAndFixDependenciesAsync()");
    PlatformFrames(5);
    EXPECT_EQ(m_Finished.count, 1);
    FirebaseMgr::S()->AfInitSuccessEvent();
    // One call in total: the early install data are not sent on once the bridge exists.
    EXPECT_EQ(activityCalls, 1);
    EXPECT_EQ(AndroidFirebaseAdapter::MainActivityClassName(), Engine::Application::GetIdentifier() + ".PlayerActivity");
    const FirebaseDataConfig block;
    EXPECT_THROW((void)FirebaseMgr::S()->InitWithConfig(*SDKConfig::S(), block), Engine::NotSupportedException);
}

}  // namespace
}  // namespace Halvern::Testing

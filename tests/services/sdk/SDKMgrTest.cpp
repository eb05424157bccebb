/*
 * Drives the SDK start-up from the permission request to its end. Init asks the permission plugin;
 * once an answer or the end of the wait is taken up in a frame, an event goes out on the bus and
 * the referrer query, analytics adapters, notifications and ads are started. The tests vary the
 * kind, timing and failure of these outside calls and watch the recorder, the log and a counter on
 * the bus. Scripted time moves only through Frames, by 0.1 s a frame, so each wait is a count of
 * frames.
 */
#include "tests/services/sdk/ServicesFixture.h"

#include "services/ads/AdsMgr.h"
#include "services/analytics/DataAnalysisDefine.h"
#include "services/sdk/SDKMgr.h"

#include <algorithm>

namespace Halvern::Testing {
namespace {

using Kind = PermissionPluginStandin::Kind;

// The start-up over the scripted permission plugin and referrer, on the headless clock.
class SDKMgrTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ASSERT_NE(SDKConfig::SetForTest(HubConfig()), nullptr);
        // The wait is a static setting that outlives any SDKMgr object. One test shortens it to 3
        // s, so it is put back both here and in TearDown.
        SDKMgr::SetPermissionWaitSeconds(SDKMgr::kDefaultPermissionWaitSeconds);
        // Has to follow the base SetUp, which replaces the event bus; a listener registered
        // earlier would sit on the old one.
        EventSystem::S().Register(SDKEventID::OnPemissionCallBack, OnEvent(&m_PermissionAnswered, &Counter::On));
    }
    void TearDown() override {
        SDKMgr::SetPermissionWaitSeconds(SDKMgr::kDefaultPermissionWaitSeconds);
        ServicesFixture::TearDown();
    }
    SDKMgr& Sdk() {
        SDKMgr* sdk = SDKMgr::S();
        EXPECT_NE(sdk, nullptr);
        return *sdk;
    }
    // The start-up's outside calls in order, as the services saw them.
    static std::vector<std::string> StartupCalls() {
        std::vector<std::string> out;
        for (const std::string& line : StandinRecorder::Lines()) {
            if (line.rfind("referrer.", 0) == 0 || line.rfind("notifications.", 0) == 0 ||
                line.rfind("permissions.RequestPermissionAsync", 0) == 0) {
                // Cut at the first bracket, "referrer.initInstallReferer(...)" becomes
                // "referrer.initInstallReferer", so the tests compare the order of the calls and
                // not their arguments.
                out.push_back(line.substr(0, line.find('(')));
            }
        }
        return out;
    }
    bool IsContinued() const { return m_PermissionAnswered.count > 0; }

    Counter m_PermissionAnswered;
};

TEST_F(SDKMgrTest, TheFirstAnswerOfAnyKindAndTimingContinuesTheStartUpOnceInItsOrder) {
    struct Case {
        const char* name;
        Kind kind;
        PlatformAnswer when;
        int framesBefore;  // frames in which nothing may have continued yet
    };
    // For the late answer, 15 frames bring the clock to 1.5 s, short of its 2 s, and the 12 frames
    // that follow bring it to 2.7 s. With 0 frames the check comes straight after Init, so even an
    // answer given at once must wait for a frame.
    const Case cases[] = {
        {"granted at once", Kind::kGranted, {AnswerTiming::kAtOnce}, 0},
        {"refused next frame", Kind::kDenied, {AnswerTiming::kNextFrame}, 0},
        {"refused for good, 2 s late", Kind::kDeniedForGood, {AnswerTiming::kLate, 2.f}, 15},
        {"granted from a platform thread", Kind::kGranted, {AnswerTiming::kWorkerThread}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::NativeBridge::Reset();
        AndroidPermissionsManager::ResetForTest();
        StandinRecorder::Reset();
        m_PermissionAnswered.count = 0;
        InstallPlatformStandins({c.kind, c.when}, {{false}, {AnswerTiming::kNever}});
        // The last case's SDKMgr has already continued and its hub already has adapters, so both
        // must be gone before Sdk() is called. They are destroyed immediately because no frame
        // runs in between.
        if (SDKMgr* old = Engine::Object::FindObjectOfType<SDKMgr>()) Engine::Object::DestroyImmediate(old->GetGameObject());
        if (auto* hub = Engine::Object::FindObjectOfType<DataAnalysisMgr>()) Engine::Object::DestroyImmediate(hub->GetGameObject());

        Sdk().Init();
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Init[SDKMgr] Permissions"));
        // Nothing of the answer is taken on the calling or the platform thread.
        EXPECT_FALSE(Sdk().permissionChecked());
        Frames(c.framesBefore);
        EXPECT_FALSE(IsContinued());
        Frames(12);
        EXPECT_TRUE(Sdk().permissionChecked());
        EXPECT_EQ(m_PermissionAnswered.count, 1) << "three answers, one start-up";
        EXPECT_EQ(StartupCalls(),
                  (std::vector<std::string>{"permissions.RequestPermissionAsync", "referrer.initInstallReferer",
                                            "notifications.Initialize", "notifications.RegisterNotificationChannel"}));
        EXPECT_TRUE(DataAnalysisMgr::S()->isAdapterInited());
        EXPECT_TRUE(AdsMgr::S().isInit());
        EXPECT_TRUE(AdsMgr::S().isAdDataRequested());  // built once the start process has read the tables
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Init[SDKMgr] After Permission"));
    }
}

TEST_F(SDKMgrTest, APermissionRequestThatIsNeverAnsweredOrFailsCountsAsARefusalAfterTheWait) {
    for (AnswerTiming timing : {AnswerTiming::kNever, AnswerTiming::kFail}) {
        SCOPED_TRACE(static_cast<int>(timing));
        Engine::NativeBridge::Reset();
        AndroidPermissionsManager::ResetForTest();
        m_PermissionAnswered.count = 0;
        // Without this the second timing could pass on the warning that the first one logged.
        Log().Clear();
        InstallPlatformStandins({Kind::kGranted, {timing}}, {{true}, {AnswerTiming::kNever}});
        if (SDKMgr* old = Engine::Object::FindObjectOfType<SDKMgr>()) Engine::Object::DestroyImmediate(old->GetGameObject());
        // Set before Init so that it governs this request. 25 frames reach 2.5 s, inside the wait,
        // and 10 more reach 3.5 s, beyond it.
        SDKMgr::SetPermissionWaitSeconds(3.f);

        Sdk().Init();
        Frames(25);
        EXPECT_FALSE(IsContinued()) << "still waiting for the plugin";
        Frames(10);
        EXPECT_TRUE(IsContinued());
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "no permission answer after 3 s; going on as for a refusal"));
        // Another 10 s, more than three times the wait, to show that it does not run out a second
        // time.
        Frames(100);
        EXPECT_EQ(m_PermissionAnswered.count, 1);
    }
}

TEST_F(SDKMgrTest, AStepThatThrowsIsLoggedAndTheLaterStepsStillRunOnce) {
    InstallPlatformStandins({Kind::kDenied, {AnswerTiming::kNextFrame}}, {{true}, {AnswerTiming::kNever}});
    // The two failing calls belong to different steps, so the test sees the start-up go on after
    // an early failure and again after a later one.
    StandinRecorder::SetFailing("referrer", "initInstallReferer");
    StandinRecorder::SetFailing("notifications", "Initialize");
    Sdk().Init();
    Frames(5);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kException, "referrer.initInstallReferer failed"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kException, "notifications.Initialize failed"));
    EXPECT_TRUE(DataAnalysisMgr::S()->isAdapterInited()) << "the adapters come after the failed referrer query";
    EXPECT_EQ(m_PermissionAnswered.count, 1);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Init[SDKMgr] After Permission"));
    // A direct second call after the start-up has run must send no further event, so the count
    // stays at 1.
    Sdk().InitSDKAfterRequestPermission();
    EXPECT_EQ(m_PermissionAnswered.count, 1);
}

TEST_F(SDKMgrTest, RegainedFocusChecksRetentionOnlyOnceTheAdaptersExist) {
    InstallPlatformStandins({Kind::kGranted, {AnswerTiming::kLate, 1.f}}, {{true}, {AnswerTiming::kNever}});
    Sdk().Init();
    // The answer is still 1 s away, so there are no adapters yet. The stored first-install time
    // serves as the trace of a retention check: empty means that none has run.
    Sdk().OnApplicationFocus(true);
    EXPECT_TRUE(Engine::Preferences::GetString(DataAnalysisDefine::FIRST_INSTALL_TIMESTAMP).empty());
    Frames(15);
    ASSERT_TRUE(IsContinued());
    // Losing focus must not run the check either, even with the adapters in place; only the
    // regained focus below may store the time.
    Sdk().OnApplicationFocus(false);
    EXPECT_TRUE(Engine::Preferences::GetString(DataAnalysisDefine::FIRST_INSTALL_TIMESTAMP).empty());
    Sdk().OnApplicationFocus(true);
    EXPECT_FALSE(Engine::Preferences::GetString(DataAnalysisDefine::FIRST_INSTALL_TIMESTAMP).empty());
}

TEST_F(SDKMgrTest, APlatformWithoutThePluginRefusesAtOnce) {
    Sdk().Init();
    Frames(2);
    EXPECT_TRUE(IsContinued());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "no permission plugin on this platform"));
}

}  // namespace
}  // namespace Halvern::Testing

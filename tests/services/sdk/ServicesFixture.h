#pragma once

#include "engine/base/WallClock.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EventSystem.h"
#include "framework/core/OnEvent.h"
#include "framework/core/SDKEventID.h"
#include "framework/core/ServiceHooks.h"
#include "framework/core/ThreadMgr.h"
#include "framework/core/Timer.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/analytics/RangersClientMgr.h"
#include "services/analytics/TTEventSender.h"
#include "services/config/AbstractSDKAdapter.h"
#include "services/config/SDKConfig.h"
#include "services/sdk/AndroidPermissionsManager.h"
#include "services/sdk/InstallReferrerMgr.h"
#include "services/standins/FacebookAppEvents.h"
#include "services/standins/Firebase.h"
#include "services/standins/GameAnalytics.h"
#include "services/standins/PlatformStandins.h"
#include "services/standins/StandinRecorder.h"
#include "services/standins/Tenjin.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Halvern::Testing {

// What the recording adapters were handed, in order across all of them ("rec1.CustomEvent(x, y)").
inline std::vector<std::string>& AdapterJournal() {
    static std::vector<std::string> s_Journal;
    return s_Journal;
}

// An analytics adapter that notes every call it gets, under a platform name of its choice;
// with isThrowing its custom events fail after being noted.
class RecordingAdapter : public DataAnalysisAdapterBase, public AbstractSDKAdapter {
public:
    RecordingAdapter(std::string platform, bool isThrowing, bool isAccepting)
        : m_Platform(std::move(platform)), m_IsThrowing(isThrowing), m_IsAccepting(isAccepting) {}

    [[nodiscard]] std::string Platform() const override { return m_Platform; }
    void CustomEvent(const std::string& eventID, const Engine::Value& label) override {
        Note("CustomEvent", eventID + ", " + (label.IsNull() ? std::string("null") : label.ToString()));
        if (m_IsThrowing) throw Engine::Exception("adapter broke");
    }
    void CustomEventDic(const std::string& eventID, const TextDic& dic) override {
        Note("CustomEventDic", eventID + ", " + DicText(dic));
    }
    void CustomEventDic(const std::string& eventID, const ValueDic* dic) override {
        Note("CustomEventDic", eventID + ", " + (dic ? DicText(*dic) : std::string("null")));
    }
    void OnApplicationFocus() override { Note("OnApplicationFocus", {}); }
    void LevelBegin(const std::string& levelID) override { Note("LevelBegin", levelID); }

protected:
    bool DoAdapterInit(const SDKConfig&, const SDKAdapterConfig&) override { return m_IsAccepting; }

private:
    void Note(const char* call, const std::string& args) {
        AdapterJournal().push_back(m_Platform + "." + call + "(" + args + ")");
    }
    std::string m_Platform;
    bool m_IsThrowing;
    bool m_IsAccepting;
};

// A headless world with the framework's thread handler and timer, a frozen wall clock in
// UTC, fresh stand-ins of every outside service and a configuration given as JSON text.
class ServicesFixture : public Engine::Testing::EngineTest {
protected:
    // The day the tests start on (local = UTC).
    static Engine::DateTime StartDay() { return Engine::DateTime(2026, 3, 2, 10, 0, 0); }

    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::SetLocalOffsetForTest(0);
        Engine::WallClock::SetNowForTest(StartDay().Ticks());
        if (ThreadMgr::HasInstance()) ThreadMgr::S().Shutdown();
        ThreadMgr::ResetInstance().Init();
        (void)EventSystem::ResetInstance();
        ASSERT_NE(Timer::S(), nullptr);
        ResetOutsideServices();
        AdapterJournal().clear();
        ServiceHooks::ResetForTest();
        ServiceHooks::SetPermissions(&AndroidPermissionsManager::Hook());
        for (const char* name : {"Test.Rec1", "Test.Rec2", "Test.Attribution", "Test.Broken", "Test.Refusing"}) {
            const std::string className = name;
            DataAnalysisMgr::RegisterAdapterCreator(className, [className]() -> std::unique_ptr<ISDKAdapter> {
                if (className == "Test.Rec1") return std::make_unique<RecordingAdapter>("rec1", false, true);
                if (className == "Test.Rec2") return std::make_unique<RecordingAdapter>("rec2", false, true);
                if (className == "Test.Attribution") return std::make_unique<RecordingAdapter>("appsflyer", false, true);
                if (className == "Test.Broken") return std::make_unique<RecordingAdapter>("broken", true, true);
                return std::make_unique<RecordingAdapter>("refusing", false, false);
            });
        }
    }
    void TearDown() override {
        for (const char* name : {"Test.Rec1", "Test.Rec2", "Test.Attribution", "Test.Broken", "Test.Refusing"}) {
            DataAnalysisMgr::UnregisterAdapterCreator(name);
        }
        ThreadMgr::S().Shutdown();
        EngineTest::TearDown();
        ResetOutsideServices();
        SDKConfig::ResetForTest();
        ServiceHooks::ResetForTest();
        Engine::WallClock::ResetForTest();
    }

    static void ResetOutsideServices() {
        StandinRecorder::Reset();
        FacebookAppEvents::ResetForTest();
        GameAnalytics::ResetForTest();
        Tenjin::ResetForTest();
        Firebase::FirebaseStandin::ResetForTest();
        TTEventSender::ResetForTest();
        WendleEvtDefine::ResetForTest();
        (void)RangersClientMgr::ResetInstance();
        AndroidPermissionsManager::ResetForTest();
        InstallReferrerMgr::S().ResetForTest();
    }

    // A configuration whose analytics blocks name the recording adapters: attribution,
    // rec1, the broken one, rec2 (the others off) unless the text says otherwise.
    static std::string HubConfig(const std::string& extraAnalysis = {}) {
        return R"({ "dataAnalysisConfig": {
            "appsflyerConfig": { "adapterClassName": "Test.Attribution" },
            "facebookConfig": { "adapterClassName": "Test.Rec1" },
            "talkingDataConfig": { "adapterClassName": "Test.Broken" },
            "tenjinConfig": { "adapterClassName": "Test.Rec2" },
            "rangersConfig": { "isEnable": false },
            "embedsdkConfig": { "isEnable": false, "enableAF": false },
            "gaConfig": { "isEnable": false },
            "firebaseConfig": { "isEnable": false })" +
               extraAnalysis + " } }";
    }

    // The hub of this world, started as the SDK start-up does.
    DataAnalysisMgr& Hub() {
        DataAnalysisMgr* hub = DataAnalysisMgr::S();
        EXPECT_NE(hub, nullptr);
        return *hub;
    }
    DataAnalysisMgr& StartedHub(const std::string& config) {
        EXPECT_NE(SDKConfig::SetForTest(config), nullptr);
        DataAnalysisMgr& hub = Hub();
        hub.Init();
        hub.InitSupplement();
        return hub;
    }

    // Frames of dt seconds on both clocks, the wall clock moving along.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            Engine::WallClock::AdvanceForTest(dt);
            Step(dt, dt);
        }
    }

    // A bus listener counting one event.
    struct Counter {
        int count = 0;
        void On(int, const EventParam&) { ++count; }
    };
};

}  // namespace Halvern::Testing

/*
 * Checks the CustomExtensions helpers, and a few neighbours such as device ids and the handler
 * registry, against fakes and a clock, frame step and preferences the tests control. The fixture's
 * analytics recorder, float message hook and reward listener all write to one journal, so a test
 * can compare the exact order of effects that come from different sources. The fake ad service
 * holds a show request until the test answers it, which separates asking for an ad from its
 * result. Hooks and clock settings are shared state: the fixture installs and clears the hooks
 * around each test, while the device id reader, the vibrator and the registry entries are cleared
 * by the tests that set them.
 */
#include "framework/core/CustomExtensions.h"

#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/core/CustomVibration.h"
#include "framework/core/DeviceID.h"
#include "framework/core/DeviceInfoHelper.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ServiceHooks.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Halvern {
namespace {

using Engine::DateTime;
using Journal = std::vector<std::string>;

// Records every analytics event, float message and reward event into one journal, in order.
class RecordingAnalytics : public IAnalyticsHook {
public:
    explicit RecordingAnalytics(Journal& journal) : m_Journal(journal) {}
    void CustomEvent(const std::string& eventName, const std::string& tag) override {
        // Joins name and tag with a bar, so one expected string such as
        // "c_ads_reward_click|Revive" checks both at once.
        m_Journal.push_back(eventName + "|" + tag);
    }

private:
    // A reference to the fixture's journal, not a copy, so these entries interleave with the
    // callback and reward entries in the order they happen.
    Journal& m_Journal;
};

// An ad service that is ready or not and answers the show request when the test says so.
class FakeAds : public IAdHook {
public:
    bool IsAdReady(const std::string& adInterface) override {
        // Keeps each question, so a test can check both which interface was asked about and that
        // it was asked exactly once.
        m_AskedInterfaces.push_back(adInterface);
        return m_IsReady;
    }
    bool IsMixViewAdReady(const std::string&) override { return m_IsReady; }
    // Only stores the request. Nothing is called back here, which lets a test look at the request
    // and step frames before the result arrives.
    void Show(AdShowRequest request, const std::string& tag) override {
        m_Pending = std::move(request);
        m_ShowTag = tag;
    }
    // Plays the ad panel's answer. The request is moved out and the slot emptied before onResult
    // runs, so a callback that shows another ad would fill m_Pending without having it wiped
    // afterwards.
    void Answer(bool isShown, bool isRewarded, bool isClicked) {
        // A failed ASSERT leaves only this method, not the calling test, but it does keep the
        // empty optional from being dereferenced.
        ASSERT_TRUE(m_Pending.has_value());
        AdShowRequest request = std::move(*m_Pending);
        m_Pending.reset();
        request.onResult(AdShowOutcome{isShown, isRewarded, isClicked, "r1"});
    }

    bool m_IsReady = false;
    std::optional<AdShowRequest> m_Pending;
    std::string m_ShowTag;
    std::vector<std::string> m_AskedInterfaces;
};

// Notes a reward event together with the size of its parameter, so "reward-event:0" means the
// event came with an empty one.
class RewardListener {
public:
    explicit RewardListener(Journal& journal) : m_Journal(journal) {}
    void OnReward(int, const EventParam& param) { m_Journal.push_back("reward-event:" + std::to_string(param.size())); }
    // Builds a new delegate on each call. Register and UnRegister therefore get two separate
    // objects made from the same listener and method, and removal depends on the two being
    // matched.
    Halvern::OnEvent Fun() { return Halvern::OnEvent(this, &RewardListener::OnReward); }

private:
    Journal& m_Journal;
};

// Shared setup for all the tests here. The hooks receive the addresses of its members, so they
// must not outlive it.
class CustomExtensionsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clears whatever an earlier test left behind before the fakes go in; doing it after the
        // Set calls would remove them again.
        ServiceHooks::ResetForTest();
        CustomExtensions::ResetForTest();
        ServiceHooks::SetAnalytics(&m_Analytics);
        ServiceHooks::SetAds(&m_Ads);
        ServiceHooks::SetFloatMessage([this](const std::string& text) { m_Journal.push_back("float:" + text); });
        EventSystem::S().Register(EngineEventID::OnRewardAdsSuccess, m_Reward.Fun());
    }
    // Unregisters the listener and drops the hooks while the members they point to still exist.
    // The wall clock is reset too, since several tests fix its time and offset.
    void TearDown() override {
        EventSystem::S().UnRegister(EngineEventID::OnRewardAdsSuccess, m_Reward.Fun());
        ServiceHooks::ResetForTest();
        CustomExtensions::ResetForTest();
        Engine::WallClock::ResetForTest();
        EngineTest::TearDown();
    }
    // Makes a caller's callback that journals the click flag, so an expected list shows when it
    // ran and also what it was given.
    CustomExtensions::AdCallback Callback() {
        return [this](bool isClicked) { m_Journal.push_back(std::string("callback:") + (isClicked ? "true" : "false")); };
    }

    // The recorders below keep a reference to this journal, so tests clear it in place between
    // cases.
    Journal m_Journal;
    RecordingAnalytics m_Analytics{m_Journal};
    FakeAds m_Ads;
    RewardListener m_Reward{m_Journal};
};

// Runs PlayAd through each outcome and compares the whole journal, so an extra, missing or
// reordered entry fails. The placement picks the event family: "MainReward" gives the reward
// events, the float message and the reward event, while "MainInter" gives the inter events and,
// when no ad is ready, no message.
TEST_F(CustomExtensionsTest, PlayAdSendsItsEventsInOrderAndCallsBackOnlyAfterAShownRewardedAd) {
    struct Case {
        const char* name;
        std::string placement;
        bool isReady;
        // With nullopt the request is left unanswered, as opposed to being answered with three
        // false flags.
        std::optional<std::array<bool, 3>> answer;  // shown, rewarded, clicked
        Journal expected;
    };
    // The callback needs both shown and rewarded. Shown, unrewarded and clicked {true, false,
    // true} stops after the ready event, and so does {false, true, true}; {true, true, false} goes
    // on with "callback:false", then the success event. Names are compared letter by letter, so
    // keep their spelling in step with the code under test.
    const Case cases[] = {
        {"reward, not ready", "MainReward", false, std::nullopt,
         {"c_ads_reward_click|Revive", "float:Sorry, the video is not ready yet. Please try again later."}},
        {"reward, ready, not answered yet", "MainReward", true, std::nullopt,
         {"c_ads_reward_click|Revive", "c_ads_reward_ready|Revive"}},
        {"reward, shown rewarded clicked", "MainReward", true, std::array{true, true, true},
         {"c_ads_reward_click|Revive", "c_ads_reward_ready|Revive", "callback:true", "c_ads_reward_succeed|Revive",
          "reward-event:0"}},
        {"reward, shown rewarded not clicked", "MainReward", true, std::array{true, true, false},
         {"c_ads_reward_click|Revive", "c_ads_reward_ready|Revive", "callback:false", "c_ads_reward_succeed|Revive",
          "reward-event:0"}},
        {"reward, shown unrewarded", "MainReward", true, std::array{true, false, true},
         {"c_ads_reward_click|Revive", "c_ads_reward_ready|Revive"}},
        {"reward, rewarded but not shown", "MainReward", true, std::array{false, true, true},
         {"c_ads_reward_click|Revive", "c_ads_reward_ready|Revive"}},
        {"inter, not ready", "MainInter", false, std::nullopt, {"c_ads_inter_cilck|Revive"}},
        {"inter, shown rewarded", "MainInter", true, std::array{true, true, false},
         {"c_ads_inter_cilck|Revive", "c_ads_inter_ready|Revive", "callback:false", "c_ads_inter_success|Revive"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Journal.clear();
        // Assigning a new value resets the pending request, the tag and the asked interfaces,
        // while the object keeps the address given to ServiceHooks, so it need not be installed
        // again.
        m_Ads = FakeAds();
        m_Ads.m_IsReady = c.isReady;
        CustomExtensions::PlayAd("Revive", Callback(), "Reward0", c.placement);
        // One entry means readiness is asked once per PlayAd, whether or not an ad is ready.
        EXPECT_EQ(m_Ads.m_AskedInterfaces, Journal{"Reward0"});
        // Show must be reached only when the service said it was ready.
        EXPECT_EQ(m_Ads.m_Pending.has_value(), c.isReady);
        if (m_Ads.m_Pending) {
            EXPECT_TRUE(m_Ads.m_Pending->forceShow);
            EXPECT_EQ(m_Ads.m_Pending->placementId, c.placement);
            EXPECT_EQ(m_Ads.m_ShowTag, "Revive");
        }
        // For the cases without an answer, these frames also show that nothing more is journaled
        // while the request waits.
        StepFrames(3);  // the ad panel answers frames later
        if (c.answer) m_Ads.Answer((*c.answer)[0], (*c.answer)[1], (*c.answer)[2]);
        EXPECT_EQ(m_Journal, c.expected);
    }
}

// Fixes where the common callback falls in a rewarded ad: after the caller's callback and before
// the success event and the reward event. The second half repeats the call with every service hook
// removed.
TEST_F(CustomExtensionsTest, TheCommonAdCallbackRunsAfterTheCallersAndWithoutServicesNothingBreaks) {
    CustomExtensions::SetAdCommonCallback([this] { m_Journal.push_back("common"); });
    m_Ads.m_IsReady = true;
    CustomExtensions::PlayAd("OfflineReward", Callback(), "Reward0", "MainReward");
    m_Ads.Answer(true, true, true);
    EXPECT_EQ(m_Journal, (Journal{"c_ads_reward_click|OfflineReward", "c_ads_reward_ready|OfflineReward", "callback:true",
                                  "common", "c_ads_reward_succeed|OfflineReward", "reward-event:0"}));

    // Takes away analytics, ads and the float message together. The reward listener is still
    // registered, so the empty journal below also shows that no reward is given without an ad
    // service.
    ServiceHooks::ResetForTest();
    m_Journal.clear();
    CustomExtensions::PlayAd("OfflineReward", Callback(), "Reward0", "MainReward");
    EXPECT_TRUE(m_Journal.empty());
    EXPECT_FALSE(CustomExtensions::IsAdReady("Reward0"));
    // With no float message hook the "not ready" text has nowhere to go, and a warning in the log
    // takes its place.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "no float message"));
}

// A permission bridge that knows which permissions are granted and answers later.
class FakePermissions : public IPermissionHook {
public:
    // The presence of the key decides; the bool stored under it is not read.
    bool IsPermissionGranted(const std::string& permission) override { return m_Granted.count(permission) > 0; }
    void Request(const std::vector<std::string>& permissions, PermissionCallbacks callbacks) override {
        m_Requests.push_back(permissions);
        // Each request replaces the callbacks of the one before, so a test must answer a request
        // before making the next one if it wants to check those handlers.
        m_Callbacks = std::move(callbacks);
    }
    std::map<std::string, bool> m_Granted;
    std::vector<std::vector<std::string>> m_Requests;
    PermissionCallbacks m_Callbacks;
};

// Separates the single request, which skips a permission already granted, from the list request,
// which passes its list on unfiltered.
TEST_F(CustomExtensionsTest, PermissionRequestsSkipGrantedOnesAndForwardEachAnswer) {
    FakePermissions bridge;
    bridge.m_Granted["android.permission.CAMERA"] = true;
    ServiceHooks::SetPermissions(&bridge);
    // Makes a handler that tags its argument with a fixed kind, so the three handlers can be told
    // apart in the journal.
    const auto note = [this](const char* kind) {
        return [this, kind](const std::string& p) { m_Journal.push_back(std::string(kind) + ":" + p); };
    };

    // A granted permission causes no request and no call of the granted handler either: the
    // journal is not cleared before the exact comparison below, which starts with "granted:a".
    CustomExtensions::RequestPermission("android.permission.CAMERA", note("granted"), note("denied"), note("never"));
    EXPECT_TRUE(bridge.m_Requests.empty());

    CustomExtensions::RequestPermission("android.permission.READ_PHONE_STATE", note("granted"), note("denied"),
                                        note("never"));
    // Must be an ASSERT, because without a request the stored callbacks would be empty and calling
    // them would throw.
    ASSERT_EQ(bridge.m_Requests.size(), 1u);
    // The letters differ from the permission asked for, which shows that a handler receives the
    // text the bridge reports and not the requested name.
    bridge.m_Callbacks.onGranted("a");
    bridge.m_Callbacks.onDenied("b");
    bridge.m_Callbacks.onDeniedAndDontAskAgain("c");
    EXPECT_EQ(m_Journal, (Journal{"granted:a", "denied:b", "never:c"}));

    CustomExtensions::RequestPermissions({"android.permission.CAMERA", "x"}, note("granted"), note("denied"),
                                         note("never"));
    ASSERT_EQ(bridge.m_Requests.size(), 2u);
    // CAMERA is still marked as granted, yet it stays in the list.
    EXPECT_EQ(bridge.m_Requests[1], (std::vector<std::string>{"android.permission.CAMERA", "x"}));

    bridge.m_Requests.clear();
    // Makes three requests of one permission each, in this order, and not one request with three
    // names. None of them is granted in the bridge, so none is skipped.
    CustomExtensions::RequestSensitivePermissions();
    EXPECT_EQ(bridge.m_Requests,
              (std::vector<std::vector<std::string>>{{"android.permission.READ_PHONE_STATE"},
                                                     {"android.permission.WRITE_EXTERNAL_STORAGE"},
                                                     {"android.permission.ACCESS_COARSE_LOCATION"}}));
}

// The return value is the number of days since the stored date, or 999999 when there is no usable
// date. Today's date is written only for a positive result, so a date in the future stays as it
// was.
TEST_F(CustomExtensionsTest, CheckIsNewDayCountsWholeDaysAndStoresOnlyWhenADayHasPassed) {
    constexpr const char* kKey = "Gameplay_StartDate";
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // nullopt: key absent
        int expected;
        std::string storedAfter;
    };
    // Local now: 10 March 2024, 23:59; stored dates are written in the day text form.
    const std::string today = "2024-03-10";
    // From 10 February to 10 March 2024 is 19 + 10 = 29 days, because that February has 29 days.
    // The future case gives -2 although only 24 hours and 1 minute separate the clock from that
    // midnight, so the count goes by calendar day and does not round toward zero.
    const Case cases[] = {
        {"first use", std::nullopt, 999999, today},
        {"empty text", std::string(), 999999, today},
        {"same day", today, 0, today},
        {"yesterday", "2024-03-09", 1, today},
        {"a month ago", "2024-02-10", 29, today},
        {"in the future stays", "2024-03-12", -2, "2024-03-12"},
        // A damaged text counts as a new day, so the daily reset still happens.
        {"not a date", "garbage", 999999, today},
        {"impossible date", "2024-02-31", 999999, today},
    };
    // A zero offset makes local time equal to the time set below; with another offset 23:59 could
    // already fall on a different local day.
    Engine::WallClock::SetLocalOffsetForTest(0);
    Engine::WallClock::SetNowForTest(DateTime(2024, 3, 10, 23, 59, 0).Ticks());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the first case, which needs an absent key, could find a value, and each
        // later case would start from what the previous one stored.
        Engine::Preferences::DeleteKey(kKey);
        if (c.stored) Engine::Preferences::SetString(kKey, *c.stored);
        EXPECT_EQ(CustomExtensions::CheckIsNewDay(kKey), c.expected);
        EXPECT_EQ(Engine::Preferences::GetString(kKey), c.storedAfter);
    }
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "garbage"));
}

// The date counts, not the elapsed time: two minutes across midnight give 1. The repeated calls
// give 0 because the call before each of them has already stored the current day.
TEST_F(CustomExtensionsTest, CheckIsNewDayAcrossMidnightAndAgain) {
    Engine::WallClock::SetLocalOffsetForTest(0);
    Engine::WallClock::SetNowForTest(DateTime(2024, 3, 10, 23, 59, 0).Ticks());
    EXPECT_EQ(CustomExtensions::CheckIsNewDay("k"), 999999);
    EXPECT_EQ(CustomExtensions::CheckIsNewDay("k"), 0);
    Engine::WallClock::AdvanceForTest(120);  // 00:01 the next day
    EXPECT_EQ(CustomExtensions::CheckIsNewDay("k"), 1);
    EXPECT_EQ(CustomExtensions::CheckIsNewDay("k"), 0);
}

TEST_F(CustomExtensionsTest, TimeStampsCountFromTheEpochInLocalAndUtcTime) {
    // UTC 2024-01-01 00:00:00.0015, local two hours ahead.
    const std::int64_t utcTicks = DateTime(2024, 1, 1).Ticks() + 15'000;
    Engine::WallClock::SetLocalOffsetForTest(7200);
    Engine::WallClock::SetNowForTest(utcTicks);
    const std::int64_t utcSec = 1704067200;
    // The two millisecond readings differ on purpose: CurrentTimeMillis cuts 1.5 ms down to 1,
    // while GetTimeStampUni below rounds it to 2.
    EXPECT_EQ(CustomExtensions::CurrentTimeMillis(), utcSec * 1000 + 1);
    EXPECT_EQ(CustomExtensions::CurrentTimeMillis(utcTicks), utcSec * 1000 + 1);
    EXPECT_EQ(CustomExtensions::GetTimeStampUni(), std::to_string(utcSec * 1000 + 2));  // 1.5 ms to even
    EXPECT_EQ(CustomExtensions::GetTimeStampUniSec(), std::to_string(utcSec));
    // The variants without "Uni" count local time, so they are 7200 seconds ahead of the UTC ones.
    EXPECT_EQ(CustomExtensions::GetTimeStamp(), std::to_string((utcSec + 7200) * 1000 + 2));
    EXPECT_EQ(CustomExtensions::GetTimeStampSec(), std::to_string(utcSec + 7200));
    // With a date as argument the result is in seconds, not milliseconds, and the fraction is cut:
    // one day, 1 second and 999 ms give 86400 + 1.
    EXPECT_EQ(CustomExtensions::GetTimeStamp(DateTime(1970, 1, 2, 0, 0, 1, 999)), "86401");
    EXPECT_EQ(CustomExtensions::GetTimeFromTimestamp("86400000"), DateTime(1970, 1, 2));
    // The text is built from local time less 30 seconds. Measured against UTC the answer would be
    // 30 - 7200 = -7170, so this also fixes which clock is used.
    EXPECT_EQ(CustomExtensions::GetSecFromTimestamps(std::to_string((utcSec + 7200 - 30) * 1000)), 30);
    // The text is in milliseconds and the added amount in seconds: 1000 + 2 * 1000 = 3000. Text
    // that cannot be read counts as 0 and leaves a warning, hence 2000 in the next check.
    EXPECT_EQ(CustomExtensions::GetTimeStampAfterSec("1000", 2), "3000");
    EXPECT_EQ(CustomExtensions::GetTimeStampAfterSec("oops", 2), "2000");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "oops"));
}

// The argument order is not the order in the address: the key is passed second and the channel
// third, but the path ends in channel, then key. Distinct values make a swap visible.
TEST_F(CustomExtensionsTest, TheRemoteValueRequestNamesAppChannelAndKeyInThatOrder) {
    const RemoteConfRequest request = CustomExtensions::GetRequestHelper_GetRemoteConf(
        "app", "k", "ch", "https://conf.example", {{"X-Token", "t"}});
    EXPECT_EQ(request.url, "https://conf.example/v1/kv/app/ch/k");
    EXPECT_EQ(request.headers, (std::map<std::string, std::string>{{"X-Token", "t"}}));
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_DOUBLE_EQ(request.timeoutSeconds, 15.0);
    EXPECT_EQ(request.retries, 3);
    EXPECT_DOUBLE_EQ(request.retryDelaySeconds, 5.0);
}

// The overloads that take no plain duration, and Cancel, record negative markers, so a list of
// positive numbers proves that only the millisecond overload was used.
class RecordingVibrator : public IVibrator {
public:
    void Vibrate() override { m_Calls.push_back(-1); }
    void Vibrate(std::int64_t ms) override { m_Calls.push_back(ms); }
    void Vibrate(const std::vector<std::int64_t>&, int) override { m_Calls.push_back(-2); }
    void Cancel() override { m_Calls.push_back(-3); }
    std::vector<std::int64_t> m_Calls;
};

TEST_F(CustomExtensionsTest, DeviceHelpersFollowTheirPreferences) {
    struct AttrCase {
        std::optional<std::string> value;
        bool isNonOrganic;
    };
    // The comparison ignores case and surrounding white space, including the line break, and an
    // absent preference counts as organic.
    const AttrCase attrs[] = {{std::nullopt, false}, {" Non-Organic \n", true}, {"organic", false}, {"non-organic", true}};
    for (const AttrCase& c : attrs) {
        SCOPED_TRACE(c.value.value_or("<absent>"));
        Engine::Preferences::DeleteKey("AppsFlyerAttr");
        if (c.value) Engine::Preferences::SetString("AppsFlyerAttr", *c.value);
        EXPECT_EQ(CustomExtensions::IsAfNonOrganic(), c.isNonOrganic);
    }

    RecordingVibrator vibrator;
    CustomVibration::SetVibrator(&vibrator);
    CustomExtensions::DoBuzz(40);  // absent state counts as on
    // Zero turns the buzz off. The value 2 further down still buzzes, so the state is not limited
    // to 0 and 1.
    Engine::Preferences::SetInt("BuzzState", 0);
    CustomExtensions::DoBuzz(50);
    Engine::Preferences::SetInt("BuzzState", 2);
    CustomExtensions::DoBuzz(60);
    // The vibrator is a local object, so it has to be taken out before the test ends. The buzz of
    // 70 then has no target and must pass quietly.
    CustomVibration::SetVibrator(nullptr);
    CustomExtensions::DoBuzz(70);
    EXPECT_EQ(vibrator.m_Calls, (std::vector<std::int64_t>{40, 60}));
    EXPECT_EQ(CustomExtensions::GetSDKChannel(), "googleplay");
}

// Covers each way the platform id can be missing. The combined id is the Android id, an underscore
// and the engine's unique identifier, so a failed read still gives a usable "android_" plus
// identifier.
TEST_F(CustomExtensionsTest, DeviceIdsFallBackToAndroidWhenThePlatformIdIsMissing) {
    const std::string uuid = Engine::DeviceInfo::GetDeviceUniqueIdentifier();
    // An empty identifier would make the suffix checks below prove nothing.
    ASSERT_FALSE(uuid.empty());
    struct Case {
        const char* name;
        DeviceID::AndroidIdReader reader;
        std::string androidId;
        bool isErrorLogged;
    };
    const Case cases[] = {
        {"no reader", nullptr, "android", false},
        {"empty id", [] { return std::string(); }, "android", false},
        {"read", [] { return std::string("a1b2"); }, "a1b2", false},
        {"failed read", []() -> std::string { throw std::runtime_error("resolver gone"); }, "android", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the messages of earlier cases, so the error check below speaks for this case
        // alone.
        Log().Clear();
        DeviceID::SetAndroidIdReader(c.reader);
        EXPECT_EQ(DeviceID::GetAndroidID(), c.androidId);
        EXPECT_EQ(DeviceID::Get(), c.androidId + "_" + uuid);
        // A reader that throws is caught and logged as an error, whereas a missing reader or an
        // empty id falls back without one.
        EXPECT_EQ(Log().Contains(Engine::LogKind::kError, "resolver gone"), c.isErrorLogged);
    }
    // TearDown does not touch the reader, so it is removed here to keep it from reaching later
    // tests.
    DeviceID::SetAndroidIdReader(nullptr);
    EXPECT_EQ(DeviceInfoHelper::GetUUID(), uuid);
    EXPECT_EQ(DeviceInfoHelper::GetDeviceModel(), Engine::DeviceInfo::GetDeviceModel());
    EXPECT_FALSE(DeviceInfoHelper::HasIDFA());
    EXPECT_EQ(DeviceInfoHelper::GetIDFA(), "");
}

// Both local network and carrier data count as online; only kNotReachable does not.
TEST_F(CustomExtensionsTest, NetworkStateAndMixedAdReadiness) {
    using R = Engine::NetworkReachability;
    struct Case {
        R reachability;
        bool isOnline;
    };
    for (const Case& c : {Case{R::kReachableViaLocalAreaNetwork, true}, Case{R::kReachableViaCarrierDataNetwork, true},
                          Case{R::kNotReachable, false}}) {
        SCOPED_TRACE(static_cast<int>(c.reachability));
        Engine::Application::SetInternetReachability(c.reachability);
        EXPECT_EQ(CustomExtensions::GetInternetState(), c.isOnline);
    }
    Engine::Application::SetInternetReachability(R::kReachableViaLocalAreaNetwork);
    m_Ads.m_IsReady = true;
    EXPECT_TRUE(CustomExtensions::IsMixViewAdReady("MainInter"));
}

// --- scene, number and collection helpers

class Host : public Engine::Behaviour {};

// Steps the game clock and the real clock separately to show that the delay follows real time. At
// least one frame passes even for a zero or negative delay.
TEST_F(CustomExtensionsTest, CallWithDelayRunsOnALaterFrameByRealTime) {
    Host* host = Engine::GameObject::Create("host")->AddComponent<Host>();
    struct Case {
        const char* name;
        float delay;
        float gameStep;
        float realStep;
        int framesBefore;  // frames stepped without the call yet
    };
    const Case cases[] = {
        {"zero delay: next frame", 0.f, 0.1f, 0.1f, 1},
        {"negative delay: next frame", -1.f, 0.1f, 0.1f, 1},
        {"0.25 s at 0.1 s frames: third frame", 0.25f, 0.1f, 0.1f, 3},
        {"paused game clock still counts", 0.25f, 0.f, 0.1f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        CustomExtensions::CallWithDelay(*host, [&runs] { ++runs; }, c.delay);
        EXPECT_EQ(runs, 0);  // never in the calling frame
        // Steps framesBefore - 1 frames, and the Step after the check must make the call. For 0.25
        // s at 0.1 s per frame, two frames reach 0.2 s and nothing runs; the third reaches 0.3 s
        // and it does. A value of 1 skips the loop.
        for (int f = 1; f < c.framesBefore; ++f) Step(c.gameStep, c.realStep);
        EXPECT_EQ(runs, 0);
        Step(c.gameStep, c.realStep);
        EXPECT_EQ(runs, 1);
        // Extra frames show that the call happens once and does not repeat.
        StepFrames(3);
        EXPECT_EQ(runs, 1);
    }
    CustomExtensions::CallWithDelay(*host, nullptr, 0.f);  // a null action is skipped
    Step();
}

// The tree has two branches, a/a1/target and b/b1/target, with equal names at equal depth, so the
// visiting order decides which "target" is found first.
TEST_F(CustomExtensionsTest, SceneWalksGoBreadthFirstThroughInactiveChildren) {
    using Engine::GameObject;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->GetTransform());
    GameObject* b = GameObject::Create("b", root->GetTransform());
    GameObject* a1 = GameObject::Create("a1", a->GetTransform());
    GameObject* b1 = GameObject::Create("b1", b->GetTransform());
    GameObject::Create("target", a1->GetTransform());
    GameObject* deepB = GameObject::Create("target", b1->GetTransform());
    // Makes the whole b branch inactive, so the checks below fail if a walk skips inactive
    // objects.
    b->SetActive(false);

    std::vector<std::string> order;
    CustomExtensions::IterateSceneObject(*root, [&order](GameObject& go) { order.push_back(go.GetName()); });
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "b", "a1", "b1", "target", "target"}));

    CustomExtensions::SetAllLayer(*root, 9);
    EXPECT_EQ(b1->GetLayer(), 9);
    EXPECT_EQ(deepB->GetLayer(), 9);

    // Both targets are on the same level, and the one under a comes first because a was created
    // before b.
    EXPECT_EQ(CustomExtensions::FindFunc(*root->GetTransform(), "target"), a1->GetTransform()->GetChild(0));
    // The path starts at b1, which is not a direct child of root, so a path is tried from deeper
    // nodes as well.
    EXPECT_EQ(CustomExtensions::FindFunc(*root->GetTransform(), "b1/target"), deepB->GetTransform());
    EXPECT_EQ(CustomExtensions::FindFunc(*root->GetTransform(), "none"), nullptr);
    // Returns direct children only, here a and the inactive b, without going further down.
    EXPECT_EQ(CustomExtensions::GetChildTrsList(*root->GetTransform()),
              (std::vector<Engine::Transform*>{a->GetTransform(), b->GetTransform()}));
}

// The second AddMissingComponent must return the component made by the first and not add another.
TEST_F(CustomExtensionsTest, MissingComponentsAreAddedOnceAndTheFirstOnToggleIsFound) {
    Engine::GameObject* go = Engine::GameObject::Create("fx");
    Host* first = CustomExtensions::AddMissingComponent<Host>(*go);
    EXPECT_EQ(CustomExtensions::AddMissingComponent<Host>(*go), first);

    Engine::GameObject* root = Engine::GameObject::Create("tabs");
    auto* group = root->AddComponent<Engine::ToggleGroup>();
    // Permits a group with no toggle on, the state the nullptr check below needs.
    group->SetAllowSwitchOff(true);
    std::vector<Engine::Toggle*> toggles;
    for (const char* name : {"t0", "t1", "t2"}) {
        auto* toggle = Engine::GameObject::Create(name, root->GetTransform())->AddComponent<Engine::Toggle>();
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    EXPECT_EQ(CustomExtensions::GetActive(*group), nullptr);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(CustomExtensions::GetActive(*group), toggles[1]);
}

TEST_F(CustomExtensionsTest, TransformSettersChangeOneThing) {
    using Engine::Vector3;
    Engine::GameObject* parent = Engine::GameObject::Create("parent");
    // Moves the parent off the origin so that world and local x differ; otherwise SetX and
    // SetLocalX could not be told apart.
    parent->GetTransform()->SetPosition(Vector3(10.f, 0.f, 0.f));
    Engine::GameObject* child = Engine::GameObject::Create("child", parent->GetTransform());
    Engine::Transform& t = *child->GetTransform();
    t.SetLocalPosition(Vector3(1.f, 2.f, 3.f));

    CustomExtensions::SetLocalX(t, 5.f);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(5.f, 2.f, 3.f));
    CustomExtensions::SetLocalY(t, 6.f);
    CustomExtensions::SetLocalZ(t, 7.f);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(5.f, 6.f, 7.f));
    // Sets world x: 11 less the parent's 10 leaves a local x of 1, with local y and z untouched.
    CustomExtensions::SetX(t, 11.f);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(1.f, 6.f, 7.f));

    t.SetLocalEulerAngles(Vector3(0.f, 90.f, 0.f));
    CustomExtensions::ResetTrans(t, 2.f);
    EXPECT_EQ(t.GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(t.GetLocalScale(), Vector3(2.f, 2.f, 2.f));
    EXPECT_NEAR(t.GetLocalEulerAngles().y, 0.f, 1e-4f);

    // The target lies 50 units higher, but height is ignored: the object turns 90 degrees about y
    // and keeps a pitch of 0.
    CustomExtensions::LookAtXZ(t, Vector3(20.f, 50.f, 0.f));  // straight along +x
    EXPECT_NEAR(t.GetEulerAngles().y, 90.f, 1e-3f);
    EXPECT_NEAR(t.GetEulerAngles().x, 0.f, 1e-3f);
}

// The scene camera shows 5 units either side of its centre and the UI camera 10, so offsets double
// on the way to the UI and halve on the way back. The corner (5, 5) becomes (100 + 10, 50 + 10) =
// (110, 60).
TEST_F(CustomExtensionsTest, ScenePositionsLandOnTheUiPlaneThroughBothCameras) {
    using Engine::Vector3;
    const auto makeCamera = [](const char* name, Vector3 at, float size) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        auto* camera = go->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(size);
        camera->SetAspect(1.f);
        return camera;
    };
    Engine::Camera* scene = makeCamera("scene", {0.f, 0.f, -10.f}, 5.f);
    Engine::Camera* ui = makeCamera("ui", {100.f, 50.f, -10.f}, 10.f);
    Engine::GameObject* panel = Engine::GameObject::Create("panel");
    // Gives the parent a depth of its own, so the tests can see that a placed mark lands on the
    // parent's plane, world z 7 and local z 0, and not at the depth of the scene point.
    panel->GetTransform()->SetPosition({0.f, 0.f, 7.f});
    Engine::Transform& mark = *Engine::GameObject::Create("mark", panel->GetTransform())->GetTransform();

    struct Case {
        const char* name;
        Vector3 scenePos;
        Vector3 uiWorld;
    };
    const Case cases[] = {
        {"centre", {0.f, 0.f, 3.f}, {100.f, 50.f, 7.f}},
        {"top right corner", {5.f, 5.f, 0.f}, {110.f, 60.f, 7.f}},
        {"left edge", {-5.f, 0.f, 0.f}, {90.f, 50.f, 7.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomExtensions::ScenePosition2UIPosition(*scene, *ui, c.scenePos, mark);
        const Vector3 got = mark.GetPosition();
        EXPECT_NEAR(got.x, c.uiWorld.x, 1e-3f);
        EXPECT_NEAR(got.y, c.uiWorld.y, 1e-3f);
        EXPECT_NEAR(got.z, c.uiWorld.z, 1e-3f);
        EXPECT_FLOAT_EQ(mark.GetLocalPosition().z, 0.f);

        // Starts from the screen point of the same scene position, so both routes must agree in x
        // and y.
        CustomExtensions::ScreenPosition2UIPosition(*scene, *ui, scene->WorldToScreenPoint(c.scenePos), mark);
        EXPECT_NEAR(mark.GetPosition().x, c.uiWorld.x, 1e-3f);
        EXPECT_NEAR(mark.GetPosition().y, c.uiWorld.y, 1e-3f);

        const Vector3 back = CustomExtensions::UIPosToScenePos(*scene, *ui, c.uiWorld);
        EXPECT_NEAR(back.x, c.scenePos.x, 1e-3f);
        EXPECT_NEAR(back.y, c.scenePos.y, 1e-3f);
        // The way back sets depth to 0 and does not restore it; the centre case started at z = 3.
        EXPECT_FLOAT_EQ(back.z, 0.f);
    }
}

TEST_F(CustomExtensionsTest, NumberAndColourTexts) {
    struct ColourCase {
        const char* hex;
        bool alpha;
        Engine::Color expected;
    };
    // The leading # is optional. With alpha on, eight digits are required; with alpha off, a
    // fourth pair is accepted but ignored and alpha stays 1. Bad length or bad digits give white.
    // The pair 80 is 128, hence 128 / 255.
    const ColourCase colours[] = {
        {"#FF8000", false, {1.f, 128.f / 255.f, 0.f, 1.f}},
        {"FF8000", false, {1.f, 128.f / 255.f, 0.f, 1.f}},
        {"#FF800080", true, {1.f, 128.f / 255.f, 0.f, 128.f / 255.f}},
        {"#FF800080", false, {1.f, 128.f / 255.f, 0.f, 1.f}},
        {"#FF80", false, Engine::Color::White()},
        {"#GG8000", false, Engine::Color::White()},
        {"#FF8000", true, Engine::Color::White()},
        {"#-1-1-1", false, Engine::Color::White()},  // a sign is not a hex digit
    };
    for (const ColourCase& c : colours) {
        SCOPED_TRACE(c.hex);
        const Engine::Color got = CustomExtensions::HexToColor(c.hex, c.alpha);
        EXPECT_FLOAT_EQ(got.r, c.expected.r);
        EXPECT_FLOAT_EQ(got.g, c.expected.g);
        EXPECT_FLOAT_EQ(got.b, c.expected.b);
        EXPECT_FLOAT_EQ(got.a, c.expected.a);
    }
    // Four rows above are malformed and each must log exactly one error. Adding a malformed row
    // means raising this count.
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 4);

    struct NumberCase {
        float value;
        const char* text;
    };
    // From 1000 up, the value is divided by 1000 and shown with up to three decimals and a k:
    // 1234.5 gives 1.235k. Below that it has up to two decimals, halves rounding away from zero.
    // The choice is made before rounding and by signed value, so 999.999 becomes "1000" and -5000
    // gets no k.
    const NumberCase numbers[] = {{1000.f, "1k"},  {1500.f, "1.5k"},   {999.5f, "999.5"}, {12.f, "12"},
                                  {0.125f, "0.13"}, {1234.5f, "1.235k"}, {-5000.f, "-5000"}, {999.999f, "1000"}};
    for (const NumberCase& c : numbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CustomExtensions::GetScienceValueString(c.value), c.text);
    }

    EXPECT_EQ(CustomExtensions::TrimHeadChar("000120", "0"), "120");
    EXPECT_EQ(CustomExtensions::TrimHeadChar("0000", "0"), "");
    // A two-character text trims nothing here, even though "abc" begins with it.
    EXPECT_EQ(CustomExtensions::TrimHeadChar("abc", "ab"), "abc");
    EXPECT_EQ(CustomExtensions::ToStr(std::vector<int>{1, 2, 3}), "List ToString:123");
    // The scale is dpi / 160, here 480 / 160 = 3, so pixels are divided by 3 and dp multiplied by
    // 3.
    EXPECT_FLOAT_EQ(CustomExtensions::Pixel2DP(480.f), 160.f);  // default screen: 480 dpi
    EXPECT_FLOAT_EQ(CustomExtensions::DP2Pixel(10.f), 30.f);
}

enum class Prop { Coin = 0, Gem = 3 };
ENGINE_ENUM_NAMES(Prop, Coin, Gem)

TEST_F(CustomExtensionsTest, CollectionHelpers) {
    std::vector<int> input{1, 2, 2, 3, 4};
    std::vector<int> random = CustomExtensions::GetRandomList(input);
    // GetRandomList takes the elements out of its argument, so a caller who still needs the list
    // must copy it first.
    EXPECT_TRUE(input.empty());
    // The order is random, so sorting is the only stable way to compare. It still shows that
    // nothing is lost and that the duplicate 2 is kept.
    std::sort(random.begin(), random.end());
    EXPECT_EQ(random, (std::vector<int>{1, 2, 2, 3, 4}));

    std::vector<int> shuffled{5, 6, 7, 8, 9, 10};
    CustomExtensions::ShuffleList(shuffled);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{5, 6, 7, 8, 9, 10}));
    std::vector<int> none;
    // An empty list must be accepted; there is no result to check beyond getting past the call.
    CustomExtensions::ShuffleList(none);

    EXPECT_EQ(CustomExtensions::SubArray(std::vector<int>{1, 2, 3, 4}, 1, 2), (std::vector<int>{2, 3}));
    // The arguments are start and length. Start 1 with length 2 needs three elements, and the call
    // throws instead of returning a shorter list.
    EXPECT_THROW((void)CustomExtensions::SubArray(std::vector<int>{1, 2}, 1, 2), Engine::ArgumentOutOfRangeException);

    std::map<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 1}};
    // Both "a" and "c" hold 1, and the last match in key order wins. A value not found gives the
    // default key, as the next check shows.
    EXPECT_EQ(CustomExtensions::GetKey(map, 1), "c");
    EXPECT_EQ(CustomExtensions::GetKey(map, 9), "");
    std::map<int, const char*> withNull{{1, nullptr}, {2, "x"}};
    // Key 1 does hold a null, yet the result is the default key 0: a null value is not searched
    // for.
    EXPECT_EQ(CustomExtensions::GetKey(withNull, static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(CustomExtensions::GetValue(map, "b"), 2);
    EXPECT_EQ(CustomExtensions::TryGetValue(map, "z"), 0);
    // The result tells whether the key was already there: false for a new entry, true when an old
    // value was replaced.
    EXPECT_FALSE(CustomExtensions::AddAndCover(map, "d", 4));
    EXPECT_TRUE(CustomExtensions::AddAndCover(map, "d", 5));
    EXPECT_EQ(map["d"], 5);

    EXPECT_EQ(CustomExtensions::GetStringEnum<Prop>("Gem"), Prop::Gem);
    // Numeric text is accepted as well as names. Names must match in case, and unknown or empty
    // text throws instead of giving a default.
    EXPECT_EQ(CustomExtensions::GetStringEnum<Prop>("0"), Prop::Coin);
    EXPECT_THROW((void)CustomExtensions::GetStringEnum<Prop>("gem"), Engine::ArgumentException);
    EXPECT_THROW((void)CustomExtensions::GetStringEnum<Prop>(""), Engine::ArgumentException);
}

}  // namespace
}  // namespace Halvern

namespace Halvern {
namespace {

class TaskHandlerBase : public ICreatableByName {};
class LoginHandler : public TaskHandlerBase {};
// Can be registered, but does not derive from TaskHandlerBase, which gives the test a known name
// of the wrong kind.
class NotAHandler : public ICreatableByName {};
class BrokenHandler : public TaskHandlerBase {
public:
    // Throws while being built, to show that CreateHandler turns a failing constructor into a null
    // result and a logged error.
    BrokenHandler() { throw std::runtime_error("no table"); }
};

// Each failure gives null, but not each one is logged: an unknown name and a throwing constructor
// leave an error, while an empty name and a class of the wrong kind stay silent.
TEST_F(CustomExtensionsTest, CreateHandlerMakesRegisteredClassesOfTheAskedKindOnly) {
    HandlerRegistry& registry = HandlerRegistry::Get();
    ASSERT_TRUE(registry.Add<LoginHandler>("Test::LoginHandler"));
    ASSERT_TRUE(registry.Add<NotAHandler>("Test::NotAHandler"));
    ASSERT_TRUE(registry.Add<BrokenHandler>("Test::BrokenHandler"));
    // A name already taken is refused, even for the same class.
    EXPECT_FALSE(registry.Add<LoginHandler>("Test::LoginHandler"));
    struct Case {
        const char* name;
        bool isMade;
        const char* error;
    };
    // A name must match in full as registered: "LoginHandler" without its "Test::" prefix is not
    // found.
    const Case cases[] = {
        {"Test::LoginHandler", true, nullptr},
        {"", false, nullptr},
        {"LoginHandler", false, "Not Find Handler Class:LoginHandler"},
        {"Test::NotAHandler", false, nullptr},
        {"Test::BrokenHandler", false, "no table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        EXPECT_EQ(CustomExtensions::CreateHandler<TaskHandlerBase>(c.name) != nullptr, c.isMade);
        if (c.error) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.error));
        } else {
            EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
        }
    }
    // The registry is shared and outlives the test. Left in place, these names would make the Add
    // checks above fail if the test ran again in the same process.
    for (const char* name : {"Test::LoginHandler", "Test::NotAHandler", "Test::BrokenHandler"}) registry.Remove(name);
}

}  // namespace
}  // namespace Halvern

/*
 * Starts Firebase, fetches the remote configuration and hands its values to TaichiMgr and GgMgr,
 * and sends analytics events. Init leads through the dependency check to OnDependencyChecked,
 * SetDefaults and Fetch. From there either the fetch answer or the wait timer, whichever comes
 * first, runs FinishRemoteStep, which does its work once. Native answers are relayed to the main
 * thread before they touch any member, so the flags and the timer id need no lock.
 */
#include "services/sdk/FirebaseMgr.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Object.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/core/Timer.h"
#include "services/sdk/AndroidFirebaseAdapter.h"
#include "services/sdk/GgMgr.h"
#include "services/sdk/MainThreadRelay.h"
#include "services/sdk/TaichiMgr.h"
#include "services/standins/Firebase.h"

namespace Halvern {

namespace {

using namespace Firebase;

// Runs the call at once and turns a std::exception into a log entry, so a failing service cannot
// stop the steps after it. Because nothing is deferred, callers may capture locals by reference.
void Guarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::e(e, std::string("FirebaseMgr: ") + what);
    }
}

// Keeps the order and length of keys, with an empty string for each when there is no configuration
// object, so receivers can rely on positions.
std::vector<std::string> ValuesOf(const std::vector<std::string>& keys) {
    std::vector<std::string> values;
    FirebaseRemoteConfig* config = FirebaseRemoteConfig::DefaultInstance();
    for (const std::string& key : keys) values.push_back(config ? config->GetValue(key).StringValue() : std::string());
    return values;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& FirebaseMgr::RemoteDefaults() {
    // Each key in TaichiKeys and GgKeys has an entry here, which gives it a value before any fetch
    // has succeeded. A key added there needs one here too.
    static const std::vector<std::pair<std::string, std::string>> s_Defaults{
        {"Taichi25_Top10Percent", "id=162"},    {"Taichi25_Top20Percent", "id=96"},
        {"Taichi25_Top30Percent", "id=65"},     {"Taichi25_Top40Percent", "id=46"},
        {"Taichi25_Top50Percent", "id=32"},     {"LevelEvents_Top30Percent", "id=18"},
        {"LevelEvents_Top35Percent", "id=16"},  {"LevelEvents_Top40Percent", "id=14"},
        {"RewardVideo_Top30Percent", "id=6"},   {"RewardVideo_Top35Percent", "id=5"},
        {"RewardVideo_Top40Percent", "id=3"},
    };
    return s_Defaults;
}

const std::vector<std::string>& FirebaseMgr::TaichiKeys() {
    // The order is part of the contract with Init25, which gets bare values without keys. With the
    // defaults it receives "id=32", "id=46", "id=65", "id=96", "id=162".
    static const std::vector<std::string> s_Keys{"Taichi25_Top50Percent", "Taichi25_Top40Percent", "Taichi25_Top30Percent",
                                                 "Taichi25_Top20Percent", "Taichi25_Top10Percent"};
    return s_Keys;
}

const std::vector<std::string>& FirebaseMgr::GgKeys() {
    // GgMgr also gets values by position: the three level-event entries first, then the three
    // reward-video ones. With the defaults the numbers run 14, 16, 18, 3, 5, 6.
    static const std::vector<std::string> s_Keys{"LevelEvents_Top40Percent", "LevelEvents_Top35Percent",
                                                 "LevelEvents_Top30Percent", "RewardVideo_Top40Percent",
                                                 "RewardVideo_Top35Percent", "RewardVideo_Top30Percent"};
    return s_Keys;
}

void FirebaseMgr::Init() {
    if (m_IsInit) return;
    // Set before the asynchronous check starts, so a second Init is ignored even while the first
    // still waits for its answer.
    m_IsInit = true;
    m_Adapter = std::make_unique<AndroidFirebaseAdapter>();
    // The platform answers on its own thread; the answer is taken on the main thread.
    Engine::Ref<FirebaseMgr> self(this);
    FirebaseApp::CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        RelayToMainThread("FirebaseMgr.CheckAndFixDependencies", [self, status] {
            // The component may be gone by the time the task runs; the reference is therefore
            // resolved here, on the main thread, and not earlier.
            if (FirebaseMgr* mgr = self.Get()) mgr->OnDependencyChecked(status);
        });
    });
}

void FirebaseMgr::OnDependencyChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Log::e("Could not resolve all Firebase dependencies: {0}", Engine::EnumName(status));
        return;
    }
    // A set m_App is what SetDefaults takes as proof that the dependency check succeeded.
    m_App = FirebaseApp::DefaultInstance();
    Log::i("Firebase init");
    Guarded("login event", [] { FirebaseAnalytics::LogEvent(FirebaseAnalytics::kEventLogin); });
    SetDefaults();
}

void FirebaseMgr::SetDefaults() {
    if (!m_App) {
        Log::e("Firebase init error!");
        return;
    }
    std::map<std::string, std::string> defaults;
    for (const auto& [key, value] : RemoteDefaults()) defaults.emplace(key, value);
    Guarded("SetDefaultsAsync", [&] { FirebaseRemoteConfig::DefaultInstance()->SetDefaultsAsync(defaults); });
    // The fetch does not wait for the defaults to finish being stored.
    Fetch();
}

void FirebaseMgr::Fetch() {
    // A fetch that never ends must not keep the milestones unstarted for the whole run.
    if (Timer* timer = Timer::S()) {
        // Posted before the fetch, so that even a fetch that fails at once finds the timer id to
        // cancel.
        m_FetchWaitTimer = timer->Post2Really(Run<int>(this, &FirebaseMgr::OnFetchWaitOver), kFetchWaitSeconds);
    }
    Engine::Ref<FirebaseMgr> self(this);
    try {
        FirebaseRemoteConfig::DefaultInstance()->FetchAsync(0, [self] {
            RelayToMainThread("FirebaseMgr.FetchAsync", [self] {
                if (FirebaseMgr* mgr = self.Get()) mgr->OnFetchComplete();
            });
        });
    } catch (const std::exception& e) {
        Log::e(e, "FirebaseMgr: FetchAsync");
        // No answer will come after a throw, so the completion step is run directly instead of
        // leaving the managers to wait for the timer.
        OnFetchComplete();
    }
}

void FirebaseMgr::OnFetchComplete() {
    const LastFetchStatus status = FirebaseRemoteConfig::DefaultInstance()->Info().lastFetchStatus;
    Log::i("remoteconfig {0}", Engine::EnumName(status));
    if (status == LastFetchStatus::Failure) Log::e("Firebase.RemoteConfig.LastFetchStatus.Failure");
    // The managers take the values active now; the activation asked for after the hand-over
    // can never race it, so the fetched values count from the next launch on.
    FinishRemoteStep();
    // An answer that arrives after the wait has run out still gets this far: the hand-over is
    // skipped as already done, but a successful fetch is activated all the same.
    if (status == LastFetchStatus::Success) {
        Guarded("FetchAndActivateAsync", [] { FirebaseRemoteConfig::DefaultInstance()->FetchAndActivateAsync(); });
    }
}

void FirebaseMgr::OnFetchWaitOver(int /*tick*/) {
    // The timer has fired, so its id is cleared first; otherwise FinishRemoteStep would try to
    // cancel it.
    m_FetchWaitTimer = -1;
    if (m_IsRemoteFinished) return;
    Log::w("FirebaseMgr: no answer to the remote configuration fetch after {0} s; going on with the values at hand",
           kFetchWaitSeconds);
    FinishRemoteStep();
}

void FirebaseMgr::FinishRemoteStep() {
    if (m_IsRemoteFinished) return;
    // Set before the managers and listeners are called, so that nothing they trigger can start the
    // hand-over again.
    m_IsRemoteFinished = true;
    if (m_FetchWaitTimer > 0) {
        if (Timer* timer = Timer::S()) timer->Cancel(m_FetchWaitTimer);
        m_FetchWaitTimer = -1;
    }
    // Each step has its own guard, so a failure in one manager does not keep the other from
    // starting. The event goes last, so its listeners run after both managers have had their
    // values.
    Guarded("TaichiMgr.Init25", [] {
        if (TaichiMgr* taichi = TaichiMgr::S()) taichi->Init25(ValuesOf(TaichiKeys()));
    });
    Guarded("GgMgr.Init", [] {
        if (GgMgr* gg = GgMgr::S()) gg->Init(ValuesOf(GgKeys()));
    });
    Guarded("OnFirebaseRemoteFinish", [] { EventSystem::S().Send(SDKEventID::OnFirebaseRemoteFinish); });
}

void FirebaseMgr::AfInitSuccessEvent() {
    // The adapter exists only after Init. An earlier notice is dropped with a warning and not kept
    // for later.
    if (!m_Adapter) {
        Log::w("FirebaseMgr: install data arrived before the platform bridge was made; not passed on");
        return;
    }
    m_Adapter->AfInitSuccessEvent();
}

bool FirebaseMgr::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig& /*adapterConfig*/) {
    throw Engine::NotSupportedException("FirebaseMgr.InitWithConfig is not implemented");
}

void FirebaseMgr::CustomEvent(const std::string& name) {
    Guarded("CustomEvent", [&] { FirebaseAnalytics::LogEvent(name); });
}

void FirebaseMgr::CustomEvent(const std::string& name, const std::string& key, double value) {
    Guarded("CustomEvent", [&] { FirebaseAnalytics::LogEvent(name, key, Engine::Value(value)); });
}

void FirebaseMgr::CustomEvent(const std::string& name, const std::string& key, int value) {
    Guarded("CustomEvent", [&] { FirebaseAnalytics::LogEvent(name, key, Engine::Value(value)); });
}

void FirebaseMgr::CustomEvent(const std::string& name, const std::string& key, const std::string& value) {
    Guarded("CustomEvent", [&] { FirebaseAnalytics::LogEvent(name, key, Engine::Value(value)); });
}

void FirebaseMgr::CustomEventWithStruct(const std::string& name, const std::map<std::string, std::string>& parameters) {
    std::vector<Parameter> list;
    // The map yields its entries sorted by key, and every value is sent as text, even one that
    // looks like a number.
    for (const auto& [key, value] : parameters) list.push_back({key, Engine::Value(value)});
    Guarded("CustomEventWithStruct", [&] { FirebaseAnalytics::LogEvent(name, list); });
}

void FirebaseMgr::CustomEventWithTaichi(const std::string& name, double value) {
    Guarded("CustomEventWithTaichi", [&] {
        // The currency is fixed, so callers must pass the value in US dollars.
        FirebaseAnalytics::LogEvent(name, {{FirebaseAnalytics::kParameterValue, Engine::Value(value)},
                                           {FirebaseAnalytics::kParameterCurrency, Engine::Value(std::string("USD"))}});
    });
}

void FirebaseMgr::OnDestroy() {
    if (m_FetchWaitTimer > 0) {
        // The pending timer calls back into this object, so it must be cancelled before the object
        // goes. The Timer itself may already be gone during teardown, hence the lookup and the
        // null check.
        if (Timer* timer = Engine::Object::FindObjectOfType<Timer>()) timer->Cancel(m_FetchWaitTimer);
        m_FetchWaitTimer = -1;
    }
}

}  // namespace Halvern

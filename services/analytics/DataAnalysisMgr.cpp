/*
 * Fans the game's analytics calls out to the service adapters built from the configuration, and
 * decides which events may go out at all. Start-up has two steps: Init works out the install day
 * and posts the launch events, and InitSupplement builds the adapters. The second has to run
 * before the launch timer fires, because a call made while the adapter list is empty is dropped,
 * not queued. Event calls end in FanOut, which walks m_Adapters. The single and daily variants
 * first check a mark, in m_SingleEventMap for this run or in the preferences across runs, and set
 * it before sending.
 */
#include "services/analytics/DataAnalysisMgr.h"

#include "engine/base/Format.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Object.h"
#include "engine/platform/Preferences.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/Timer.h"
#include "framework/data/TDPurchaseTable.h"
#include "framework/ui/UIMgr.h"
#include "services/analytics/DataAnalysisDefine.h"
#include "services/analytics/FacebookDataAdapter.h"
#include "services/analytics/GameAnalysisAdapter.h"
#include "services/analytics/RangersAdapter.h"
#include "services/analytics/TTEvtAdapter.h"
#include "services/analytics/TalkingDataAdapter.h"
#include "services/analytics/TenjinDataAdapter.h"
#include "services/config/SDKConfig.h"

#include <charconv>

namespace Halvern {

using Prefs = Engine::Preferences;
using DAD = DataAnalysisDefine;

// Static, so an id sink can be filled before a hub exists and stays in place after one is
// destroyed. Both start empty, and WendleEvt_UserLogin tests each before calling it.
std::function<void(const std::string&)> DataAnalysisMgr::s_AttributionUserIdSink;
std::function<void(const std::string&)> DataAnalysisMgr::s_EmbedUserIdSink;

namespace {

// T needs a default constructor and has to derive from ISDKAdapter, or the pointer conversion in
// the lambda does not compile. Each call of the creator makes a new adapter owned by the caller.
template <class T>
DataAnalysisMgr::AdapterCreator CreatorOf() {
    return [] { return std::unique_ptr<ISDKAdapter>(std::make_unique<T>()); };
}

// Never makes a timer: this also runs while the world is being torn down.
void CancelTimer(int& id) {
    // Ids that are zero or negative count as "no timer". The id is taken by reference and reset
    // even when no Timer is found, so cancelling twice does nothing the second time.
    if (id > 0) {
        if (Timer* timer = Engine::Object::FindObjectOfType<Timer>()) timer->Cancel(id);
    }
    id = -1;
}

}  // namespace

// --- registry

std::map<std::string, DataAnalysisMgr::AdapterCreator>& DataAnalysisMgr::Creators() {
    // Built on first use and never deleted, so the registry works from other static initialisers
    // and during process exit, whatever the order in which statics are built and destroyed.
    static auto* s_Creators = new std::map<std::string, AdapterCreator>{
        {FacebookDataConfig::kAdapterClassName, CreatorOf<FacebookDataAdapter>()},
        {TalkingDataConfig::kAdapterClassName, CreatorOf<TalkingDataAdapter>()},
        {TenjinConfig::kAdapterClassName, CreatorOf<TenjinDataAdapter>()},
        {RangersConfig::kAdapterClassName, CreatorOf<RangersAdapter>()},
        {GameAnalysisConfig::kAdapterClassName, CreatorOf<GameAnalysisAdapter>()},
        {TTEvtConfig::kAdapterClassName, CreatorOf<TTEvtAdapter>()},
    };
    return *s_Creators;
}

void DataAnalysisMgr::RegisterAdapterCreator(const std::string& className, AdapterCreator creator) {
    // A second registration under the same name replaces the first, built-in ones included.
    // Adapters already in m_Adapters are not touched; the new creator counts from the next
    // InitSupportedAdapter.
    Creators()[className] = std::move(creator);
}

void DataAnalysisMgr::UnregisterAdapterCreator(const std::string& className) { Creators().erase(className); }

bool DataAnalysisMgr::HasAdapterCreator(const std::string& className) { return Creators().contains(className); }

// --- start-up

void DataAnalysisMgr::Init() {
    // A second call must not post the launch events again or register the focus listener twice.
    if (m_IsInit) return;
    m_IsInit = true;
    if (UIMgr* ui = Engine::Object::FindObjectOfType<UIMgr>()) ui->SetPanelEventLogger(this);
    // Has to come before the launch events can run: they use the install day for their labels and
    // their once-a-day marks.
    ReadInstallDay();
    if (Timer* timer = Timer::S()) {
        // The id is kept so that OnDestroy can cancel the callback, which is bound to this object.
        m_LaunchTimer = timer->Post2Really(Run<int>(this, &DataAnalysisMgr::OnLaunchEvents), kLaunchEventsDelaySeconds);
    }
    EventSystem::S().Register(EngineEventID::OnApplicationFocusChange, OnEvent(this, &DataAnalysisMgr::OnFocusChanged));
    m_IsFocusRegistered = true;
    Log::i("Init[DataAnalysisMgr]");
}

// Ten characters are exactly "yyyy-MM-dd" (4+1+2+1+2). ReadInstallDay parses this text back on
// later runs, so a change of form must stay readable by TryParse and must still accept texts
// already stored.
std::string DataAnalysisMgr::LongDateText(Engine::DateTime date) { return date.ToString().substr(0, 10); }

void DataAnalysisMgr::ReadInstallDay() {
    const Engine::DateTime today = Engine::WallClock::Today();
    std::string stored = Prefs::GetString(KEY_APP_INSTALL_TIME);
    // No stored text means a first run: the day goes in for the day count, and the full time goes
    // in under a second key. The repair branch below rewrites only the day.
    if (stored.empty()) {
        stored = LongDateText(today);
        Prefs::SetString(KEY_APP_INSTALL_TIME, stored);
        Prefs::SetString(DAD::FIRST_INSTALL_TIME, Engine::WallClock::Now().ToString());
        Prefs::Save();
    }
    Engine::DateTime installDate;
    if (!Engine::DateTime::TryParse(stored, installDate)) {
        // One damaged text must not stop the hub; the day counts start again from today.
        Log::w("DataAnalysisMgr: the stored install date \"{0}\" is not a date; today is stored instead", stored);
        installDate = today;
        Prefs::SetString(KEY_APP_INSTALL_TIME, LongDateText(today));
        Prefs::Save();
    }
    // Counts calendar days, not spans of 24 hours: installed late on Monday and started early on
    // Thursday gives 3, and the install day itself is 0. Only Init leads here, so a run that
    // passes midnight keeps the day it started with.
    m_InstallDays = (today - installDate.Date()).Days();
    m_InstallDaysString = std::to_string(m_InstallDays);
    // The capped text keeps the number of distinct labels small: day 29 gives "29", day 45 gives
    // "30", while m_InstallDaysString still says "45".
    m_InstallDaysStringMax = m_InstallDays >= 30 ? "30" : m_InstallDaysString;
}

void DataAnalysisMgr::OnLaunchEvents(int /*tick*/) {
    // The timer has fired, so its id is forgotten first; otherwise OnDestroy would cancel an id
    // that is no longer ours.
    m_LaunchTimer = -1;
    CustomEventWithAppsflyer("AppStart", "coldLa");
    // On day 12 this sends "Retain" with label "12", and the next line sends "RetainDaily" with
    // "Retain_12_12", because the date is appended to a label that already holds it. On day 45 the
    // labels are "45" and "Retain_30_30".
    CustomEventDailySingle("Retain", {}, false);
    CustomEventDailySingle("RetainDaily", "Retain_" + m_InstallDaysStringMax, true);
    CustomEventExtension();
}

void DataAnalysisMgr::CustomEventExtension() {
    // Five-day count: launches of install days 0 to 4, reported once from day 5 on.
    const std::string inDayKey = Engine::Format("{0}{1}", DAD::LOGIN_COUNT_INDAY, 5);
    if (m_InstallDays < 5) {
        // Runs that end before the launch timer fires are not counted. Two launches on day 0 and
        // one on day 3 store 3, and the first launch from day 5 on reports "3".
        Prefs::SetInt(inDayKey, Prefs::GetInt(inDayKey, 0) + 1);
        Prefs::Save();
    } else {
        const std::string reportedKey = inDayKey + "_Reported";
        if (Prefs::GetInt(reportedKey, 0) == 0) {
            // The mark is a key of its own because inDayKey holds the count, which is still needed
            // for the report. It is saved before the event goes out, so a crash in between loses
            // the report instead of doubling it.
            Prefs::SetInt(reportedKey, 1);
            Prefs::Save();
            CustomEventWithAppsflyer(inDayKey, std::to_string(Prefs::GetInt(inDayKey, 0)));
        }
    }
    // Seven-day return.
    const std::string outDayKey = Engine::Format("{0}{1}", DAD::LOGIN_OUTDAY, 7);
    // Strictly more than 7, so the first launch on day 8 or later sends it, and the life-circle
    // mark under the same key stops further ones.
    if (m_InstallDays > 7) CustomEventLifeCircleSingle(outDayKey, {});
    // Five launches in a day: told on the first launch of the next recorded day.
    const std::string dailyCountKey = Engine::Format("{0}{1}", DAD::LOGIN_DAILY_COUNT, 5);
    const std::string counterKey = Engine::Format("Log__Daily_Times{0}", 5);
    // The stored counter is one less than the day's launches: the first launch stores 0, the fifth
    // stores 4. The first launch of the next recorded day adds 1 and gets 5, the full count for
    // the earlier day, which passes the test below; the counter then restarts at 0 for the new
    // day.
    int count = Prefs::GetInt(counterKey, -1) + 1;
    const int lastCountDay = Prefs::GetInt(dailyCountKey, -1);
    // -1 means that no day was recorded yet, so a first run starts counting without reporting.
    // dailyCountKey serves twice, as the event id and as the preference that holds the last
    // counted day.
    if (lastCountDay != -1 && lastCountDay != m_InstallDays) {
        if (count >= 5) CustomEventWithDate(dailyCountKey, {}, true);
        count = 0;
    }
    Prefs::SetInt(counterKey, count);
    Prefs::SetInt(dailyCountKey, m_InstallDays);
    Prefs::Save();
    // Daily online time (nothing adds to the counter).
    const std::string dailyTimesKey = Engine::Format("{0}{1}", DAD::LOGIN_DAILY_TIMES, 10);
    const int onlineTime = Prefs::GetInt(DAD::LOGIN_DAILY_TIMES, 0);
    const int lastTimesDay = Prefs::GetInt(dailyTimesKey, -1);
    if (lastTimesDay != -1 && lastTimesDay != m_InstallDays) {
        if (onlineTime > 10) CustomEventWithDate(dailyTimesKey, {}, true);
        Prefs::SetInt(DAD::LOGIN_DAILY_TIMES, 0);
    }
    Prefs::SetInt(dailyTimesKey, m_InstallDays);
    Prefs::Save();
}

void DataAnalysisMgr::InitSupplement() {
    if (SDKConfig* config = SDKConfig::S()) {
        InitSupportedAdapter(*config);
    } else {
        // Without a configuration the old adapters go too, so later events reach nobody.
        m_Adapters.clear();
    }
    // Says that this step has run, not that an adapter started: it is also set when the
    // configuration is absent or analytics is disabled.
    m_IsAdapterInited = true;
    if (Timer* timer = Timer::S()) {
        // A repeated call would otherwise overwrite the id of the running tick, and OnDestroy
        // could no longer stop it.
        CancelTimer(m_AnalysisTimer);
        m_AnalysisTimer = timer->Post2Really(Run<int>(this, &DataAnalysisMgr::OnAnalysisTick), kAnalysisTickSeconds, -1);
        m_RetentionTimer =
            timer->Post2Really(Run<int>(this, &DataAnalysisMgr::OnRetentionTimer), kRetentionCheckDelaySeconds);
    }
}

void DataAnalysisMgr::OnAnalysisTick(int /*tick*/) {}

void DataAnalysisMgr::OnRetentionTimer(int /*tick*/) {
    m_RetentionTimer = -1;
    CheckRetention(false);
}

void DataAnalysisMgr::InitSupportedAdapter(const SDKConfig& config) {
    // Destroys the adapters of an earlier call, since each entry owns its adapter. It comes before
    // the enable test, so a disabled configuration leaves the list empty.
    m_Adapters.clear();
    const DataAnalysisConfig& d = config.dataAnalysisConfig;
    if (!d.isEnable) {
        Log::w("DataAnalysis System Is Not Enable.");
        return;
    }
    // With the embedded SDK running attribution itself, the attribution adapter stays out.
    if (!d.embedsdkConfig.enableAF) RegisterAdapter(config, d.appsflyerConfig);
    // The order of this list is the order in which FanOut calls the services, with the attribution
    // adapter ahead of them when it is registered above. Moving a record changes who hears of an
    // event first.
    for (const SDKAdapterConfig* record : std::initializer_list<const SDKAdapterConfig*>{
             &d.facebookConfig, &d.talkingDataConfig, &d.tenjinConfig, &d.rangersConfig, &d.embedsdkConfig,
             &d.gaConfig, &d.firebaseConfig}) {
        RegisterAdapter(config, *record);
    }
}

void DataAnalysisMgr::RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) {
    if (!adapterConfig.isEnable) return;
    const std::string name = adapterConfig.adapterClassName();
    const auto creator = Creators().find(name);
    if (creator == Creators().end()) {
        Log::w("Not Support DataAnalysis:{0}", name);
        return;
    }
    // The entry stays local until the adapter has started. Each early return and the catch destroy
    // it together with its adapter, so a service that failed to start never gets a call.
    AdapterEntry entry;
    try {
        entry.owner = creator->second();
        // The adapter is made as an ISDKAdapter but called through its analytics interface, a
        // second base of the same object. The result is null when the class lacks that base or the
        // creator returned nothing; both end in the error below.
        entry.analysis = dynamic_cast<IDataAnalysisAdapter*>(entry.owner.get());
        if (!entry.analysis) {
            Log::e("DataAnalysis Adapter Create Failed:{0}", name);
            return;
        }
        entry.className = name;
        if (!entry.owner->InitWithConfig(config, adapterConfig)) {
            Log::w("Failed Register DataAnalysisAdapter:{0}", name);
            return;
        }
    } catch (const std::exception& e) {
        // A service whose start throws is left out like one that refused.
        Log::e(e, "DataAnalysisMgr: starting " + name);
        Log::w("Failed Register DataAnalysisAdapter:{0}", name);
        return;
    }
    // Moving the entry moves only the owning pointer. The adapter stays at its address, so the
    // analysis pointer remains valid, also when the vector grows.
    m_Adapters.push_back(std::move(entry));
    Log::i("Success Register DataAnalysisAdapter:{0}", name);
}

std::vector<std::string> DataAnalysisMgr::AdapterPlatforms() const {
    std::vector<std::string> out;
    for (const AdapterEntry& a : m_Adapters) out.push_back(a.analysis->Platform());
    return out;
}

// --- fan-out

void DataAnalysisMgr::FanOut(bool isWithAttribution, const char* operation,
                             const std::function<void(IDataAnalysisAdapter&)>& call) {
    // By index: an adapter that rebuilds the list mid-walk ends the walk, never a stale entry.
    for (size_t i = 0; i < m_Adapters.size(); ++i) {
        IDataAnalysisAdapter* adapter = m_Adapters[i].analysis;
        // CustomEvent and CustomEventDicWithoutAppsflyer are the two calls that pass false. An
        // adapter is left out by its platform name, not its class name, so a replacement
        // attribution adapter must report the same platform.
        if (!isWithAttribution && adapter->Platform() == kAttributionPlatform) continue;
        try {
            call(*adapter);
        } catch (const std::exception& e) {
            Log::e(e, Engine::Format("DataAnalysisMgr.{0} in {1}", operation, m_Adapters[i].className));
        } catch (...) {
            Log::e("DataAnalysisMgr.{0} in {1}: unknown failure", operation, m_Adapters[i].className);
        }
    }
}

void DataAnalysisMgr::OnApplicationQuit() {
    // Once the framework already counts as quitting, the adapters are not told and the tick is
    // left to OnDestroy.
    if (ComponentSingleton::isApplicationQuit()) return;
    CancelTimer(m_AnalysisTimer);
    FanOut(true, "OnApplicationQuit", [](IDataAnalysisAdapter& a) { a.OnApplicationQuit(); });
}

void DataAnalysisMgr::OnApplicationFocus() {
    FanOut(true, "OnApplicationFocus", [](IDataAnalysisAdapter& a) { a.OnApplicationFocus(); });
}

void DataAnalysisMgr::OnApplicationFocus(bool /*hasFocus*/) {}

void DataAnalysisMgr::LevelBegin(const std::string& levelID) {
    // Capturing by reference works here and in the calls below because FanOut runs the lambda
    // before it returns. A deferred or threaded fan-out would need copies.
    FanOut(true, "LevelBegin", [&](IDataAnalysisAdapter& a) { a.LevelBegin(levelID); });
}

void DataAnalysisMgr::LevelComplate(const std::string& levelID) {
    FanOut(true, "LevelComplate", [&](IDataAnalysisAdapter& a) { a.LevelComplate(levelID); });
}

void DataAnalysisMgr::LevelFailed(const std::string& levelID, const std::string& reason) {
    FanOut(true, "LevelFailed", [&](IDataAnalysisAdapter& a) { a.LevelFailed(levelID, reason); });
}

void DataAnalysisMgr::CustomEvent(const std::string& eventID, const Engine::Value& label) {
    FanOut(false, "CustomEvent", [&](IDataAnalysisAdapter& a) { a.CustomEvent(eventID, label); });
}

void DataAnalysisMgr::CustomEventWithAppsflyer(const std::string& eventID, const Engine::Value& label) {
    FanOut(true, "CustomEventWithAppsflyer", [&](IDataAnalysisAdapter& a) { a.CustomEvent(eventID, label); });
}

void DataAnalysisMgr::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                       const TextDic* dic) {
    FanOut(true, "CustomValueEvent", [&](IDataAnalysisAdapter& a) { a.CustomValueEvent(eventID, value, label, dic); });
}

void DataAnalysisMgr::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                       ValueDic* dic) {
    // The dictionary is passed on as a writable pointer, so what one adapter changes in it is seen
    // by the adapters after it and by the caller.
    FanOut(true, "CustomValueEvent", [&](IDataAnalysisAdapter& a) { a.CustomValueEvent(eventID, value, label, dic); });
}

void DataAnalysisMgr::CustomEventDuration(const std::string& eventID, std::int64_t duration) {
    FanOut(true, "CustomEventDuration", [&](IDataAnalysisAdapter& a) { a.CustomEventDuration(eventID, duration); });
}

void DataAnalysisMgr::CustomEventMapValue(const std::string& key, const std::string& value) {
    // The hub keeps no copy of the pair, so values given before the adapters exist are not
    // replayed to them later.
    FanOut(true, "CustomEventMapValue", [&](IDataAnalysisAdapter& a) { a.CustomEventMapValue(key, value); });
}

void DataAnalysisMgr::CustomEventMapSend(const std::string& eventID) {
    FanOut(true, "CustomEventMapSend", [&](IDataAnalysisAdapter& a) { a.CustomEventMapSend(eventID); });
}

void DataAnalysisMgr::Pay(double cash, double coin) {
    FanOut(true, "Pay", [&](IDataAnalysisAdapter& a) { a.Pay(cash, coin); });
}

void DataAnalysisMgr::Pay(const TDPurchase& purchase) { Pay(purchase.price(), purchase.itemNum()); }

void DataAnalysisMgr::SetUserLevel(int level) {
    FanOut(true, "SetUserLevel", [&](IDataAnalysisAdapter& a) { a.SetUserLevel(level); });
}

void DataAnalysisMgr::CustomEventDic(const std::string& eventID, const TextDic& dic) {
    FanOut(true, "CustomEventDic", [&](IDataAnalysisAdapter& a) { a.CustomEventDic(eventID, dic); });
}

void DataAnalysisMgr::CustomEventDic(const std::string& eventID, const ValueDic* dic) {
    FanOut(true, "CustomEventDic", [&](IDataAnalysisAdapter& a) { a.CustomEventDic(eventID, dic); });
}

void DataAnalysisMgr::CustomEventDicWithoutAppsflyer(const std::string& eventID, const TextDic& dic) {
    FanOut(false, "CustomEventDicWithoutAppsflyer", [&](IDataAnalysisAdapter& a) { a.CustomEventDic(eventID, dic); });
}

void DataAnalysisMgr::CheckRemoteConfig() {
    FanOut(true, "CheckRemoteConfig", [](IDataAnalysisAdapter& a) { a.CheckRemoteConfig(); });
}

void DataAnalysisMgr::AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) {
    // The class name is not used to pick an adapter here: each one receives it with the ids and
    // has to decide whether it is meant.
    FanOut(true, "AddIgnoreEvent", [&](IDataAnalysisAdapter& a) { a.AddIgnoreEvent(adapterClassName, eventIDs); });
}

void DataAnalysisMgr::AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) {
    FanOut(true, "AddWhiteListEvent", [&](IDataAnalysisAdapter& a) { a.AddWhiteListEvent(adapterClassName, eventIDs); });
}

// --- once and dated variants

void DataAnalysisMgr::CustomEventSingleton(const std::string& eventID, const std::string& label) {
    // The label is part of the key, so one event id goes out once for each different label. The
    // map lives in memory and starts empty with the next process.
    const std::string key = eventID + label;
    if (m_SingleEventMap.contains(key)) return;
    m_SingleEventMap[key] = true;
    CustomEventWithAppsflyer(eventID, label);
}

void DataAnalysisMgr::CustomEventLifeCircleSingle(const std::string& eventID, const Engine::Value& label) {
    // The mark is stored under the event id alone, so a second label for the same id is not sent
    // either. Any stored value above 0 blocks the event, so the id must not double as a key for
    // another number. An empty id has no usable key and is ignored.
    if (eventID.empty() || Prefs::GetInt(eventID, 0) > 0) return;
    Prefs::SetInt(eventID, 1);
    Prefs::Save();
    CustomEventWithAppsflyer(eventID, label);
}

void DataAnalysisMgr::CustomEventWithDate(const std::string& eventID, const std::string& label, bool max) {
    const std::string& day = max ? m_InstallDaysStringMax : m_InstallDaysString;
    // On day 12 the label "x" becomes "x_12" and an empty label becomes "12". With max set, day 45
    // gives "x_30".
    CustomEventWithAppsflyer(eventID, label.empty() ? day : Engine::Format("{0}_{1}", label, day));
}

void DataAnalysisMgr::CustomEventDailySingle(const std::string& eventID, const std::string& label, bool max) {
    const std::string key = eventID + label;
    // The stored value is the install day of the last send, not a flag. The default of -1 differs
    // from day 0, so the event can go out on the install day. With an empty label the key is the
    // bare event id, which CustomEventLifeCircleSingle would read as its own mark, so one id
    // should not use both variants.
    if (Prefs::GetInt(key, -1) == m_InstallDays) return;
    Prefs::SetInt(key, m_InstallDays);
    Prefs::Save();
    CustomEventWithDate(eventID, label, max);
}

void DataAnalysisMgr::CustomEventDailySingleDic(const std::string& eventID, const TextDic& dic) {
    // Keyed by the event id alone: a second dictionary for the same id on the same install day is
    // not sent, whatever it holds.
    if (Prefs::GetInt(eventID, -1) == m_InstallDays) return;
    Prefs::SetInt(eventID, m_InstallDays);
    Prefs::Save();
    CustomEventDic(eventID, dic);
}

void DataAnalysisMgr::CustomEvent_KeyBehavior(int keyIndex, const std::string& label) {
    // Tested apart from the range check because 3 lies inside it: the log text says the backend
    // already uses that event. What remains is 1, 2 and 4 to 11.
    if (keyIndex == 3) {
        Log::e("关键事件3不允许上报，已被后台占用");
        return;
    }
    if (keyIndex < 1 || keyIndex > 11) {
        Log::e("index错误，找不到对应的关键事件");
        return;
    }
    // Goes through CustomEvent, so the attribution adapter does not get key behaviours.
    CustomEvent(DAD::W_KEY_BEHAVIOR_PREFIX + std::to_string(keyIndex), label);
}

void DataAnalysisMgr::OnAnalysisTimeTickForEvent(int minutes) {
    const auto& marks = m_AnalysisLifeFocusMinsList;
    // The minute has to match a mark exactly: 5 sends "life_time_minute_5" once per install, 4
    // sends nothing, and a caller that jumps from 4 to 6 misses the mark at 5.
    if (std::find(marks.begin(), marks.end(), minutes) == marks.end()) return;
    CustomEventLifeCircleSingle("life_time_minute_" + std::to_string(minutes), {});
}

void DataAnalysisMgr::CheckRetention(bool /*isPauseCheck*/) {
    if (Prefs::GetInt(DAD::HAS_RETENTION, 0) != 0) return;
    const std::string stored = Prefs::GetString(DAD::FIRST_INSTALL_TIMESTAMP);
    std::int64_t ms = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ms);
    // The whole text has to be a number. from_chars stops at the first other character without an
    // error, so "12ab" is caught only by comparing the end pointer.
    if (stored.empty() || error != std::errc() || end != stored.data() + stored.size()) {
        if (!stored.empty()) {
            Log::w("DataAnalysisMgr: the stored first check \"{0}\" is not a time stamp; now is stored instead", stored);
        }
        // The first check only stores the starting point and sends nothing, so the event needs a
        // later check. A damaged text starts the count anew in the same way.
        Prefs::SetString(DAD::FIRST_INSTALL_TIMESTAMP, CustomExtensions::GetTimeStampUni());
        Prefs::Save();
        return;
    }
    const Engine::DateTime first = Engine::DateTime::FromUnixMilliseconds(ms).Date();
    const Engine::DateTime today = Engine::WallClock::UtcNow().Date();
    // Works on UTC calendar days from its own time stamp, not on m_InstallDays. A first check at
    // 23:50 and another at 00:10 are one day apart and count. From the second day on the
    // difference only grows, so a player who skipped day one is not reported.
    if ((today - first).Days() != 1) return;
    CustomEventSingleton(DAD::W_RETENTION, "7");
    CustomEventSingleton("Day1 Retention", "7");
    CustomEventWithAppsflyer(DAD::DAY1_RETENTION, "7");
    // Ends the check for this install: the test at the top returns from now on.
    Prefs::SetInt(DAD::HAS_RETENTION, 1);
    Prefs::Save();
}

void DataAnalysisMgr::OnFocusChanged(int /*key*/, const EventParam& args) {
    // The event comes for both gaining and losing focus. Only a first argument of true goes on; an
    // absent one, or one that yields no bool, counts as lost focus.
    if (args.empty() || !args[0].Get<bool>(false)) return;
    CustomEventWithAppsflyer("AppStart", "hotLa");
    OnApplicationFocus();
}

// --- panel events

namespace {

// A panel's open or close label sent the way its log type asks: once ever, once per run, every
// time, or both of the first and the last.
void SendPanelEvent(DataAnalysisMgr& hub, const std::string& label, PanelEventLogType eventType) {
    // The types also differ in who hears them: Single and LifeCircleSingle reach the attribution
    // adapter, Repeat does not. LifeCircleSingle sends the label itself as the event id, since its
    // mark is kept per id. Mix sends two events the first time in a run and one after that.
    switch (eventType) {
        case PanelEventLogType::Single: hub.CustomEventSingleton(DAD::SINGLE_PANEL_EVENT, label); break;
        case PanelEventLogType::LifeCircleSingle: hub.CustomEventLifeCircleSingle(label, {}); break;
        case PanelEventLogType::Repeat: hub.CustomEvent(DAD::PANEL_EVENT, label); break;
        case PanelEventLogType::Mix:
            hub.CustomEventSingleton(DAD::SINGLE_PANEL_EVENT, label);
            hub.CustomEvent(DAD::PANEL_EVENT, label);
            break;
        case PanelEventLogType::None: break;
    }
}

}  // namespace

void DataAnalysisMgr::LogPanelOpen(std::string_view panelName, PanelEventLogType eventType) {
    const std::string name(panelName);
    // The page view goes out on each open, also for type None, which silences only the panel
    // event. Opening "Shop" gives a page view of "Shop" and the label "Shop_open"; closing sends
    // no page view.
    WendleEvt_PageView(name);
    SendPanelEvent(*this, Engine::Format("{0}_open", name), eventType);
}

void DataAnalysisMgr::LogPanelClose(std::string_view panelName, PanelEventLogType eventType) {
    SendPanelEvent(*this, Engine::Format("{0}_close", std::string(panelName)), eventType);
}

// --- the publisher's scheme

void DataAnalysisMgr::SendScheme(const char* eventName) { CustomEventDic(eventName, &m_EvtParamDict); }

void DataAnalysisMgr::WendleEvt_PageView(const std::string& pageId) {
    // Assigning the whole dictionary drops the keys of the event before; adding to it would leak
    // them into this one. SendScheme hands adapters the address of this member, so the contents
    // hold only until the next scheme event with parameters.
    m_EvtParamDict = {{"page", pageId}};
    SendScheme(DAD::W_PAGE_VIEW);
}

void DataAnalysisMgr::WendleEvt_Guide(int guideId, const std::string& type) {
    // The id stays a number here, while WendleEvt_LevelUp and WendleEvt_Task send theirs as text.
    // The adapters receive the value with its type, so changing one form changes what they are
    // given.
    m_EvtParamDict = {{"item_id", guideId}, {"type", type}};
    SendScheme(DAD::W_GUIDE);
}

void DataAnalysisMgr::WendleEvt_CheckIn(int day, const std::string& scene) {
    m_EvtParamDict = {{"item_id", day}, {"source", scene}};
    SendScheme(DAD::W_CHECK_IN);
}

void DataAnalysisMgr::WendleEvt_SignUp(const std::string& type, int result, const std::string& description) {
    m_EvtParamDict = {{"type", type}, {"result", std::to_string(result)}, {"description", description}};
    SendScheme(DAD::W_SIGNUP);
}

void DataAnalysisMgr::WendleEvt_CoinAquired(const std::string& type, double value, const std::string& source) {
    m_EvtParamDict = {{"item_type", type}, {"value", value}, {"source", source}};
    SendScheme(DAD::W_COIN_ACQUIRED);
}

void DataAnalysisMgr::WendleEvt_CoinUsed(const std::string& type, double value) {
    m_EvtParamDict = {{"item_type", type}, {"value", value}};
    SendScheme(DAD::W_COIN_USED);
}

void DataAnalysisMgr::WendleEvt_LevelUp(int value, const std::string& source) {
    m_EvtParamDict = {{"item_id", std::to_string(value)}, {"source", source}};
    SendScheme(DAD::W_LEVEL_UP);
}

void DataAnalysisMgr::WendleEvt_ToolAcquire(const std::string& type, int value, const std::string& source) {
    m_EvtParamDict = {{"item_type", type}, {"value", std::to_string(value)}, {"source", source}};
    SendScheme(DAD::W_TOOL_ACQUIRED);
}

void DataAnalysisMgr::WendleEvt_ToolUpdate(const std::string& type, int value) {
    m_EvtParamDict = {{"item_type", type}, {"value", std::to_string(value)}};
    SendScheme(DAD::W_TOOL_UPDATE);
}

void DataAnalysisMgr::WendleEvt_ToolUse(const std::string& type, int value) {
    m_EvtParamDict = {{"item_type", type}, {"value", std::to_string(value)}};
    SendScheme(DAD::W_TOOL_USED);
}

void DataAnalysisMgr::WendleEvt_ToolSold(const std::string& type, int value) {
    m_EvtParamDict = {{"item_type", type}, {"value", std::to_string(value)}};
    SendScheme(DAD::W_TOOL_SOLD);
}

// Events without parameters use CustomEvent instead of SendScheme. They leave m_EvtParamDict as it
// was and skip the attribution adapter, which the events with parameters do reach.
void DataAnalysisMgr::WendleEvt_FinishGameMatch() { CustomEvent(DAD::W_GAME_MATCH, {}); }

void DataAnalysisMgr::WendleEvt_StartPlay(const std::string& stageId) {
    m_EvtParamDict = {{"item_id", stageId}};
    SendScheme(DAD::W_START_PLAY);
}

void DataAnalysisMgr::WendleEvt_EndPlay(const std::string& stageId, WendleEvtDefine::GameResultType result, int time) {
    // The result goes as the text that Engine::Value makes of the enum, while the time stays a
    // number.
    m_EvtParamDict = {{"item_id", stageId}, {"result", Engine::Value(result).ToString()}, {"time", time}};
    SendScheme(DAD::W_END_PLAY);
}

void DataAnalysisMgr::WendleEvt_Task(int taskId, WendleEvtDefine::GameResultType result, const std::string& des) {
    m_EvtParamDict = {
        {"item_id", std::to_string(taskId)}, {"result", Engine::Value(result).ToString()}, {"description", des}};
    SendScheme(DAD::W_TASK);
}

void DataAnalysisMgr::WendleEvt_ADRewardSceneShow(const std::string& scene) {
    m_EvtParamDict = {{"item_id", scene}};
    SendScheme(DAD::W_ADSCENE_SHOW);
}

void DataAnalysisMgr::WendleEvt_ADRewardRequest(const std::string& clickDesc) {
    m_EvtParamDict = {{"item_id", clickDesc}};
    SendScheme(DAD::w_ADREWARD_CLICK);
}

void DataAnalysisMgr::WendleEvt_PageItemClick(const std::string& pageId, const std::string& description,
                                              WendleEvtDefine::PageClickType clickType, const std::string& target,
                                              const std::string& source) {
    m_EvtParamDict = {{"page", pageId},
                      {"description", description},
                      {"type", Engine::Value(clickType).ToString()},
                      {"target", target},
                      {"source", source}};
    SendScheme(DAD::W_PAGE_CLICK);
}

void DataAnalysisMgr::SetUserIdSinks(std::function<void(const std::string&)> attributionCustomerUserId,
                                     std::function<void(const std::string&)> embedUserAppId) {
    // Both are replaced together, so an empty function here clears a sink that was set before. An
    // adapter that knows only its own sink uses one of the single setters below.
    s_AttributionUserIdSink = std::move(attributionCustomerUserId);
    s_EmbedUserIdSink = std::move(embedUserAppId);
}

void DataAnalysisMgr::SetAttributionUserIdSink(std::function<void(const std::string&)> attributionCustomerUserId) {
    s_AttributionUserIdSink = std::move(attributionCustomerUserId);
}

void DataAnalysisMgr::SetEmbedUserIdSink(std::function<void(const std::string&)> embedUserAppId) {
    s_EmbedUserIdSink = std::move(embedUserAppId);
}

void DataAnalysisMgr::WendleEvt_UserLogin(const std::string& userId, const std::string& type, int resultType,
                                          const std::string& des) {
    const SDKConfig* config = SDKConfig::S();
    // The same flag keeps the attribution adapter out in InitSupportedAdapter: when the embedded
    // SDK does the attribution, the id goes only to its own sink. An absent configuration also
    // counts as "not ours".
    const bool isAttributionOurs = config && !config->dataAnalysisConfig.embedsdkConfig.enableAF;
    if (isAttributionOurs && s_AttributionUserIdSink) s_AttributionUserIdSink(userId);
    if (s_EmbedUserIdSink) s_EmbedUserIdSink(userId);
    // The user id is not among the parameters; it leaves only through the sinks above, which run
    // before the event is sent.
    m_EvtParamDict = {{"type", type}, {"description", des}, {"result", std::to_string(resultType)}};
    SendScheme(DAD::W_LOG_IN);
}

void DataAnalysisMgr::WendleEvt_UserLogout(const std::string& userId) {
    m_EvtParamDict = {{"item_id", userId}};
    SendScheme(DAD::W_LOGOUT);
}

void DataAnalysisMgr::WendleEvt_OpenShare() { CustomEvent(DAD::W_SHARE_OPEN, {}); }

void DataAnalysisMgr::WendleEvt_StartShare() { CustomEvent(DAD::W_SHARE_START, {}); }

void DataAnalysisMgr::WendleEvt_WithdrawSuccess(const std::string& withdrawId, double value) {
    // Withdrawal amounts go as text, unlike the purchase events below, which keep the price as a
    // number.
    m_EvtParamDict = {{"item_id", withdrawId}, {"value", Engine::Value(value).ToString()}};
    SendScheme(DAD::W_WITHDRAW);
}

void DataAnalysisMgr::WendleEvt_WithdrawFail(const std::string& withdrawId, const std::string& type, double cash,
                                             const std::string& msg) {
    m_EvtParamDict = {
        {"item_id", withdrawId}, {"type", type}, {"value", Engine::Value(cash).ToString()}, {"description", msg}};
    SendScheme(DAD::W_WITHDRAW_FAIL);
}

void DataAnalysisMgr::WendleEvt_PurchaseRequest(const std::string& itemId, const std::string& orderId, double usdPrice) {
    // The four purchase events share these keys, with the order id under "target", so the steps of
    // one order can be matched; the failed one adds a description.
    m_EvtParamDict = {{"item_id", itemId}, {"target", orderId}, {"value", usdPrice}};
    SendScheme(DAD::W_PURCHASE_REQUEST);
}

void DataAnalysisMgr::WendleEvt_PurchaseSuccess(const std::string& itemId, const std::string& orderId, double usdPrice) {
    m_EvtParamDict = {{"item_id", itemId}, {"target", orderId}, {"value", usdPrice}};
    SendScheme(DAD::W_PURCHASE_SUCCESS);
}

void DataAnalysisMgr::WendleEvt_PurchaseCancel(const std::string& itemId, const std::string& orderId, double usdPrice) {
    m_EvtParamDict = {{"item_id", itemId}, {"target", orderId}, {"value", usdPrice}};
    SendScheme(DAD::W_PURCHASE_CANCEL);
}

void DataAnalysisMgr::WendleEvt_PurchaseFailed(const std::string& itemId, const std::string& orderId, double usdPrice,
                                               const std::string& desc) {
    m_EvtParamDict = {{"item_id", itemId}, {"target", orderId}, {"value", usdPrice}, {"description", desc}};
    SendScheme(DAD::W_PURCHASE_FAILED);
}

void DataAnalysisMgr::WendleEvt_FirstGetCoin() { CustomEvent(DAD::W_FIRST_GET_COINS, {}); }

// --- not an adapter

int DataAnalysisMgr::GetPriorityScore() const {
    throw Engine::NotSupportedException("DataAnalysisMgr.GetPriorityScore is not implemented");
}

bool DataAnalysisMgr::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig& /*adapterConfig*/) {
    throw Engine::NotSupportedException("DataAnalysisMgr.InitWithConfig is not implemented");
}

void DataAnalysisMgr::OnDestroy() {
    // The flag is set only by Init, so a hub that never got that far leaves the event system
    // alone. The handler is built from the same object and method as at registration, which is
    // what identifies it.
    if (m_IsFocusRegistered) {
        EventSystem::S().UnRegister(EngineEventID::OnApplicationFocusChange,
                                    OnEvent(this, &DataAnalysisMgr::OnFocusChanged));
    }
    // The UI manager may outlive the hub and would keep a dangling pointer. The comparison leaves
    // a logger that someone else has set since in place.
    if (UIMgr* ui = Engine::Object::FindObjectOfType<UIMgr>(); ui && ui->panelEventLogger() == this) ui->SetPanelEventLogger(nullptr);
    // All three callbacks are bound to this object, so none may fire after it is gone. Timers that
    // never started or have already fired hold -1 and are skipped.
    CancelTimer(m_AnalysisTimer);
    CancelTimer(m_LaunchTimer);
    CancelTimer(m_RetentionTimer);
}

}  // namespace Halvern

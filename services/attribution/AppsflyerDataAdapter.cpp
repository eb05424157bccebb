/*
 * Sends analytics events to AppsFlyer, letting through only those on a white list. Register makes
 * the adapter known to the hub; initialisation fills the list and starts the SDK, whose conversion
 * answer goes to AppsFlyerInstance rather than here. The event methods check the list, build a
 * text map and meet in Send. Pay goes to Send directly, without the check.
 */
#include "services/attribution/AppsflyerDataAdapter.h"

#include "engine/platform/Application.h"
#include "framework/core/Log.h"
#include "services/analytics/DataAnalysisDefine.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/analytics/ValueEventDic.h"
#include "services/attribution/AppsFlyerInstance.h"
#include "services/config/SDKConfig.h"
#include "services/standins/AppsFlyer.h"

#include <algorithm>
#include <memory>

namespace Halvern {

namespace {

constexpr const char* kDescriptionKey = "description";

}  // namespace

// The events allowed from the start. Each adapter copies this list at initialisation, so additions
// to the copy leave the defaults unchanged.
const std::vector<std::string>& AppsflyerDataAdapter::DefaultWhiteList() {
    static const std::vector<std::string> s_List{
        "AdLTV_OneDay_Top10Percent",
        "AdLTV_OneDay_Top20Percent",
        "AdLTV_OneDay_Top30Percent",
        "AdLTV_OneDay_Top40Percent",
        "AdLTV_OneDay_Top50Percent",
        "FirstDay_LevelEvents_ThirtyPercent",
        "FirstDay_LevelEvents_FortyPercent",
        "FirstDay_LevelEvents_ThirtyFivePercent",
        "FirstDay_RewardVideo_ThirtyPercent",
        "FirstDay_RewardVideo_FortyPercent",
        "FirstDay_RewardVideo_ThirtyFivePercent",
        "FirstDay_withdraw_success",
        "Daily_withdraw_success",
        "w_ad_imp",
        "af_purchase",
        "af_app_opened",
    };
    return s_List;
}

void AppsflyerDataAdapter::Register() {
    DataAnalysisMgr::RegisterAdapterCreator(AppsflyerConfig::kAdapterClassName,
                                            [] { return std::make_unique<AppsflyerDataAdapter>(); });
    // Gives the hub a way to pass on the user id without knowing the SDK; the sink calls a static
    // function and needs no adapter instance.
    DataAnalysisMgr::SetAttributionUserIdSink([](const std::string& userId) { AppsFlyer::setCustomerUserId(userId); });
}

// Order matters: the collection and session settings come first so that they hold from the first
// session, then the SDK gets its key and callback receiver, and only then does it start.
void AppsflyerDataAdapter::StartAttributionSdk(const std::string& devKey, bool isDebugMode) {
    // Debug mode is only ever switched on here; false leaves the SDK's setting untouched.
    if (isDebugMode) AppsFlyer::setIsDebug(true);
    AppsFlyer::setCollectIMEI(true);
    AppsFlyer::setCollectOAID(true);
    AppsFlyer::setCollectAndroidID(true);
    AppsFlyer::setMinTimeBetweenSessions(2);
    AppsFlyer::initSDK(devKey, Engine::Application::GetIdentifier(), AppsFlyerInstance::S());
    // Names the object that takes the conversion answer; it is the same constant under which
    // AppsFlyerInstance registers itself.
    AppsFlyer::getConversionData(AppsFlyerInstance::kObjectName);
    AppsFlyer::startSDK();
}

bool AppsflyerDataAdapter::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig& adapterConfig) {
    // The list is empty until this line, so earlier events are dropped. Running it again discards
    // whatever AddAfWhiteListEvent had added.
    m_LstAFWhiteList = DefaultWhiteList();
    const auto* record = dynamic_cast<const AppsflyerConfig*>(&adapterConfig);
    // An empty key still starts the sequence: the SDK's refusal comes back as a conversion failure.
    StartAttributionSdk(record ? record->appKey : std::string(), adapterConfig.isDebugMode);
    return true;
}

bool AppsflyerDataAdapter::IsWhiteListed(const std::string& eventID) const {
    // The match is exact, including case: "W_AD_IMP" would not pass for "w_ad_imp".
    return std::find(m_LstAFWhiteList.begin(), m_LstAFWhiteList.end(), eventID) != m_LstAFWhiteList.end();
}

// The common last step. It copies the entries into the standard map the SDK call takes and does no
// filtering, so callers must check the list first where it applies.
void AppsflyerDataAdapter::Send(const std::string& eventID, const TextDic& dic) {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : dic) values[key] = value;
    AppsFlyer::sendEvent(eventID, values);
}

void AppsflyerDataAdapter::CustomEvent(const std::string& eventID, const Engine::Value& label) {
    if (!IsWhiteListed(eventID)) return;
    TextDic dic;
    // A null label adds no key, so the event goes out with no values at all.
    if (!label.IsNull()) dic.Set(kDescriptionKey, label.ToString());
    Send(eventID, dic);
}

void AppsflyerDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                            const TextDic* dic) {
    if (!IsWhiteListed(eventID)) return;
    // The label goes under "description", and only when it is not empty; a revenue or description
    // already in the caller's map is kept.
    Send(eventID, ValueEventDic::FromTextDic(eventID, value, label, kDescriptionKey, dic));
}

void AppsflyerDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                            ValueDic* dic) {
    if (!IsWhiteListed(eventID)) return;
    // Here a null dictionary is fine: the event then carries just the revenue and any label.
    Send(eventID, ValueEventDic::FromValueDic(eventID, value, label, kDescriptionKey, dic));
}

void AppsflyerDataAdapter::CustomEventDic(const std::string& eventID, const TextDic& dic) {
    if (!IsWhiteListed(eventID)) return;
    Send(eventID, dic);
}

void AppsflyerDataAdapter::CustomEventDic(const std::string& eventID, const ValueDic* dic) {
    // Without a dictionary nothing is sent, whereas an empty one still sends the event without
    // values.
    if (!dic || !IsWhiteListed(eventID)) return;
    Send(eventID, ValueEventDic::AsText(*dic));
}

void AppsflyerDataAdapter::Pay(double cash, double coin) {
    // The amount is always labelled USD, so cash has to be in dollars. Pay(5, 100) reports a
    // revenue of 5 and puts the coin figure 100 in the content id.
    Send("af_purchase",
         TextDic{{"af_revenue", Engine::Value(cash).ToString()}, {"af_content_id", Engine::Value(coin).ToString()},
                 {"af_currency", "USD"}});
}

void AppsflyerDataAdapter::AddIgnoreEvent(const std::string& adapterClassName,
                                          const std::vector<std::string>& /*eventIDs*/) {
    // The request is only logged: the event ids are not used and the white list stays as it was.
    Log::w("AppsflyerDataAdapter: AddIgnoreEvent is not supported (asked for {0})", adapterClassName);
}

void AppsflyerDataAdapter::AddWhiteListEvent(const std::string& adapterClassName,
                                             const std::vector<std::string>& /*eventIDs*/) {
    Log::w("AppsflyerDataAdapter: AddWhiteListEvent is not supported (asked for {0})", adapterClassName);
}

void AppsflyerDataAdapter::AddAfWhiteListEvent(const std::vector<std::string>& eventIDs) {
    // Call this after initialisation, which overwrites the list. Duplicates do no harm, because
    // the list is only searched for a match.
    m_LstAFWhiteList.insert(m_LstAFWhiteList.end(), eventIDs.begin(), eventIDs.end());
}

}  // namespace Halvern

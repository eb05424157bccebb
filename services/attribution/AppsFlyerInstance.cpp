/*
 * Receives the attribution SDK's answers and passes them on as events. It registers as receiver on
 * waking and withdraws on destruction; in between, a conversion answer leads to a success or a
 * failure event that other parts of the start-up can wait for. The remaining callbacks log, open a
 * link or do nothing.
 */
#include "services/attribution/AppsFlyerInstance.h"

#include "engine/base/StringUtil.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/sdk/FirebaseMgr.h"

namespace Halvern {

void AppsFlyerInstance::Awake() {
    // Answers can arrive after a scene change, so the object has to outlive the scene that made
    // it.
    Engine::Object::DontDestroyOnLoad(GetGameObject());
    AppsFlyer::RegisterReceiver(kObjectName, this);
}

// Withdraws the same name and pointer that Awake registered, so that no callback reaches a
// destroyed object.
void AppsFlyerInstance::OnDestroy() { AppsFlyer::UnregisterReceiver(kObjectName, this); }

void AppsFlyerInstance::onConversionDataSuccess(const std::string& conversionData) {
    AppsFlyer::AFLog("didReceiveConversionData", conversionData);
    const auto data = AppsFlyer::CallbackStringToDictionary(conversionData);
    // Text that does not parse, or that lacks "af_status", ends here with neither the success nor
    // the failure event.
    if (!data || !data->contains("af_status")) return;
    try {
        // Firebase is told first, so listeners of the event below run after it knows. Without a
        // manager the event is still sent.
        if (FirebaseMgr* firebase = FirebaseMgr::S()) firebase->AfInitSuccessEvent();
        EventSystem::S().Send(SDKEventID::OnSDKConfSuccFetched);
    } catch (const std::exception& e) {
        Log::e(e, "AppsFlyerTrackerCallbacks:");
        // An exception from either call above is answered with the failure event, so whoever waits
        // still hears an outcome.
        EventSystem::S().Send(SDKEventID::OnSDKConfFailFetched);
    }
}

void AppsFlyerInstance::onConversionDataFail(const std::string& error) {
    AppsFlyer::AFLog("didReceiveConversionDataWithError", error);
    // Only the analytics report depends on stored attribution; the failure event below goes out in
    // both cases.
    if (Engine::Preferences::GetString(kAttrsPreference).empty()) {
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventDic(kFailedEvent, TextDic{{"info", error}});
    }
    EventSystem::S().Send(SDKEventID::OnSDKConfFailFetched);
}

void AppsFlyerInstance::onAppOpenAttribution(const std::string& attributionData) {
    AppsFlyer::AFLog("onAppOpenAttribution", attributionData);
    (void)AppsFlyer::CallbackStringToDictionary(attributionData);
}

void AppsFlyerInstance::onAppOpenAttributionFailure(const std::string& error) {
    AppsFlyer::AFLog("onAppOpenAttributionFailure", error);
}

void AppsFlyerInstance::onInviteLinkGenerated(const std::string& /*link*/) {}
void AppsFlyerInstance::onInviteLinkGeneratedFailure(const std::string& /*error*/) {}
void AppsFlyerInstance::onOpenStoreLinkGenerated(const std::string& link) { Engine::Application::OpenURL(link); }
void AppsFlyerInstance::didFinishValidateReceipt(const std::string& /*result*/) {}
void AppsFlyerInstance::didFinishValidateReceiptWithError(const std::string& /*error*/) {}

bool AppsFlyerInstance::IsOrganicUser() const {
    // The whole text must match, so "Non-organic" gives false, and so does a preference that was
    // never stored. False therefore does not prove a paid install.
    return Engine::ToLower(Engine::Trim(Engine::Preferences::GetString(kAttrNewPreference))) == "organic";
}

}  // namespace Halvern

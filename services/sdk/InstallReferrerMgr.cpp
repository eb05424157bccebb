/*
 * Asks the platform's referrer class for the install's origin and applies the answer.
 * GetInstallReferer hands over a proxy whose event leads back to OnReceiveRefererResult, which
 * sets the flags, lets StoreAndReport compare the answer with the stored label, and then notifies
 * the bus.
 */
#include "services/sdk/InstallReferrerMgr.h"

#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeObject.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/sdk/InstallResultAndroidProxy.h"

namespace Halvern {

void InstallReferrerMgr::GetInstallReferer() {
    if (!m_ActivityObject) m_ActivityObject = Engine::NativeBridge::CurrentActivity();
    // The proxy is shared because the answer comes after this call has returned.
    auto proxy = std::make_shared<InstallResultAndroidProxy>(
        InstallResultAndroidProxy::ResultEvent(this, &InstallReferrerMgr::OnReceiveRefererResult));
    Engine::NativeClass(kHelperClass).CallStatic("initInstallReferer", m_ActivityObject, proxy);
}

void InstallReferrerMgr::OnReceiveRefererResult(const InstallResultAndroidProxy* /*sender*/, bool isOrganic) {
    // Both flags are set before anything that can throw, so listeners of the event below read the
    // new answer even when storing failed.
    m_UserStatus = isOrganic;
    m_Init = true;
    try {
        StoreAndReport(isOrganic);
    } catch (const std::exception& e) {
        Log::e(e, "InstallReferrerMgr: storing or reporting the referrer's answer");
    }
    // Sent for every answer, so a first run never stays on the logo over a failed report.
    try {
        EventSystem::S().Send(SDKEventID::OnAFStatusFetched);
    } catch (const std::exception& e) {
        Log::e(e, "InstallReferrerMgr: OnAFStatusFetched");
    }
}

// An empty preference takes the label, an equal one needs nothing, a different one is only
// reported. With "organic" stored and a non-organic answer, the preference stays "organic" while
// isNonOrganicUser() turns true.
void InstallReferrerMgr::StoreAndReport(bool isOrganic) {
    const std::string label = isOrganic ? "organic" : "non-organic";
    Log::i("install referer geted => {0}{1}", isOrganic ? "True" : "False", label);
    const std::string stored = Engine::Preferences::GetString(kAttributionPreference);
    DataAnalysisMgr* hub = DataAnalysisMgr::S();
    if (stored.empty()) {
        // Saved before the analytics calls, so an exception there cannot lose the first answer.
        Engine::Preferences::SetString(kAttributionPreference, label);
        Engine::Preferences::Save();
        if (hub) {
            hub->CustomEvent("AppsFlyerAttribute", label);
            hub->CustomEventWithAppsflyer("g_attribute_get_time", Engine::Time::GetRealtimeSinceStartup());
        }
    } else if (stored != label) {
        Log::e("AppsFlyerTrackerCallbacks SaveAttr:{0}   CurrentAttr:{1}", stored, label);
        if (hub) hub->CustomEvent("AppsFlyerTrackerExpection", label);
    }
}

// The stored label stays, so the next answer is still compared with it.
void InstallReferrerMgr::ResetForTest() {
    m_ActivityObject.reset();
    m_UserStatus = true;
    m_Init = false;
}

}  // namespace Halvern

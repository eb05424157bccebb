#pragma once

#include "framework/core/TSingleton.h"

#include <memory>

namespace Engine {
class NativeObject;
}

namespace Halvern {

class InstallResultAndroidProxy;

// Whether this install came through an ad campaign, asked once per process of the
// platform's install-referrer class. Its answer may arrive on any thread; it is carried
// whole to the main thread and applied there: the flags, the first answer stored under
// "AppsFlyerAttr" (a later contradicting one is logged and reported, the stored one stays),
// the analytics events and SDKEventID::OnAFStatusFetched, which goes out for every answer,
// also when storing or reporting failed. The desktop has no referrer class: no answer comes.
class InstallReferrerMgr : public TSingleton<InstallReferrerMgr> {
public:
    static constexpr const char* kAttributionPreference = "AppsFlyerAttr";
    static constexpr const char* kHelperClass = "com.zozorezove.installreferer.IntallRefererHelper";

    // Starts the query and returns at once.
    void GetInstallReferer();
    // Main thread: the answer handler (the proxy's event).
    void OnReceiveRefererResult(const InstallResultAndroidProxy* sender, bool isOrganic);

    [[nodiscard]] bool isInit() const { return m_Init; }
    [[nodiscard]] bool isNonOrganicUser() const { return !m_UserStatus; }

    // Unanswered again (tests).
    void ResetForTest();

private:
    friend class TSingleton<InstallReferrerMgr>;
    InstallReferrerMgr() = default;

    void StoreAndReport(bool isOrganic);

    std::shared_ptr<Engine::NativeObject> m_ActivityObject;  // the current activity, read once
    bool m_UserStatus = true;                                 // the latest answer: organic
    bool m_Init = false;                                      // an answer arrived
};

}  // namespace Halvern

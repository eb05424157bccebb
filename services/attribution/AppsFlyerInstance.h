#pragma once

#include "framework/core/TComponentSingleton.h"
#include "services/standins/AppsFlyer.h"

#include <string>

namespace Halvern {

// Receives the attribution SDK's callbacks, under the object name "AppsFlyerInstance", and
// turns the conversion answer into the start-up's events: data with "af_status" tell the
// Firebase manager the install data arrived and send SDKEventID::OnSDKConfSuccFetched; a
// failure sends "AfCallback_failed" (unless attribution was already stored) and
// SDKEventID::OnSDKConfFailFetched. Kept across scene loads. Main thread.
class AppsFlyerInstance : public TComponentSingleton<AppsFlyerInstance>, public IAppsFlyerConversionData {
public:
    static constexpr const char* kObjectName = "AppsFlyerInstance";
    static constexpr const char* kAttrsPreference = "AppsFlyersAttrs";
    static constexpr const char* kAttrNewPreference = "AppsFlyerAttrNew";
    static constexpr const char* kFailedEvent = "AfCallback_failed";

    // --- the SDK's callbacks
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link);
    void onInviteLinkGeneratedFailure(const std::string& error);
    void onOpenStoreLinkGenerated(const std::string& link);
    void didFinishValidateReceipt(const std::string& result);
    void didFinishValidateReceiptWithError(const std::string& error);

    // True when the stored attribution result reads "organic".
    [[nodiscard]] bool IsOrganicUser() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Halvern

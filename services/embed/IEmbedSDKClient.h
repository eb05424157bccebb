#pragma once

#include "services/analytics/AnalyticsDic.h"

#include <string>
#include <vector>

namespace Halvern {

class EmbedSDKConfig;

// The publisher's embedded SDK as the game reaches it: its start, the event lists, the
// player's identity and account reports, ad rewards, custom events and event properties.
// Every call is fire and forget. Main thread.
class IEmbedSDKClient {
public:
    virtual ~IEmbedSDKClient() = default;

    virtual void Init(const EmbedSDKConfig& config) = 0;
    virtual void SetWhitelist(const std::vector<std::string>& evtNames) = 0;
    virtual void SetBlacklist(const std::vector<std::string>& evtNames) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void SetUserAppId(const std::string& userAppId) = 0;
    virtual void ReportSignUpSuccess(const std::string& type) = 0;
    virtual void ReportSignUpFailed(const std::string& type, const std::string& description) = 0;
    virtual void ReportLogInSuccess(const std::string& type) = 0;
    virtual void ReportLogInFailed(const std::string& type, const std::string& description) = 0;
    virtual void ReportLogOutSuccess(const std::string& context) = 0;
    virtual void ReportLogOutFailed(const std::string& description) = 0;
    virtual void ReportUserADReward(const std::string& itemId, const std::string& itemType,
                                    const std::string& description, const std::string& value) = 0;
    // A null map is passed on as none.
    virtual void ReportCustomEvent(const std::string& eventName, const TextDic* eventValues) = 0;
    virtual void SetEventProperty(const std::string& key, const std::string& value) = 0;
    virtual void RemoveEventProperty(const std::string& key) = 0;
};

}  // namespace Halvern

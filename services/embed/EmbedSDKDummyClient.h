#pragma once

#include "services/embed/IEmbedSDKClient.h"

namespace Halvern {

// An embedded SDK whose calls do nothing (a platform without it); the factory never gives it.
class EmbedSDKDummyClient : public IEmbedSDKClient {
public:
    void Init(const EmbedSDKConfig& /*config*/) override {}
    void SetWhitelist(const std::vector<std::string>& /*evtNames*/) override {}
    void SetBlacklist(const std::vector<std::string>& /*evtNames*/) override {}
    void SetUserProperty(const std::string& /*key*/, const std::string& /*value*/) override {}
    void SetUserAppId(const std::string& /*userAppId*/) override {}
    void ReportSignUpSuccess(const std::string& /*type*/) override {}
    void ReportSignUpFailed(const std::string& /*type*/, const std::string& /*description*/) override {}
    void ReportLogInSuccess(const std::string& /*type*/) override {}
    void ReportLogInFailed(const std::string& /*type*/, const std::string& /*description*/) override {}
    void ReportLogOutSuccess(const std::string& /*context*/) override {}
    void ReportLogOutFailed(const std::string& /*description*/) override {}
    void ReportUserADReward(const std::string& /*itemId*/, const std::string& /*itemType*/,
                            const std::string& /*description*/, const std::string& /*value*/) override {}
    void ReportCustomEvent(const std::string& /*eventName*/, const TextDic* /*eventValues*/) override {}
    void SetEventProperty(const std::string& /*key*/, const std::string& /*value*/) override {}
    void RemoveEventProperty(const std::string& /*key*/) override {}
};

}  // namespace Halvern

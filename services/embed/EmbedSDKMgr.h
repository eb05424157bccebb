#pragma once

#include "framework/core/TSingleton.h"
#include "services/embed/EmbedSDKClient.h"

#include <memory>

namespace Halvern {

// Holds the embedded SDK's client once the analytics hub started its adapter and hands each
// call to it; before that (and with the SDK's block off) every call does nothing. Main thread.
class EmbedSDKMgr : public TSingleton<EmbedSDKMgr> {
public:
    // A new client, started with the block.
    void Init(const EmbedSDKConfig& config);
    [[nodiscard]] bool HasClient() const { return m_Client != nullptr; }

    // --- handed to the client when there is one
    void SetWhitelist(const std::vector<std::string>& evtNames) { Forward(&IEmbedSDKClient::SetWhitelist, evtNames); }
    void SetBlacklist(const std::vector<std::string>& evtNames) { Forward(&IEmbedSDKClient::SetBlacklist, evtNames); }
    void SetUserProperty(const std::string& key, const std::string& value) {
        Forward(&IEmbedSDKClient::SetUserProperty, key, value);
    }
    void SetUserAppId(const std::string& userAppId) { Forward(&IEmbedSDKClient::SetUserAppId, userAppId); }
    void ReportSignUpSuccess(const std::string& type) { Forward(&IEmbedSDKClient::ReportSignUpSuccess, type); }
    void ReportSignUpFailed(const std::string& type, const std::string& description) {
        Forward(&IEmbedSDKClient::ReportSignUpFailed, type, description);
    }
    void ReportLogInSuccess(const std::string& type) { Forward(&IEmbedSDKClient::ReportLogInSuccess, type); }
    void ReportLogInFailed(const std::string& type, const std::string& description) {
        Forward(&IEmbedSDKClient::ReportLogInFailed, type, description);
    }
    void ReportLogOutSuccess(const std::string& context) { Forward(&IEmbedSDKClient::ReportLogOutSuccess, context); }
    void ReportLogOutFailed(const std::string& description) {
        Forward(&IEmbedSDKClient::ReportLogOutFailed, description);
    }
    void ReportUserADReward(const std::string& itemId, const std::string& itemType, const std::string& description,
                            const std::string& value) {
        Forward(&IEmbedSDKClient::ReportUserADReward, itemId, itemType, description, value);
    }
    void ReportCustomEvent(const std::string& eventName, const TextDic* eventValues) {
        Forward(&IEmbedSDKClient::ReportCustomEvent, eventName, eventValues);
    }
    void SetEventProperty(const std::string& key, const std::string& value) {
        Forward(&IEmbedSDKClient::SetEventProperty, key, value);
    }
    void RemoveEventProperty(const std::string& key) { Forward(&IEmbedSDKClient::RemoveEventProperty, key); }

private:
    friend class TSingleton<EmbedSDKMgr>;
    EmbedSDKMgr() = default;

    template <class... P, class... A>
    void Forward(void (IEmbedSDKClient::*call)(P...), const A&... args) {
        if (m_Client) (m_Client.get()->*call)(args...);
    }

    std::unique_ptr<EmbedSDKClient> m_Client;  // none until Init
};

}  // namespace Halvern

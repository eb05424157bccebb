/*
 * Hands each embedded SDK call to the client the factory chose for this platform, so callers hold
 * one concrete type and need not know the platform. The constructor takes that client and the
 * wrapper owns it until it is destroyed. Arguments go on unchanged and nothing comes back, so a
 * caller cannot tell whether the SDK took a call.
 */
#pragma once

#include "services/embed/IEmbedSDKClient.h"

#include <memory>

namespace Halvern {

// The embedded SDK's client of this platform (from ClientFactory), every call handed on.
// Owned by EmbedSDKMgr. Main thread.
class EmbedSDKClient : public IEmbedSDKClient {
public:
    EmbedSDKClient();

    // The config is handed on, not kept here; EmbedSDKMgr::Init calls this right after
    // construction, ahead of any call it forwards.
    void Init(const EmbedSDKConfig& config) override { mClient->Init(config); }
    void SetWhitelist(const std::vector<std::string>& evtNames) override { mClient->SetWhitelist(evtNames); }
    void SetBlacklist(const std::vector<std::string>& evtNames) override { mClient->SetBlacklist(evtNames); }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        mClient->SetUserProperty(key, value);
    }
    void SetUserAppId(const std::string& userAppId) override { mClient->SetUserAppId(userAppId); }
    void ReportSignUpSuccess(const std::string& type) override { mClient->ReportSignUpSuccess(type); }
    void ReportSignUpFailed(const std::string& type, const std::string& description) override {
        mClient->ReportSignUpFailed(type, description);
    }
    void ReportLogInSuccess(const std::string& type) override { mClient->ReportLogInSuccess(type); }
    void ReportLogInFailed(const std::string& type, const std::string& description) override {
        mClient->ReportLogInFailed(type, description);
    }
    void ReportLogOutSuccess(const std::string& context) override { mClient->ReportLogOutSuccess(context); }
    void ReportLogOutFailed(const std::string& description) override { mClient->ReportLogOutFailed(description); }
    void ReportUserADReward(const std::string& itemId, const std::string& itemType, const std::string& description,
                            const std::string& value) override {
        mClient->ReportUserADReward(itemId, itemType, description, value);
    }
    // The pointer goes on untested, so null reaches the platform client, which has to accept it as
    // no values.
    void ReportCustomEvent(const std::string& eventName, const TextDic* eventValues) override {
        mClient->ReportCustomEvent(eventName, eventValues);
    }
    void SetEventProperty(const std::string& key, const std::string& value) override {
        mClient->SetEventProperty(key, value);
    }
    void RemoveEventProperty(const std::string& key) override { mClient->RemoveEventProperty(key); }

private:
    // Each method dereferences this without a check, so the factory must return a client on every
    // platform.
    std::unique_ptr<IEmbedSDKClient> mClient;  // never null
};

}  // namespace Halvern

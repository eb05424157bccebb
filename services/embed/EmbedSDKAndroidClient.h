#pragma once

#include "engine/platform/NativeArgs.h"
#include "engine/platform/NativeClass.h"
#include "services/embed/IEmbedSDKClient.h"

#include <memory>

namespace Engine {
class NativeObject;
}

namespace Halvern {

// The embedded SDK's platform class through the native bridge: its instance starts the SDK
// through the builder chain, every other call is one of the class's statics with the
// application as context. A platform without the class (the desktop) takes nothing; a
// call the platform refuses is logged by the bridge and dropped, since nothing waits for an
// answer.
// Owned by EmbedSDKClient. Main thread.
class EmbedSDKAndroidClient : public IEmbedSDKClient {
public:
    EmbedSDKAndroidClient();

    void Init(const EmbedSDKConfig& config) override;
    void SetWhitelist(const std::vector<std::string>& evtNames) override;
    void SetBlacklist(const std::vector<std::string>& evtNames) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserAppId(const std::string& userAppId) override;
    void ReportSignUpSuccess(const std::string& type) override;
    void ReportSignUpFailed(const std::string& type, const std::string& description) override;
    void ReportLogInSuccess(const std::string& type) override;
    void ReportLogInFailed(const std::string& type, const std::string& description) override;
    // The text is not the platform's: only the application goes.
    void ReportLogOutSuccess(const std::string& context) override;
    void ReportLogOutFailed(const std::string& description) override;
    void ReportUserADReward(const std::string& itemId, const std::string& itemType, const std::string& description,
                            const std::string& value) override;
    void ReportCustomEvent(const std::string& eventName, const TextDic* eventValues) override;
    void SetEventProperty(const std::string& key, const std::string& value) override;
    void RemoveEventProperty(const std::string& key) override;

private:
    // The builder chain: debug, then each service switch, each on the step before's result,
    // then init with the application.
    void InitWithPlatforms(bool debug, bool af, bool umeng, bool facebook, bool firebase);
    // One static of the class, when the platform has it.
    void CallStatic(const char* method, const Engine::NativeArgs& args);
    template <class... A>
    void CallWithContext(const char* method, const A&... args) {
        CallStatic(method, Engine::MakeNativeArgs(mContext, args...));
    }

    Engine::NativeClass mEmbedMgrClass;                   // orv.studio.embed.EmbedSDK
    std::shared_ptr<Engine::NativeObject> mEmbedMgrInstance;  // the class's getInstance(); none: not started
    std::shared_ptr<Engine::NativeObject> mContext;           // the activity's application, from Init
};

}  // namespace Halvern

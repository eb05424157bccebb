/*
 * Drives the embedded SDK's Java side through the native bridge. The constructor looks up the
 * manager class and its instance, Init fetches the application and checks both, and
 * InitWithPlatforms runs the builder chain that ends in the SDK's init. The remaining methods
 * translate one request each into a platform call, by way of CallStatic or CallWithContext.
 * Starting needs class, instance and application together, whereas the list calls need only the
 * class.
 */
#include "services/embed/EmbedSDKAndroidClient.h"

#include "engine/base/StringUtil.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeObject.h"
#include "framework/core/Log.h"
#include "services/config/SDKConfig.h"
#include "services/embed/Utils.h"

#include <utility>

namespace Halvern {

namespace {

using Engine::NativeObject;

// The platform takes an event list as one text, the names joined with commas.
std::string Joined(const std::vector<std::string>& names) { return Engine::Join(names, ","); }

}  // namespace

EmbedSDKAndroidClient::EmbedSDKAndroidClient() : mEmbedMgrClass(Utils::EmbedMgrClassName) {
    // Asked for once, here; Init does not look again, so a null instance keeps this client from
    // ever starting the SDK.
    if (mEmbedMgrClass.IsFound()) mEmbedMgrInstance = mEmbedMgrClass.CallStatic("getInstance").GetShared<NativeObject>();
}

void EmbedSDKAndroidClient::Init(const EmbedSDKConfig& config) {
    const std::shared_ptr<NativeObject> activity = Engine::NativeBridge::CurrentActivity();
    // Fetched ahead of the checks, so mContext is updated even when the SDK cannot start. The
    // application is used because it outlives any single activity; without a current activity
    // mContext becomes null and InitWithPlatforms stops with its own warning.
    mContext = activity ? activity->Call("getApplication").GetShared<NativeObject>() : nullptr;
    // Without the platform's class or instance the reports have nowhere to go: say so once.
    if (!mEmbedMgrClass.IsFound()) {
        Log::w("EmbedSDK: the platform has no {0}; its reports are dropped", Utils::EmbedMgrClassName);
        return;
    }
    if (!mEmbedMgrInstance) {
        Log::w("EmbedSDK: {0} gave no instance; the SDK is not started", Utils::EmbedMgrClassName);
        return;
    }
    // The arguments are positional booleans: debug, af, umeng, facebook, firebase. The last three
    // are always off on this path, whatever the configuration says.
    InitWithPlatforms(config.isDebugMode, config.enableAF, false, false, false);
}

void EmbedSDKAndroidClient::InitWithPlatforms(bool debug, bool af, bool umeng, bool facebook, bool firebase) {
    // Silent, because Init has already warned about a missing instance.
    if (!mEmbedMgrInstance) return;
    if (!mContext) {
        Log::w("EmbedSDK: no application to start with; the SDK is not started");
        return;
    }
    // Array order is call order. A switch that is off is still sent, as false: with debug off and
    // af on, the chain is enableDebugMode(false), enableAppsFlyer(true), then false for the other
    // three, then init.
    const std::pair<const char*, bool> steps[] = {{"enableAppsFlyer", af},
                                                  {"enableUmeng", umeng},
                                                  {"enableFacebook", facebook},
                                                  {"enableFireBase", firebase}};
    // The bridge logs a call the platform refuses and gives nothing back, like a step that
    // has no builder to give; either way init would have no object to run on.
    std::shared_ptr<NativeObject> builder = mEmbedMgrInstance->Call("enableDebugMode", debug).GetShared<NativeObject>();
    const char* lastStep = "enableDebugMode";
    for (const auto& [method, isOn] : steps) {
        if (!builder) break;
        // Each step runs on the object the previous one returned, so that result must replace
        // builder.
        builder = builder->Call(method, isOn).GetShared<NativeObject>();
        // Recorded even when the call gave nothing, so the warning names the step that failed: if
        // enableUmeng returns no builder, the next round breaks with lastStep still "enableUmeng".
        lastStep = method;
    }
    if (!builder) {
        Log::w("EmbedSDK: {0} gave no builder; the SDK is not started", lastStep);
        return;
    }
    builder->Call("init", mContext);
}

void EmbedSDKAndroidClient::CallStatic(const char* method, const Engine::NativeArgs& args) {
    // A refusal is logged by the bridge; nothing waits for an answer.
    if (mEmbedMgrClass.IsFound()) mEmbedMgrClass.CallStatic(method, args);
}

void EmbedSDKAndroidClient::SetWhitelist(const std::vector<std::string>& evtNames) {
    // The names {"a", "b"} travel as the single argument "a,b".
    CallStatic("setWhitelist", Engine::MakeNativeArgs(Joined(evtNames)));
}

void EmbedSDKAndroidClient::SetBlacklist(const std::vector<std::string>& evtNames) {
    CallStatic("setBlacklist", Engine::MakeNativeArgs(Joined(evtNames)));
}

void EmbedSDKAndroidClient::SetUserProperty(const std::string& key, const std::string& value) {
    CallWithContext("setUserProperty", key, value);
}

void EmbedSDKAndroidClient::SetUserAppId(const std::string& userAppId) { CallWithContext("setUserAppId", userAppId); }

void EmbedSDKAndroidClient::ReportSignUpSuccess(const std::string& type) { CallWithContext("reportSignUpSuccess", type); }

void EmbedSDKAndroidClient::ReportSignUpFailed(const std::string& type, const std::string& description) {
    CallWithContext("reportSignUpFailed", type, description);
}

void EmbedSDKAndroidClient::ReportLogInSuccess(const std::string& type) { CallWithContext("reportLogInSuccess", type); }

void EmbedSDKAndroidClient::ReportLogInFailed(const std::string& type, const std::string& description) {
    CallWithContext("reportLogInFailed", type, description);
}

void EmbedSDKAndroidClient::ReportLogOutSuccess(const std::string& /*context*/) {
    CallWithContext("reportLogOutSuccess");
}

void EmbedSDKAndroidClient::ReportLogOutFailed(const std::string& description) {
    CallWithContext("reportLogOutFailed", description);
}

void EmbedSDKAndroidClient::ReportUserADReward(const std::string& itemId, const std::string& itemType,
                                               const std::string& description, const std::string& value) {
    // All four values are strings, so the compiler cannot catch a swapped pair; keep the order id,
    // type, description, value.
    CallWithContext("reportUserADReward", itemId, itemType, description, value);
}

void EmbedSDKAndroidClient::ReportCustomEvent(const std::string& eventName, const TextDic* eventValues) {
    // Checked before the arguments are evaluated, so no platform map is built for a report that
    // has nowhere to go.
    if (!mEmbedMgrClass.IsFound()) return;
    CallWithContext("reportCustomEvent", eventName, Utils::DictToMap(eventValues));
}

void EmbedSDKAndroidClient::SetEventProperty(const std::string& key, const std::string& value) {
    CallWithContext("setEventProperty", key, value);
}

void EmbedSDKAndroidClient::RemoveEventProperty(const std::string& key) { CallWithContext("removeEventProperty", key); }

}  // namespace Halvern

/*
 * Drives the SDK's Java classes through the native bridge. The constructor fetches the activity
 * and its application, InitConf builds a configuration from them and starts the SDK, and the
 * remaining calls go to static methods of the log class. Values cross the bridge as Engine::Value
 * and are read back with a fallback.
 */
#include "services/analytics/RangersAndroidClient.h"

#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeObject.h"

namespace Halvern {

namespace {
using Engine::NativeObject;

// A builder step's result, or the object itself when the platform gave nothing back.
std::shared_ptr<NativeObject> Step(const std::shared_ptr<NativeObject>& self, const Engine::Value& result) {
    // Keeps the chain going: a setter that returns no object leaves the caller with the builder it
    // already had, not a null pointer.
    auto next = result.GetShared<NativeObject>();
    return next ? next : self;
}
}  // namespace

RangersAndroidClient::RangersAndroidClient() {
    mContext = Engine::NativeBridge::CurrentActivity();
    // Without an activity the application stays null too.
    if (mContext) mApplication = mContext->Call("getApplication").GetShared<NativeObject>();
}

void RangersAndroidClient::InitConf(const std::string& appId, const std::string& channel) {
    mRangersInitConf = Engine::NativeClass(kInitConfigClass).New(appId, channel);
    // Leaving here keeps mInited false and skips the init call.
    if (!mRangersInitConf) return;  // no SDK on this platform
    mRangersInitConf = Step(mRangersInitConf, mRangersInitConf->Call("setUriConfig", 1));
    // The picker takes the configuration as an argument, so it can only be made once that exists,
    // and is then attached to it.
    auto picker = Engine::NativeClass(kPickerClass).New(mApplication, mRangersInitConf);
    mRangersInitConf = Step(mRangersInitConf, mRangersInitConf->Call("setPicker", picker));
    mRangersInitConf->Call("setAbEnable", true);
    mRangersInitConf = Step(mRangersInitConf, mRangersInitConf->Call("setEnablePlay", true));
    mRangersInitConf = Step(mRangersInitConf, mRangersInitConf->Call("setAutoStart", true));
    // Comes after all the setters, so the SDK starts with the finished configuration.
    mRangersLogClass.CallStatic("init", mContext, mRangersInitConf);
    mInited = true;
}

void RangersAndroidClient::SetUserId(const std::string& uuid) { mRangersLogClass.CallStatic("setUserUniqueID", uuid); }

void RangersAndroidClient::SendEvent(const std::string& label, const ValueDic* dictParams) {
    if (!dictParams) {
        mRangersLogClass.CallStatic("onEventV3", label);
        return;
    }
    auto json = Engine::NativeClass(kJsonClass).New();
    if (json) {
        for (const auto& [key, value] : *dictParams) {
            // Integers and floats go as numbers, everything else (doubles too) as its text.
            if (value.Is<std::int32_t>()) {
                json->Call("put", key, value.Get<std::int32_t>());
            } else if (value.Is<float>()) {
                // Widened because JSONObject takes a double; 0.5f arrives as 0.5.
                json->Call("put", key, static_cast<double>(value.Get<float>()));
            } else {
                json->Call("put", key, value.ToString());
            }
        }
    }
    mRangersLogClass.CallStatic("onEventV3", label, json);
}

int RangersAndroidClient::GetABIntValue(const std::string& key, int defaultVal) {
    // The default is given twice: to the SDK for a key it does not know, and to Get for a result
    // that holds no int. The string and bool reads do the same.
    return mRangersLogClass.CallStatic("getAbConfig", key, defaultVal).Get<int>(defaultVal);
}

std::string RangersAndroidClient::GetABStringValue(const std::string& key, const std::string& defaultVal) {
    return mRangersLogClass.CallStatic("getAbConfig", key, defaultVal).Get<std::string>(defaultVal);
}

bool RangersAndroidClient::GetABBoolValue(const std::string& key, bool defaultVal) {
    return mRangersLogClass.CallStatic("getAbConfig", key, defaultVal).Get<bool>(defaultVal);
}

std::optional<std::string> RangersAndroidClient::GetABVersion() {
    const Engine::Value version = mRangersLogClass.CallStatic("getAbSdkVersion");
    // A result that is not text counts as no version.
    if (const std::string* text = version.AsString()) return *text;
    return std::nullopt;
}

}  // namespace Halvern

#pragma once

#include "engine/platform/NativeClass.h"
#include "services/analytics/IRangersClient.h"

#include <memory>

namespace Engine {
class NativeObject;
}

namespace Halvern {

// The Rangers SDK's platform classes through the native bridge: the log class's statics,
// the start configuration built step by step, JSON objects for event parameters. Owned by
// RangersClientMgr. Main thread.
class RangersAndroidClient : public IRangersClient {
public:
    static constexpr const char* kAppLogClass = "com.bytedance.applog.AppLog";
    static constexpr const char* kInitConfigClass = "com.bytedance.applog.InitConfig";
    static constexpr const char* kPickerClass = "com.bytedance.applog.picker.Picker";
    static constexpr const char* kJsonClass = "org.json.JSONObject";

    RangersAndroidClient();

    void InitConf(const std::string& appId, const std::string& channel) override;
    void SetUserId(const std::string& uuid) override;
    void SendEvent(const std::string& label, const ValueDic* dictParams) override;
    int GetABIntValue(const std::string& key, int defaultVal) override;
    std::string GetABStringValue(const std::string& key, const std::string& defaultVal) override;
    bool GetABBoolValue(const std::string& key, bool defaultVal) override;
    std::optional<std::string> GetABVersion() override;
    [[nodiscard]] bool isInited() const { return mInited; }

private:
    Engine::NativeClass mRangersLogClass{kAppLogClass};
    std::shared_ptr<Engine::NativeObject> mRangersInitConf;  // the start configuration
    std::shared_ptr<Engine::NativeObject> mContext;          // the current activity
    std::shared_ptr<Engine::NativeObject> mApplication;      // the activity's application
    bool mInited = false;
};

}  // namespace Halvern

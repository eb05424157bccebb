#pragma once

#include "services/analytics/AnalyticsDic.h"

#include <optional>
#include <string>

namespace Halvern {

// The Rangers event and A/B SDK as the adapter uses it. Main thread.
class IRangersClient {
public:
    virtual ~IRangersClient() = default;
    virtual void InitConf(const std::string& appId, const std::string& channel) = 0;
    virtual void SetUserId(const std::string& uuid) = 0;
    // No map: the event alone.
    virtual void SendEvent(const std::string& label, const ValueDic* dictParams) = 0;
    [[nodiscard]] virtual int GetABIntValue(const std::string& key, int defaultVal) = 0;
    [[nodiscard]] virtual std::string GetABStringValue(const std::string& key, const std::string& defaultVal) = 0;
    [[nodiscard]] virtual bool GetABBoolValue(const std::string& key, bool defaultVal) = 0;
    [[nodiscard]] virtual std::optional<std::string> GetABVersion() = 0;
};

// A client that does nothing: A/B reads give their default, the version none. Nothing makes it.
class RangersDummyClient : public IRangersClient {
public:
    void InitConf(const std::string& /*appId*/, const std::string& /*channel*/) override {}
    void SetUserId(const std::string& /*uuid*/) override {}
    void SendEvent(const std::string& /*label*/, const ValueDic* /*dictParams*/) override {}
    int GetABIntValue(const std::string& /*key*/, int defaultVal) override { return defaultVal; }
    std::string GetABStringValue(const std::string& /*key*/, const std::string& defaultVal) override {
        return defaultVal;
    }
    bool GetABBoolValue(const std::string& /*key*/, bool defaultVal) override { return defaultVal; }
    std::optional<std::string> GetABVersion() override { return std::nullopt; }
};

}  // namespace Halvern

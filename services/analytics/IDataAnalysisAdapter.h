#pragma once

#include "engine/base/Value.h"
#include "services/analytics/AnalyticsDic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Halvern {

// One analytics back-end as the hub sees it: each hub call is handed on under the same
// name. A label is any value or null; a map that may be absent is passed as a pointer
// (null: none). Main thread.
class IDataAnalysisAdapter {
public:
    virtual ~IDataAnalysisAdapter() = default;

    // The service's platform name ("appsflyer" for the attribution service).
    [[nodiscard]] virtual std::string Platform() const = 0;
    virtual void OnApplicationQuit() = 0;
    virtual void OnApplicationFocus() = 0;
    virtual void LevelBegin(const std::string& levelID) = 0;
    virtual void LevelComplate(const std::string& levelID) = 0;
    virtual void LevelFailed(const std::string& levelID, const std::string& reason) = 0;
    virtual void CustomEvent(const std::string& eventID, const Engine::Value& label) = 0;
    virtual void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                  const TextDic* dic) = 0;
    // The value form may add to the caller's map (the services that tag the label do).
    virtual void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                  ValueDic* dic) = 0;
    virtual void CustomEventDuration(const std::string& eventID, std::int64_t duration) = 0;
    virtual void CustomEventMapValue(const std::string& key, const std::string& value) = 0;
    virtual void CustomEventMapSend(const std::string& eventID) = 0;
    virtual void Pay(double cash, double coin) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void CustomEventDic(const std::string& eventID, const TextDic& dic) = 0;
    virtual void CustomEventDic(const std::string& eventID, const ValueDic* dic) = 0;
    virtual void CheckRemoteConfig() = 0;
    virtual void AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) = 0;
    virtual void AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) = 0;
};

// An adapter whose calls do nothing unless it overrides them; the services' adapters start
// from it and override what their service takes.
class DataAnalysisAdapterBase : public IDataAnalysisAdapter {
public:
    void OnApplicationQuit() override {}
    void OnApplicationFocus() override {}
    void LevelBegin(const std::string& /*levelID*/) override {}
    void LevelComplate(const std::string& /*levelID*/) override {}
    void LevelFailed(const std::string& /*levelID*/, const std::string& /*reason*/) override {}
    void CustomEvent(const std::string& /*eventID*/, const Engine::Value& /*label*/) override {}
    void CustomValueEvent(const std::string& /*eventID*/, float /*value*/, const std::string& /*label*/,
                          const TextDic* /*dic*/) override {}
    void CustomValueEvent(const std::string& /*eventID*/, float /*value*/, const std::string& /*label*/,
                          ValueDic* /*dic*/) override {}
    void CustomEventDuration(const std::string& /*eventID*/, std::int64_t /*duration*/) override {}
    void CustomEventMapValue(const std::string& /*key*/, const std::string& /*value*/) override {}
    void CustomEventMapSend(const std::string& /*eventID*/) override {}
    void Pay(double /*cash*/, double /*coin*/) override {}
    void SetUserLevel(int /*level*/) override {}
    void CustomEventDic(const std::string& /*eventID*/, const TextDic& /*dic*/) override {}
    void CustomEventDic(const std::string& /*eventID*/, const ValueDic* /*dic*/) override {}
    void CheckRemoteConfig() override {}
    void AddIgnoreEvent(const std::string& /*adapterClassName*/, const std::vector<std::string>& /*eventIDs*/) override {}
    void AddWhiteListEvent(const std::string& /*adapterClassName*/,
                           const std::vector<std::string>& /*eventIDs*/) override {}
};

}  // namespace Halvern

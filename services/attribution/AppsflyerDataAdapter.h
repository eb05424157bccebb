#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"
#include "services/config/ISDKAdapter.h"

#include <map>
#include <string>
#include <vector>

namespace Halvern {

// The hub's adapter for install attribution ("appsflyer"): starts the attribution SDK with
// AppsFlyerInstance as its receiver and passes on only the white-listed revenue and milestone
// events, and purchases. Registered by the hub only when the embedded SDK leaves attribution
// to it. Owned by the hub; main thread.
class AppsflyerDataAdapter : public DataAnalysisAdapterBase, public ISDKAdapter {
public:
    // The events passed on, filled at the start.
    static const std::vector<std::string>& DefaultWhiteList();
    // Lets the hub create this adapter for its block, and the log-in's user id reach the SDK.
    static void Register();
    // The SDK's start sequence with this receiver: debug switch, device ids, session gap,
    // start with the key (never logged), conversion data to "AppsFlyerInstance", start. Also
    // run by the embedded SDK's adapter when it takes attribution over.
    static void StartAttributionSdk(const std::string& devKey, bool isDebugMode);

    [[nodiscard]] std::string Platform() const override { return "appsflyer"; }
    [[nodiscard]] int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;

    void CustomEvent(const std::string& eventID, const Engine::Value& label) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                          const TextDic* dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label, ValueDic* dic) override;
    void CustomEventDic(const std::string& eventID, const TextDic& dic) override;
    void CustomEventDic(const std::string& eventID, const ValueDic* dic) override;
    void Pay(double cash, double coin) override;
    // Not supported by this service: a warning, nothing else (the hub's other adapters go on).
    void AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;

    // Appends names to the white list.
    void AddAfWhiteListEvent(const std::vector<std::string>& eventIDs);
    [[nodiscard]] const std::vector<std::string>& whiteList() const { return m_LstAFWhiteList; }

private:
    [[nodiscard]] bool IsWhiteListed(const std::string& eventID) const;
    static void Send(const std::string& eventID, const TextDic& dic);

    std::vector<std::string> m_LstAFWhiteList;  // empty until the start
};

}  // namespace Halvern

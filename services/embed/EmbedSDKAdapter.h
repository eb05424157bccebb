#pragma once

#include "services/analytics/IDataAnalysisAdapter.h"
#include "services/config/AbstractSDKAdapter.h"

#include <string>
#include <vector>

namespace Halvern {

// The hub's adapter for the publisher's embedded SDK ("embed"): starts the SDK through
// EmbedSDKMgr (and, when its block says so, the attribution SDK in place of the attribution
// adapter), passes on custom events, value events with their revenue, and the event lists,
// all but the ignored events. Owned by the hub; main thread.
class EmbedSDKAdapter : public DataAnalysisAdapterBase, public AbstractSDKAdapter {
public:
    // The name the list operations match against.
    static constexpr const char* kClassName = "EmbedSDKAdapter";
    static constexpr const char* kLabelKey = "label";

    // Lets the hub create this adapter for its block, and the log-in's user id reach the SDK.
    static void Register();

    [[nodiscard]] std::string Platform() const override { return "embed"; }
    void CustomEvent(const std::string& eventID, const Engine::Value& label) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                          const TextDic* dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label, ValueDic* dic) override;
    void CustomEventDic(const std::string& eventID, const TextDic& dic) override;
    void CustomEventDic(const std::string& eventID, const ValueDic* dic) override;
    // Each when kClassName contains the name asked for: the names become the SDK's black
    // (ignore) or white list.
    void AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;

    [[nodiscard]] const std::vector<std::string>& ignoreList() const { return m_LstEmbedIgnore; }

protected:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;

private:
    [[nodiscard]] bool IsIgnored(const std::string& eventID) const;
    [[nodiscard]] static bool IsAskedFor(const std::string& adapterClassName);

    std::vector<std::string> m_LstEmbedIgnore;  // events never passed on; "w_ad_imp" from the start
};

}  // namespace Halvern

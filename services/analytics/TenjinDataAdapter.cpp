/*
 * Connects to Tenjin at initialisation and again on each focus gain, both through Connect, which
 * obtains the SDK instance on first use. Custom events depend on that instance, so none go out
 * before a connect.
 */
#include "services/analytics/TenjinDataAdapter.h"

#include "services/standins/Tenjin.h"

namespace Halvern {

bool TenjinDataAdapter::DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig& adapterConfig) {
    const auto* record = dynamic_cast<const TenjinConfig*>(&adapterConfig);
    if (!record || record->apiKey.empty()) return false;
    Connect(*record);
    return true;
}

void TenjinDataAdapter::Connect(const TenjinConfig& record) {
    // The instance is fetched once and reused, so a later change of key has no effect here, while
    // the deeplink is read afresh at each call.
    if (!m_tjBase) m_tjBase = Tenjin::getInstance(record.apiKey);
    m_tjBase->Connect(record.deeplink.empty() ? std::nullopt : std::optional<std::string>(record.deeplink));
}

void TenjinDataAdapter::CustomEvent(const std::string& eventID, const Engine::Value& label) {
    const auto* record = ConfigAs<TenjinConfig>();
    if (!record || !record->isCustomEvent || !m_tjBase) return;
    if (label.IsNull()) {
        m_tjBase->SendEvent(eventID);
    } else {
        m_tjBase->SendEvent(eventID, label.ToString());
    }
}

void TenjinDataAdapter::OnApplicationFocus() {
    // The shared configuration's block, as it stands now.
    const SDKConfig* config = SDKConfig::S();
    // Focus can arrive before there is a configuration or a key; nothing is connected then.
    if (!config || config->dataAnalysisConfig.tenjinConfig.apiKey.empty()) return;
    Connect(config->dataAnalysisConfig.tenjinConfig);
}

}  // namespace Halvern

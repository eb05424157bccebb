/*
 * Filters the hub's analytics events and forwards the rest to EmbedSDKMgr as text maps. Register
 * has to run before the hub can create the adapter by class name; DoAdapterInit then starts the
 * SDK and fills the ignore list that the event methods consult first. The black and white lists
 * take another path: they go to EmbedSDKMgr and leave the adapter's own list alone.
 */
#include "services/embed/EmbedSDKAdapter.h"

#include "framework/core/Log.h"
#include "services/analytics/DataAnalysisDefine.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/analytics/ValueEventDic.h"
#include "services/attribution/AppsflyerDataAdapter.h"
#include "services/embed/EmbedSDKMgr.h"

#include <algorithm>
#include <memory>

namespace Halvern {

void EmbedSDKAdapter::Register() {
    DataAnalysisMgr::RegisterAdapterCreator(EmbedSDKConfig::kAdapterClassName,
                                            [] { return std::make_unique<EmbedSDKAdapter>(); });
    // The sink captures no adapter and goes straight to the manager, so it does not depend on an
    // adapter's lifetime.
    DataAnalysisMgr::SetEmbedUserIdSink([](const std::string& userId) { EmbedSDKMgr::S().SetUserAppId(userId); });
}

bool EmbedSDKAdapter::DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig& adapterConfig) {
    // The pointer form of the cast gives null for a foreign block instead of throwing. Clone keeps
    // the derived type, so the copy stored by InitWithConfig passes.
    const auto* record = dynamic_cast<const EmbedSDKConfig*>(&adapterConfig);
    if (!record) {
        Log::e("EmbedSDKAdapter: started with a block that is not the embedded SDK's");
        return false;
    }
    // A missing key costs only attribution: the SDK below is still started and the adapter still
    // registered.
    if (record->enableAF) {
        if (!record->afAppKey.empty()) {
            AppsflyerDataAdapter::StartAttributionSdk(record->afAppKey, record->isDebugMode);
        } else {
            // The hub has left attribution to this adapter, so without a key nobody starts it.
            Log::w("EmbedSDKAdapter: enableAF is set but afAppKey is empty; the attribution SDK is not started");
        }
    }
    // Assigned, not appended, so a repeated start leaves one entry. Before this line no event is
    // ignored.
    m_LstEmbedIgnore = {DataAnalysisDefine::W_AD_IMP};
    EmbedSDKMgr::S().Init(*record);
    return true;
}

bool EmbedSDKAdapter::IsIgnored(const std::string& eventID) const {
    return std::find(m_LstEmbedIgnore.begin(), m_LstEmbedIgnore.end(), eventID) != m_LstEmbedIgnore.end();
}

bool EmbedSDKAdapter::IsAskedFor(const std::string& adapterClassName) {
    // The search runs inside kClassName: "EmbedSDK" matches, but "Halvern.EmbedSDKAdapter" does
    // not, being longer than the text searched. An empty name matches too.
    return std::string_view(kClassName).find(adapterClassName) != std::string_view::npos;
}

void EmbedSDKAdapter::CustomEvent(const std::string& eventID, const Engine::Value& label) {
    if (IsIgnored(eventID)) return;
    TextDic map;
    // A null label adds no entry, yet the event is still reported, with an empty map.
    if (!label.IsNull()) map.Set(kLabelKey, label.ToString());
    EmbedSDKMgr::S().ReportCustomEvent(eventID, &map);
}

void EmbedSDKAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                       const TextDic* dic) {
    if (IsIgnored(eventID)) return;
    const TextDic map = ValueEventDic::FromTextDic(eventID, value, label, kLabelKey, dic);
    EmbedSDKMgr::S().ReportCustomEvent(eventID, &map);
}

void EmbedSDKAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                       ValueDic* dic) {
    if (IsIgnored(eventID)) return;
    const TextDic map = ValueEventDic::FromValueDic(eventID, value, label, kLabelKey, dic);
    EmbedSDKMgr::S().ReportCustomEvent(eventID, &map);
}

void EmbedSDKAdapter::CustomEventDic(const std::string& eventID, const TextDic& dic) {
    if (IsIgnored(eventID)) return;
    EmbedSDKMgr::S().ReportCustomEvent(eventID, &dic);
}

void EmbedSDKAdapter::CustomEventDic(const std::string& eventID, const ValueDic* dic) {
    // A null dictionary drops the whole event, unlike a null label in CustomEvent.
    if (!dic || IsIgnored(eventID)) return;
    const TextDic map = ValueEventDic::AsText(*dic);
    EmbedSDKMgr::S().ReportCustomEvent(eventID, &map);
}

void EmbedSDKAdapter::AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) {
    if (IsAskedFor(adapterClassName)) EmbedSDKMgr::S().SetBlacklist(eventIDs);
}

void EmbedSDKAdapter::AddWhiteListEvent(const std::string& adapterClassName,
                                        const std::vector<std::string>& eventIDs) {
    // White-listing an event in m_LstEmbedIgnore does not let it through, because the adapter
    // drops it before the manager sees it.
    if (IsAskedFor(adapterClassName)) EmbedSDKMgr::S().SetWhitelist(eventIDs);
}

}  // namespace Halvern

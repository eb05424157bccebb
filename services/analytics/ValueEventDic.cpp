/*
 * Builds text maps for value events from a revenue, an optional label and the caller's entries.
 * Where keys collide, the caller's entry wins in both builders: one adds only missing keys, the
 * other writes its own first and lets the caller overwrite them.
 */
#include "services/analytics/ValueEventDic.h"

#include "services/analytics/DataAnalysisDefine.h"

namespace Halvern {

std::string ValueEventDic::RevenueKey(const std::string& eventID) {
    return eventID == DataAnalysisDefine::W_AD_IMP ? DataAnalysisDefine::AF_SDK_VALUE : "revenue";
}

TextDic ValueEventDic::FromTextDic(const std::string& eventID, float value, const std::string& label,
                                   const char* labelKey, const TextDic* dic) {
    TextDic map = dic ? *dic : TextDic{};
    const std::string revenueKey = RevenueKey(eventID);
    if (!map.Contains(revenueKey)) map.Set(revenueKey, Engine::Value(value).ToString());
    if (!label.empty() && !map.Contains(labelKey)) map.Set(labelKey, label);
    return map;
}

TextDic ValueEventDic::FromValueDic(const std::string& eventID, float value, const std::string& label,
                                    const char* labelKey, const ValueDic* dic) {
    TextDic map;
    // Written before the caller's entries so that they can replace it: a value of 1 with a
    // caller's "revenue" of 2 ends as 2.
    map.Set(RevenueKey(eventID), Engine::Value(value).ToString());
    if (!label.empty()) map.Set(labelKey, label);
    if (dic) {
        for (const auto& [key, entry] : *dic) map.Set(key, entry.ToString());
    }
    return map;
}

TextDic ValueEventDic::AsText(const ValueDic& dic) {
    TextDic map;
    for (const auto& [key, entry] : dic) map.Set(key, entry.ToString());
    return map;
}

}  // namespace Halvern

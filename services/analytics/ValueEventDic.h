#pragma once

#include "services/analytics/AnalyticsDic.h"

#include <string>

namespace Halvern {

// The parameter maps that the attribution and embedded-SDK adapters build for value events
// (revenue plus an optional label) and for value maps, which their SDKs take as texts.
class ValueEventDic {
public:
    ValueEventDic() = delete;

    // "af_revenue" for the ad-impression event, "revenue" for every other.
    [[nodiscard]] static std::string RevenueKey(const std::string& eventID);
    // A copy of the caller's map (none: an empty one) with the revenue and, when a label is
    // given, the label under labelKey, each added only when the map lacks that key.
    [[nodiscard]] static TextDic FromTextDic(const std::string& eventID, float value, const std::string& label,
                                             const char* labelKey, const TextDic* dic);
    // The revenue and, when given, the label, then every entry of the caller's map as text,
    // replacing one of the same key.
    [[nodiscard]] static TextDic FromValueDic(const std::string& eventID, float value, const std::string& label,
                                              const char* labelKey, const ValueDic* dic);
    // Every entry as its text, in the map's order.
    [[nodiscard]] static TextDic AsText(const ValueDic& dic);
};

}  // namespace Halvern

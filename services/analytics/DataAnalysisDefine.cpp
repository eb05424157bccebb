/*
 * Holds the network and language tables and translates a network index from the publisher SDK's
 * numbering to the framework's. The translation goes through the name: the index picks a name in
 * one list, and that name's position in the other is the answer. Order in both network lists is
 * therefore data, and moving an entry changes what existing indices mean.
 */
#include "services/analytics/DataAnalysisDefine.h"

#include <algorithm>

namespace Halvern {

const std::vector<std::string>& DataAnalysisDefine::PLATFORMLIST() {
    // Built on the first call and deliberately never deleted, so the returned reference stays
    // usable even while other statics are being destroyed at exit. The other tables follow the
    // same pattern.
    static const auto* s_List = new std::vector<std::string>{
        "mopub",  "adx",     "admob",    "facebook", "applovin", "unity",   "vungle",   "ironsource", "chartboost",
        "adcolony", "tapjoy", "inmobi",  "mintegral", "pangle",  "gdt",     "baidu",    "kuaishou",   "sigmob",
        "fyber",  "smaato",  "amazon",   "yandex",   "mytarget", "quenmar", "verizon",  "ogury",      "startapp",
        "tiktok", "huawei",  "xiaomi",   "oppo",     "vivo",     "criteo",  "nend",     "zucks",      "five",
        "imobile", "unknown", "adgeneration", "maio", "aligames"};
    return *s_List;
}

const std::vector<std::string>& DataAnalysisDefine::OrvkitPlatformList() {
    static const auto* s_List = new std::vector<std::string>{
        "unknown", "adcolony", "admob",   "applovin", "chartboost", "facebook", "fyber",   "inmobi",
        "ironsource", "mintegral", "mopub", "tapjoy", "unity",      "vungle",   "amazon",  "smaato",
        "yandex",  "mytarget", "ogury",   "startapp", "verizon",    "criteo",   "huawei",  "xiaomi",
        "oppo",    "vivo",     "gdt",     "baidu",    "sigmob",     "adx",      "quenmar", "tiktok",
        "nend",    "zucks",    "maio",    "adgeneration", "five",   "kuaishou", "imobile", "pangle"};
    return *s_List;
}

// The map iterates from the lowest ratio, 0.1, up to 1. A language can stand under several ratios:
// Spanish is listed at both 0.36 and 0.6, so a search by name depends on the direction of the
// walk.
const std::map<float, std::vector<std::string>>& DataAnalysisDefine::countryRatioDic() {
    static const auto* s_Dic = new std::map<float, std::vector<std::string>>{
        {1.f, {"Dutch", "English", "German", "Swedish", "German", "Dutch", "Japanese", "Norwegian", "Danish"}},
        {0.6f, {"ChineseTraditional", "Icelandic", "English", "French", "Finnish", "Spanish"}},
        {0.36f, {"Korean", "Spanish", "Portuguese", "Estonian", "Slovenian", "Latvian", "Italian", "Greek", "Bulgarian"}},
        {0.1f, {"Romanian", "Belarusian", "Polish", "Slovak", "Czech", "SerboCroatian", "Indonesian", "Hungarian",
                "Russian", "Ukrainian"}}};
    return *s_Dic;
}

int DataAnalysisDefine::GetPlatformIndexByOrvkitIndex(int index) {
    const std::vector<std::string>& orvkit = OrvkitPlatformList();
    // Tested before the cast to size_t, which would turn a negative index into a huge one. With 40
    // names, -1 and 40 both give 37.
    if (index < 0 || index >= static_cast<int>(orvkit.size())) return kUnknownPlatformIndex;
    const std::vector<std::string>& ours = PLATFORMLIST();
    const auto found = std::find(ours.begin(), ours.end(), orvkit[static_cast<size_t>(index)]);
    // Index 3 is "applovin", which the framework holds at 4; index 39 is "pangle", held at 13.
    // Index 0 is "unknown" and lands on 37 by the ordinary search.
    return found == ours.end() ? kUnknownPlatformIndex : static_cast<int>(found - ours.begin());
}

}  // namespace Halvern

#pragma once

#include "services/analytics/AnalyticsDic.h"

#include <functional>
#include <map>
#include <string>

namespace Halvern {

// The event SDK's sender: sends nothing on this platform; keeps the A/B configuration the
// SDK hands over once ("key=value" pairs). Class-wide; main thread.
class TTEventSender {
public:
    using ABConfsCallback = std::function<void(const std::string&)>;

    TTEventSender() = delete;

    static void TTEventSendV3(const std::string& eventName, const TextDic& params);
    static void GetABTestConfs();
    // The SDK's answer: pairs taken two by two ("=" between every piece), quotes dropped;
    // sends SDKEventID::OnLibraABAllFetch when there was a pair. Only the first answer counts.
    static void abConfsCallback(const std::string& resultStr);
    // The fetched value, else the stored preference "LibraABConfig_" + key, else the default.
    [[nodiscard]] static std::string GetABTestConf(const std::string& keyName, const std::string& defaultVal);
    static void ResetForTest();

private:
    static bool m_HasFetchLibraIos;
    static std::map<std::string, std::string> m_ABConfDic;
};

}  // namespace Halvern

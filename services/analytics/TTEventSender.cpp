/*
 * Holds A/B settings as a static key-to-text map, filled by abConfsCallback from one result text
 * and read by GetABTestConf. Listeners are told through the event system once pairs have been
 * stored.
 */
#include "services/analytics/TTEventSender.h"

#include "engine/base/StringUtil.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Helper.h"
#include "framework/core/SDKEventID.h"

#include <algorithm>

namespace Halvern {

bool TTEventSender::m_HasFetchLibraIos = false;
std::map<std::string, std::string> TTEventSender::m_ABConfDic;

void TTEventSender::TTEventSendV3(const std::string& /*eventName*/, const TextDic& /*params*/) {}

void TTEventSender::GetABTestConfs() {}

void TTEventSender::abConfsCallback(const std::string& resultStr) {
    // The first non-empty result wins; later ones are ignored until ResetForTest clears the flag.
    if (resultStr.empty() || m_HasFetchLibraIos) return;
    m_ABConfDic.clear();
    std::string text = resultStr;
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    std::vector<std::string> pieces = Helper::String2ListString(text, "=");
    // Pieces are read as key, value, key, value, so a last key without a value is dropped: a, 1, b
    // gives only a with 1.
    if (pieces.size() % 2 == 1) pieces.pop_back();
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        // A repeated key keeps its last value.
        m_ABConfDic[std::string(Engine::Trim(pieces[i]))] = std::string(Engine::Trim(pieces[i + 1]));
    }
    if (pieces.size() >= 2) EventSystem::S().Send(SDKEventID::OnLibraABAllFetch);
    m_HasFetchLibraIos = true;
}

std::string TTEventSender::GetABTestConf(const std::string& keyName, const std::string& defaultVal) {
    const auto found = m_ABConfDic.find(keyName);
    if (found != m_ABConfDic.end()) return found->second;
    // A key not in the map falls back to the stored preference, then to the caller's default.
    return Engine::Preferences::GetString("LibraABConfig_" + keyName, defaultVal);
}

void TTEventSender::ResetForTest() {
    m_HasFetchLibraIos = false;
    m_ABConfDic.clear();
}

}  // namespace Halvern

/*
 * Answers the application's state questions from stored data. The first-open time is settled once
 * at singleton start, while the attribution and online switches are read anew at each call, so a
 * changed preference or row shows at once.
 */
#include "services/app/ConfigMgr.h"

#include "engine/base/StringUtil.h"
#include "engine/platform/Preferences.h"
#include "framework/core/Helper.h"
#include "framework/data/TDRemoteConfigTable.h"
#include "services/sdk/InstallReferrerMgr.h"

#include <charconv>
#include <string>

namespace Halvern {

using Prefs = Engine::Preferences;

void ConfigMgr::OnSingletonInit() {
    const std::string stored = Prefs::GetString(STARTTIMEKEY);
    if (stored.empty()) {
        m_FirstOpenTimeTicks = Helper::GetCurrentTimeSecond();
        Prefs::SetString(STARTTIMEKEY, std::to_string(m_FirstOpenTimeTicks));
        // Saved at once, so that a run ending early does not move the first-open time to the next
        // run.
        Prefs::Save();
        return;
    }
    std::int64_t parsed = 0;
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), parsed);
    // Parsing stops at the first character that is no digit, so the end check is what rejects
    // "123abc".
    if (ec != std::errc() || end != stored.data() + stored.size()) {
        // A damaged entry is left as it is: the first-open time is then unknown (0) for this run.
        Log::w("ConfigMgr: {0} holds no number: {1}", STARTTIMEKEY, stored);
        return;
    }
    m_FirstOpenTimeTicks = parsed;
}

bool ConfigMgr::isThundrelOpen() const {
    // Case and outer spaces do not matter; with nothing stored the answer is false.
    return Engine::ToLower(Engine::Trim(Prefs::GetString(InstallReferrerMgr::kAttributionPreference))) == "non-organic";
}

bool ConfigMgr::GetThundrelStateByTime(std::int64_t /*ticks*/) const { return true; }

bool ConfigMgr::isAppOnline() const {
    const TDRemoteConfig* row = TDRemoteConfigTable::GetData(APPSTATEKEY);
    if (!row) return true;
    return Engine::ToLower(Engine::Trim(row->value())) == "online";
}

}  // namespace Halvern

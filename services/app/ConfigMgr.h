#pragma once

#include "framework/core/TSingleton.h"

#include <cstdint>

namespace Halvern {

// The application's state switches: the first-open time (kept in the preferences from the
// first run on), the monetisation switch read from the stored install attribution, and the
// online switch of the remote configuration. The game never starts it. Main thread.
class ConfigMgr : public TSingleton<ConfigMgr> {
public:
    static constexpr const char* STARTTIMEKEY = "key_firstopen_second";  // preference
    static constexpr const char* APPSTATEKEY = "key_app_state";          // remote-config row

    // True when the stored install attribution reads "non-organic".
    [[nodiscard]] bool isThundrelOpen() const;
    // True at any time.
    [[nodiscard]] bool GetThundrelStateByTime(std::int64_t ticks) const;
    // True without a "key_app_state" row, else when the row reads "online".
    [[nodiscard]] bool isAppOnline() const;
    [[nodiscard]] std::int64_t firstOpenTimeTicks() const { return m_FirstOpenTimeTicks; }

    void OnSingletonInit() override;

private:
    friend class TSingleton<ConfigMgr>;
    ConfigMgr() = default;

    std::int64_t m_FirstOpenTimeTicks = 0;  // UTC seconds of the first open
    [[maybe_unused]] bool m_IsThundrelOpen = false;  // never read
};

}  // namespace Halvern

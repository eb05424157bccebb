#pragma once

#include "engine/base/EnumNames.h"

#include <map>
#include <string>

namespace Halvern {

// The publisher's event scheme: its enumerations (sent as member names) and a per-action
// reporting counter (how many actions make one report). Process-wide; main thread.
class WendleEvtDefine {
public:
    enum class StageUnlockType : int { Coins = 0, Gem = 1, AD = 2 };
    enum class CommonResultType : int { Fail = 0, Success = 1 };
    enum class GameResultType : int { uncompleted = 0, fail = 1, success = 2 };
    enum class PageClickType : int { to_func = 0, to_page = 1 };

    WendleEvtDefine() = delete;

    // --- reporting counter
    // A new type starts at 0; a known one warns, takes the interval and restarts its count
    // only when cleanCount.
    static void SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount);
    // True when the count reached the interval (then it starts again); false, with an error
    // line, for a type never set.
    static bool AddPlayerActionCount(const std::string& type, int count);
    // The interval; 0, with the error line, for a type never set.
    [[nodiscard]] static int GetActionIntervalFromType(const std::string& type);
    static void ResetForTest();

private:
    static std::map<std::string, int>& m_PlayerActionEvtIntervals();
    static std::map<std::string, int>& m_PlayerActionCounts();
};

ENGINE_ENUM_NAMES(WendleEvtDefine::StageUnlockType, Coins, Gem, AD)
ENGINE_ENUM_NAMES(WendleEvtDefine::CommonResultType, Fail, Success)
ENGINE_ENUM_NAMES(WendleEvtDefine::GameResultType, uncompleted, fail, success)
ENGINE_ENUM_NAMES(WendleEvtDefine::PageClickType, to_func, to_page)

}  // namespace Halvern

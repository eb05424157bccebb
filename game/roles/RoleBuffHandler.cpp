/*
 * Keeps timers sorted by end round, so the front one alone tells whether a buff is due;
 * RecordBuffTime inserts through InsertBuffToTimeList to hold that order.
 */
#include "game/roles/RoleBuffHandler.h"

#include "game/roles/RoleBuffInfo.h"

#include <algorithm>
#include <utility>

namespace Fenmark::Game {

void RoleBuffHandler::RecordBuffTime(const std::shared_ptr<RoleBuffInfo>& info, bool existed) {
    if (!info) return;
    if (existed) {
        const auto found = std::find_if(m_BuffTimers.begin(), m_BuffTimers.end(), [&info](const RoleBuffTimer& t) {
            return t.info && t.info->dataType == info->dataType;
        });
        if (found != m_BuffTimers.end()) m_BuffTimers.erase(found);
    }
    // Set at round 3, a buff of 2 rounds ends at 5 and comes due once m_Round reaches 5.
    InsertBuffToTimeList({m_Round + info->totalRound, info});
}

void RoleBuffHandler::InsertBuffToTimeList(RoleBuffTimer timer) {
    const auto later = std::find_if(m_BuffTimers.begin(), m_BuffTimers.end(),
                                    [&timer](const RoleBuffTimer& t) { return t.endRound > timer.endRound; });
    m_BuffTimers.insert(later, std::move(timer));
}

std::shared_ptr<RoleBuffInfo> RoleBuffHandler::CheckBuffRound() {
    // Gives one record per call, so several buffs due in the same round take repeated calls until
    // null.
    if (m_BuffTimers.empty() || m_BuffTimers.front().endRound > m_Round) return nullptr;
    std::shared_ptr<RoleBuffInfo> info = std::move(m_BuffTimers.front().info);
    m_BuffTimers.erase(m_BuffTimers.begin());
    return info;
}

void RoleBuffHandler::RemoveTimerOf(const RoleBuffInfo* info) {
    std::erase_if(m_BuffTimers, [info](const RoleBuffTimer& t) { return t.info.get() == info; });
}

}  // namespace Fenmark::Game

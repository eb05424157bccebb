/*
 * Splits an effect string into name and mount point, counts rounds between damage ticks, and
 * merges a repeated buff into the stored record.
 */
#include "game/roles/RoleBuffInfo.h"

#include <cstdlib>

namespace Fenmark::Game {

RoleBuffInfo::RoleBuffInfo(int type, int data, bool rate, int round, std::string_view eff, int interval)
    : dataVal(data), isRate(rate), totalRound(round), intervalRound(interval), dataType(type),
      intervalCount(interval) {
    if (eff.empty()) return;
    const std::size_t hash = eff.find('#');
    buffEff = std::string(eff.substr(0, hash));
    if (hash != std::string_view::npos) buffEffPos = std::string(eff.substr(hash + 1));
}

bool RoleBuffInfo::TickBuffInterval() {
    // With an interval of 2, the first call gives false, the second true.
    if (intervalCount <= 0) return false;
    --intervalCount;
    if (intervalCount > 0) return false;
    intervalCount = intervalRound;
    return true;
}

void RoleBuffInfo::CopyNewInfoValue(const RoleBuffInfo& info) {
    // A stored 20 yields to -30, but stays against -20.
    if (std::abs(info.dataVal) > std::abs(dataVal)) dataVal = info.dataVal;
    totalRound = info.totalRound;
    intervalRound = info.intervalRound;
    intervalCount = info.intervalRound;
}

}  // namespace Fenmark::Game

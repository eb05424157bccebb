#pragma once

#include <string>
#include <string_view>

namespace Fenmark::Game {

// One buff on a role: which running value it changes (a RuntimeDataTypeEnum value), by how
// much, for how many rounds, its damage interval and its effect. Shared between the role's
// buff tables, event arguments and the buff icons (compared by identity). For a shield buff the
// value is the charges still left: a spent charge is taken off the record, so recomputing the
// role's values from its buffs does not give it back. Main thread only.
class RoleBuffInfo {
public:
    RoleBuffInfo() = default;
    // eff: an effect name, optionally "#" and its mount point.
    RoleBuffInfo(int type, int data, bool isRate, int round, std::string_view eff, int interval);

    // Counts a round down; true (and the count restarts) when the damage tick is due. A count
    // of 0 or below stays and never ticks.
    bool TickBuffInterval();
    // A repeat of the buff: the stronger value (by absolute value), the new duration and interval.
    void CopyNewInfoValue(const RoleBuffInfo& info);

    int dataVal = 0;
    bool isRate = false;       // for damage over time: the value times the role's maximum hit points
    int totalRound = 0;
    int intervalRound = 1;
    int dataType = 0;
    std::string buffEff;
    std::string buffEffPos;    // "head", "feet", "body"; empty for the body centre
    int intervalCount = 1;     // rounds until the next damage tick
};

}  // namespace Fenmark::Game

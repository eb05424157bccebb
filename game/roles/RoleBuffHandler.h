#pragma once

#include <memory>
#include <vector>

namespace Fenmark::Game {

class RoleBuffInfo;

// When a buff ends: the handler round at which it leaves, and its record.
struct RoleBuffTimer {
    int endRound = 0;
    std::shared_ptr<RoleBuffInfo> info;
};

// Counts a role's battle rounds and keeps its buffs' end rounds, earliest first (equal end
// rounds in the order they were set). Owned by the role's buff component; main thread only.
class RoleBuffHandler {
public:
    [[nodiscard]] int Round() const { return m_Round; }
    void AddRound() { ++m_Round; }

    // Times a buff from now for its totalRound rounds; a buff that existed restarts (its first
    // timer of the same kind goes).
    void RecordBuffTime(const std::shared_ptr<RoleBuffInfo>& info, bool existed);
    // Before the first timer that ends later, at the end when there is none.
    void InsertBuffToTimeList(RoleBuffTimer timer);
    // Takes off and gives the record of the first timer due by the current round; null when
    // none is due.
    std::shared_ptr<RoleBuffInfo> CheckBuffRound();
    // Drops the timer of this very record (a buff cleaned before its end), so its end cannot
    // take away a later buff of the same kind.
    void RemoveTimerOf(const RoleBuffInfo* info);

    [[nodiscard]] const std::vector<RoleBuffTimer>& buffTimers() const { return m_BuffTimers; }

private:
    int m_Round = 0;
    std::vector<RoleBuffTimer> m_BuffTimers;  // ascending by endRound
};

}  // namespace Fenmark::Game

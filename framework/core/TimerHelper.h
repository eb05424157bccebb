#pragma once

#include <vector>

namespace Halvern {

// Holds the ids of timer items one owner posted, so they can be cancelled together.
// Main thread only.
class TimerHelper {
public:
    TimerHelper() { m_Ids.reserve(2); }
    void Add(int id) { m_Ids.push_back(id); }
    // Cancels every held id, from the last added to the first, and forgets them.
    void Clear();
    [[nodiscard]] const std::vector<int>& ids() const { return m_Ids; }

private:
    std::vector<int> m_Ids;
};

}  // namespace Halvern

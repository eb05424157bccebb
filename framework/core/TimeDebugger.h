#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// A named timing probe for development: Begin/End pairs stamped with the wall clock,
// dumped as one warning. Main thread only.
class TimeDebugger {
public:
    struct TimeItem {
        std::string name;
        std::int64_t beginTime = 0;  // wall-clock ticks of 100 ns
        std::int64_t endTime = 0;
        [[nodiscard]] float passTime() const { return static_cast<float>(passTicks()) / 10000.0f; }  // ms
        [[nodiscard]] std::int64_t passTicks() const { return endTime - beginTime; }
    };

    static constexpr bool SHOW_LOG = true;
    // The shared probe, named "Total".
    static TimeDebugger& S();

    explicit TimeDebugger(std::string name) : m_Name(std::move(name)) {}

    // Starts an item stamped now; it stays open until the matching End.
    std::shared_ptr<TimeItem> Begin(std::string name);
    // Closes the most recently begun item; nothing when none is open.
    void End();
    void Reset();
    // One warning listing every ended item that took more than minMs milliseconds.
    void Dump(float minMs = 0.0f) const;

    [[nodiscard]] const std::string& name() const { return m_Name; }
    [[nodiscard]] const std::vector<std::shared_ptr<TimeItem>>& endedItems() const { return m_EndTimeLists; }

private:
    std::string m_Name;
    std::vector<std::shared_ptr<TimeItem>> m_BeginTimeLists;  // open items, last begun at the back
    std::vector<std::shared_ptr<TimeItem>> m_EndTimeLists;    // in order of ending
};

}  // namespace Halvern

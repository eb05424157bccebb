#pragma once

#include <map>

namespace Halvern {

class TDAdPlacement;

// One "ad_placement" row at run time: its interface names checked once, and its pacing,
// the least time between two shows counted per placement (negative group) or shared by
// its group. Times are real seconds since the application started, so every placement
// and group starts each launch at 0. Owned by the ads manager. Main thread.
class AdPlacement {
public:
    explicit AdPlacement(const TDAdPlacement* row) : m_Data(row) {}

    [[nodiscard]] const TDAdPlacement* data() const { return m_Data; }
    // Logs each named interface that does not exist.
    void CheckAdInterfaceValid() const;
    // The last show of this placement (negative group) or of its group; 0 before any.
    [[nodiscard]] float lastShowTime() const;
    [[nodiscard]] bool IsTimeShowAble() const;
    void RecordShowTime();

    // Forgets every group's show time (a new run in tests).
    static void ResetGroupTimes() { TimeRecordMap().clear(); }

private:
    static std::map<int, float>& TimeRecordMap();

    const TDAdPlacement* m_Data;    // rows stay valid for the run
    float m_RecordShowTime = 0.f;   // this placement's own last show
};

}  // namespace Halvern

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/ExecuteNode.h"
#include "framework/core/Run.h"

namespace Halvern {

// Runs its steps one after another, at most one step change per frame, and reports the
// overall progress and each step's tip. Owns its steps. Main thread only.
class ExecuteNodeContainer {
public:
    // --- listeners
    Run<float> On_ExecuteScheduleEvent;       // overall progress after every executed frame
    Run<std::string> On_ExecuteTipsEvent;     // the tip of each step as it begins
    Run<> On_ExecuteContainerBeginEvent;      // once, when the first step begins
    Run<> On_ExecuteContainerEndEvent;        // once, after the last step has ended

    // --- steps
    void Append(std::unique_ptr<ExecuteNode> node);  // a missing node is ignored
    [[nodiscard]] int nodeCount() const { return static_cast<int>(m_NodeList.size()); }

    // --- running
    // Begins the first step (inside this call).
    void Start();
    // One frame of the running step; when it finishes, the next begins in the same frame.
    void Update();

    [[nodiscard]] ExecuteNode* currentNode() const { return m_CurrentNode; }
    [[nodiscard]] int currentIndex() const { return m_CurrentIndex; }
    // progress / N + i / N for step i of N; exactly 1 once the last step has ended.
    [[nodiscard]] float totalSchedule() const { return m_TotalSchedule; }

private:
    void MoveNext();

    std::vector<std::unique_ptr<ExecuteNode>> m_NodeList;
    int m_CurrentIndex = -1;                 // -1 before the first step
    ExecuteNode* m_CurrentNode = nullptr;    // null before the start and after the end
    float m_TotalSchedule = 0.f;
};

}  // namespace Halvern

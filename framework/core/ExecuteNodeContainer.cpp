/*
 * Drives start-up steps in sequence: Start leads to the first step, Update executes the running
 * one, and MoveNext alone ends a step and begins its successor. Append must come before the list
 * runs out, because MoveNext compares the index with the list size at each change.
 */
#include "framework/core/ExecuteNodeContainer.h"

#include <utility>

namespace Halvern {

void ExecuteNodeContainer::Append(std::unique_ptr<ExecuteNode> node) {
    if (node) m_NodeList.push_back(std::move(node));
}

void ExecuteNodeContainer::Start() {
    m_CurrentIndex = -1;
    MoveNext();
}

void ExecuteNodeContainer::Update() {
    if (!m_CurrentNode) return;
    ExecuteNode* node = m_CurrentNode;
    node->OnExecute();
    const float count = static_cast<float>(m_NodeList.size());
    // Each step weighs the same: the second of four steps at half progress gives 0.5 / 4 + 0.25 *
    // 1 = 0.375.
    m_TotalSchedule = node->progress() / count + (1.f / count) * static_cast<float>(m_CurrentIndex);
    if (On_ExecuteScheduleEvent) On_ExecuteScheduleEvent(m_TotalSchedule);
    if (node->isFinish()) MoveNext();
}

void ExecuteNodeContainer::MoveNext() {
    if (m_CurrentNode) m_CurrentNode->OnEnd();
    ++m_CurrentIndex;
    // An empty list also lands here straight from Start, so the end listener runs although no step
    // ever began.
    if (m_CurrentIndex >= static_cast<int>(m_NodeList.size())) {
        m_TotalSchedule = 1.f;
        m_CurrentNode = nullptr;
        // Cleared before the call: the listener may drop this container.
        Run<> onEnd = std::exchange(On_ExecuteContainerEndEvent, nullptr);
        if (onEnd) onEnd();
        return;
    }
    m_CurrentNode = m_NodeList[static_cast<std::size_t>(m_CurrentIndex)].get();
    m_CurrentNode->OnBegin();
    if (m_CurrentIndex == 0 && On_ExecuteContainerBeginEvent) On_ExecuteContainerBeginEvent();
    if (On_ExecuteTipsEvent) On_ExecuteTipsEvent(m_CurrentNode->tips());
}

}  // namespace Halvern

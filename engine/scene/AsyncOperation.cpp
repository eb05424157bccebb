/*
 * Delivers the completion of a scene load to its listeners, once each, logging whatever they throw
 * so that one failure does not stop the rest.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/scene/World.h"

namespace Engine {

void AsyncOperation::AddCompletedListener(CompletedListener listener) {
    if (!listener) return;
    if (m_IsDone) {
        try {
            listener(*this);
        } catch (...) {
            World::LogException(std::current_exception(), "completed listener of the load of '" + m_SceneName + "'");
        }
        return;
    }
    m_CompletedListeners.push_back(std::move(listener));
}

void AsyncOperation::Complete() {
    m_Progress = 1.f;
    m_IsDone = true;
    // The list is emptied before any listener runs; one added during the loop is called at once,
    // as m_IsDone is already true, and cannot disturb the iteration.
    std::vector<CompletedListener> listeners;
    listeners.swap(m_CompletedListeners);
    for (auto& listener : listeners) {
        try {
            listener(*this);
        } catch (...) {
            World::LogException(std::current_exception(), "completed listener of the load of '" + m_SceneName + "'");
        }
    }
}

}  // namespace Engine

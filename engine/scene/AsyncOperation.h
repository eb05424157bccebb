#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// An asynchronous scene load. Progress climbs from 0 to 0.9 while the scene
// loads over a few frames; it stops at 0.9 while activation is held back
// (SetAllowSceneActivation(false)), and becomes 1 with IsDone when the scene has
// been activated. Shared between the scene manager and whoever waits for it.
class AsyncOperation {
public:
    using CompletedListener = std::function<void(AsyncOperation& operation)>;

    [[nodiscard]] float GetProgress() const { return m_Progress; }
    [[nodiscard]] bool IsDone() const { return m_IsDone; }
    [[nodiscard]] bool IsAllowSceneActivation() const { return m_IsAllowSceneActivation; }
    void SetAllowSceneActivation(bool isAllowed) { m_IsAllowSceneActivation = isAllowed; }
    [[nodiscard]] const std::string& GetSceneName() const { return m_SceneName; }
    [[nodiscard]] LoadSceneMode GetMode() const { return m_Mode; }
    // Runs when the load is done, or at once when it already is.
    void AddCompletedListener(CompletedListener listener);

private:
    friend class SceneManager;
    AsyncOperation(std::string sceneName, LoadSceneMode mode) : m_SceneName(std::move(sceneName)), m_Mode(mode) {}
    void Complete();

    std::string m_SceneName;
    LoadSceneMode m_Mode;
    float m_Progress = 0.f;
    int m_FramesLoaded = 0;
    bool m_IsDone = false;
    bool m_IsAllowSceneActivation = true;
    std::vector<CompletedListener> m_CompletedListeners;
};

}  // namespace Engine

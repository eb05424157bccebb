#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <vector>

namespace Engine {
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

// Shown while a scene changes: its letters hop one after another, again and again, until
// the new scene reports itself loaded; then it hides with its animation and closes.
class LoadingPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr float kLetterDelay = 0.1f;
    static constexpr float kRoundPause = 0.3f;
    static constexpr float kJumpSeconds = 0.4f;

    [[nodiscard]] float totalDelay() const { return m_TotalDelay; }
    [[nodiscard]] int timerId() const { return m_TimerId; }
    [[nodiscard]] int letterCount() const { return static_cast<int>(m_LoadingTexts.size()); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    void PlayLetterJump();
    void OnJumpTimer(int count);
    void OnSceneLoaded(int key, const Halvern::EventParam& args);
    void StopLetters();

    Engine::Ref<Engine::Transform> m_TrsRootTexts;           // from the template: parent of the letters
    std::vector<Engine::Ref<Engine::Text>> m_LoadingTexts;   // the letters, in hierarchy order
    float m_TotalDelay = 0.f;                                // one round of hops and its pause
    int m_TimerId = -1;
    bool m_IsClosing = false;                                // hiding to close after the scene loaded
};

}  // namespace Fenmark::Game

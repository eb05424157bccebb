#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/Run.h"
#include "framework/ui/AbstractPanel.h"

#include <memory>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Halvern {
class AdMixViewView;
}

namespace Fenmark::Game {

// The start-up splash: the "SplashMixView" mixed ad with a three-second countdown, closed
// by the countdown's end or its close button; the action it was opened with runs once when
// it closes. Its id (UIID::SplashPanel) is not registered, so the game never opens it. Owned
// by its scene object; main thread.
class SplashPanel : public Halvern::AbstractPanel {
public:
    static constexpr const char* kPlacement = "SplashMixView";

    [[nodiscard]] int closeTimer() const { return m_CloseTimer; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    void OnCountdown(int tick);
    void CloseSplash();

    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Text> m_TxtClose;                // the countdown
    int m_CloseTimer = -1;
    int m_CloseDuration = 3;                              // seconds
    Engine::Ref<Halvern::AdMixViewView> m_AdView;
    std::shared_ptr<Halvern::Run<>> m_Listener;          // run once when the splash closes
};

}  // namespace Fenmark::Game

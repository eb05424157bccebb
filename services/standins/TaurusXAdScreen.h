#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class ComponentRegistry;
class Text;
}  // namespace Engine

namespace Halvern::TaurusX {

struct ShownAd;

// The network's full-screen ad as the desktop shows it: a placeholder over every panel with
// the ad's kind, a countdown and, once it reaches 0, a close button that ends the ad (a
// rewarded video then rewards). Built from "UI/Standins/TaurusXAd" when the network shows an
// ad, destroyed when it is closed. Installed by the desktop game; without it ads close by
// their scripts. Main thread (the network's thread only hands the show over).
class TaurusXAdScreen : public Engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Standins/TaurusXAd";
    static constexpr int kLeastShowMs = 5000;  // the shortest an ad stays before it can be closed

    // Every full-screen show from now on waits for the player on this screen.
    static void Install();
    static void Uninstall();
    // The screen up now, or null.
    [[nodiscard]] static TaurusXAdScreen* Current() { return s_Current.Get(); }

    // --- what the player sees and does
    [[nodiscard]] int secondsLeft() const;
    [[nodiscard]] bool isClosable() const { return m_RemainingSeconds <= 0.f; }
    void OnClickClose();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Open(const ShownAd& ad);
    void ShowCountdown();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Countdown;
    Engine::Ref<Engine::Button> m_CloseButton;
    float m_RemainingSeconds = 0.f;    // real time until the ad may close
    std::function<void()> m_Close;     // the ad's own close, run once
    static inline Engine::Ref<TaurusXAdScreen> s_Current;
};

}  // namespace Halvern::TaurusX

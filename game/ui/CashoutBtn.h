#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/SmallCashoutTaskKind.h"

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// The cash-out button of the home screen's middle hub: one icon per task kind of the small
// cash-out ladder, a progress bar and a red dot; a tap opens the small cash-out panel. The hub
// shows it only to installs that are not organic. Main thread only.
class CashoutBtn : public Engine::Behaviour {
public:
    // What the bar shows of one condition kind of the current tier.
    struct Progress {
        float fill = 0.f;  // slider value, 0 to 1
        std::string text;  // "current/goal"
    };
    // The ladder lives in the cash layer, which installs where the progress comes from; with
    // none the bar stays as authored.
    static void SetProgressSource(std::function<Progress(SmallCashoutTaskKind)> source) {
        s_ProgressSource = std::move(source);
    }

    // The progress of that task kind ("CashOut_button" and the red dot once all are met),
    // and its icon.
    void UpdateShow(SmallCashoutTaskKind kind);
    void OnClickEnter();

    static constexpr const char* kOpenSound = "【1】打开界面";

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateIconShow(SmallCashoutTaskKind kind);

    Engine::Ref<Engine::Slider> m_SldPercent;
    Engine::Ref<Engine::Text> m_ProgressText;
    std::vector<Engine::Ref<Engine::GameObject>> m_IconGroup;  // one icon per task kind, in value order
    Engine::Ref<Engine::Button> m_BtnEnter;
    Engine::Ref<Engine::Image> m_IconRedPoint;
    static inline std::function<Progress(SmallCashoutTaskKind)> s_ProgressSource;
};

}  // namespace Fenmark::Game

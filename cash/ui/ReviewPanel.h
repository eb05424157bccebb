#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

#include <vector>

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Fenmark::Game {

// The review gate of the small cash-out claim: star toggles that always form a run from the
// left, a confirm button (3 stars or more open the store's rating page) and a close button.
// However it closes, "HasRate" becomes 1 and the claim goes on: at once outside Indonesia and
// Brazil (EventID::OnCloseRatePanel), else through the store-link panel. Main thread.
class ReviewPanel : public Halvern::AbstractPanel {
public:
    static constexpr int kStoreStars = 3;

    void ClosePanel() { CloseSelfPanel(); }
    void ClickOk();
    // Switches on every star from the first to `index`.
    void ShowStar(int index);
    // The stars on, counted from the first up to the first that is off.
    [[nodiscard]] int StarCount() const;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    Halvern::BackKeyCodeResult OnBackKeyDown() override;

private:
    void OnStarChanged(int index, bool isOn);

    std::vector<Engine::Ref<Engine::Toggle>> m_StarToggles;  // left to right
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnSure;
    bool m_IsSettingStars = false;  // ShowStar is switching toggles: their own changes wait
};

}  // namespace Fenmark::Game

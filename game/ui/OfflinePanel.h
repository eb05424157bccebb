#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BigInteger.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Fenmark::Game {

// Shows an amount of the offline reward (open arguments: [amount as a whole-number text]) and
// offers a rewarded ad; a watched ad or the close button hides the panel with animation.
// Nothing is granted here. Main thread only.
class OfflinePanel : public Halvern::AbstractAnimPanel {
public:
    // Hides the panel with animation; the rate is not used.
    void GetReward(int rate);
    [[nodiscard]] const Halvern::BigInteger& reward() const { return m_Reward; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    void OnClickClose();
    void OnClickConfirm();

    Engine::Ref<Engine::Text> m_TxtReward;
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnConfirm;
    Engine::Ref<Engine::Text> m_TxtCount;  // hidden at set-up and never shown
    Halvern::BigInteger m_Reward;          // the amount of the last opening that carried one
};

}  // namespace Fenmark::Game

/*
 * Wires the panel's buttons, default input texts and adapter toggles when the panel is set up,
 * then keeps one adapter selected. OnUIInit pairs toggles and adapters by index and reads the
 * adapter list just once, so an adapter has to be in the list by then to get a toggle. A toggle
 * switched on leads to SelectAdapter, which in turn switches on the toggle of the adapter it
 * selects.
 */
#include "services/ads/AdTestPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIMgr.h"
#include "services/ads/IAdAdapter.h"

namespace Halvern {

std::string AdTestPanel::AdState2Name(int state) {
    switch (state) {
        case 0: return "NONE";
        case 1: return "Loading";
        case 2: return "Loaded";
        case 3: return "Showing";
        default: return {};
    }
}

void AdTestPanel::OnUIInit() {
    if (Engine::Button* close = m_CloseButton.Get()) close->onClick.AddListener(this, &AdTestPanel::OnClickClose);
    if (Engine::Button* native = m_OpenNativeBannerTestButton.Get()) {
        native->onClick.AddListener(this, &AdTestPanel::OnClickNativeBannerTest);
    }
    if (Engine::InputField* banner = m_BannerInputField.Get()) banner->SetText("MainBanner");
    if (Engine::InputField* inter = m_InterstitialAdInputField.Get()) inter->SetText("MainInternitial");
    if (Engine::InputField* reward = m_RewardVideoAdInputField.Get()) reward->SetText("MainRewardVideo");
    for (std::size_t i = 0; i < m_AdapterToggles.size(); ++i) {
        Engine::Toggle* toggle = m_AdapterToggles[i].Get();
        if (!toggle) continue;
        // A toggle with no adapter at its index is hidden and gets no listener: with two adapters
        // and four toggles, toggles 2 and 3 go away.
        if (i >= m_AllAdsAdapter.size() || !m_AllAdsAdapter[i]) {
            toggle->GetGameObject()->SetActive(false);
            continue;
        }
        if (auto* label = toggle->GetGameObject()->GetComponentInChildren<Engine::Text>()) label->SetText(m_AllAdsAdapter[i]->adPlatform());
        const int index = static_cast<int>(i);
        // The listener holds a Ref and not a bare this, and looks the panel up again at each call,
        // so a toggle that outlives the panel does nothing.
        Engine::Ref<AdTestPanel> self(this);
        toggle->onValueChanged.AddListener([self, index](bool on) {
            // Switching off is ignored, since the toggle that is switched on brings the new
            // selection.
            if (AdTestPanel* panel = self.Get(); panel && on) panel->SelectAdapter(index);
        });
    }
    // The index starts at -1, so this first call for 0 is not taken for a repeat.
    if (!m_AllAdsAdapter.empty()) SelectAdapter(0);
}

void AdTestPanel::SelectAdapter(int index) {
    // Beyond the range check, a repeat of the current index ends here. That also stops the loop
    // through the toggle's listener, and it works because the index is stored before SetIsOn is
    // called below.
    if (index == m_SelectAdapterIndex || index < 0 || index >= static_cast<int>(m_AllAdsAdapter.size())) return;
    m_SelectAdapterIndex = index;
    // There may be more adapters than toggles; one without a toggle can still be selected.
    if (index < static_cast<int>(m_AdapterToggles.size())) {
        if (Engine::Toggle* toggle = m_AdapterToggles[static_cast<std::size_t>(index)].Get()) toggle->SetIsOn(true);
    }
    m_AdsAdapter = m_AllAdsAdapter[static_cast<std::size_t>(index)];
}

void AdTestPanel::OnClickNativeBannerTest() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(kNativeBannerTestPanelId);
}

void AdTestPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AdTestPanel>()
        .Base<AbstractPanel>()
        .Field("m_CloseButton", &AdTestPanel::m_CloseButton)
        .Field("m_OpenNativeBannerTestButton", &AdTestPanel::m_OpenNativeBannerTestButton)
        .Field("m_AdapterToggles", &AdTestPanel::m_AdapterToggles)
        .Field("m_BannerInputField", &AdTestPanel::m_BannerInputField)
        .Field("m_ShowBannerButton", &AdTestPanel::m_ShowBannerButton)
        .Field("m_HideBannerButton", &AdTestPanel::m_HideBannerButton)
        .Field("m_BannerStateLabel", &AdTestPanel::m_BannerStateLabel)
        .Field("m_InterstitialAdInputField", &AdTestPanel::m_InterstitialAdInputField)
        .Field("m_ShowInterstitialAdButton", &AdTestPanel::m_ShowInterstitialAdButton)
        .Field("m_LoadInterstitialAdButton", &AdTestPanel::m_LoadInterstitialAdButton)
        .Field("m_InterstitialStateLabel", &AdTestPanel::m_InterstitialStateLabel)
        .Field("m_RewardVideoAdInputField", &AdTestPanel::m_RewardVideoAdInputField)
        .Field("m_ShowRewardVideoAdButton", &AdTestPanel::m_ShowRewardVideoAdButton)
        .Field("m_LoadRewardVideoAdButton", &AdTestPanel::m_LoadRewardVideoAdButton)
        .Field("m_RewardStateLabel", &AdTestPanel::m_RewardStateLabel)
        .Field("m_BannerDataLabel", &AdTestPanel::m_BannerDataLabel)
        .Field("m_InterstitialDataLabel", &AdTestPanel::m_InterstitialDataLabel)
        .Field("m_RewardVideoDataLabel", &AdTestPanel::m_RewardVideoDataLabel);
}

}  // namespace Halvern

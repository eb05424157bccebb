#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"
#include "services/ads/AdDefine.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace Engine

namespace Halvern {

class IAdAdapter;

// A debug panel with banner, interstitial and rewarded test controls per ad adapter. Its
// show, hide and load buttons do nothing, and no adapter list is given to it, so its
// adapter toggles stay hidden. Not registered with the UI manager. Owned by its scene object.
class AdTestPanel : public AbstractPanel {
public:
    static constexpr int kNativeBannerTestPanelId = 200003;  // not registered either

    // "NONE", "Loading", "Loaded", "Showing"; any other state gives the empty text.
    [[nodiscard]] static std::string AdState2Name(int state);
    void SelectAdapter(int index);
    [[nodiscard]] int selectAdapterIndex() const { return m_SelectAdapterIndex; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;

private:
    void OnClickClose() { CloseSelfPanel(); }
    void OnClickNativeBannerTest();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_OpenNativeBannerTestButton;
    std::vector<Engine::Ref<Engine::Toggle>> m_AdapterToggles;
    Engine::Ref<Engine::InputField> m_BannerInputField;
    Engine::Ref<Engine::Button> m_ShowBannerButton;
    Engine::Ref<Engine::Button> m_HideBannerButton;
    Engine::Ref<Engine::Text> m_BannerStateLabel;
    Engine::Ref<Engine::InputField> m_InterstitialAdInputField;
    Engine::Ref<Engine::Button> m_ShowInterstitialAdButton;
    Engine::Ref<Engine::Button> m_LoadInterstitialAdButton;
    Engine::Ref<Engine::Text> m_InterstitialStateLabel;
    Engine::Ref<Engine::InputField> m_RewardVideoAdInputField;
    Engine::Ref<Engine::Button> m_ShowRewardVideoAdButton;
    Engine::Ref<Engine::Button> m_LoadRewardVideoAdButton;
    Engine::Ref<Engine::Text> m_RewardStateLabel;
    Engine::Ref<Engine::Text> m_BannerDataLabel;
    Engine::Ref<Engine::Text> m_InterstitialDataLabel;
    Engine::Ref<Engine::Text> m_RewardVideoDataLabel;
    int m_SelectAdapterIndex = -1;
    IAdAdapter* m_AdsAdapter = nullptr;          // owned by the ads manager
    std::vector<IAdAdapter*> m_AllAdsAdapter;    // nothing fills it
};

}  // namespace Halvern

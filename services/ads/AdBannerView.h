#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "services/ads/AdDefine.h"
#include "services/ads/IAdInterfaceEventListener.h"

#include <string>

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Halvern {

class AdInterface;

// Shows a banner of its placement over its own rectangle: the banner is centred on the
// view's point (or its centre root's) and the view takes the banner's size; with dynamic
// position it follows the view every frame. Shown from enable (auto-show) to disable. A
// component of a screen's template; main thread.
class AdBannerView : public Engine::Behaviour, public IAdInterfaceEventListener {
public:
    ~AdBannerView() override;

    // An empty name means the view's own placement. A new placement hides the current
    // banner and binds first; a view not bound yet binds its own placement.
    void ShowAd(const std::string& name);
    void HideAd();
    // The banner's top-left corner in points from the screen's top-left, the view's point at
    // its centre.
    [[nodiscard]] Engine::Vector2 GetBannerDPPosition() const;
    [[nodiscard]] AdSize adSize() const { return m_AdSize; }
    [[nodiscard]] bool isShowingAd() const { return m_IsShowingAd; }
    [[nodiscard]] AdInterface* boundInterface() const { return m_AdInterface; }

    // --- listener (only the load acts)
    void OnAdLoadEvent() override;
    void OnAdLoadFailedEvent() override {}
    void OnAdRewardEvent() override {}
    void OnAdCloseEvent() override {}
    void OnOffwallCloseEvent(const std::string& /*rewardId*/, double /*amount*/) override {}
    void OnAdClickEvent() override {}
    [[nodiscard]] std::string adPlacementID() const override { return m_AdPlacementName; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BindAdInterface(const std::string& placementName);
    void ShowAdInner();
    void SyncViewSize();
    void Unbind();
    // The view's point on screen, in pixels.
    [[nodiscard]] Engine::Vector3 ScreenPoint() const;

    std::string m_AdPlacementName;
    bool m_IsDynamicPosition = false;
    AdSize m_AdSize = AdSize::MediumRectangle;
    bool m_AutoShowOnEnable = true;
    Engine::Ref<Engine::Transform> m_CenterRoot;  // the banner's centre; the view itself when unset
    bool m_IsShowingAd = false;
    AdInterface* m_AdInterface = nullptr;         // owned by the ads manager
};

}  // namespace Halvern

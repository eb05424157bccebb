#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "services/ads/IAdInterfaceEventListener.h"

#include <string>

namespace Engine {
class CanvasScaler;
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Halvern {

class AdMixAdInterface;
class AdPlacement;

// Shows the mixed ad of one placement at a screen point, with a background behind it while
// it is up; a show that finds no ad ready tries again on a game-time timer a few times. Used
// by the splash panel. A component of a template; main thread.
class AdMixViewView : public Engine::Behaviour, public IAdInterfaceEventListener {
public:
    ~AdMixViewView() override;

    // The placement's first interface, which must be a mixed one; its scene id becomes the
    // placement id.
    void BindAdInterface(const std::string& placementID);
    void SetRetryParams(int duration, int count);
    // x, y in pixels; pos the network's anchor (6: centre).
    void ShowAd(int x, int y, int pos);
    // The same point handed over without a show (nothing calls it).
    void SetMixViewAdPosY(int x, int y, int pos);
    void HideAd();
    [[nodiscard]] bool IsAdTimeShowable() const;
    // y as the network wants it on this screen: below a lowered panel root on long screens,
    // scaled by the screen width to the root canvas's reference width.
    [[nodiscard]] int AppropDifferScreenY(int y);

    [[nodiscard]] AdMixAdInterface* boundInterface() const { return m_AdInterface; }
    [[nodiscard]] int retryTimer() const { return m_RetryTimer; }
    [[nodiscard]] bool isShowingAd() const { return m_IsShowingAd; }
    [[nodiscard]] bool isAutoShowOnEnable() const { return m_AutoShowOnEnable; }

    // --- listener: nothing acts
    void OnAdLoadEvent() override {}
    void OnAdLoadFailedEvent() override {}
    void OnAdRewardEvent() override {}
    void OnAdCloseEvent() override {}
    void OnOffwallCloseEvent(const std::string& /*rewardId*/, double /*amount*/) override {}
    void OnAdClickEvent() override {}
    [[nodiscard]] std::string adPlacementID() const override { return m_AdPlacementName; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnDestroy() override;

private:
    void SetGrid(int x, int y, int pos);
    void OnShown();
    void OnRetry(int count);
    void SetBackgroundActive(bool isActive);

    bool m_AutoShowOnEnable = true;                 // not read
    Engine::Ref<Engine::GameObject> m_ObjViewbg;    // behind the ad while it is up
    std::string m_AdPlacementName;
    bool m_IsShowingAd = false;                     // not set
    AdMixAdInterface* m_AdInterface = nullptr;      // owned by the ads manager
    AdPlacement* m_AdPlacement = nullptr;           // owned by the ads manager
    Engine::Ref<Engine::CanvasScaler> m_CanvasScaler;  // the UI root canvas's, found on first use
    int m_RetryTimer = -1;
    int m_RetryDuration = 2;                        // seconds between tries
    int m_RetryCount = 2;
};

}  // namespace Halvern

#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "services/ads/INativeAdHandler.h"

#include <string>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Halvern {

class NativeAdHandler;

// Draws one native ad (title, social line, call to action, icon, cover) from the handler
// the ads manager has for its name, and asks for it again every m_RefreshTime seconds of
// real time while enabled. Without a handler it shows its empty state: the ad's parts
// hidden and the loading spinner turning. Owned by its scene object. Main thread.
class NativeAdView : public Engine::Behaviour {
public:
    void ShowAd(const std::string& adName, bool isLoad);
    [[nodiscard]] const std::string& adName() const { return m_AdName; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnRefreshTick(int count);
    void UnbindHandler();
    void UpdateUIByState();
    void HideAdUI();
    void FillTexts(INativeAdHandler& handler);
    void OnTextLoaded(INativeAdHandler* handler);
    void OnIconLoaded(INativeAdHandler* handler);
    void OnCoverLoaded(INativeAdHandler* handler);
    void RegisterImpression();
    [[nodiscard]] INativeAdHandler* handler() const;

    std::string m_AdName;
    bool m_AutoShowOnEnable = true;
    Engine::Ref<Engine::Text> m_TitleLabel;
    Engine::Ref<Engine::Text> m_SocialContextLabel;
    Engine::Ref<Engine::Text> m_CallToActionLabel;
    Engine::Ref<Engine::Image> m_CoverImage;
    Engine::Ref<Engine::Image> m_IconImage;
    Engine::Ref<Engine::GameObject> m_Root;          // registered for impressions
    Engine::Ref<Engine::Button> m_ActionButton;
    Engine::Ref<Engine::GameObject> m_LoadingAnim;   // turns while there is nothing to show
    int m_RefreshTime = 30;                          // seconds between two asks
    int m_Timer = -1;
    Engine::Ref<NativeAdHandler> m_AdHandler;        // the bound handler, a scene component
    Engine::Tween m_LoadingTween;
};

}  // namespace Halvern

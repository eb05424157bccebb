#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

namespace Halvern {

class NativeAdView;

// A panel around one native ad view: opened with the ad name (and whether to load, true
// by default), it closes itself when opened without one; the back key is taken and does
// not close it. Not registered with the UI manager. Owned by its scene object.
class NativeAdPanel : public AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnPanelOpen(const EventParam& args) override;
    BackKeyCodeResult OnBackKeyDown() override { return BackKeyCodeResult::PROCESS_AND_BLOCK; }

private:
    Engine::Ref<NativeAdView> m_NativeAdView;
};

// Makes, once, the scene root "NativeAdHandler" under which native ad handler components
// live: beside the UI manager's panel root, at its origin. Nothing opens it in the game.
class NativeAdHandlerPanel {
public:
    static void Open();
    [[nodiscard]] static Engine::Transform* adRoot() { return s_AdRoot.Get(); }

private:
    static inline Engine::Ref<Engine::Transform> s_AdRoot;
};

}  // namespace Halvern

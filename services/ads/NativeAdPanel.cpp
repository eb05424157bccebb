/*
 * Passes a panel's open arguments on to its native ad view, and separately builds the scene root
 * for handler components. The two classes share no state: the panel works through its view field,
 * while the root is kept in a static reference that makes later Open calls return early.
 */
#include "services/ads/NativeAdPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"
#include "services/ads/NativeAdView.h"

namespace Halvern {

void NativeAdPanel::OnPanelOpen(const EventParam& args) {
    std::string name;
    if (args.empty() || !args[0].TryGet(name)) {
        CloseSelfPanel();
        return;
    }
    bool isLoad = true;
    if (args.size() > 1) (void)args[1].TryGet(isLoad);
    if (NativeAdView* view = m_NativeAdView.Get()) view->ShowAd(name, isLoad);
}

void NativeAdPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<NativeAdPanel>().Base<AbstractPanel>().Field("m_NativeAdView", &NativeAdPanel::m_NativeAdView);
}

void NativeAdHandlerPanel::Open() {
    if (s_AdRoot.Get()) return;
    Engine::Transform* parent = nullptr;
    // Stays null when the UI manager, its root or the panel root is missing; the object is still
    // made and kept.
    if (UIMgr* ui = UIMgr::S(); ui && ui->uiRoot() && ui->uiRoot()->panelRoot()) parent = ui->uiRoot()->panelRoot()->GetParent();
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("NativeAdHandler");
    Engine::Transform* transform = root->GetTransform();
    transform->SetParent(parent, true);
    // Local values are relative to the parent, so they are set after SetParent.
    transform->SetLocalPosition(Engine::Vector3::Zero());
    transform->SetLocalScale(Engine::Vector3::One());
    s_AdRoot = Engine::Ref<Engine::Transform>(transform);
}

}  // namespace Halvern

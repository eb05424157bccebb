/*
 * Places a native banner over a view of the UI and fits the view to it. ShowAd binds the
 * placement's first interface, registers the view as its listener, and passes the ads manager a
 * position worked out from the view's point on screen. SyncViewSize then goes the other way, from
 * the banner's size in points to the view's size in local units, and runs again when an ad loads.
 * Enable, disable and destroy drive the showing, and m_IsShowingAd keeps a repeated show from
 * reaching the manager.
 */
#include "services/ads/AdBannerView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"
#include "services/ads/AdInterface.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/TDAdPlacementTable.h"

#include <cmath>
#include <cstdlib>

namespace Halvern {

namespace {
constexpr float kPointDpi = 160.f;  // one point is a pixel at 160 dpi

Engine::Camera* UICamera() {
    UIMgr* ui = UIMgr::Find();
    return ui && ui->uiRoot() ? ui->uiRoot()->uiCamera() : nullptr;
}

// A screen that reports no dpi is treated as 160 dpi, so one point is one pixel and the divisions
// by dpi stay defined.
float Dpi() {
    const float dpi = Engine::Screen::GetDpi();
    return dpi > 0.f ? dpi : kPointDpi;
}
}  // namespace

AdBannerView::~AdBannerView() { Unbind(); }

void AdBannerView::ShowAd(const std::string& name) {
    const std::string wanted = name.empty() ? m_AdPlacementName : name;
    if (wanted != m_AdPlacementName || !m_AdInterface) {
        if (m_AdInterface) {
            // The old banner is hidden while its interface is still bound, since binding drops the
            // pointer. Clearing the flag lets ShowAdInner run for the new placement.
            m_AdInterface->HideAd();
            m_IsShowingAd = false;
        }
        BindAdInterface(wanted);
        if (!m_AdInterface) return;
    }
    ShowAdInner();
}

void AdBannerView::BindAdInterface(const std::string& placementName) {
    Unbind();
    // The name is kept even when no interface is found. The view then stays unbound, and the next
    // ShowAd tries to bind again.
    m_AdPlacementName = placementName;
    const TDAdPlacement* row = placementName.empty() ? nullptr : TDAdPlacementTable::GetData(placementName);
    if (!row || row->adInterface0().empty()) return;
    m_AdInterface = AdsMgr::S().GetAdInterface(std::string(row->adInterface0()));
    if (m_AdInterface) m_AdInterface->SetAdEventListener(this);
}

void AdBannerView::Unbind() {
    // Another view may have become the listener of the same interface since, and its registration
    // must stay.
    if (m_AdInterface && m_AdInterface->adEventListener() == this) m_AdInterface->SetAdEventListener(nullptr);
    m_AdInterface = nullptr;
}

void AdBannerView::ShowAdInner() {
    if (m_IsShowingAd || !m_AdInterface) return;
    m_IsShowingAd = true;
    const Engine::Vector2 position = GetBannerDPPosition();
    AdsMgr::S().ShowBannerAd(m_AdPlacementName, m_AdSize, AdPosition::CustomDefine, static_cast<int>(position.x),
                             static_cast<int>(position.y), false);
    SyncViewSize();
}

Engine::Vector3 AdBannerView::ScreenPoint() const {
    const Engine::Transform* centre = m_CenterRoot.Get() ? m_CenterRoot.Get() : GetTransform();
    const Engine::Vector3 world = centre->GetPosition();
    const Engine::Camera* camera = UICamera();
    // Without a UI camera the world position is taken as pixels directly.
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Engine::Vector2 AdBannerView::GetBannerDPPosition() const {
    const Engine::Vector3 screen = ScreenPoint();
    const float dpi = Dpi();
    const auto height = static_cast<float>(Engine::Screen::GetHeight());
    // Screen y grows upwards and banner y downwards, hence the height minus y. At 320 dpi on a
    // screen 1920 high, the point (540, 960) and a 300 x 250 banner give x = 270 - 150 = 120 and y
    // = 480 - 125 = 355.
    return {screen.x * kPointDpi / dpi - static_cast<float>(m_AdSize.width()) * 0.5f,
            (height - screen.y) * kPointDpi / dpi - static_cast<float>(m_AdSize.height()) * 0.5f};
}

void AdBannerView::SyncViewSize() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (!rect) return;
    const float scale = Dpi() / kPointDpi;
    // Half the banner in pixels: at 320 dpi the scale is 2, so 300 x 250 gives 300 by 250 pixels.
    const Engine::Vector2 half{scale * static_cast<float>(m_AdSize.width() / 2), scale * static_cast<float>(m_AdSize.height() / 2)};
    const Engine::Vector3 point = ScreenPoint();
    // The banner's top-left corner, at the depth of the view's point so that the way back to world
    // space lands on the same plane. Its distance from the view's origin in local units is half
    // the size, which is why both parts are doubled below.
    Engine::Vector3 corner{point.x - half.x, point.y + half.y, point.z};
    const Engine::Camera* camera = UICamera();
    const Engine::Vector3 world = camera ? camera->ScreenToWorldPoint(corner) : corner;
    const Engine::Vector3 local = rect->InverseTransformPoint(world);
    rect->SetSizeDelta({2.f * std::fabs(local.x), 2.f * std::fabs(local.y)});
}

void AdBannerView::HideAd() {
    if (m_AdInterface) m_AdInterface->HideAd();
    m_IsShowingAd = false;
}

void AdBannerView::OnEnable() {
    if (m_AutoShowOnEnable) ShowAd({});
}

void AdBannerView::OnDisable() {
    if (!ComponentSingleton::isApplicationQuit()) HideAd();
}

void AdBannerView::OnDestroy() {
    // Hiding comes before Unbind, which clears the interface pointer that HideAd uses.
    if (!ComponentSingleton::isApplicationQuit()) HideAd();
    Unbind();
}

void AdBannerView::Update() {
    if (!m_IsDynamicPosition || !m_IsShowingAd || !m_AdInterface) return;
    const Engine::Vector2 position = GetBannerDPPosition();
    // The position is sent every frame while shown, cut to whole points.
    AdsMgr::S().SetBannerPosition(m_AdPlacementName, AdPosition::CustomDefine, static_cast<int>(position.x),
                                  static_cast<int>(position.y));
}

void AdBannerView::OnAdLoadEvent() {
    if (m_IsShowingAd) SyncViewSize();
}

void AdBannerView::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AdBannerView>()
        .Field("m_AdPlacementName", &AdBannerView::m_AdPlacementName)
        .Field("m_IsDynamicPosition", &AdBannerView::m_IsDynamicPosition)
        .Field("m_AutoShowOnEnable", &AdBannerView::m_AutoShowOnEnable)
        .Field("m_CenterRoot", &AdBannerView::m_CenterRoot);
}

}  // namespace Halvern

/*
 * Places a placement's mixed ad at a screen point, with a background behind it and timed retries
 * when no ad can be shown. BindAdInterface comes first, since the show, move and hide calls return
 * at once without an interface. ShowAd stores the corrected point in the interface, tries once and
 * leaves further tries to OnRetry; a success on either path ends in OnShown.
 */
#include "services/ads/AdMixViewView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"
#include "services/ads/AdMixAdInterface.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdTimers.h"
#include "services/ads/AdsMgr.h"

namespace Halvern {

AdMixViewView::~AdMixViewView() {
    AdTimers::Cancel(m_RetryTimer);
    // Another listener may have been set since, so the entry is cleared only if it is still this
    // view.
    if (m_AdInterface && m_AdInterface->adEventListener() == this) m_AdInterface->SetAdEventListener(nullptr);
}

void AdMixViewView::OnDestroy() { AdTimers::Cancel(m_RetryTimer); }

void AdMixViewView::BindAdInterface(const std::string& placementID) {
    m_AdPlacementName = placementID;
    AdsMgr& ads = AdsMgr::S();
    m_AdPlacement = ads.GetAdPlacement(placementID);
    if (!placementID.empty()) {
        AdInterface* first = ads.GetAdInterfaceByPlacementID(placementID, 0);
        // The cast gives null for an interface of another kind; the view then stays unbound and
        // its show calls do nothing.
        m_AdInterface = dynamic_cast<AdMixAdInterface*>(first);
        if (first && !m_AdInterface) Log::w("AdMixViewView: the first interface of {0} is not a mixed one", placementID);
        if (m_AdInterface) m_AdInterface->SetAdSceneId(placementID);
    }
    SetBackgroundActive(false);
}

void AdMixViewView::SetRetryParams(int duration, int count) {
    m_RetryDuration = duration;
    m_RetryCount = count;
}

// On a 1080 x 2400 screen with the panel root's top offset at -80 and a reference width of 720, y
// 100 becomes 180 and then 180 * 1080 / 720 = 270. A screen of exactly 2:1 gets no shift.
int AdMixViewView::AppropDifferScreenY(int y) {
    const int width = Engine::Screen::GetWidth();
    const int height = Engine::Screen::GetHeight();
    UIMgr* ui = UIMgr::Find();
    UIRoot* root = ui ? ui->uiRoot() : nullptr;
    auto yValue = static_cast<float>(y);
    if (width > 0 && height > 2 * width && root) {
        // Long screens lower the panel root's top edge; the ad goes down with it.
        if (auto* panelRoot = dynamic_cast<Engine::RectTransform*>(root->panelRoot())) yValue -= panelRoot->GetOffsetMax().y;
    }
    if (!m_CanvasScaler && root && root->rootCanvas()) {
        m_CanvasScaler = Engine::Ref<Engine::CanvasScaler>(root->rootCanvas()->GetGameObject()->GetComponent<Engine::CanvasScaler>());
    }
    const Engine::CanvasScaler* scaler = m_CanvasScaler.Get();
    const float reference = scaler ? scaler->GetReferenceResolution().x : 0.f;
    // Without a scaler or a reference width the value stays unscaled, which also avoids a division
    // by zero.
    if (reference > 0.f) yValue *= static_cast<float>(width) / reference;
    return static_cast<int>(yValue);
}

// Callers check m_AdInterface first, as it is used here unchecked. Only y is corrected for the
// screen; both values are then converted to dp.
void AdMixViewView::SetGrid(int x, int y, int pos) {
    m_AdInterface->SetAdMixPos(pos);
    const int correctedY = AppropDifferScreenY(y);
    m_AdInterface->SetAdCustomGrid({static_cast<int>(CustomExtensions::Pixel2DP(static_cast<float>(x))),
                                    static_cast<int>(CustomExtensions::Pixel2DP(static_cast<float>(correctedY)))});
}

void AdMixViewView::ShowAd(int x, int y, int pos) {
    if (!m_AdInterface) return;
    SetGrid(x, y, pos);
    // A retry left from an earlier call would otherwise run alongside this one.
    AdTimers::Cancel(m_RetryTimer);
    SetBackgroundActive(true);
    if (m_AdInterface->ShowAd({})) {
        OnShown();
        return;
    }
    // With the defaults, a miss gets up to 2 more tries, 2 game seconds apart. A duration of 0 or
    // less means no retry, and the background stays up until HideAd.
    if (m_RetryDuration > 0) {
        m_RetryTimer = AdTimers::PostScale(Run<int>(this, &AdMixViewView::OnRetry), static_cast<float>(m_RetryDuration), m_RetryCount);
    }
}

void AdMixViewView::OnRetry(int count) {
    if (m_AdInterface && m_AdInterface->ShowAd({})) {
        // Stops the tries that remain, so the ad is not shown and recorded again.
        AdTimers::Cancel(m_RetryTimer);
        OnShown();
        return;
    }
    if (count >= m_RetryCount) m_RetryTimer = -1;  // the last try: the background stays up
}

void AdMixViewView::OnShown() {
    EventSystem::S().Send(SDKEventID::OnMixViewViewShowed);
    if (m_AdPlacement) m_AdPlacement->RecordShowTime();
}

void AdMixViewView::SetMixViewAdPosY(int x, int y, int pos) {
    if (!m_AdInterface) return;
    // The point is stored even while no ad is up, but the handlers are told only during a show,
    // and the next ShowAd overwrites it.
    SetGrid(x, y, pos);
    m_AdInterface->SyncAdPosition();
}

void AdMixViewView::HideAd() {
    if (!m_AdInterface) return;
    // Cancelled first so that a pending retry cannot bring the ad back. The background is lowered
    // even when no try succeeded, because ShowAd raises it before trying.
    AdTimers::Cancel(m_RetryTimer);
    m_AdInterface->HideAd();
    SetBackgroundActive(false);
}

bool AdMixViewView::IsAdTimeShowable() const { return m_AdPlacement && m_AdPlacement->IsTimeShowAble(); }

void AdMixViewView::SetBackgroundActive(bool isActive) {
    if (Engine::GameObject* background = m_ObjViewbg.Get()) background->SetActive(isActive);
}

void AdMixViewView::RegisterComponent(Engine::ComponentRegistry& registry) {
    // Only settings are registered; the interface, placement and timer are run-time state filled
    // in by BindAdInterface and ShowAd.
    registry.Add<AdMixViewView>()
        .Field("m_AutoShowOnEnable", &AdMixViewView::m_AutoShowOnEnable)
        .Field("m_ObjViewbg", &AdMixViewView::m_ObjViewbg)
        .Field("m_AdPlacementName", &AdMixViewView::m_AdPlacementName)
        .Field("m_RetryDuration", &AdMixViewView::m_RetryDuration)
        .Field("m_RetryCount", &AdMixViewView::m_RetryCount);
}

}  // namespace Halvern

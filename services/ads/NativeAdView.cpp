/*
 * Draws one native ad and keeps it in step with the handler it is bound to. ShowAd is the centre:
 * it releases the old handler, looks up the new one by name, binds the three part callbacks, draws
 * the current state and optionally starts a load. The callbacks then fill in texts, icon and cover
 * as they arrive. With auto show on, a timer started in OnEnable repeats ShowAd until the view is
 * disabled or destroyed.
 */
#include "services/ads/NativeAdView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/core/Log.h"
#include "services/ads/AdTimers.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/NativeAdHandler.h"

namespace Halvern {

namespace {
constexpr float kSpinSeconds = 5.f;  // one turn of the loading spinner
}

INativeAdHandler* NativeAdView::handler() const { return m_AdHandler.Get(); }

void NativeAdView::Awake() {
    if (Engine::GameObject* spinner = m_LoadingAnim.Get()) {
        // A full turn at linear speed, 360 degrees in 5 seconds or 72 per second, ends where it
        // began, so the restarting loop shows no jump. It has no end of its own; OnDestroy kills
        // it.
        m_LoadingTween = Engine::TransformTweens::LocalRotate(spinner->GetTransform(), {0.f, 0.f, -360.f}, kSpinSeconds,
                                                              Engine::RotateMode::kLocalAxisAdd)
                             .SetEase(Engine::Ease::kLinear)
                             .SetLoops(-1, Engine::LoopType::kRestart);
    }
}

void NativeAdView::OnEnable() {
    if (!m_AutoShowOnEnable) return;
    ShowAd(m_AdName, true);
    // Drops a timer left from an earlier enable before m_Timer is overwritten, as its handle would
    // be lost.
    AdTimers::Cancel(m_Timer);
    m_Timer = AdTimers::PostReal(Run<int>(this, &NativeAdView::OnRefreshTick), static_cast<float>(m_RefreshTime), -1);
}

// Uses the current m_AdName, so after a ShowAd with another name the ticks refresh that one.
void NativeAdView::OnRefreshTick(int /*count*/) { ShowAd(m_AdName, true); }

// Hides the ad but keeps the handler bound; only ShowAd and OnDestroy release it.
void NativeAdView::OnDisable() {
    HideAdUI();
    if (!ComponentSingleton::isApplicationQuit()) AdTimers::Cancel(m_Timer);
}

void NativeAdView::OnDestroy() {
    m_LoadingTween.Kill();
    // The tween is killed in either case, but on application quit the timer and the handler are
    // left alone.
    if (ComponentSingleton::isApplicationQuit()) return;
    AdTimers::Cancel(m_Timer);
    UnbindHandler();
}

void NativeAdView::UnbindHandler() {
    INativeAdHandler* bound = handler();
    if (!bound) return;
    if (m_ActionButton.Get()) bound->UnRegisterViewForImpression();
    // These callbacks are built anew, so they must name the same object and methods as the Bind
    // call in ShowAd to match what was added there.
    bound->UnBind(INativeAdHandler::PartLoaded(this, &NativeAdView::OnTextLoaded),
                  INativeAdHandler::PartLoaded(this, &NativeAdView::OnIconLoaded),
                  INativeAdHandler::PartLoaded(this, &NativeAdView::OnCoverLoaded));
    // Makes a second call return early, so the handler's count drops once per Bind.
    m_AdHandler = nullptr;
}

// An empty name changes nothing: the ad already bound stays. The refresh passes m_AdName itself as
// adName, which is why the name must not be cleared before the lookup.
void NativeAdView::ShowAd(const std::string& adName, bool isLoad) {
    if (adName.empty()) return;
    UnbindHandler();
    m_AdName = adName;
    INativeAdHandler* found = AdsMgr::S().GetNativeAdHandler(adName);
    // The reference holds the component type, so a handler of another class becomes null here and
    // takes the not-found path below.
    m_AdHandler = Engine::Ref<NativeAdHandler>(dynamic_cast<NativeAdHandler*>(found));
    if (!handler()) {
        Log::w("Not Find AdHandler:{0}", adName);
        UpdateUIByState();
        return;
    }
    handler()->Bind(INativeAdHandler::PartLoaded(this, &NativeAdView::OnTextLoaded),
                    INativeAdHandler::PartLoaded(this, &NativeAdView::OnIconLoaded),
                    INativeAdHandler::PartLoaded(this, &NativeAdView::OnCoverLoaded));
    // Draws before loading: an ad the handler already has is shown at once, and stays up while
    // LoadAd moves the state back to Loading.
    UpdateUIByState();
    if (isLoad) handler()->LoadAd();
    if (m_ActionButton.Get()) RegisterImpression();
}

void NativeAdView::UpdateUIByState() {
    INativeAdHandler* bound = handler();
    const AdState state = bound ? bound->adState() : AdState::NONE;
    // A failed load leaves the screen as it was, spinner included. Loaded and Showing draw the ad;
    // every other state, or no handler, hides it and shows the spinner.
    if (state == AdState::Failed) return;
    if (bound && (state == AdState::Loaded || state == AdState::Showing)) {
        FillTexts(*bound);
        OnIconLoaded(bound);
        OnCoverLoaded(bound);
        if (Engine::GameObject* spinner = m_LoadingAnim.Get()) spinner->SetActive(false);
        return;
    }
    HideAdUI();
    if (Engine::GameObject* spinner = m_LoadingAnim.Get()) spinner->SetActive(true);
}

void NativeAdView::HideAdUI() {
    for (Engine::Text* label : {m_TitleLabel.Get(), m_SocialContextLabel.Get(), m_CallToActionLabel.Get()}) {
        if (label) label->SetEnabled(false);
    }
    for (Engine::Image* image : {m_CoverImage.Get(), m_IconImage.Get()}) {
        if (image) image->SetEnabled(false);
    }
    if (Engine::Button* button = m_ActionButton.Get()) button->GetGameObject()->SetActive(false);
}

void NativeAdView::FillTexts(INativeAdHandler& bound) {
    if (Engine::Text* title = m_TitleLabel.Get()) {
        title->SetText(bound.adTitle());
        title->SetEnabled(true);
    }
    if (Engine::Text* social = m_SocialContextLabel.Get()) {
        social->SetText(bound.socialContext());
        social->SetEnabled(true);
    }
    if (Engine::Text* action = m_CallToActionLabel.Get()) {
        action->SetText(bound.callToAction());
        action->SetEnabled(true);
        // The button appears only together with its label; without a call-to-action label it is
        // not switched on here.
        if (Engine::Button* button = m_ActionButton.Get()) button->GetGameObject()->SetActive(true);
    }
}

void NativeAdView::OnTextLoaded(INativeAdHandler* loaded) {
    if (!loaded) return;
    FillTexts(*loaded);
    // Text is enough to end the spinner; icon and cover may still follow.
    if (Engine::GameObject* spinner = m_LoadingAnim.Get()) spinner->SetActive(false);
    if (m_ActionButton.Get()) RegisterImpression();
}

// Also called directly by UpdateUIByState for an ad already loaded, so a sprite that is still null
// is normal and leaves the image untouched.
void NativeAdView::OnIconLoaded(INativeAdHandler* loaded) {
    Engine::Image* icon = m_IconImage.Get();
    if (!loaded || !icon || !loaded->iconSprite()) return;
    icon->SetSprite(loaded->iconSprite());
    icon->SetEnabled(true);
}

void NativeAdView::OnCoverLoaded(INativeAdHandler* loaded) {
    Engine::Image* cover = m_CoverImage.Get();
    if (!loaded || !cover || !loaded->coverImage()) return;
    cover->SetSprite(loaded->coverImage());
    cover->SetEnabled(true);
}

// Both callers check m_ActionButton first, so the list does not carry a null button.
void NativeAdView::RegisterImpression() {
    if (INativeAdHandler* bound = handler()) bound->RegisterViewForImpression(m_Root.Get(), {m_ActionButton.Get()});
}

void NativeAdView::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<NativeAdView>()
        .Field("m_AdName", &NativeAdView::m_AdName)
        .Field("m_AutoShowOnEnable", &NativeAdView::m_AutoShowOnEnable)
        .Field("m_TitleLabel", &NativeAdView::m_TitleLabel)
        .Field("m_SocialContextLabel", &NativeAdView::m_SocialContextLabel)
        .Field("m_CallToActionLabel", &NativeAdView::m_CallToActionLabel)
        .Field("m_CoverImage", &NativeAdView::m_CoverImage)
        .Field("m_IconImage", &NativeAdView::m_IconImage)
        .Field("m_Root", &NativeAdView::m_Root)
        .Field("m_ActionButton", &NativeAdView::m_ActionButton)
        .Field("m_LoadingAnim", &NativeAdView::m_LoadingAnim)
        .Field("m_RefreshTime", &NativeAdView::m_RefreshTime);
}

}  // namespace Halvern

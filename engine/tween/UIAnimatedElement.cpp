/*
 * Shows and hides a UI element by animating its scale and its canvas group's alpha together.
 * m_State decides which requests count, and m_Running holds the one animation or pending report; a
 * request that goes ahead kills it before making its own. Show and Hide set the passing state at
 * once, while the sequence's completion callback sets the final one and then raises the event. The
 * shown scale has to be kept before anything is hidden, so the entry points call KeepShownScale
 * first.
 */
#include "engine/tween/UIAnimatedElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Engine {
namespace {

// Woken, not yet destroyed elements; they leave in OnDestroy, which every teardown runs.
std::vector<UIAnimatedElement*>& Registry() {
    // Built on the first call, so it does not depend on the order in which static objects of other
    // source files are set up.
    static std::vector<UIAnimatedElement*> elements;
    return elements;
}

}  // namespace

void UIAnimatedElement::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<UIAnimatedElement>()
        .Property("elementName", &UIAnimatedElement::GetElementName, &UIAnimatedElement::SetElementName)
        .Property("category", &UIAnimatedElement::GetCategory, &UIAnimatedElement::SetCategory)
        .Property("startHidden", &UIAnimatedElement::IsStartHidden, &UIAnimatedElement::SetStartHidden)
        .Property("animateAtStart", &UIAnimatedElement::IsAnimatedAtStart, &UIAnimatedElement::SetAnimateAtStart);
}

// Returns a copy, so elements may wake or be destroyed while a caller walks the list. The pointers
// in it do not keep their elements alive.
std::vector<UIAnimatedElement*> UIAnimatedElement::GetAll() { return Registry(); }

void UIAnimatedElement::Awake() {
    Registry().push_back(this);
    KeepShownScale();
    // Called for its side effect: the canvas group is added now if the object has none.
    Group();
}

void UIAnimatedElement::Start() {
    // A Show or Hide that came before Start has set the flag too, so the start settings do not
    // undo that request.
    if (!m_IsInitialised) Initialise();
}

void UIAnimatedElement::OnDestroy() {
    std::erase(Registry(), this);
    // The running tween's callbacks are bound to this element, so it must not outlive it.
    m_Running.Kill();
}

CanvasGroup* UIAnimatedElement::Group() {
    CanvasGroup* group = GetComponent<CanvasGroup>();
    return group ? group : GetGameObject()->AddComponent<CanvasGroup>();
}

void UIAnimatedElement::KeepShownScale() {
    // Taken once, before anything hides the element: a panel sets up its sub-elements while
    // it wakes, which can come before their own wake, and a hidden element's scale is 0.
    if (m_IsShownScaleKept) return;
    m_IsShownScaleKept = true;
    m_ShownScale = GetTransform()->GetLocalScale();
}

void UIAnimatedElement::Initialise() {
    KeepShownScale();
    m_IsInitialised = true;
    m_Running.Kill();
    // Start hidden wins over animate at start: with both set the element stays hidden. With only
    // the second it is hidden first, so that the animation grows from scale 0 and alpha 0.
    if (m_IsStartHidden || m_IsAnimatedAtStart) {
        ApplyHidden();
        // Must come before Show: m_State begins as kVisible, and Show returns at once for a
        // visible element.
        m_State = State::kHidden;
        if (!m_IsStartHidden) Show();
        return;
    }
    ApplyShown();
    m_State = State::kVisible;
}

void UIAnimatedElement::Show() {
    KeepShownScale();
    m_IsInitialised = true;
    if (IsVisible()) return;
    // Without this, an unfinished hide would go on writing the same scale and alpha as the new
    // sequence.
    m_Running.Kill();
    m_State = State::kShowing;
    SetTouchable(true);
    // Join runs the fade alongside the scale. An interrupted hide is picked up where it stands:
    // from alpha 0.4 the fade goes 0.4 to 1, still over the full 0.25 seconds.
    m_Running = Tweens::NewSequence()
                    .Append(TransformTweens::Scale(GetTransform(), m_ShownScale, kAnimationSeconds).SetEase(Ease::kOutBack))
                    .Join(UITweens::Fade(Group(), 1.f, kAnimationSeconds))
                    .SetTarget(this)
                    .SetUpdate(true)
                    .OnStart(TweenCallback(this, &UIAnimatedElement::OnShowBegan))
                    .OnComplete(TweenCallback(this, &UIAnimatedElement::OnShowEnded));
}

void UIAnimatedElement::Hide(bool isInstant) {
    KeepShownScale();
    m_IsInitialised = true;
    // An instant request passes while a hide is playing and cuts it short; an animated one does
    // not restart it.
    if (m_State == State::kHidden || (m_State == State::kHiding && !isInstant)) return;
    m_Running.Kill();
    if (isInstant) {
        ApplyHidden();
        // The state is final already, so IsVisible is false before the two events are raised.
        m_State = State::kHidden;
        // The request never reports inside itself: both events come with the next frame.
        m_Running = Tweens::DelayedCall(0.f, TweenCallback(this, &UIAnimatedElement::ReportInstantHide), true)
                        .SetTarget(this);
        return;
    }
    m_State = State::kHiding;
    // Touches stop at the request, not at the end, so a shrinking element cannot be pressed.
    SetTouchable(false);
    m_Running = Tweens::NewSequence()
                    .Append(TransformTweens::Scale(GetTransform(), Vector3::Zero(), kAnimationSeconds).SetEase(Ease::kInBack))
                    .Join(UITweens::Fade(Group(), 0.f, kAnimationSeconds))
                    .SetTarget(this)
                    .SetUpdate(true)
                    .OnStart(TweenCallback(this, &UIAnimatedElement::OnHideBegan))
                    .OnComplete(TweenCallback(this, &UIAnimatedElement::OnHideEnded));
}

void UIAnimatedElement::ApplyHidden() {
    GetTransform()->SetLocalScale(Vector3::Zero());
    Group()->SetAlpha(0.f);
    SetTouchable(false);
}

void UIAnimatedElement::ApplyShown() {
    GetTransform()->SetLocalScale(m_ShownScale);
    Group()->SetAlpha(1.f);
    SetTouchable(true);
}

void UIAnimatedElement::SetTouchable(bool isTouchable) {
    CanvasGroup* group = Group();
    group->SetBlocksRaycasts(isTouchable);
    group->SetInteractable(isTouchable);
}

void UIAnimatedElement::OnShowBegan() { OnShowStarted(); }

void UIAnimatedElement::OnShowEnded() {
    // Set before the event, so a listener sees the final state and may call Hide from inside it.
    m_State = State::kVisible;
    OnShowFinished();
}

void UIAnimatedElement::OnHideBegan() { OnHideStarted(); }

void UIAnimatedElement::OnHideEnded() {
    // As in OnShowEnded, the state comes first: a Show from a listener would be ignored while
    // IsVisible still held.
    m_State = State::kHidden;
    OnHideFinished();
}

void UIAnimatedElement::ReportInstantHide() {
    OnHideStarted();
    OnHideFinished();
}

}  // namespace Engine

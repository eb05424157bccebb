/*
 * Times a press frame by frame and turns pointer events into hold, release and click events.
 * OnPointerDown starts the timer and shrinks the element, Update advances the timer and the fill,
 * and OnPointerUp stops both and restores the scale. Reset ends the timing without touching the
 * scale. Update also swaps the sprite when interactable changes.
 */
#include "game/ui/PressAndHoldButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Fenmark::Game {

void PressAndHoldButton::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PressAndHoldButton>()
        .Field("interactable", &PressAndHoldButton::interactable)
        .Field("m_RequireHoldTime", &PressAndHoldButton::m_RequireHoldTime)
        .Field("m_ImgTarget", &PressAndHoldButton::m_ImgTarget)
        .Field("m_SprDisable", &PressAndHoldButton::m_SprDisable)
        .Field("m_ImgFill", &PressAndHoldButton::m_ImgFill)
        .Field("m_PressScale", &PressAndHoldButton::m_PressScale);
}

void PressAndHoldButton::Awake() {
    // The scale and sprite found here are what release and re-enabling return to.
    m_ScaleOrigin = GetGameObject()->GetTransform()->GetLocalScale();
    m_LastInterState = interactable;
    if (!m_ImgTarget) m_ImgTarget = GetGameObject()->GetComponent<Engine::Image>();
    if (const Engine::Image* target = m_ImgTarget.Get(); target && target->GetSprite()) m_SprOrigin = *target->GetSprite();
}

void PressAndHoldButton::Update() {
    if (m_IsPointDown) {
        m_PointDownTimer += Engine::Time::GetDeltaTime();
        // The comparison is strict, so at 0.4 the hold completes on the first frame whose total
        // exceeds 0.4 seconds. Listeners run before Reset and still see isPointDown() as true;
        // Reset then clears the flag, so the same press cannot fire again.
        if (m_PointDownTimer > m_RequireHoldTime) {
            onHoldEnough.Invoke(GetGameObject());
            Reset();
        }
        // At 0.2 of 0.4 seconds the fill is 0.5. Right after a completed hold the timer is 0, so
        // this writes 0 again.
        if (Engine::Image* fill = m_ImgFill.Get()) fill->SetFillAmount(m_PointDownTimer / m_RequireHoldTime);
    }
    Engine::Image* target = m_ImgTarget.Get();
    if (interactable != m_LastInterState && target && m_SprDisable.IsValid()) {
        m_LastInterState = interactable;
        target->SetSprite(interactable ? m_SprOrigin : m_SprDisable);
    }
}

void PressAndHoldButton::Reset() {
    m_IsPointDown = false;
    m_PointDownTimer = 0.0f;
    if (Engine::Image* fill = m_ImgFill.Get()) fill->SetFillAmount(0.0f);
}

void PressAndHoldButton::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    if (!interactable) return;
    m_IsPointDown = true;
    m_PointDownTimer = 0.0f;
    GetGameObject()->GetTransform()->SetLocalScale(m_ScaleOrigin * m_PressScale);
}

void PressAndHoldButton::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    if (!interactable) return;
    Reset();
    GetGameObject()->GetTransform()->SetLocalScale(m_ScaleOrigin);
    onPointerUp.Invoke();
}

void PressAndHoldButton::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
    if (!interactable) return;
    onClick.Invoke(GetGameObject());
}

}  // namespace Fenmark::Game

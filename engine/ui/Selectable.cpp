/*
 * Keeps one visual state for a control and tints its graphic to match. The pointer hooks record
 * whether the pointer is down or inside, EvaluateState derives the state from those flags and the
 * interactable check, and RefreshState calls ApplyState when the result differs from the stored
 * one. Changes to the look and to enabling call ApplyState directly, without a fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

void Selectable::SetInteractable(bool isInteractable) {
    if (m_Interactable == isInteractable) return;
    m_Interactable = isInteractable;
    // Forgets the press, so that switching the control back on does not show it as pressed.
    if (!isInteractable) m_IsPointerDown = false;
    RefreshState();
}

bool Selectable::IsInteractable() const { return m_Interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Selectable::SetTransition(Transition transition) {
    m_Transition = transition;
    ApplyState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    if (m_Colors == colors) return;
    m_Colors = colors;
    ApplyState(true);
}

Graphic* Selectable::GetTargetGraphic() const {
    if (Graphic* graphic = m_TargetGraphic.Get()) return graphic;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_TargetGraphic = graphic;
    ApplyState(true);
}

void Selectable::RefreshState() {
    const SelectionState state = EvaluateState();
    if (state == m_State) return;
    m_State = state;
    // An inactive control takes its colour at once instead of fading.
    ApplyState(!IsActiveAndEnabled());
}

// The order sets the priority: disabled hides a press, and a press hides the highlight.
Selectable::SelectionState Selectable::EvaluateState() const {
    if (!IsInteractable()) return SelectionState::kDisabled;
    if (m_IsPointerDown) return SelectionState::kPressed;
    if (m_IsPointerInside) return SelectionState::kHighlighted;
    return SelectionState::kNormal;
}

void Selectable::ApplyState(bool isInstant) {
    if (m_Transition != Transition::kColorTint) return;
    Graphic* graphic = GetTargetGraphic();
    if (!graphic) return;
    Color tint = m_Colors.normalColor;
    switch (m_State) {
        case SelectionState::kNormal: tint = m_Colors.normalColor; break;
        case SelectionState::kHighlighted: tint = m_Colors.highlightedColor; break;
        case SelectionState::kPressed: tint = m_Colors.pressedColor; break;
        case SelectionState::kSelected: tint = m_Colors.selectedColor; break;
        case SelectionState::kDisabled: tint = m_Colors.disabledColor; break;
    }
    const float m = m_Colors.colorMultiplier;
    // The multiplier scales alpha too, not just brightness.
    tint = Color(tint.r * m, tint.g * m, tint.b * m, tint.a * m);
    graphic->CrossFadeColor(tint, isInstant ? 0.f : m_Colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::kLeft) return;
    m_IsPointerDown = true;
    RefreshState();
    if (IsInteractable()) OnPressed(eventData);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::kLeft) return;
    m_IsPointerDown = false;
    RefreshState();
    // Unlike OnPressed, this runs whether or not the control is interactable, so a derived control
    // can get a release without a press before it.
    OnReleased(eventData);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_IsPointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_IsPointerInside = false;
    RefreshState();
}

void Selectable::OnEnable() {
    // Set directly because RefreshState would skip the tint when the state is unchanged.
    m_State = EvaluateState();
    ApplyState(true);
    OnControlEnable();
}

void Selectable::OnDisable() {
    // Cleared so that the next enabling does not start out pressed or highlighted.
    m_IsPointerDown = false;
    m_IsPointerInside = false;
    m_State = EvaluateState();
    ApplyState(true);
    OnControlDisable();
}

}  // namespace Engine

#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Graphic;

// Base of the controls a player presses (buttons, toggles, sliders, input fields):
// an interactable switch that canvas groups above can override, and a colour tint
// of the target graphic that follows the control's state. Derived controls react to
// presses through OnPressed/OnReleased and to enabling through OnControlEnable/
// OnControlDisable; the pointer and lifecycle hooks themselves are sealed so that
// no override can forget them. Main thread only.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { kNone, kColorTint };
    enum class SelectionState { kNormal, kHighlighted, kPressed, kSelected, kDisabled };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor{245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1.f};
        Color pressedColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 1.f};
        Color selectedColor{245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1.f};
        Color disabledColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 128.f / 255.f};
        float colorMultiplier = 1.f;
        float fadeDuration = 0.1f;  // seconds of real time
        bool operator==(const ColorBlock&) const = default;
    };

    // --- interaction
    [[nodiscard]] bool GetInteractable() const { return m_Interactable; }
    void SetInteractable(bool isInteractable);
    // The own switch and every canvas group above allow interaction.
    [[nodiscard]] bool IsInteractable() const;

    // --- look
    [[nodiscard]] Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition);
    [[nodiscard]] const ColorBlock& GetColors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    // The graphic tinted by the state; the graphic on the same object when none was set.
    [[nodiscard]] Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    [[nodiscard]] SelectionState GetCurrentSelectionState() const { return m_State; }
    // Re-evaluates the state (canvas groups above changed).
    void RefreshState();

    // --- pointer
    void OnPointerDown(PointerEventData& eventData) final;
    void OnPointerUp(PointerEventData& eventData) final;
    void OnPointerEnter(PointerEventData& eventData) final;
    void OnPointerExit(PointerEventData& eventData) final;
    [[nodiscard]] bool IsPointerDown() const { return m_IsPointerDown; }

protected:
    Selectable() = default;
    void OnEnable() final;
    void OnDisable() final;

    virtual void OnPressed(PointerEventData& eventData) { (void)eventData; }
    virtual void OnReleased(PointerEventData& eventData) { (void)eventData; }
    virtual void OnControlEnable() {}
    virtual void OnControlDisable() {}

private:
    [[nodiscard]] SelectionState EvaluateState() const;
    void ApplyState(bool isInstant);

    bool m_Interactable = true;
    Transition m_Transition = Transition::kColorTint;
    ColorBlock m_Colors;
    Ref<Graphic> m_TargetGraphic;
    SelectionState m_State = SelectionState::kNormal;
    bool m_IsPointerDown = false;
    bool m_IsPointerInside = false;
};

}  // namespace Engine

#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

// A pressable control: a click (press and release on it without dragging away)
// runs its onClick listeners while it is interactable. Main thread only.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick{"Button.onClick"};

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it from code (same checks as a player's click).
    void Press();
};

}  // namespace Engine

#pragma once

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Graphic;
class GraphicRaycaster;

// One graphic under a screen point, as raycasts report it (topmost first).
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<GraphicRaycaster> module;  // the raycaster of the graphic's canvas
    Vector2 screenPosition;
    int sortingOrder = 0;  // render sorting order of the graphic's canvas
    int depth = 0;         // draw index inside its canvas batch; higher is in front

    [[nodiscard]] bool IsValid() const { return gameObject.Get() != nullptr; }
};

enum class PointerButton { kLeft, kRight, kMiddle };

// What one pointer (a touch or the mouse) is doing, handed to the UI event handlers.
// The event system owns it; handlers read it during the call and may set `used`.
struct PointerEventData {
    int pointerId = -1;  // touches count from 0; the mouse is -1
    PointerButton button = PointerButton::kLeft;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // object under the pointer
    Ref<GameObject> pointerPress;     // object that took the press (and gets the click)
    Ref<GameObject> rawPointerPress;  // object hit by the press, handler or not
    Ref<GameObject> pointerDrag;      // object that takes drags
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.f;  // real time of the last click
    bool used = false;

    [[nodiscard]] bool IsPointerMoving() const { return delta.x != 0.f || delta.y != 0.f; }
    void Use() { used = true; }
};

}  // namespace Engine

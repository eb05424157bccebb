/*
 * Maps a pointer event kind to the matching handler interface and runs it on one object. Send
 * writes the press or drag fields of the record first, then goes through the header's Execute
 * template, which gathers the live handlers before calling them and passes whatever they throw to
 * Report for logging.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/scene/World.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

bool ExecuteEvents::Send(GameObject* go, PointerEventKind kind, PointerEventData& data) {
    if (!go || !go->IsActiveInHierarchy()) return false;
    switch (kind) {
        case PointerEventKind::kDown:
            // These fields are set before the handlers run, and stay set even when no handler is
            // found and Send returns false.
            data.pointerPress = go;
            data.rawPointerPress = go;
            data.pressPosition = data.position;
            data.eligibleForClick = true;
            return Execute<IPointerDownHandler>(go, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); },
                                                "OnPointerDown");
        case PointerEventKind::kUp:
            return Execute<IPointerUpHandler>(go, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); }, "OnPointerUp");
        case PointerEventKind::kClick:
            data.pointerPress = go;
            // A higher count, such as 2, is kept; 0 becomes 1.
            if (data.clickCount < 1) data.clickCount = 1;
            return Execute<IPointerClickHandler>(go, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); },
                                                 "OnPointerClick");
        case PointerEventKind::kBeginDrag:
            data.pointerDrag = go;
            data.dragging = true;
            return Execute<IBeginDragHandler>(go, [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); },
                                              "OnBeginDrag");
        case PointerEventKind::kDrag:
            data.pointerDrag = go;
            return Execute<IDragHandler>(go, [&data](IDragHandler& h) { h.OnDrag(data); }, "OnDrag");
        case PointerEventKind::kEndDrag: {
            const bool isHandled =
                Execute<IEndDragHandler>(go, [&data](IEndDragHandler& h) { h.OnEndDrag(data); }, "OnEndDrag");
            // Cleared only after the handlers ran, so OnEndDrag does not find the flag already
            // reset. pointerDrag is left as it was.
            data.dragging = false;
            return isHandled;
        }
    }
    return false;
}

void ExecuteEvents::Report(std::exception_ptr error, const Component* handler, std::string_view eventName) {
    World::LogException(error, World::DescribeHook(handler, eventName));
}

}  // namespace Engine

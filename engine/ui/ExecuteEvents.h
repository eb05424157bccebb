#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <exception>
#include <string_view>
#include <vector>

namespace Engine {

struct PointerEventData;

// The pointer events that can be sent straight to one object.
enum class PointerEventKind { kDown, kUp, kClick, kBeginDrag, kDrag, kEndDrag };

// Delivers pointer events to the components that handle them. Each handler call
// runs inside a guard that logs an exception, so one broken handler does not stop
// the event system. Main thread only.
class ExecuteEvents {
public:
    // The object itself or its nearest ancestor with a live component handling H, or nullptr.
    template <class H>
    [[nodiscard]] static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* p = go; p; p = p->GetParent()) {
            if (CanHandle<H>(p)) return p;
        }
        return nullptr;
    }

    template <class H>
    [[nodiscard]] static bool CanHandle(const GameObject* go) {
        if (!go || !go->IsActiveInHierarchy()) return false;
        const int count = go->GetComponentCount();
        for (int i = 0; i < count; ++i) {
            Component* c = go->GetComponentAt(i);
            if (dynamic_cast<H*>(c) && IsLive(c)) return true;
        }
        return false;
    }

    // Calls fn(handler) on every live component of go handling H; true when there was one.
    template <class H, class Fn>
    static bool Execute(GameObject* go, Fn&& fn, std::string_view eventName) {
        if (!go || !go->IsActiveInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        const int count = go->GetComponentCount();
        for (int i = 0; i < count; ++i) {
            Component* c = go->GetComponentAt(i);
            if (dynamic_cast<H*>(c) && IsLive(c)) handlers.emplace_back(c);
        }
        for (const Ref<Component>& ref : handlers) {
            Component* c = ref.Get();
            if (!c || !IsLive(c)) continue;  // an earlier handler switched it off
            try {
                fn(*dynamic_cast<H*>(c));
            } catch (...) {
                Report(std::current_exception(), c, eventName);
            }
        }
        return !handlers.empty();
    }

    // Sends one pointer event to go's own handlers of that kind (not its parents'),
    // outside the event system's pointer stream: a tutorial forcing a press, click or
    // drag onto the one node it lets through while every panel takes no input. The
    // record is marked as the real event would leave it (a down makes go the pressed
    // object and eligible for a click, a click counts at least one, a begin makes go the
    // dragged object and dragging, an end stops it), so handlers read it as usual.
    // False when go is null, inactive or has no live handler of that kind.
    static bool Send(GameObject* go, PointerEventKind kind, PointerEventData& data);

    // Execute on the nearest object at or above go that handles H; returns that object.
    template <class H, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn, std::string_view eventName) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, fn, eventName);
        return target;
    }

private:
    static bool IsLive(const Component* c) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(c);
        return behaviour ? behaviour->IsActiveAndEnabled() : c->GetGameObject()->IsActiveInHierarchy();
    }
    static void Report(std::exception_ptr error, const Component* handler, std::string_view eventName);
};

}  // namespace Engine

#pragma once

#include "engine/assets/FieldTraits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEvent.h"

namespace Halvern {

// An event whose listeners take one scene object (the press-and-hold button's start and
// end). A component may carry it as a template field, but listeners are added in code
// only: templates cannot name a function, so a template gives an empty event ({} or
// null). A copy starts without listeners, like a copied template object: the listeners
// belong to whoever added them to the original. A listener that throws ends the call
// and is logged. Main thread only.
class ObjectEvent : public Engine::UIEvent<Engine::GameObject*> {
public:
    ObjectEvent() : UIEvent("ObjectEvent") {}
    ObjectEvent(const ObjectEvent&) : ObjectEvent() {}
    ObjectEvent& operator=(const ObjectEvent& other);
    ObjectEvent(ObjectEvent&&) noexcept = default;
    ObjectEvent& operator=(ObjectEvent&&) noexcept = default;
    ~ObjectEvent() = default;

    // Listeners get the object, or nullptr once it is destroyed.
    using UIEvent::Invoke;
    void Invoke(const Engine::Ref<Engine::GameObject>& target) const { UIEvent::Invoke(target.Get()); }
};

}  // namespace Halvern

namespace Engine {

// An ObjectEvent field of a template: only the empty event ({}, [] or null) is accepted.
template <>
struct FieldTraits<Halvern::ObjectEvent> : PlainFieldTraits {
    static bool Read(const TemplateValue& value, Halvern::ObjectEvent& out, FieldReader& reader);
};

}  // namespace Engine

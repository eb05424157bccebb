/*
 * Narrows a component's transform with a run-time type check, so callers must handle nullptr
 * outside UI objects.
 */
#include "framework/core/ComponentExtensions.h"

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Halvern {

Engine::RectTransform* ComponentExtensions::rectTransform(const Engine::Component& component) {
    return dynamic_cast<Engine::RectTransform*>(component.GetTransform());
}

}  // namespace Halvern

#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// The item view on a list cell's template: tells the list how big an item is. Item views
// of other modules derive from it. Owned by its scene object; main thread only.
class IUListItemView : public Engine::Behaviour {
public:
    // Its own rectangle, looked up once.
    [[nodiscard]] Engine::RectTransform* rectTransform();
    // The rectangle's size whatever the index.
    [[nodiscard]] virtual Engine::Vector2 GetItemSize(int index);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
};

}  // namespace Halvern

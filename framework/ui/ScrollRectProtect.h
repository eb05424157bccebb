#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Keeps a scroll view's normalized position inside 0 ... 1 each frame. Owned by its scene
// object; main thread only.
class ScrollRectProtect : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::ScrollRect> m_Rect;  // from the same object when not set
};

}  // namespace Halvern

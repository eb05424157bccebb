#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace Engine {
class ComponentRegistry;
}  // namespace Engine

namespace Halvern {

// Keeps a renderer (a particle effect, a model) drawn a fixed step above its panel's
// canvas; the owner calls it when the canvas order changes. Main thread only.
class SortingOrderObserver : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnSortingOrderUpdate();
    void Bind(Engine::Canvas* canvas, Engine::Renderer* renderer, int orderOffset) {
        m_TargetCanvas = canvas;
        m_Renderer = renderer;
        m_OrderOffset = orderOffset;
    }

private:
    Engine::Ref<Engine::Canvas> m_TargetCanvas;
    int m_OrderOffset = 0;
    Engine::Ref<Engine::Renderer> m_Renderer;
};

}  // namespace Halvern

#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
class Renderer;
}  // namespace Engine

namespace Fenmark::Game {

// Draws a role lower on the screen in front: every renderer under the object gets the order
// base - 100 x (height + offset), re-sorted after every frame (or once and then gone). Particle
// renderers keep their own order. Owned by its game object; main thread only.
class PosRendererSorter : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Fills an empty renderer list from the object's children, then sorts at once.
    void Init();
    void CheckSortingOrder();

    void SetRunOnce(bool runOnce) { m_RunOnce = runOnce; }
    void SetOffsetY(float offsetY) { m_OffsetY = offsetY; }
    [[nodiscard]] int sortOrderBase() const { return m_SortOrderBase; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void CollectRenderers();

    std::vector<Engine::Ref<Engine::Renderer>> m_Renders;  // empty: every renderer under the object
    int m_SortOrderBase = -3000;
    float m_OffsetY = 0.f;
    bool m_RunOnce = false;       // sort after the first frame, then remove itself
    float m_Timer = 0.f;          // counts down; never re-armed, so the sort runs after every frame
    float m_DeltaCheckTime = 0.1f;
};

}  // namespace Fenmark::Game

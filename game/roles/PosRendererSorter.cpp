/*
 * Turns the object's height into a sorting order for its renderers. The list comes from the
 * registered field or, when that is empty, from the children; LateUpdate then sets one shared
 * order on it.
 */
#include "game/roles/PosRendererSorter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Fenmark::Game {

void PosRendererSorter::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PosRendererSorter>()
        .Field("m_Renders", &PosRendererSorter::m_Renders)
        .Field("m_SortOrderBase", &PosRendererSorter::m_SortOrderBase)
        .Field("m_OffsetY", &PosRendererSorter::m_OffsetY)
        .Field("m_RunOnce", &PosRendererSorter::m_RunOnce)
        .Field("m_DeltaCheckTime", &PosRendererSorter::m_DeltaCheckTime);
}

void PosRendererSorter::Awake() { CollectRenderers(); }

void PosRendererSorter::Init() {
    CollectRenderers();
    CheckSortingOrder();
}

void PosRendererSorter::CollectRenderers() {
    // A list that is already filled is kept, so Awake followed by Init does not add the renderers
    // twice.
    if (!m_Renders.empty()) return;
    for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        m_Renders.emplace_back(renderer);
    }
}

void PosRendererSorter::CheckSortingOrder() {
    const float y = GetTransform()->GetPosition().y;
    // With base -3000 and no offset, y 1.5 gives -3150 and y -2 gives -2800, so the lower one has
    // the higher order.
    const int order = static_cast<int>(static_cast<float>(m_SortOrderBase) - 100.f * y - 100.f * m_OffsetY);
    for (const auto& ref : m_Renders) {
        Engine::Renderer* renderer = ref.Get();
        if (!renderer || dynamic_cast<Engine::ParticleSystemRenderer*>(renderer)) continue;
        renderer->SetSortingOrder(order);
    }
}

void PosRendererSorter::LateUpdate() {
    m_Timer -= Engine::Time::GetDeltaTime();
    if (m_Timer < 0.f) CheckSortingOrder();
    // Outside the timer test, so a component set to run once goes after its first LateUpdate.
    if (m_RunOnce) Engine::Object::Destroy(this);
}

}  // namespace Fenmark::Game

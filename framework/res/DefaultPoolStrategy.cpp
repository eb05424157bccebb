/*
 * Deactivates the container, which hides whatever is parented under it, so the hooks for single
 * instances stay empty.
 */
#include "framework/res/DefaultPoolStrategy.h"

#include "engine/scene/GameObject.h"

namespace Halvern {

void DefaultPoolStrategy::ProcessContainer(Engine::GameObject* container) {
    if (container) container->SetActive(false);
}

void DefaultPoolStrategy::OnAllocate(Engine::GameObject* /*result*/) {}

void DefaultPoolStrategy::OnRecycle(Engine::GameObject* /*result*/) {}

}  // namespace Halvern

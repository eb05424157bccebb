#pragma once

#include "framework/core/TSingleton.h"
#include "framework/res/ISceneObjectPoolStrategy.h"

namespace Halvern {

// Hides idle UI instances by moving them (with every descendant) to the hidden layer
// instead of deactivating them, so their layout is not rebuilt on each reuse.
class UIPoolStrategy : public TSingleton<UIPoolStrategy>, public ISceneObjectPoolStrategy {
public:
    void ProcessContainer(Engine::GameObject* container) override;
    void OnAllocate(Engine::GameObject* result) override;
    void OnRecycle(Engine::GameObject* result) override;
};

}  // namespace Halvern

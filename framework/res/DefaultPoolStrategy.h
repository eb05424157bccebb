#pragma once

#include "framework/core/TSingleton.h"
#include "framework/res/ISceneObjectPoolStrategy.h"

namespace Halvern {

// Hides idle instances by deactivating their container; hand-outs are left as they are.
class DefaultPoolStrategy : public TSingleton<DefaultPoolStrategy>, public ISceneObjectPoolStrategy {
public:
    void ProcessContainer(Engine::GameObject* container) override;
    void OnAllocate(Engine::GameObject* result) override;
    void OnRecycle(Engine::GameObject* result) override;
};

}  // namespace Halvern

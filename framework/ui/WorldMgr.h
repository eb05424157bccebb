#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"

namespace Halvern {

class WorldRoot;

// Gives access to the loaded scene's WorldRoot. Main thread only.
class WorldMgr : public TComponentSingleton<WorldMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kWorldMgr;  // "[Singleton]/Mgr"

    [[nodiscard]] WorldRoot* worldRoot() const { return m_WorldRoot.Get(); }

protected:
    void OnSingletonInit() override;

private:
    Engine::Ref<WorldRoot> m_WorldRoot;  // null when the scene has none
};

}  // namespace Halvern

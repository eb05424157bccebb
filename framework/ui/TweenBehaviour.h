#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Base of the self-playing tween components: plays once when it starts if asked to. Main thread only.
class TweenBehaviour : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    virtual void StartAnim(float delayTime = 0);
    virtual void StopAnim();

    void SetAutoPlayOnStart(bool autoPlay) { m_AutoPlayOnStart = autoPlay; }

protected:
    void Start() override;

    bool m_DebugFlag = false;  // template editing aid; not read while playing
    bool m_AutoPlayOnStart = false;
    bool m_IsLoop = false;
};

}  // namespace Halvern

#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Base of the self-playing tween components: plays once when it starts if asked to, and
// once more in the next frame whenever the debug flag is set (from a template or a debug
// tool, to look at the animation while editing); the flag then clears. Main thread only.
class TweenBehaviour : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    virtual void StartAnim(float delayTime = 0);
    virtual void StopAnim();

    void SetAutoPlayOnStart(bool autoPlay) { m_AutoPlayOnStart = autoPlay; }
    [[nodiscard]] bool GetDebugFlag() const { return m_DebugFlag; }
    void SetDebugFlag(bool isSet) { m_DebugFlag = isSet; }

protected:
    void Start() override;
    void Update() override;

    bool m_DebugFlag = false;  // play once in the next frame, then clear
    bool m_AutoPlayOnStart = false;
    bool m_IsLoop = false;
};

}  // namespace Halvern

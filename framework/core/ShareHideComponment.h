#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Halvern {

// Keeps marked objects out of share captures: hides its targets (or its own object when
// it has none) on EngineEventID::OnShareCaptureBegin and shows them on OnShareCaptureEnd.
// Listens from wake to destruction, so a hidden object still hears the end. Main thread only.
class ShareHideComponment : public Engine::Behaviour {
public:
    void SetTargets(std::vector<Engine::Ref<Engine::GameObject>> targets) { m_Target = std::move(targets); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCaptureBegin(int key, const EventParam& param);
    void OnCaptureEnd(int key, const EventParam& param);
    // From the last target to the first; destroyed targets are skipped.
    void SetTargetsActive(bool isActive);

    std::vector<Engine::Ref<Engine::GameObject>> m_Target;  // empty: the component's own object
};

}  // namespace Halvern

/*
 * Starts an endless turn each time the component is enabled: OnEnable picks the object, and
 * StartAnim builds the angle from the settings and hands it to the tween library. The settings are
 * read once per start, so a new duration or direction shows only from the next start.
 */
#include "framework/ui/RotateForever.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Halvern {

void RotateForever::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<RotateForever>()
        .Field("m_object", &RotateForever::m_object)
        .Field("m_Duration", &RotateForever::m_Duration)
        .Field("clockwise", &RotateForever::clockwise)
        .Field("y_Axis", &RotateForever::y_Axis);
}

void RotateForever::OnEnable() { StartAnim(m_object ? m_object.Get() : GetTransform()); }

void RotateForever::StartAnim(Engine::Transform* target) {
    if (!target) return;
    const float turn = clockwise ? 360.f : -360.f;
    // With clockwise false and y_Axis true this is {0, -360, 0}.
    const Engine::Vector3 by = y_Axis ? Engine::Vector3{0.f, turn, 0.f} : Engine::Vector3{0.f, 0.f, turn};
    // Each enabling adds one more turning tween; the earlier one goes on.
    Engine::TransformTweens::LocalRotate(target, by, m_Duration, Engine::RotateMode::kLocalAxisAdd)
        .SetEase(Engine::Ease::kLinear)
        .SetLoops(-1);
}

}  // namespace Halvern

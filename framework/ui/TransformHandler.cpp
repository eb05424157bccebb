/*
 * Keeps the degree value and writes it as the local rotation, with x and y set to zero each time.
 */
#include "framework/ui/TransformHandler.h"

#include "engine/scene/Transform.h"

namespace Halvern {

TransformHandler::TransformHandler(Engine::Transform* target) : m_Target(target) {}

void TransformHandler::SetDegreeValue(float degrees) {
    m_DegreeValue = degrees;
    if (Engine::Transform* target = m_Target.Get()) target->SetLocalEulerAngles({0.f, 0.f, degrees});
}

}  // namespace Halvern

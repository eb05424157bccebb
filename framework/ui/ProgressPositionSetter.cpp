/*
 * Turns a progress value into a local position on a straight line and applies it to the target at
 * once.
 */
#include "framework/ui/ProgressPositionSetter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Halvern {

void ProgressPositionSetter::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ProgressPositionSetter>()
        .Field("m_Progress", &ProgressPositionSetter::m_Progress)
        .Field("m_Target", &ProgressPositionSetter::m_Target)
        .Field("m_StartLocalPosition", &ProgressPositionSetter::m_StartLocalPosition)
        .Field("m_EndLocalPosition", &ProgressPositionSetter::m_EndLocalPosition);
}

void ProgressPositionSetter::SetProgress(float progress) {
    // Stored even without a target. SetTarget and SetLine move nothing, so call this after them.
    // From x 100 to 300, progress 0.25 gives 150.
    m_Progress = progress;
    if (Engine::Transform* target = m_Target.Get())
        target->SetLocalPosition(m_StartLocalPosition + (m_EndLocalPosition - m_StartLocalPosition) * progress);
}

}  // namespace Halvern

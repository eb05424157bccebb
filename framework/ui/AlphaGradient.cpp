/*
 * Recomputes a graphic's alpha every frame from its object's sibling index, so a reordered or
 * resized group regrades itself without being told. Only the alpha changes; the colour's other
 * channels are read back and kept.
 */
#include "framework/ui/AlphaGradient.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Halvern {

void AlphaGradient::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AlphaGradient>()
        .Field("m_Target", &AlphaGradient::m_Target)
        .Field("m_MaxStep", &AlphaGradient::m_MaxStep);
}

float AlphaGradient::AlphaFor(int count, int index, float maxStep) {
    if (count <= 0) return 1.f;  // no parent: nothing to grade against
    const float step = std::min(maxStep, 1.f / static_cast<float>(count));
    // Four siblings at step 0.2 give 0.2, 0.4, 0.6 and 0.8, so the last stays one step below
    // opaque. Ten shrink the step to 0.1, and the first, at 0, is lifted to the 0.2 floor.
    return std::max(0.2f, std::min(1.f - step * static_cast<float>(count - index), 1.f));
}

void AlphaGradient::Update() {
    if (!m_Target) m_Target = GetGameObject()->GetComponent<Engine::Graphic>();
    Engine::Graphic* graphic = m_Target.Get();
    Engine::Transform* parent = GetTransform()->GetParent();
    if (!graphic || !parent) return;
    Engine::Color color = graphic->GetColor();
    color.a = AlphaFor(parent->GetChildCount(), GetTransform()->GetSiblingIndex(), m_MaxStep);
    graphic->SetColor(color);
}

}  // namespace Halvern

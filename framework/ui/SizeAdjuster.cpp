/*
 * Copies the target's current size plus the offset to its own rectangle each frame, using the
 * rectangle that Awake stored.
 */
#include "framework/ui/SizeAdjuster.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Halvern {

void SizeAdjuster::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SizeAdjuster>().Field("m_Target", &SizeAdjuster::m_Target).Field("m_Offset", &SizeAdjuster::m_Offset);
}

void SizeAdjuster::Awake() { m_SelfTransform = Engine::RectTransform::From(GetGameObject()->GetTransform()); }

void SizeAdjuster::Update() {
    Engine::RectTransform* target = m_Target.Get();
    Engine::RectTransform* self = m_SelfTransform.Get();
    if (!target || !self) return;
    // A target of 200 by 50 with an offset of (20, 10) gives 220 by 60.
    self->SetSizeDelta(target->GetRect().size() + m_Offset);
}

}  // namespace Halvern

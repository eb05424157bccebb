/*
 * Sets its object's local scale to one registered field on press and to another on release.
 */
#include "framework/ui/PopButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Halvern {

void PopButton::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PopButton>()
        .Field("m_ClickDownScale", &PopButton::m_ClickDownScale)
        .Field("m_NormalScale", &PopButton::m_NormalScale);
}

void PopButton::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    GetTransform()->SetLocalScale(m_ClickDownScale);
}

// Writes the stored scale, not the one before the press, so an object scaled otherwise ends at
// m_NormalScale.
void PopButton::OnPointerUp(Engine::PointerEventData& /*eventData*/) { GetTransform()->SetLocalScale(m_NormalScale); }

}  // namespace Halvern

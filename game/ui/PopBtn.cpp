/*
 * Presses and releases both go through ScaleTo, which replaces the running tween with a new one
 * towards the pressed or the normal scale.
 */
#include "game/ui/PopBtn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Fenmark::Game {

void PopBtn::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PopBtn>()
        .Field("m_ClickDownScale", &PopBtn::m_ClickDownScale)
        .Field("m_NormalScale", &PopBtn::m_NormalScale)
        .Field("m_ScaleTime", &PopBtn::m_ScaleTime);
}

void PopBtn::ScaleTo(Engine::Vector3 scale) {
    Engine::Transform* t = GetGameObject()->GetTransform();
    // Without this, a quick release would leave the press tween and the release tween pulling on
    // the same scale.
    Engine::Tweens::Kill(t);
    Engine::TransformTweens::Scale(t, scale, m_ScaleTime);
}

void PopBtn::OnPointerDown(Engine::PointerEventData& /*eventData*/) { ScaleTo(m_ClickDownScale); }

void PopBtn::OnPointerUp(Engine::PointerEventData& /*eventData*/) { ScaleTo(m_NormalScale); }

}  // namespace Fenmark::Game

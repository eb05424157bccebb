/*
 * Scales a pooled mark in and out. OnEnable starts it at scale 0, Show grows it to 1, and Hide
 * despawns it at once or when its shrink completes.
 */
#include "game/roles/WorldUI_WarningPoint.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/roles/WorldUIPanel.h"

namespace Fenmark::Game {

void WorldUI_WarningPoint::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<WorldUI_WarningPoint>()
        .Base<Halvern::WorldUIBindTransform>()
        .Field("m_TweenDuration", &WorldUI_WarningPoint::m_TweenDuration);
}

void WorldUI_WarningPoint::OnEnable() {
    WorldUIBindTransform::OnEnable();
    GetTransform()->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f));
}

void WorldUI_WarningPoint::Show() {
    // Cancels a shrink still running, whose completion would despawn the mark just shown. The
    // scale is not reset, so growth continues from the current size: a mark caught at 0.4 grows
    // from 0.4 to 1.
    Engine::Tweens::Kill(GetTransform());
    Engine::TransformTweens::Scale(GetTransform(), 1.f, m_TweenDuration);
}

void WorldUI_WarningPoint::Hide(bool instance) {
    Engine::Tweens::Kill(GetTransform());
    if (instance) {
        GetTransform()->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f));
        WorldUIPanel::Despawn(GetGameObject());
        return;
    }
    // The despawn runs after Hide has returned, so the callback holds a Ref, not a raw pointer.
    const Engine::Ref<Engine::GameObject> self(GetGameObject());
    Engine::TransformTweens::Scale(GetTransform(), 0.f, m_TweenDuration).OnComplete([self] {
        WorldUIPanel::Despawn(self.Get());
    });
}

}  // namespace Fenmark::Game

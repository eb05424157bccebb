#include "game/battle/Bullet.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/roles/RoleBase.h"

#include <cmath>
#include <utility>

namespace Fenmark::Game {

void Bullet::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<Bullet>().Field("m_TrailRenderer", &Bullet::m_TrailRenderer);
}

void Bullet::SetPro(float speed, const std::vector<Engine::Vector3>& lstPathPos) {
    if (lstPathPos.size() < 2) {
        RecycleSelf();
        return;
    }
    m_LstPathPos = lstPathPos;
    const float distance = Engine::Vector3::Distance(m_LstPathPos.front(), m_LstPathPos.back());
    // A bullet without a usable speed still arrives (at once), so its hit is never lost.
    const bool hasSpeed = std::isfinite(speed) && speed > 0.f;
    if (!hasSpeed) LOG_W("Bullet {0}: speed {1} does not fly; it arrives at once", GetGameObject()->GetName(), speed);
    m_MoveAllTime = hasSpeed ? distance / speed : 0.f;

    Engine::Transform* trs = GetTransform();
    trs->SetPosition(m_LstPathPos.front());
    m_LstPathPos.erase(m_LstPathPos.begin());

    if (Engine::TrailRenderer* trail = m_TrailRenderer.Get()) {
        trail->Clear();
        trail->SetTime(hasSpeed ? 1.f / speed : 0.f);
    }

    Engine::TweenManager::Get().Kill(trs);
    Engine::PathOptions options;
    options.type = Engine::PathType::kCatmullRom;
    options.resolution = kPathResolution;
    options.lookAhead = kLookAhead;
    m_IsFlying = true;
    Engine::TransformTweens::Path(trs, m_LstPathPos, m_MoveAllTime, options)
        .SetEase(Engine::Ease::kLinear)
        .OnComplete(Engine::TweenCallback(this, &Bullet::OnArrive));
}

void Bullet::SetTarget(std::shared_ptr<RoleBase> r, ReachCallback cb) {
    // A bullet recycled before it flew keeps nothing: its next flight must not call a stale callback.
    if (!m_IsFlying) {
        LOG_W("Bullet {0}: not flying; its target and arrival callback are dropped", GetGameObject()->GetName());
        return;
    }
    m_Target = std::move(r);
    m_ReachCB = std::move(cb);
}

void Bullet::OnArrive() {
    m_IsFlying = false;
    ReachCallback cb = std::move(m_ReachCB);
    m_ReachCB = nullptr;
    std::shared_ptr<RoleBase> target = m_Target;
    if (cb) cb(GetTransform()->GetPosition(), target);
    RecycleSelf();
}

void Bullet::ForgetFlight() {
    m_IsFlying = false;
    m_ReachCB = nullptr;
    m_Target.reset();
    Engine::TweenManager::Get().Kill(GetTransform());
}

void Bullet::RecycleSelf() {
    ForgetFlight();
    Engine::GameObject* obj = GetGameObject();
    if (Engine::EffectPool::IsSpawned(obj)) {
        Engine::EffectPool::Despawn(obj);
    } else if (!Engine::EffectPool::IsDespawned(obj) && !obj->IsDestroyRequested()) {
        // Not a pooled copy: it has no pool to go back to.
        Engine::Object::Destroy(obj);
    }
}

// The pools emptied at level end despawn copies behind the bullet's back: it must not fly on
// into the next fight or call back into one that has ended.
void Bullet::OnDisable() { ForgetFlight(); }

}  // namespace Fenmark::Game

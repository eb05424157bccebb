/*
 * Turns effect names into playable objects. A name is loaded once as an inactive template, copies
 * of it come from EffectPool, and a copy is then played either as a positioned ParticleCtrller or
 * as a flying Bullet. The play methods for named effects go through CacheTemplate and SpawnCopy,
 * then parent the copy under the shared root. What they played is noted in two lists guarded by
 * one set of instance ids, and RecycleAll empties all three. InitEffectControl has to supply the
 * loader before a first load can succeed.
 */
#include "game/battle/EffectControl.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/CustomExtensions.h"
#include "framework/res/ResLoader.h"
#include "game/battle/Bullet.h"
#include "game/battle/ParticleCtrller.h"

#include <memory>

namespace Fenmark::Game {
namespace {
// Far from everything the cameras look at: cached templates and copies between uses wait here.
constexpr Engine::Vector3 kRootPosition{5000.f, 5000.f, 5000.f};
}  // namespace

void EffectControl::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<EffectControl>(); }

void EffectControl::InitEffectControl(Halvern::ResLoader* loader) {
    Engine::Log::i("InitEffectControl.");
    m_Loader = loader;
    RootTransform();
}

// Creates the root on first use, and again if the old one was destroyed, because the Ref then
// yields null. Ask here each time instead of keeping the pointer.
Engine::Transform* EffectControl::RootTransform() {
    if (Engine::GameObject* root = m_EffRoot.Get()) return root->GetTransform();
    Engine::GameObject* root = Engine::GameObject::Create("GameEffectRoot");
    Engine::Transform* trs = root->GetTransform();
    trs->SetPosition(kRootPosition);
    trs->SetLocalRotation(Engine::Quaternion::Identity());
    trs->SetLocalScale(Engine::Vector3{1.f, 1.f, 1.f});
    Engine::Object::DontDestroyOnLoad(root);
    m_EffRoot = root;
    return trs;
}

// An entry whose object has been destroyed counts as not cached, so the preload methods load it
// again.
bool EffectControl::IsCached(std::string_view effName) const {
    auto it = m_DictDynamicEffs.find(std::string(effName));
    return it != m_DictDynamicEffs.end() && it->second.Get() != nullptr;
}

// A failed load is not remembered, so the next request for that name tries again. A missing
// loader, a resource that is not a Template and a failed instantiation all end in the same logged
// nullptr.
Engine::GameObject* EffectControl::CacheTemplate(std::string_view effName) {
    if (effName.empty()) return nullptr;
    const std::string name(effName);
    if (auto it = m_DictDynamicEffs.find(name); it != m_DictDynamicEffs.end()) {
        if (Engine::GameObject* cached = it->second.Get()) return cached;
        m_DictDynamicEffs.erase(it);  // destroyed behind our back (a world reset): load it again
    }
    std::shared_ptr<const Engine::Template> tmpl;
    if (m_Loader) tmpl = std::dynamic_pointer_cast<const Engine::Template>(m_Loader->LoadSync(name));
    // Built inactive, so the template itself never plays; only its copies wake.
    Engine::Instantiator::Options options;
    options.keepInactive = true;
    Engine::GameObject* obj = tmpl ? Engine::Instantiator::Instantiate(*tmpl, RootTransform(), options) : nullptr;
    if (!obj) {
        Engine::Log::e("{0} not found", name);
        return nullptr;
    }
    obj->SetActive(false);
    obj->GetTransform()->SetLocalPosition(Engine::Vector3{});
    // emplace leaves an existing key untouched, so a dead entry has to be erased above or the new
    // object would not be recorded.
    m_DictDynamicEffs.emplace(name, Engine::Ref<Engine::GameObject>(obj));
    return obj;
}

Engine::GameObject* EffectControl::GetEffTemplate(std::string_view effName) { return CacheTemplate(effName); }

Engine::GameObject* EffectControl::SpawnCopy(Engine::GameObject* tmpl) {
    Engine::Transform* root = RootTransform();
    return Engine::EffectPool::Spawn(tmpl, root->GetPosition(), Engine::Quaternion::Identity(), root);
}

// The limit counts only on the call that loads the template; a name already cached returns at
// once. The cap is set through a spawned copy that goes straight back, so a positive limit needs
// that one spawn.
void EffectControl::GenEffWithPool(std::string_view effName, int limit) {
    if (effName.empty() || IsCached(effName)) return;
    Engine::GameObject* tmpl = CacheTemplate(effName);
    if (!tmpl || limit <= 0) return;
    if (Engine::GameObject* copy = SpawnCopy(tmpl)) {
        Engine::EffectPool::SetCapacity(copy, limit);
        Engine::EffectPool::Despawn(copy);
    }
}

// Sets the cap on the template before the first copy is drawn, and spawns that copy even without a
// limit, where GenEffWithPool would stop at the template.
void EffectControl::PreLoadWithPool(std::string_view effName, int limit) {
    if (effName.empty() || IsCached(effName)) return;
    Engine::GameObject* tmpl = CacheTemplate(effName);
    if (!tmpl) return;
    if (limit > 0) Engine::EffectPool::SetCapacity(tmpl, limit);
    if (Engine::GameObject* copy = SpawnCopy(tmpl)) Engine::EffectPool::Despawn(copy);
}

Engine::GameObject* EffectControl::SpawnEffect(std::string_view effName) {
    if (effName.empty()) return nullptr;
    Engine::GameObject* tmpl = CacheTemplate(effName);
    return tmpl ? SpawnCopy(tmpl) : nullptr;
}

ParticleCtrller* EffectControl::PlayPosEffect(std::string_view effName, Engine::Vector3 pos, bool isScale) {
    Engine::GameObject* copy = SpawnEffect(effName);
    if (!copy) return nullptr;
    auto* ctrl = Halvern::CustomExtensions::AddMissingComponent<ParticleCtrller>(*copy);
    Engine::Transform* trs = copy->GetTransform();
    trs->SetParent(RootTransform(), true);
    trs->SetPosition(pos);
    if (isScale) trs->SetLocalScale(Engine::Vector3{1.f, 1.f, 1.f});
    // The set keeps a copy from being listed twice: if the pool hands out the same copy three
    // times before a recycle, its id is new only the first time.
    if (m_TrackedIds.insert(ctrl->GetInstanceId()).second) m_LstPosEffs.emplace_back(ctrl);
    return ctrl;
}

// Old particles are cleared before the move and play starts after it, so nothing from the previous
// place shows at pos. The object is not tracked, so RecycleAll leaves it alone.
void EffectControl::PlayParticleSystem(Engine::GameObject* obj, Engine::Vector3 pos) {
    if (!obj) return;
    Engine::ParticleSystem* ps = obj->GetComponent<Engine::ParticleSystem>();
    if (ps) ps->Clear();
    obj->GetTransform()->SetParent(RootTransform(), true);
    obj->GetTransform()->SetPosition(pos);
    if (ps) ps->Play();
}

// The raised points sit at a quarter, half and three quarters of the line, at 0.8, 1 and 0.8 of
// the height. From (0,0,0) to (8,0,0) with height 2 they are (2,1.6,0), (4,2,0) and (6,1.6,0). A
// straight path has just the two ends, the fewest Bullet::SetPro accepts.
std::vector<Engine::Vector3> EffectControl::BulletPath(Engine::Vector3 start, Engine::Vector3 end, bool isParabola,
                                                       float parabolaHeight) {
    std::vector<Engine::Vector3> path{start};
    if (isParabola) {
        const Engine::Vector3 up{0.f, 1.f, 0.f};
        path.push_back((start * 3.f + end) / 4.f + up * (0.8f * parabolaHeight));
        path.push_back((start + end) / 2.f + up * parabolaHeight);
        path.push_back((start + end * 3.f) / 4.f + up * (0.8f * parabolaHeight));
    }
    path.push_back(end);
    return path;
}

Bullet* EffectControl::PlayBulletEff(std::string_view effName, float speed, Engine::Vector3 start, Engine::Vector3 end,
                                     bool isParabola, float parabolaHeight) {
    return PlayBulletEff(effName, speed, BulletPath(start, end, isParabola, parabolaHeight));
}

Bullet* EffectControl::PlayBulletEff(std::string_view effName, float speed, const std::vector<Engine::Vector3>& path) {
    Engine::GameObject* copy = SpawnEffect(effName);
    if (!copy) return nullptr;
    auto* bullet = Halvern::CustomExtensions::AddMissingComponent<Bullet>(*copy);
    Engine::Transform* trs = copy->GetTransform();
    trs->SetParent(RootTransform(), false);
    trs->SetLocalPosition(Engine::Vector3{});
    trs->SetLocalRotation(Engine::Quaternion::Identity());
    // SetPro moves the copy to the first point and starts the flight, so the caller's SetTarget
    // must come after it. With fewer than two points the copy is recycled here, yet the bullet is
    // still returned, not flying.
    bullet->SetPro(speed, path);
    if (m_TrackedIds.insert(bullet->GetInstanceId()).second) m_LstBullets.emplace_back(bullet);
    return bullet;
}

void EffectControl::RecycleAll() {
    // The lists are taken first, so nothing a recycle sets off can change them under the walk.
    const auto effects = std::move(m_LstPosEffs);
    m_LstPosEffs.clear();
    for (const auto& ref : effects) {
        ParticleCtrller* ctrl = ref.Get();
        if (ctrl && ctrl->GetGameObject()->IsActiveInHierarchy()) ctrl->DestroyEffect(true);
    }
    const auto bullets = std::move(m_LstBullets);
    m_LstBullets.clear();
    for (const auto& ref : bullets) {
        Bullet* bullet = ref.Get();
        // The active check skips copies already back in their pool. RecycleSelf drops the arrival
        // callback, so a bullet cut short here reports no hit.
        if (bullet && bullet->GetGameObject()->IsActiveInHierarchy()) bullet->RecycleSelf();
    }
    m_TrackedIds.clear();
}

}  // namespace Fenmark::Game

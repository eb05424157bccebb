#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "framework/core/TComponentSingleton.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine
namespace Halvern {
class ResLoader;
}

namespace Fenmark::Game {

class Bullet;
class ParticleCtrller;

// Every visual effect of the fight: loads each named effect template once (kept inactive under
// "GameEffectRoot", which survives scene loads) and hands out pooled copies of it, played at a
// position or flown as bullets. It tracks what it handed out until the battle's clean-up
// recycles it. Templates come through the gameplay manager's loader, which lives for the whole
// run (not owned). Main thread only.
class EffectControl : public Halvern::TComponentSingleton<EffectControl> {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- set-up (once, when gameplay starts; a second call takes the new loader)
    void InitEffectControl(Halvern::ResLoader* loader);

    // --- templates
    // Loads and caches the template and warms its pool with one copy; a limit above 0 caps the pool.
    void PreLoadWithPool(std::string_view effName, int limit);
    // Loads and caches the template; a limit above 0 caps its pool.
    void GenEffWithPool(std::string_view effName, int limit);
    // The cached template (loaded first when needed), or nullptr (logged: "<name> not found").
    [[nodiscard]] Engine::GameObject* GetEffTemplate(std::string_view effName);

    // --- effects at a position (nullptr for an empty or missing name, or a full pool)
    ParticleCtrller* PlayPosEffect(std::string_view effName, Engine::Vector3 pos, bool isScale = false);
    // Parents the object under the root, moves it to pos and replays its particle system.
    void PlayParticleSystem(Engine::GameObject* obj, Engine::Vector3 pos);

    // --- bullets (nullptr for an empty or missing name, or a full pool); the caller then sets
    // the target and the arrival callback with Bullet::SetTarget
    // From start to end, straight or along a raised arc parabolaHeight above the line.
    Bullet* PlayBulletEff(std::string_view effName, float speed, Engine::Vector3 start, Engine::Vector3 end,
                          bool isParabola, float parabolaHeight);
    // Along the given points (the first is the start).
    Bullet* PlayBulletEff(std::string_view effName, float speed, const std::vector<Engine::Vector3>& path);
    // The path a bullet flies: start, three raised points when isParabola, end.
    [[nodiscard]] static std::vector<Engine::Vector3> BulletPath(Engine::Vector3 start, Engine::Vector3 end, bool isParabola,
                                                                 float parabolaHeight);

    // --- level end: every tracked effect and bullet back to its pool
    void RecycleAll();

    // --- state (for the battle and tests)
    [[nodiscard]] Engine::GameObject* effRoot() const { return m_EffRoot.Get(); }
    [[nodiscard]] Halvern::ResLoader* loader() const { return m_Loader; }
    [[nodiscard]] bool IsCached(std::string_view effName) const;
    [[nodiscard]] int trackedEffectCount() const { return static_cast<int>(m_LstPosEffs.size()); }
    [[nodiscard]] int trackedBulletCount() const { return static_cast<int>(m_LstBullets.size()); }

private:
    // The cached template, loading it (logged when missing); nullptr when it cannot be had.
    Engine::GameObject* CacheTemplate(std::string_view effName);
    // A copy of the template under the root at the origin, or nullptr.
    Engine::GameObject* SpawnCopy(Engine::GameObject* tmpl);
    // A copy of the named template (cached first), or nullptr for an empty or missing name or a full pool.
    Engine::GameObject* SpawnEffect(std::string_view effName);
    Engine::Transform* RootTransform();

    Halvern::ResLoader* m_Loader = nullptr;                                 // the gameplay manager's, not owned
    std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> m_DictDynamicEffs;  // never emptied
    std::vector<Engine::Ref<ParticleCtrller>> m_LstPosEffs;  // played since the last recycle, each copy once
    std::vector<Engine::Ref<Bullet>> m_LstBullets;           // launched since the last recycle, each copy once
    std::unordered_set<int> m_TrackedIds;                    // instance ids in the two lists
    Engine::Ref<Engine::GameObject> m_EffRoot;               // "GameEffectRoot"
};

}  // namespace Fenmark::Game

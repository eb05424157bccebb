#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class ComponentRegistry;
class TrailRenderer;
}  // namespace Engine

namespace Fenmark::Game {

class RoleBase;

// A pooled projectile copy: flies along a smooth path through its points in the time the
// straight distance takes at its speed, facing its way, then calls back with where it arrived
// and its target and goes back into its pool. A copy that leaves the scene any other way (the
// pools emptied at level end) forgets its flight, callback and target. Owned by its game
// object; main thread only.
class Bullet : public Engine::Behaviour {
public:
    using ReachCallback = Engine::Delegate<void(Engine::Vector3, std::shared_ptr<RoleBase>)>;

    // Path tween settings: samples per segment, and how far ahead (share of the path) it looks.
    static constexpr int kPathResolution = 10;
    static constexpr float kLookAhead = 0.01f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- flight
    // Starts at the first point and flies through the others; fewer than two points recycle it.
    void SetPro(float speed, const std::vector<Engine::Vector3>& lstPathPos);
    // Who it flies at and what runs when it arrives (a bullet no longer flying ignores them).
    void SetTarget(std::shared_ptr<RoleBase> r, ReachCallback cb);
    // Back into its pool, without calling back.
    void RecycleSelf();

    // --- state
    [[nodiscard]] bool IsFlying() const { return m_IsFlying; }
    [[nodiscard]] float moveAllTime() const { return m_MoveAllTime; }
    [[nodiscard]] const std::vector<Engine::Vector3>& pathPos() const { return m_LstPathPos; }
    [[nodiscard]] const std::shared_ptr<RoleBase>& target() const { return m_Target; }
    [[nodiscard]] Engine::TrailRenderer* trailRenderer() const { return m_TrailRenderer.Get(); }

protected:
    void OnDisable() override;

private:
    void OnArrive();
    void ForgetFlight();

    std::vector<Engine::Vector3> m_LstPathPos;        // the points still ahead (the start dropped)
    float m_MoveAllTime = 0.f;                        // seconds of the whole flight
    Engine::Ref<Engine::TrailRenderer> m_TrailRenderer;  // optional, set in the asset
    ReachCallback m_ReachCB;
    std::shared_ptr<RoleBase> m_Target;
    bool m_IsFlying = false;  // between SetPro and arrival or recycle
};

}  // namespace Fenmark::Game

#pragma once

namespace Fenmark::Game {

class EntityBase;

// The base of every part of a battle entity (state machine, rendering, attributes, buffs,
// skill sensors, bullets): a plain object the entity owns, ticked in the entity's list order.
// Main thread only.
class BaseComponent {
public:
    BaseComponent() = default;
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;
    virtual ~BaseComponent() = default;

    // --- lifecycle, in the entity's order (Start on its first tick, Tick every frame after,
    // OnDestory on the tick after a destruction request)
    // Stores the owner; the entity calls it as the component is added.
    virtual void InitComponent(EntityBase* owner) { m_Owner = owner; }
    virtual void Start() {}
    virtual void Tick(float deltaTime) { (void)deltaTime; }
    virtual void OnDestory() {}
    // A debug drawing hook; nothing calls it.
    virtual void OnDrawGizmos() {}

    [[nodiscard]] EntityBase* owner() const { return m_Owner; }

protected:
    EntityBase* m_Owner = nullptr;  // the entity that owns this component
};

}  // namespace Fenmark::Game

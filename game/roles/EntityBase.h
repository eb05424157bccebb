#pragma once

#include "engine/base/EnumNames.h"
#include "framework/core/DisposableObject.h"
#include "game/roles/BaseComponent.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Fenmark::Game {

// Everything in a battle that needs a frame: the battle itself, every role and every skill in
// flight. A plain object that owns an ordered list of components; the entity manager gives it
// its id as it is built, ticks it each frame and ends it on the tick after a destruction
// request. Entities are shared: make them with New<T>(...), which hands the manager its
// reference; the battle's lists and event arguments share the same object, so a destroyed
// entity's id and data stay readable while anyone holds it. Main thread only.
class EntityBase : public Halvern::DisposableObject, public std::enable_shared_from_this<EntityBase> {
public:
    enum class EntityStateEnum { None = 0, BeforeStart = 1, Active = 2, WaitingDestory = 3, Destroyed = 4 };

    // A new entity of kind T, registered with the manager, which keeps it until it is destroyed.
    template <class T, class... Args>
        requires std::is_base_of_v<EntityBase, T>
    static std::shared_ptr<T> New(Args&&... args);

    EntityBase();
    ~EntityBase() override;

    // --- identity and life
    [[nodiscard]] int entityID() const { return _entityId; }
    void SetEntityID(int id) { _entityId = id; }
    [[nodiscard]] EntityStateEnum entityState() const { return _eEntityState; }

    // --- components (added in constructors only)
    // Initialises the component with this entity, then appends it; returns it with its own type.
    template <class T>
        requires std::is_base_of_v<BaseComponent, T>
    T* AddComponent(std::unique_ptr<T> component) {
        T* added = component.get();
        added->InitComponent(this);
        _components.push_back(std::move(component));
        return added;
    }
    // The first component of kind T, or nullptr.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    [[nodiscard]] int componentCount() const { return static_cast<int>(_components.size()); }
    // The component at that place of the list, or nullptr.
    [[nodiscard]] BaseComponent* componentAt(int index) const {
        return index >= 0 && index < componentCount() ? _components[static_cast<std::size_t>(index)].get() : nullptr;
    }

    // --- destruction: requested now, done on the entity's next tick
    static void DestorySelf(EntityBase* entity);
    virtual void OnDesotrySelf();

    // --- ticking (the manager's pass)
    virtual void Start();
    virtual void Tick(float deltaTime);

protected:
    // Empties the component list.
    void DisposeGC() override;

private:
    friend class EntityMgr;
    int _entityId = -1;
    EntityStateEnum _eEntityState = EntityStateEnum::BeforeStart;
    std::vector<std::unique_ptr<BaseComponent>> _components;  // start, tick and destroy order
};

}  // namespace Fenmark::Game

ENGINE_ENUM_NAMES(Fenmark::Game::EntityBase::EntityStateEnum, None, BeforeStart, Active, WaitingDestory, Destroyed)

#include "game/roles/EntityMgr.h"

namespace Fenmark::Game {

template <class T, class... Args>
    requires std::is_base_of_v<EntityBase, T>
std::shared_ptr<T> EntityBase::New(Args&&... args) {
    auto entity = std::make_shared<T>(std::forward<Args>(args)...);
    EntityMgr::S().Adopt(entity);
    return entity;
}

}  // namespace Fenmark::Game

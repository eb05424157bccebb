#pragma once

namespace Fenmark::Game {

class EntityBase;

// The data half of an entity (role data, skill data): it knows its owner until cleaned.
// Owned by its entity; main thread only.
class EntityData {
public:
    explicit EntityData(EntityBase* owner) : m_Owner(owner) {}
    EntityData(const EntityData&) = delete;
    EntityData& operator=(const EntityData&) = delete;
    virtual ~EntityData() = default;

    // Drops the owner.
    virtual void CleanData() { m_Owner = nullptr; }

protected:
    EntityBase* m_Owner;  // the owning entity; null after CleanData
};

}  // namespace Fenmark::Game

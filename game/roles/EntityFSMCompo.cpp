#include "game/roles/EntityFSMCompo.h"

namespace Fenmark::Game {

void EntityFSMCompo::InitComponent(EntityBase* owner) {
    BaseComponent::InitComponent(owner);
    m_FSMEntity = std::make_unique<Machine>(owner);
    // States are cached and reused: switching allocates nothing after the first visit.
    m_FSMEntity->SetStateFactory(std::make_shared<Factory>(false));
}

void EntityFSMCompo::Tick(float deltaTime) {
    if (m_FSMEntity) m_FSMEntity->UpdateState(deltaTime);
}

}  // namespace Fenmark::Game

#include "framework/core/AbstractSceneCom.h"

#include "engine/base/Exceptions.h"
#include "framework/core/AbstractActor.h"

namespace Halvern {

void AbstractSceneCom::AwakeCom(AbstractActor* actor) {
    m_AbstractActor = actor;
    OnActorBind(actor);
    OnComAwake();
}

void AbstractSceneCom::DestroyCom() {
    OnComDestroy();
    m_AbstractActor = nullptr;
    Engine::Object::Destroy(this);
}

void AbstractSceneCom::OnComUpdate(float) {
    throw Engine::NotSupportedException("a scene component is ticked by the engine, not by its actor");
}

void AbstractSceneCom::OnComLateUpdate(float) {
    throw Engine::NotSupportedException("a scene component is ticked by the engine, not by its actor");
}

AbstractSceneCom::~AbstractSceneCom() {
    // Freed without a teardown (never woken): the actor still lists it, so it forgets it
    // without calling anything on it.
    if (AbstractActor* host = m_Host.Get()) host->ForgetCom(this);
}

void AbstractSceneCom::OnDestroy() {
    if (AbstractActor* host = m_Host.Get()) host->RemoveCom(this);
}

}  // namespace Halvern

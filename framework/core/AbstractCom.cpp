/*
 * Keeps actor() set through the OnActorBind, OnComAwake and OnComDestroy hooks, clearing it only
 * afterwards.
 */
#include "framework/core/AbstractCom.h"

namespace Halvern {

void AbstractCom::AwakeCom(AbstractActor* actor) {
    m_Actor = actor;
    OnActorBind(actor);
    OnComAwake();
}

void AbstractCom::DestroyCom() {
    OnComDestroy();
    m_Actor = nullptr;
}

}  // namespace Halvern

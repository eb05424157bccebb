#pragma once

#include <string>
#include <typeinfo>

#include "engine/base/TypeName.h"
#include "framework/core/OnEvent.h"

namespace Halvern {

// One state of a FSMStateMachine<T> over an owner entity of type T (battle, roles).
// Cached states are entered and left many times, so a state keeps no per-visit data
// that Enter does not reset. The entity is borrowed for each call.
template <class T>
class FSMState {
public:
    virtual ~FSMState() = default;

    // The short class name of the state ("HeroIdleState").
    [[nodiscard]] virtual std::string stateName() const { return Engine::TypeName(typeid(*this)); }
    virtual void Enter(T* /*entity*/) {}
    virtual void Execute(T* /*entity*/, float /*dt*/) {}
    virtual void Exit(T* /*entity*/) {}
    virtual void OnMsg(T* /*entity*/, int /*key*/, const EventParam& /*args*/) {}
};

}  // namespace Halvern

#pragma once

#include "game/roles/StateMachineBase.h"

namespace Fenmark::Game {

// The simple state machine of a hero; nothing creates it.
class FriendStateMachine : public StateMachineBase {
public:
    explicit FriendStateMachine(StateEntity* entity) : StateMachineBase(entity) {}
};

}  // namespace Fenmark::Game

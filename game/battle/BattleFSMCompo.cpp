/*
 * Builds the five battle states, hands them to the machine's factory and switches between them by
 * enum value. The factory owns the states; a plain pointer to the fighting state is kept for
 * callers that ask for the turn.
 */
#include "game/battle/BattleFSMCompo.h"

#include "engine/base/Log.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleState_Fighting.h"

namespace Fenmark::Game {

void BattleFSMCompo::InitComponent(EntityBase* owner) {
    EntityFSMCompo::InitComponent(owner);
    Factory& factory = *m_FSMEntity->stateFactory();
    auto fighting = std::make_shared<BattleState_Fighting>(this);
    // Taken before the shared pointer is moved into the factory below.
    m_Fighting = fighting.get();
    factory.RegisterState(BattleStateEnum::Loading, std::make_shared<BattleState_Loading>(this));
    factory.RegisterState(BattleStateEnum::Ready, std::make_shared<BattleState_Ready>(this));
    factory.RegisterState(BattleStateEnum::Fighting, std::move(fighting));
    factory.RegisterState(BattleStateEnum::Forward, std::make_shared<BattleState_Forward>(this));
    factory.RegisterState(BattleStateEnum::End, std::make_shared<BattleState_End>(this));
    // Comes last, since the switch looks the state up among those registered above.
    SetState(BattleStateEnum::Loading);
}

BattleStateEnum BattleFSMCompo::curState() const {
    const auto* state = m_FSMEntity ? dynamic_cast<const BattleState*>(m_FSMEntity->currentState().get()) : nullptr;
    return state ? state->CurrentStateEnum() : BattleStateEnum::Loading;
}

void BattleFSMCompo::SetState(BattleStateEnum state, bool force) {
    if (!m_FSMEntity) return;
    // The currentState check is needed because curState also answers Loading when nothing is
    // current; without it the first switch to Loading would be skipped.
    if (m_FSMEntity->currentState() && curState() == state && !force) {
        Engine::Log::i("same state with no force set:" + Engine::EnumName(state));
        return;
    }
    m_FSMEntity->SetCurrentStateByID(state);
}

}  // namespace Fenmark::Game

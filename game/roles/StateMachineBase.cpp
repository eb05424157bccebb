/*
 * Switches between registered states by calling their hooks, with one current pointer into the map
 * that owns them. States are added first, then InitState picks one and MachineStart enters it;
 * SetState enters a state and marks the machine started by itself.
 */
#include "game/roles/StateMachineBase.h"

#include "engine/base/Log.h"

namespace Fenmark::Game {

StateEnum StateMachineBase::GetCurrentState() const {
    return m_CurrentState ? m_CurrentState->stateEnum() : StateEnum::None;
}

void StateMachineBase::SetState(StateEnum stateEnum) {
    if (m_CurrentState) {
        m_CurrentState->OnStateOut();
        m_LastStateEnum = m_CurrentState->stateEnum();
    }
    if (stateEnum == StateEnum::None) {
        // The started flag is left alone; update and stop do nothing without a current state.
        m_CurrentState = nullptr;
        return;
    }
    const auto found = m_StateMap.find(stateEnum);
    if (found == m_StateMap.end()) {
        LOG_W("not contain {0}", stateEnum);
        return;
    }
    m_IsStart = true;
    m_CurrentState = found->second.get();
    m_CurrentState->OnStateIn();
}

void StateMachineBase::AddState(StateEnum stateEnum, std::unique_ptr<StateBase> state) {
    // The first state under a key stays; a later one for the same key is destroyed with this call.
    if (state) m_StateMap.emplace(stateEnum, std::move(state));
}

void StateMachineBase::InitState(StateEnum stateEnum) {
    const auto found = m_StateMap.find(stateEnum);
    if (found != m_StateMap.end()) m_CurrentState = found->second.get();
}

void StateMachineBase::MachineStart() {
    if (m_IsStart || !m_CurrentState) return;
    m_IsStart = true;
    m_CurrentState->OnStateIn();
}

void StateMachineBase::MachineUpdate() {
    if (m_IsStart && m_CurrentState) m_CurrentState->OnStateUpdate();
}

void StateMachineBase::MachineStop() {
    if (!m_IsStart || !m_CurrentState) return;
    // The current state is kept, so MachineStart enters the same one again.
    m_IsStart = false;
    m_CurrentState->OnStateOut();
}

}  // namespace Fenmark::Game

#pragma once

#include <memory>
#include <utility>

#include "framework/core/FSMStateFactory.h"

namespace Halvern {

// A finite-state machine over an owner entity: one current state, the previous one and
// an optional global state that runs beside it, changed only by explicit calls. The owner
// ticks it with UpdateState. The entity is borrowed (the owner holds the machine); the
// factory is shared between the machines of one kind. Main thread only.
template <class T>
class FSMStateMachine {
public:
    using State = FSMState<T>;
    using StatePtr = std::shared_ptr<State>;
    using Factory = FSMStateFactory<T>;

    explicit FSMStateMachine(T* entity) : m_Entity(entity) {}
    virtual ~FSMStateMachine() = default;
    FSMStateMachine(const FSMStateMachine&) = delete;
    FSMStateMachine& operator=(const FSMStateMachine&) = delete;

    // --- set-up
    // Forgets every state (without calling Exit), then takes the new entity and factory.
    void ResetStateMachine(T* entity, std::shared_ptr<Factory> factory) {
        m_CurrentState = nullptr;
        m_PreviousState = nullptr;
        m_GlobalState = nullptr;
        m_StateFactory = std::move(factory);
        m_Entity = entity;
    }
    [[nodiscard]] const std::shared_ptr<Factory>& stateFactory() const { return m_StateFactory; }
    void SetStateFactory(std::shared_ptr<Factory> factory) { m_StateFactory = std::move(factory); }

    // --- states
    [[nodiscard]] const StatePtr& currentState() const { return m_CurrentState; }
    [[nodiscard]] const StatePtr& previousState() const { return m_PreviousState; }
    [[nodiscard]] const StatePtr& globalState() const { return m_GlobalState; }
    [[nodiscard]] bool isRunning() const { return m_IsRunning; }

    // Leaves the current state (it becomes the previous one) and enters `state`. The state
    // already current (or empty while empty) is not re-entered.
    void SetCurrentState(StatePtr state) {
        if (state == m_CurrentState) {
            Log::i("Change To SameState!");
            return;
        }
        if (m_CurrentState) {
            StatePtr leaving = m_CurrentState;  // stays alive while its Exit runs
            leaving->Exit(m_Entity);
            m_PreviousState = std::move(leaving);
        }
        m_CurrentState = state;
        if (state) state->Enter(m_Entity);
        OnCurrentStateChange();
        OnPreviousStateChange();
    }
    template <IntKey K>
    void SetCurrentStateByID(K key, bool forceCreate = false) {
        if (StatePtr state = GetStateFromFactory(key, forceCreate)) {
            SetCurrentState(std::move(state));
        } else {
            Log::w("Not Find State By ID:{0}", key);
        }
    }
    // Back to the previous state; the one left becomes the previous, so two reverts swap back.
    void RevertToPreviousState() { SetCurrentState(m_PreviousState); }

    // Exits the old global state and enters `state`, also when it is the same one.
    void SetGlobalState(StatePtr state) {
        if (m_GlobalState) {
            StatePtr leaving = m_GlobalState;
            leaving->Exit(m_Entity);
        }
        m_GlobalState = state;
        if (state) state->Enter(m_Entity);
        OnGlobalStateChange();
    }
    template <IntKey K>
    void SetGlobalStateByID(K key, bool forceCreate = false) {
        if (StatePtr state = GetStateFromFactory(key, forceCreate)) SetGlobalState(std::move(state));
    }

    // The factory's state for the key, or null when the machine has no factory.
    template <IntKey K>
    [[nodiscard]] StatePtr GetStateFromFactory(K key, bool forceCreate = false) {
        return m_StateFactory ? m_StateFactory->GetState(key, forceCreate) : nullptr;
    }

    // --- ticking: the global state first, then the current one
    void UpdateState(float dt) {
        if (!m_IsRunning) return;
        if (StatePtr global = m_GlobalState) global->Execute(m_Entity, dt);
        if (StatePtr current = m_CurrentState) current->Execute(m_Entity, dt);
    }

    // Messages are not forwarded to the states unless a machine does so itself.
    virtual void SendMsg(int /*key*/, const EventParam& /*args*/) {}

protected:
    virtual void OnGlobalStateChange() {}
    virtual void OnCurrentStateChange() {}
    virtual void OnPreviousStateChange() {}

private:
    T* m_Entity;                               // the owner, borrowed
    StatePtr m_CurrentState;
    StatePtr m_PreviousState;
    StatePtr m_GlobalState;
    std::shared_ptr<Factory> m_StateFactory;   // shared between the machines of one kind
    bool m_IsRunning = true;
};

}  // namespace Halvern

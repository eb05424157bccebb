#pragma once

#include "framework/core/EventRegisterHelper.h"
#include "framework/core/EventSystem.h"
#include "framework/core/FSMState.h"
#include "framework/core/IntKey.h"
#include "framework/core/ObjectPool.h"

#include <memory>

namespace Fenmark::Game {

class EntityFSMCompo;

// The game's state base for the battle's and the roles' machines: a state listens to events
// only while it is current, through a pooled registration record that its exit hands back.
// Owned (shared) by its machine's factory; main thread only.
template <class T>
class EntityState : public Halvern::FSMState<T> {
public:
    explicit EntityState(EntityFSMCompo* owner) : m_Owner(owner) {}
    ~EntityState() override { UnRegisterAllEvent(); }

    void Enter(T* mgr) override { (void)mgr; }
    void Execute(T* mgr, float deltaTime) override {
        (void)mgr;
        (void)deltaTime;
    }
    // Drops every listener this state registered.
    void Exit(T* mgr) override {
        (void)mgr;
        UnRegisterAllEvent();
    }

    [[nodiscard]] EntityFSMCompo* ownerCompo() const { return m_Owner; }

protected:
    template <Halvern::IntKey K>
    void RegisterEvent(K key, const Halvern::OnEvent& listener) {
        if (!m_EventRegisterHelper) {
            m_EventRegisterHelper = Halvern::ObjectPool<Halvern::EventRegisterHelper>::S().Allocate();
            if (!m_EventRegisterHelper) return;
            m_EventRegisterHelper->SetEventSystem(&Halvern::EventSystem::S());
        }
        m_EventRegisterHelper->Register(key, listener);
    }
    template <Halvern::IntKey K>
    void SendEvent(K key, const Halvern::EventParam& args = Halvern::EventSystem::EmptyParam()) {
        Halvern::EventSystem::S().Send(key, args);
    }
    // Hands the registration record back to its pool, whose reset unregisters the listeners.
    void UnRegisterAllEvent() {
        if (m_EventRegisterHelper) {
            Halvern::ObjectPool<Halvern::EventRegisterHelper>::S().Recycle(std::move(m_EventRegisterHelper));
        }
    }

    std::unique_ptr<Halvern::EventRegisterHelper> m_EventRegisterHelper;  // taken on the first registration
    EntityFSMCompo* m_Owner;  // the machine component this state belongs to (outlives its states)
};

}  // namespace Fenmark::Game

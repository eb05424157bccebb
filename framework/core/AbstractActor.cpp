/*
 * Keeps an actor's hosted components in step across several lists and passes the engine's life
 * calls on to them. HostCom is the one way in, for plain and scene components alike; RemoveCom,
 * ForgetCom and OnDestroy are the ways out. A removed plain component moves to m_RemovedComList
 * and is freed at a later tick with no walk running, so code still inside it can return. Each way
 * out raises m_RemoveCount, which tells running walks to check their remaining entries.
 */
#include "framework/core/AbstractActor.h"

#include <algorithm>

#include "engine/base/TypeName.h"
#include "engine/scene/Time.h"
#include "framework/core/ObjectPool.h"

namespace Halvern {

AbstractActor::~AbstractActor() { ReleaseEventSystem(); }

EventSystem& AbstractActor::eventSystem() {
    if (!m_EventSystem) {
        m_EventSystem = ObjectPool<EventSystem>::S().Allocate();
        if (!m_EventSystem) m_EventSystem = std::make_unique<EventSystem>();  // the pool may refuse to create
    }
    return *m_EventSystem;
}

AbstractCom* AbstractActor::AddCom(std::unique_ptr<AbstractCom> com) {
    // Taken before the move empties com. It stays valid even if OnAddCom removes the component, as
    // its memory is then held in m_RemovedComList.
    AbstractCom* raw = com.get();
    return HostCom(raw, std::move(com)) ? raw : nullptr;
}

bool AbstractActor::AddCom(AbstractSceneCom* com) { return HostCom(com, nullptr); }

bool AbstractActor::HostCom(ICom* com, std::unique_ptr<AbstractCom> owned) {
    if (!com) return false;
    if (GetCom(typeid(*com))) {
        Log::w("Already Add Component:{0}", GetGameObject() ? GetGameObject()->GetName() : std::string());
        return false;
    }
    m_ComponentList.push_back(com);
    m_ComsNameList.push_back(Engine::TypeName(typeid(*com)));
    if (auto* sceneCom = dynamic_cast<AbstractSceneCom*>(com)) sceneCom->m_Host = this;
    if (owned) {
        m_OwnedComList.push_back(std::move(owned));
        // Stable: after every component of the same order.
        auto at = std::upper_bound(m_UpdateComList.begin(), m_UpdateComList.end(), com->comOrder(),
                                   [](int order, const ICom* c) { return order < c->comOrder(); });
        // With orders 1, 3, 3 a new 3 lands at index 3; ticks run from the end, so it is called
        // first.
        m_UpdateComList.insert(at, com);
    }
    OnAddCom(com);
    // OnAddCom may already have taken it out again.
    if (m_HasAwake && IsHosted(com)) com->AwakeCom(this);
    // Asked again because AwakeCom may have removed the component.
    if (m_HasStart && IsHosted(com)) com->OnComStart();
    return true;
}

ICom* AbstractActor::GetCom(const std::type_info& type) const {
    for (auto it = m_ComponentList.rbegin(); it != m_ComponentList.rend(); ++it) {
        const ICom& com = **it;
        if (typeid(com) == type) return *it;
    }
    return nullptr;
}

bool AbstractActor::IsHosted(const ICom* com) const {
    return std::find(m_ComponentList.begin(), m_ComponentList.end(), com) != m_ComponentList.end();
}

void AbstractActor::RemoveCom(ICom* com) {
    if (!com) return;
    auto it = std::find(m_ComponentList.rbegin(), m_ComponentList.rend(), com);
    if (it == m_ComponentList.rend()) return;
    // base() points one past the element found: for a hit at index 2 it stands at 3, hence the
    // minus 1. The same index then serves the parallel name list.
    const auto index = std::distance(m_ComponentList.begin(), it.base()) - 1;
    m_ComponentList.erase(m_ComponentList.begin() + index);
    m_ComsNameList.erase(m_ComsNameList.begin() + index);
    std::erase(m_UpdateComList, com);
    auto owned = std::find_if(m_OwnedComList.begin(), m_OwnedComList.end(),
                              [com](const auto& p) { return p.get() == com; });
    if (owned != m_OwnedComList.end()) {
        // Its own method may be what called us: free it only once no walk and no call needs it.
        m_RemovedComList.push_back(std::move(*owned));
        m_OwnedComList.erase(owned);
    }
    if (auto* sceneCom = dynamic_cast<AbstractSceneCom*>(com)) sceneCom->m_Host = nullptr;
    ++m_RemoveCount;
    UnfileCom(com);
    // The lists no longer hold com here, so a nested RemoveCom of it from this hook or from
    // DestroyCom finds nothing and returns.
    OnRemoveCom(com);
    com->DestroyCom();
}

// Compares the pointer without reading through it. m_UpdateComList needs no change, since scene
// components never enter it.
void AbstractActor::ForgetCom(const ICom* com) {
    auto it = std::find(m_ComponentList.begin(), m_ComponentList.end(), com);
    if (it == m_ComponentList.end()) return;
    m_ComsNameList.erase(m_ComsNameList.begin() + std::distance(m_ComponentList.begin(), it));
    m_ComponentList.erase(it);
    ++m_RemoveCount;
    UnfileCom(com);
}

void AbstractActor::Awake() {
    for (AbstractSceneCom* com : GetComponents<AbstractSceneCom>()) AddCom(com);
    OnActorAwake();
    WalkFromLast(m_ComponentList, [this](ICom* com) { com->AwakeCom(this); });
    // Set only after the walk, so components hosted before it, in OnActorAwake for example, are
    // woken by the walk and not by HostCom too.
    m_HasAwake = true;
}

void AbstractActor::Start() {
    OnActorStart();
    WalkFromLast(m_ComponentList, [](ICom* com) { com->OnComStart(); });
    m_HasStart = true;
}

void AbstractActor::Update() {
    FreeRemovedComs();
    const float dt = Engine::Time::GetDeltaTime();
    WalkFromLast(m_UpdateComList, [dt](ICom* com) { com->OnComUpdate(dt); });
}

void AbstractActor::LateUpdate() {
    FreeRemovedComs();
    const float dt = Engine::Time::GetDeltaTime();
    WalkFromLast(m_UpdateComList, [dt](ICom* com) { com->OnComLateUpdate(dt); });
}

void AbstractActor::OnDestroy() {
    // Runs while the lists are still full, so a component that removes another here makes the walk
    // skip it instead of destroying it twice.
    WalkFromLast(m_ComponentList, [](ICom* com) { com->DestroyCom(); });
    for (ICom* com : m_ComponentList) {
        if (auto* sceneCom = dynamic_cast<AbstractSceneCom*>(com)) sceneCom->m_Host = nullptr;
        UnfileCom(com);
    }
    m_ComponentList.clear();
    m_ComsNameList.clear();
    m_UpdateComList.clear();
    // Freed with the actor's memory at the end of the frame: a component's call may be on the stack.
    for (auto& owned : m_OwnedComList) m_RemovedComList.push_back(std::move(owned));
    m_OwnedComList.clear();
    ++m_RemoveCount;
    OnActorDestroy();
    // After OnActorDestroy, so that hook can still use the bus.
    ReleaseEventSystem();
}

void AbstractActor::FreeRemovedComs() {
    if (m_WalkDepth == 0) m_RemovedComList.clear();
}

// Does nothing without a bus, so the destructor may call it again after OnDestroy.
void AbstractActor::ReleaseEventSystem() {
    if (m_EventSystem) ObjectPool<EventSystem>::S().Recycle(std::move(m_EventSystem));
    m_EventSystem.reset();
}

}  // namespace Halvern

#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "framework/core/AbstractCom.h"
#include "framework/core/AbstractSceneCom.h"
#include "framework/core/EventSystem.h"

namespace Halvern {

// A scene component that hosts components of its own kind and drives their life: wake,
// start, per-frame and after-frame ticks of the plain ones (highest comOrder first, the
// latest added first among equals), and destruction. Owns its plain components; the scene
// components sit on its own object and belong to the engine. Every walk runs from the last
// entry to the first over the entries present when it began, skipping any removed on the
// way, so a component may remove itself or others during a walk. Main thread only.
class AbstractActor : public Engine::Behaviour {
public:
    ~AbstractActor() override;

    // --- private bus: taken from its pool on first use, handed back when the actor is destroyed
    EventSystem& eventSystem();

    // --- hosting
    // Hosts a plain component; returns it, or nullptr when it is missing or a component of
    // exactly its class is already hosted (then it is dropped, with a warning).
    AbstractCom* AddCom(std::unique_ptr<AbstractCom> com);
    // Hosts a scene component; false when missing or refused as above (it then stays on its
    // object, unhosted).
    bool AddCom(AbstractSceneCom* com);
    // Makes and hosts a plain T; nullptr when refused.
    template <class T>
        requires std::derived_from<T, AbstractCom> && std::default_initializable<T>
    T* AddCom() {
        auto com = std::make_unique<T>();
        T* raw = com.get();
        return AddCom(std::move(com)) ? raw : nullptr;
    }
    // Adds a scene component T to this actor's object and hosts it; returns it also when
    // the hosting was refused.
    template <class T>
        requires std::derived_from<T, AbstractSceneCom>
    T* AddSceneCom() {
        T* com = GetGameObject()->AddComponent<T>();
        AddCom(static_cast<AbstractSceneCom*>(com));
        return com;
    }

    // --- finding
    // The latest added component whose class is exactly `type`, or nullptr.
    [[nodiscard]] ICom* GetCom(const std::type_info& type) const;
    // The latest added component that is a T (subclasses count), or nullptr.
    template <class T>
    [[nodiscard]] T* GetCom() const {
        for (auto it = m_ComponentList.rbegin(); it != m_ComponentList.rend(); ++it) {
            if (T* t = dynamic_cast<T*>(*it)) return t;
        }
        return nullptr;
    }
    [[nodiscard]] int comCount() const { return static_cast<int>(m_ComponentList.size()); }

    // --- removing (DestroyCom runs inside; a plain component's memory lives on until no walk needs it)
    void RemoveCom(ICom* com);
    template <class T>
    void RemoveCom() {
        if (T* com = GetCom<T>()) RemoveCom(static_cast<ICom*>(com));
    }

    // Calls process for every hosted component, the latest added first.
    template <class F>
    void ProcessAllCom(F&& process) {
        WalkFromLast(m_ComponentList, [&process](ICom* com) { process(com); });
    }

    [[nodiscard]] bool hasAwake() const { return m_HasAwake; }
    [[nodiscard]] bool hasStart() const { return m_HasStart; }

protected:
    virtual void OnActorAwake() {}
    virtual void OnActorStart() {}
    virtual void OnActorDestroy() {}
    virtual void OnAddCom(ICom* /*com*/) {}
    virtual void OnRemoveCom(ICom* /*com*/) {}

    // Engine hooks; subclasses use the On... hooks above.
    void Awake() final;
    void Start() final;
    void Update() final;
    void LateUpdate() final;
    void OnDestroy() final;

private:
    friend class AbstractSceneCom;
    // Module managers take the component out of their map; com is compared, never called.
    virtual void UnfileCom(const ICom* /*com*/) {}
    // Drops a scene component that is being freed, without calling it or any hook.
    void ForgetCom(const ICom* com);
    bool HostCom(ICom* com, std::unique_ptr<AbstractCom> owned);
    [[nodiscard]] bool IsHosted(const ICom* com) const;
    void FreeRemovedComs();
    void ReleaseEventSystem();

    // Visits a copy of the list from its end; entries removed since the walk began are skipped.
    template <class F>
    void WalkFromLast(const std::vector<ICom*>& list, F&& visit) {
        const std::vector<ICom*> snapshot = list;
        const unsigned removeCount = m_RemoveCount;
        ++m_WalkDepth;
        struct DepthGuard {
            int& depth;
            ~DepthGuard() { --depth; }
        } guard{m_WalkDepth};
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if (m_RemoveCount != removeCount && !IsHosted(*it)) continue;
            visit(*it);
        }
    }

    std::vector<std::string> m_ComsNameList;    // short class names, parallel to m_ComponentList
    bool m_HasAwake = false;
    bool m_HasStart = false;
    std::vector<ICom*> m_ComponentList;         // every hosted component, in adding order
    std::vector<ICom*> m_UpdateComList;         // plain ones, by comOrder ascending (stable)
    std::vector<std::unique_ptr<AbstractCom>> m_OwnedComList;    // the hosted plain ones
    std::vector<std::unique_ptr<AbstractCom>> m_RemovedComList;  // removed plain ones, freed between walks
    std::unique_ptr<EventSystem> m_EventSystem;  // from ObjectPool<EventSystem>; null until asked for
    unsigned m_RemoveCount = 0;                  // removals so far; lets walks skip the removed cheaply
    int m_WalkDepth = 0;                         // walks in progress
};

}  // namespace Halvern

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/CoroutineHandle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

// A component with an enabled flag and the per-frame lifecycle. Derive from it and
// override only the hooks you need (all are empty; no override calls the base):
//   Awake       the first time the object is active in the hierarchy (inside AddComponent
//               when it already is), also when the behaviour is disabled
//   OnEnable    after Awake, and whenever enabled && active in hierarchy becomes true
//   Start       once, in the frame's start pass, before the first Update (never in the
//               frame a behaviour was created during that frame's update)
//   Update, LateUpdate   each frame while enabled and active, in execution order
//   OnDisable   whenever enabled && active in hierarchy becomes false, and before OnDestroy
//   OnDestroy   at the end of the frame in which it or its object was destroyed
// Execution order: set `static constexpr int kExecutionOrder = n;` in the class (lower
// runs first; subclasses inherit it) or ExecutionOrder::Set<T>(n); equal orders run in
// creation order. Every hook runs inside a guard that logs an escaping exception.
class Behaviour : public Component {
public:
    static constexpr int kExecutionOrder = 0;

    // --- enabled state
    [[nodiscard]] bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    // Enabled and on an object that is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] int GetExecutionOrder() const { return m_ExecutionOrder; }

    // --- tasks
    // Runs the task at once up to its first wait and returns its handle. The task ends
    // when it returns, throws (logged), is stopped, or when this behaviour is destroyed
    // or its object deactivated (disabling the behaviour does not stop it). On an
    // inactive or dying object nothing starts (a warning) and the handle is empty.
    CoroutineHandle StartCoroutine(Coroutine task);
    void StopCoroutine(const CoroutineHandle& task);
    void StopAllCoroutines();

protected:
    Behaviour() { m_IsBehaviour = true; }

    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Application notifications, delivered to every awake behaviour on an active object.
    virtual void OnApplicationPause(bool isPaused) { (void)isPaused; }
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationQuit() {}
    // Hierarchy changes: this object (or an ancestor) got a new parent; a child was
    // added to or removed from this object.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class World;
    friend class GameObject;
    friend class TaskScheduler;
    int m_ExecutionOrder = 0;
    bool m_IsEnabled = true;
    bool m_IsLive = false;     // OnEnable delivered and OnDisable not yet
    bool m_IsStarted = false;  // Start has run
    bool m_IsStartQueued = false;
    int m_TaskCount = 0;       // live tasks owned; skips the scheduler scan when 0
};

}  // namespace Engine

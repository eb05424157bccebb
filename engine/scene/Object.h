#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Liveness of one scene object, shared by the object and every Ref to it. Flips
// to dead once, when the object is torn down, and outlives the object itself.
struct ObjectLife {
    int instanceId = 0;
    bool isAlive = true;
};

// Base of every engine-owned scene object: game objects and their components.
// Carries a process-unique instance id (never reused) and a name. The world owns
// every object; game code keeps Ref<T> handles. Main thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // --- identity
    [[nodiscard]] int GetInstanceId() const { return m_Life->instanceId; }
    [[nodiscard]] virtual const std::string& GetName() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }

    // --- life
    // False once the object has been torn down (its OnDestroy ran); every Ref then reads null.
    [[nodiscard]] bool IsAlive() const { return m_Life->isAlive; }
    // True from Destroy() until the end of the frame, when the object is torn down.
    [[nodiscard]] bool IsDestroyRequested() const { return m_IsDestroyRequested; }
    [[nodiscard]] std::shared_ptr<const ObjectLife> GetLife() const { return m_Life; }

    // --- destruction
    // Tears the object down at the end of the frame (after delaySeconds of game time
    // when given). A game object takes its children and components with it. Null,
    // dead or already destroyed objects are ignored.
    static void Destroy(Object* obj, float delaySeconds = 0.f);
    // Tears the object down now (OnDisable, OnDestroy, handles read null). Its memory
    // is still freed only at the end of the frame, so callers up the stack stay safe.
    static void DestroyImmediate(Object* obj);
    // Keeps the root game object of obj across single-mode scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // --- finding (active objects in the loaded scenes, the kept-across-loads scene included)
    template <class T>
    static T* FindObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();

protected:
    Object();

private:
    friend class World;
    friend class GameObject;
    friend class Behaviour;
    // Calls visit for every component of every active, not-dying game object in
    // scene order; stops when visit returns true.
    template <class Visit>
    static void ForEachActiveComponent(Visit&& visit);
    static void ForEachActiveComponentImpl(bool (*visit)(Object*, void*), void* context);

    std::shared_ptr<ObjectLife> m_Life;  // shared with every Ref
    std::string m_Name;
    bool m_IsDestroyRequested = false;
    bool m_IsTearingDown = false;  // OnDisable/OnDestroy are running for it
};

template <class Visit>
void Object::ForEachActiveComponent(Visit&& visit) {
    ForEachActiveComponentImpl([](Object* obj, void* ctx) { return (*static_cast<Visit*>(ctx))(obj); }, &visit);
}

template <class T>
T* Object::FindObjectOfType() {
    T* found = nullptr;
    ForEachActiveComponent([&found](Object* obj) {
        found = dynamic_cast<T*>(obj);
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType() {
    std::vector<T*> found;
    ForEachActiveComponent([&found](Object* obj) {
        if (T* t = dynamic_cast<T*>(obj)) found.push_back(t);
        return false;
    });
    return found;
}

}  // namespace Engine

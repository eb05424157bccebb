#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/TypeName.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "framework/core/ISingleton.h"
#include "framework/core/SceneObjectHelper.h"
#include "framework/core/TComponentSingletonAttribute.h"

namespace Halvern {

// Base of every manager that is a scene component (UI, resources, timer, the application
// object). Finds or builds the object a singleton lives on and runs its OnSingletonInit
// once per component. Holds the quit flag: once the application quits no component
// singleton is created any more, and getters return nullptr for those not alive.
// Main thread only (the quit flag may be read from any thread).
class ComponentSingleton : public Engine::Behaviour {
public:
    // --- quit flag (set by the application object on quit; a world reset clears it)
    [[nodiscard]] static bool isApplicationQuit() { return s_IsApplicationQuit.load(std::memory_order_acquire); }
    static void SetIsApplicationQuit(bool isQuit);

    // --- creation
    // An active T in the loaded scenes, else a new T on the object its kAbsolutePath names
    // (built if needed, kept across scene loads), else on a new object "Singleton of <T>"
    // kept across scene loads; then its OnSingletonInit, unless that component already had
    // it. nullptr after quit. A throwing OnSingletonInit passes on and runs again next time.
    template <class T>
    static T* CreateComponentSingleton();
    // Adds a T to the object at path (built if needed), or to a new object
    // "Singleton of <T>" when the path names none. nullptr when the object cannot take it.
    template <class T>
    static T* CreateComponentOnSceneObject(std::string_view path, bool dontDestroy);

protected:
    ComponentSingleton() = default;

private:
    static Engine::GameObject* CreateSingletonObject(const std::string& typeName, bool dontDestroy);
    // Runs the component's OnSingletonInit unless it has run (or is running) already.
    static void InitOnce(ComponentSingleton& component, ISingleton& singleton);

    static std::atomic<bool> s_IsApplicationQuit;
    bool m_IsSingletonInit = false;  // OnSingletonInit has started on this component
};

// --- templates

template <class T>
T* ComponentSingleton::CreateComponentOnSceneObject(std::string_view path, bool dontDestroy) {
    static_assert(std::is_base_of_v<ComponentSingleton, T>, "component singletons derive ComponentSingleton");
    Engine::GameObject* go = SceneObjectHelper::FindSceneObject(path, true, dontDestroy);
    if (!go) go = CreateSingletonObject(Engine::TypeName<T>(), dontDestroy);
    return go->AddComponent<T>();
}

template <class T>
T* ComponentSingleton::CreateComponentSingleton() {
    static_assert(std::is_base_of_v<ComponentSingleton, T> && std::is_base_of_v<ISingleton, T>,
                  "component singletons derive TComponentSingleton<T>");
    if (isApplicationQuit()) return nullptr;
    T* instance = Engine::Object::FindObjectOfType<T>();
    if (!instance) {
        constexpr std::string_view path = TComponentSingletonAttribute::AbsolutePath<T>();
        if constexpr (!path.empty()) instance = CreateComponentOnSceneObject<T>(path, true);
    }
    if (!instance) {
        Engine::GameObject* go = CreateSingletonObject(Engine::TypeName<T>(), true);
        instance = go->AddComponent<T>();
    }
    if (instance) InitOnce(*instance, *instance);
    return instance;
}

}  // namespace Halvern

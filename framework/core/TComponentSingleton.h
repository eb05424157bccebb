#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/core/ISingleton.h"

namespace Halvern {

// A manager that is a scene component: T derives TComponentSingleton<T> and may name its
// object with `static constexpr std::string_view kAbsolutePath = "[Tools]/UIMgr";`.
// S() creates it on first use (see ComponentSingleton::CreateComponentSingleton) and keeps
// a handle, so a destroyed instance counts as none. After quit S() returns the instance
// while it is alive and nullptr after: callers on shut-down paths check for it.
//
// A getter reached while the instance is being created (from its Awake or OnEnable inside
// the creation, or from its OnSingletonInit) gets the component under construction; it is
// neither created nor initialised a second time. Main thread only.
template <class T>
class TComponentSingleton : public ComponentSingleton, public ISingleton {
public:
    // --- instance
    static T* S() {
        if (T* instance = s_Instance.Get()) return instance;
        if (s_IsCreating) return Engine::Object::FindObjectOfType<T>();
        s_IsCreating = true;
        struct CreatingScope {
            ~CreatingScope() { s_IsCreating = false; }
        } scope;
        s_Instance = ComponentSingleton::CreateComponentSingleton<T>();
        return s_Instance.Get();
    }

    // The live instance, never made by asking: null before the first S() and once it died
    // (for code that lets go of it while the scene is torn down).
    [[nodiscard]] static T* Live() { return s_Instance.Get(); }

    void OnSingletonInit() override {}

protected:
    TComponentSingleton() = default;

private:
    static inline Engine::Ref<T> s_Instance;  // reads null once the component is destroyed
    static inline bool s_IsCreating = false;  // S() is inside CreateComponentSingleton
};

}  // namespace Halvern

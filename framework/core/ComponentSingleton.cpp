#include "framework/core/ComponentSingleton.h"

#include <exception>

#include "engine/scene/World.h"

namespace Halvern {

std::atomic<bool> ComponentSingleton::s_IsApplicationQuit{false};

void ComponentSingleton::SetIsApplicationQuit(bool isQuit) {
    // A world reset (tests, tools) starts a new run: managers may be created again.
    static const int s_ResetToken =
        Engine::World::AddResetListener([] { s_IsApplicationQuit.store(false, std::memory_order_release); });
    (void)s_ResetToken;
    s_IsApplicationQuit.store(isQuit, std::memory_order_release);
}

Engine::GameObject* ComponentSingleton::CreateSingletonObject(const std::string& typeName, bool dontDestroy) {
    Engine::GameObject* go = Engine::GameObject::Create("Singleton of " + typeName);
    if (dontDestroy) Engine::Object::DontDestroyOnLoad(go);
    return go;
}

void ComponentSingleton::InitOnce(ComponentSingleton& component, ISingleton& singleton) {
    // Marked before the call: a getter reached from inside OnSingletonInit must not start it again.
    if (component.m_IsSingletonInit) return;
    component.m_IsSingletonInit = true;
    try {
        singleton.OnSingletonInit();
    } catch (...) {
        component.m_IsSingletonInit = false;  // the next getter call tries again
        throw;
    }
}

}  // namespace Halvern

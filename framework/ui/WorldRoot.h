#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Halvern {

// Names a scene's world camera and environment root (set in the scene). Owned by its game object.
class WorldRoot : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] Engine::Camera* worldCamera() const { return m_WorldCamera.Get(); }
    [[nodiscard]] Engine::Transform* environmentRoot() const { return m_EnvironmentRoot.Get(); }

private:
    Engine::Ref<Engine::Camera> m_WorldCamera;
    Engine::Ref<Engine::Transform> m_EnvironmentRoot;
};

}  // namespace Halvern

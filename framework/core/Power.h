#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Holds an end position for whoever moves its object there.
class Power : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void SetEndPos(Engine::Vector3 pos) { m_endPos = pos; }
    [[nodiscard]] Engine::Vector3 GetEndPos() const { return m_endPos; }

private:
    Engine::Vector3 m_endPos;
};

}  // namespace Halvern

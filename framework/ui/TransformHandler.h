#pragma once

#include "engine/scene/Ref.h"

namespace Engine {
class Transform;
}

namespace Halvern {

// Drives a transform's z rotation through a degree value (what rotation tweens write). Main thread only.
class TransformHandler {
public:
    explicit TransformHandler(Engine::Transform* target);

    [[nodiscard]] float degreeValue() const { return m_DegreeValue; }
    void SetDegreeValue(float degrees);

private:
    Engine::Ref<Engine::Transform> m_Target;  // null once the object is destroyed
    float m_DegreeValue = 0.f;
};

}  // namespace Halvern

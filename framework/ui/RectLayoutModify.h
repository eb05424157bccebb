#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
class RectTransform;
}  // namespace Engine

namespace Halvern {

// Fits its own UI rectangle to four corner points given in the parent's space
// (bottom-left, top-left, top-right, bottom-right). Main thread only.
class RectLayoutModify : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Fewer than 4 points are ignored.
    void SetLocatingPoints(const std::vector<Engine::Vector3>& corners);
    void SetLocatingPoints(const std::vector<Engine::Vector3>& corners, Engine::Vector2 sizeOffset,
                           Engine::Vector2 positionOffset);

protected:
    void Awake() override;

private:
    void UpdateRectLayout(const std::vector<Engine::Vector3>& corners, Engine::Vector2 sizeOffset,
                          Engine::Vector2 positionOffset);
    Engine::RectTransform* EnsureRect();

    Engine::RectTransform* m_Rect = nullptr;  // own rectangle, lives as long as the component
};

}  // namespace Halvern

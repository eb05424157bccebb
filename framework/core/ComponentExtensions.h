#pragma once

namespace Engine {
class Component;
class RectTransform;
}  // namespace Engine

namespace Halvern {

// Small helpers the game's UI scaler and level map share.
class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // The component's transform as a UI rectangle, or nullptr when it is a plain transform.
    [[nodiscard]] static Engine::RectTransform* rectTransform(const Engine::Component& component);

    // Maps value from [from1, to1] onto [from2, to2]; not clamped.
    [[nodiscard]] static constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};

}  // namespace Halvern

#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class RectTransform;
}  // namespace Engine

namespace Fenmark::Game {

// Placed in panel templates: scales its rectangle (and its one child) from the 9:16 layout
// to the screen's aspect, again whenever the screen height changes. Main thread only.
class UIContentScaler : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Sets the size from the woken size and the screen's aspect.
    void ResizeUIContent();

    bool scaleSubRoot = true;  // scale the single child as well
    bool lockX = false;        // keep the width, scale only the height

protected:
    void Awake() override;
    void Update() override;

private:
    float m_DefaultRatio = 0.5625f;
    int m_LastHeight = 0;
    Engine::Vector2 m_OriginSize;
    Engine::Ref<Engine::RectTransform> m_Rect;
};

}  // namespace Fenmark::Game

#pragma once

namespace Engine {
class GameObject;
}

namespace Halvern {

// Switches applied to a whole object tree at once, inactive objects included: the panel
// stack's show and hide, the UI pool and the model view use them. Stateless; main thread.
class UITools {
public:
    UITools() = delete;

    static void SetSceneObjectLayer(Engine::GameObject* root, int layer);
    static void SetGraphicRaycasterState(Engine::GameObject* root, bool state);
    static void SetCanvasState(Engine::GameObject* root, bool state);
};

}  // namespace Halvern

#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace Engine {
class ComponentRegistry;
class Image;
}  // namespace Engine

namespace Fenmark::Game {

class FloatSceneHandler;

// Drives one floating cash-reward scene from the scene: its own image stays hidden (the
// service draws the entrance). Nothing in the game makes one yet. Main thread.
class FloatSceneViewer : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Takes the handler only when it has none yet.
    void SetFloatSceenHandler(std::shared_ptr<FloatSceneHandler> handler);
    [[nodiscard]] const std::shared_ptr<FloatSceneHandler>& GetSceneHandler() const { return m_Handler; }
    void SetPositionRelative(int rel, int x, int y);
    void Load();
    void Show();
    void Hide();

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Image> m_IconImg;
    std::shared_ptr<FloatSceneHandler> m_Handler;
};

}  // namespace Fenmark::Game

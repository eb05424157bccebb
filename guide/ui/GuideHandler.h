#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "framework/ui/WorldUIBindPos.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Fenmark::Game {

class ImageFrameAnim;

// A hand with a point and a line over a world position: Show starts the hand's frames and
// slides it 200 units down once a second; Hide puts it back and hides all three. Nothing of
// the game drives it yet. Main thread only.
class GuideHandler : public Halvern::WorldUIBindPos {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void Show();
    void Hide();
    void OnHandClick(int /*index*/) {}

protected:
    void Awake() override;

private:
    void SetShown(bool shown);

    Engine::Ref<ImageFrameAnim> m_Hand;
    Engine::Ref<Engine::Image> m_HandImg;
    Engine::Ref<Engine::Image> m_Point;
    Engine::Ref<Engine::Image> m_Line;
    Engine::Vector3 m_InitPos{};
};

// A words item with an ok button; nothing of the game uses it yet.
class GuideWordItem : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnShow() {}

private:
    Engine::Ref<Engine::Button> buttonOk;
};

}  // namespace Fenmark::Game

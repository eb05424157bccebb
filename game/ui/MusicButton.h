#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// The on/off switch of music (type 1) or sound effects (type 2): a release flips the audio
// manager's switch (stored in the preferences) and shows the on or off image. Other types
// do nothing. Main thread only.
class MusicButton : public Engine::Behaviour, public Engine::IPointerUpHandler {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void init(int type);
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    void Refresh();

    Engine::Ref<Engine::Image> m_ImgOn;
    Engine::Ref<Engine::Image> m_ImgOff;
    int m_Type = 0;
};

}  // namespace Fenmark::Game

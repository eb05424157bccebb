#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Twinkling stars: each image fades out and back in on its own random rhythm, or flashes on demand.
// Main thread only.
class StarAnim : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void ShowOnce();  // every star flashes once, a second from now
    void ShowLoop();  // every star flashes together, again and again

    std::vector<Engine::Ref<Engine::Image>>& GetStars() { return m_Stars; }
    void SetAutoPlay(bool isAutoPlay) { m_IsAutoPlay = isAutoPlay; }

protected:
    void Awake() override;

private:
    Engine::Coroutine FlashForever();
    void Flash(Engine::Image* star, float delay, float inDuration, float outDuration);

    std::vector<Engine::Ref<Engine::Image>> m_Stars;  // every image under the object when empty
    bool m_IsAutoPlay = true;
};

}  // namespace Halvern

#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
class Image;
}  // namespace Engine

namespace Fenmark::Game {

// A chapter's artwork on the chapter strip: greyed while the chapter is locked. Main thread.
class ChapterAreaCtrller : public Engine::Behaviour {
public:
    // Grey (0.5, 0.5, 0.5) when locked, white otherwise, over every image under it.
    void SetState(bool isLocked);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    void Collect();

    std::vector<Engine::Ref<Engine::Image>> m_BaseImgs;  // every image under the artwork
    bool m_IsCollected = false;
};

}  // namespace Fenmark::Game

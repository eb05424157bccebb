#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/FrameAnim.h"

namespace Engine {
class Image;
}

namespace Fenmark::Game {

// Frame animation on the UI image of its object. Main thread only.
class ImageFrameAnim : public FrameAnim {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry) { RegisterFields<ImageFrameAnim>(registry); }

protected:
    void Awake() override;
    void ShowFrame(const Engine::Sprite& sprite) override;

private:
    Engine::Ref<Engine::Image> mImg;
};

}  // namespace Fenmark::Game

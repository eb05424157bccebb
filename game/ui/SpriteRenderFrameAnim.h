#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/FrameAnim.h"

namespace Engine {
class SpriteRenderer;
}

namespace Fenmark::Game {

// Frame animation on the sprite renderer of its object. Main thread only.
class SpriteRenderFrameAnim : public FrameAnim {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry) { RegisterFields<SpriteRenderFrameAnim>(registry); }

protected:
    void Awake() override;
    void ShowFrame(const Engine::Sprite& sprite) override;

private:
    Engine::Ref<Engine::SpriteRenderer> mImg;
};

}  // namespace Fenmark::Game

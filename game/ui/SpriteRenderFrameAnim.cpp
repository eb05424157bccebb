/*
 * Gives the frame animation its output: the renderer is looked up once at Awake, and without one
 * frames are dropped.
 */
#include "game/ui/SpriteRenderFrameAnim.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Fenmark::Game {

void SpriteRenderFrameAnim::Awake() { mImg = GetGameObject()->GetComponent<Engine::SpriteRenderer>(); }

void SpriteRenderFrameAnim::ShowFrame(const Engine::Sprite& sprite) {
    if (Engine::SpriteRenderer* renderer = mImg.Get()) renderer->SetSprite(sprite);
}

}  // namespace Fenmark::Game

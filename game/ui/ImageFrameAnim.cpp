/*
 * Looks up the image once in Awake and puts each frame FrameAnim picks on it; without an image
 * frames are skipped.
 */
#include "game/ui/ImageFrameAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Fenmark::Game {

void ImageFrameAnim::Awake() { mImg = GetGameObject()->GetComponent<Engine::Image>(); }

void ImageFrameAnim::ShowFrame(const Engine::Sprite& sprite) {
    if (Engine::Image* image = mImg.Get()) image->SetSprite(sprite);
}

}  // namespace Fenmark::Game

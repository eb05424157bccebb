#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace Engine {

class Camera;
class Material;
class SpriteRenderer;

// Tweens of world rendering: sprite colours and fades, material properties by name,
// the orthographic size of a camera. Renderer and camera tweens target their
// component; material tweens end once the material is no longer held by anyone
// and are found by it (RenderTweens::Kill). A missing target gives an inactive
// handle and a warning. Main thread only.
class RenderTweens {
public:
    // --- sprite renderers
    static Tween Color(SpriteRenderer* target, Engine::Color end, float duration);
    // Alpha only; the colour stays.
    static Tween Fade(SpriteRenderer* target, float endAlpha, float duration);

    // --- materials
    static Tween Float(const std::shared_ptr<Material>& material, std::string property, float end, float duration);
    static Tween Vector(const std::shared_ptr<Material>& material, std::string property, Vector4 end, float duration);
    static Tween Color(const std::shared_ptr<Material>& material, std::string property, Engine::Color end,
                       float duration);
    static Tween Fade(const std::shared_ptr<Material>& material, std::string property, float endAlpha, float duration);
    // Kills the tweens of a material (jumping to their ends first when complete).
    static int Kill(const Material* material, bool complete = false);

    // --- cameras
    static Tween OrthographicSize(Camera* target, float end, float duration);
};

}  // namespace Engine

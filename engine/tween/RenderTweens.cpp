/*
 * Builds tweens for sprite renderers, cameras and materials out of small getter and setter pairs.
 * Sprite and camera tweens go through PropertyTween::Start, which checks the target and registers
 * it. Materials are held by shared pointers instead, so their functions check for null themselves
 * and then use StartForMaterial, which ties the tween to the material's lifetime. A null target
 * gives a warning and an inactive handle.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PropertyTween.h"

#include <string_view>

namespace Engine {
namespace {

// The tween holds the material weakly: it ends when the last owner lets go.
template <class T, class Get, class Set>
Tween StartForMaterial(const std::shared_ptr<Material>& material, Get get, Set set, T end, float duration) {
    // Capturing the shared pointer itself in the accessors would keep the material alive for as
    // long as the tween exists.
    std::weak_ptr<Material> weak = material;
    auto core = std::make_unique<ValueTween<T>>(
        [weak, get] {
            // Locking holds the material for the length of this call. Once it is gone, the getter
            // returns a default value and the setter does nothing.
            std::shared_ptr<Material> m = weak.lock();
            return m ? get(*m) : T{};
        },
        [weak, set](T v) {
            if (std::shared_ptr<Material> m = weak.lock()) set(*m, v);
        },
        end, duration);
    // The raw address identifies the target, and Kill looks tweens up by that same address. An
    // address alone cannot show that the material has been freed, so the weak pointer goes with
    // it.
    core->SetExternalTarget(material.get(), std::weak_ptr<const void>(material));
    return PropertyTween::Adopt(std::move(core));
}

}  // namespace

// The type is written Engine::Color because plain Color names this function inside the class.
Tween RenderTweens::Color(SpriteRenderer* target, Engine::Color end, float duration) {
    return PropertyTween::Start<Engine::Color>(
        target, "RenderTweens::Color", [](const SpriteRenderer& r) { return r.GetColor(); },
        [](SpriteRenderer& r, Engine::Color c) { r.SetColor(c); }, end, duration);
}

Tween RenderTweens::Fade(SpriteRenderer* target, float endAlpha, float duration) {
    return PropertyTween::Start<float>(
        target, "RenderTweens::Fade", [](const SpriteRenderer& r) { return r.GetColor().a; },
        [](SpriteRenderer& r, float a) {
            // The colour is read afresh at each step, so red, green and blue changes made
            // elsewhere during the fade survive; only alpha is overwritten.
            Engine::Color c = r.GetColor();
            c.a = a;
            r.SetColor(c);
        },
        endAlpha, duration);
}

Tween RenderTweens::Float(const std::shared_ptr<Material>& material, std::string property, float end, float duration) {
    // This check must come first, as StartForMaterial gives no warning of its own.
    if (!PropertyTween::IsThere(material.get(), "RenderTweens::Float")) return {};
    return StartForMaterial<float>(
        material, [property](const Material& m) { return m.GetFloat(property); },
        [property](Material& m, float v) { m.SetFloat(property, v); }, end, duration);
}

Tween RenderTweens::Vector(const std::shared_ptr<Material>& material, std::string property, Vector4 end,
                           float duration) {
    if (!PropertyTween::IsThere(material.get(), "RenderTweens::Vector")) return {};
    return StartForMaterial<Vector4>(
        material, [property](const Material& m) { return m.GetVector(property); },
        [property](Material& m, Vector4 v) { m.SetVector(property, v); }, end, duration);
}

Tween RenderTweens::Color(const std::shared_ptr<Material>& material, std::string property, Engine::Color end,
                          float duration) {
    if (!PropertyTween::IsThere(material.get(), "RenderTweens::Color")) return {};
    return StartForMaterial<Engine::Color>(
        material, [property](const Material& m) { return m.GetColor(property); },
        [property](Material& m, Engine::Color c) { m.SetColor(property, c); }, end, duration);
}

Tween RenderTweens::Fade(const std::shared_ptr<Material>& material, std::string property, float endAlpha,
                         float duration) {
    if (!PropertyTween::IsThere(material.get(), "RenderTweens::Fade")) return {};
    return StartForMaterial<float>(
        material, [property](const Material& m) { return m.GetColor(property).a; },
        [property](Material& m, float a) {
            Engine::Color c = m.GetColor(property);
            c.a = a;
            m.SetColor(property, c);
        },
        endAlpha, duration);
}

// Takes a plain pointer because the material serves only as a lookup key here and is not
// dereferenced.
int RenderTweens::Kill(const Material* material, bool complete) {
    return TweenManager::Get().KillByKey(material, complete);
}

Tween RenderTweens::OrthographicSize(Camera* target, float end, float duration) {
    return PropertyTween::Start<float>(
        target, "RenderTweens::OrthographicSize", [](const Camera& c) { return c.GetOrthographicSize(); },
        [](Camera& c, float size) { c.SetOrthographicSize(size); }, end, duration);
}

}  // namespace Engine

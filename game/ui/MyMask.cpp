/*
 * Works out the mask's rectangle in canvas coordinates and hands its four edges to the particle
 * materials below it. It happens once, in Start, so a later move, resize or newly added effect is
 * not picked up.
 */
#include "game/ui/MyMask.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Fenmark::Game {

namespace {
constexpr float kReferenceAspect = 0.84656084f;
}  // namespace

void MyMask::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<MyMask>().Base<Engine::Mask>(); }

// A 1080 x 1920 screen has aspect 0.5625, giving 0.84656084 / 0.5625, about 1.505; 1920 x 1080 is
// wide enough and gives 1. A height of zero returns before the division, and a width of zero also
// ends at 1.
float MyMask::AspectCorrection(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return 1.0f;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    return aspect < kReferenceAspect && aspect > 0.0f ? kReferenceAspect / aspect : 1.0f;
}

void MyMask::Start() {
    const float c = AspectCorrection(Engine::Screen::GetWidth(), Engine::Screen::GetHeight());
    Engine::GameObject* canvas = Engine::GameObject::Find("Canvas");
    const Engine::RectTransform* canvasRect = canvas ? Engine::RectTransform::From(canvas->GetTransform()) : nullptr;
    const Engine::RectTransform* own = Engine::RectTransform::From(GetGameObject()->GetTransform());
    if (!canvasRect || !own) return;
    const Engine::Camera* camera = canvas->GetComponent<Engine::Camera>();
    const Engine::Vector3 world = own->GetPosition();
    Engine::Vector2 p;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, {world.x, world.y}, camera, p)) return;
    const Engine::Rect r = own->GetRect();
    // The rectangle is shifted by the mask's canvas position p and then scaled. With r.x = -200,
    // width 400, p.x = 50 and c = 1, minX is -1.5 and maxX is 2.5.
    const float minX = (r.x + p.x) / 100.0f / c;
    const float minY = (r.y + p.y) / 100.0f / c;
    const float maxX = (r.x + p.x + r.width) / 100.0f / c;
    const float maxY = (r.y + p.y + r.height) / 100.0f / c;
    for (Engine::ParticleSystem* particles : GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>()) {
        auto* renderer = particles->GetGameObject()->GetComponent<Engine::ParticleSystemRenderer>();
        // The nullptr branch makes this expression a temporary shared_ptr, which the const
        // reference keeps alive for the rest of the iteration.
        const std::shared_ptr<Engine::Material>& material = renderer ? renderer->GetSharedMaterial() : nullptr;
        if (!material) continue;
        material->SetFloat("_MinX", minX);
        material->SetFloat("_MinY", minY);
        material->SetFloat("_MaxX", maxX);
        material->SetFloat("_MaxY", maxY);
    }
}

}  // namespace Fenmark::Game

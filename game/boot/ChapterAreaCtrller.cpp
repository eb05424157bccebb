/*
 * Tints a remembered set of child images grey or white. The set is gathered on Awake, or earlier
 * when SetState comes first, and images added afterwards are not tinted.
 */
#include "game/boot/ChapterAreaCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Fenmark::Game {

void ChapterAreaCtrller::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<ChapterAreaCtrller>(); }

void ChapterAreaCtrller::Awake() { Collect(); }

void ChapterAreaCtrller::Collect() {
    // Awake can follow an early SetState; without the clear each image would be listed twice.
    m_BaseImgs.clear();
    for (Engine::Image* image : GetGameObject()->GetComponentsInChildren<Engine::Image>(true)) m_BaseImgs.emplace_back(image);
    m_IsCollected = true;
}

void ChapterAreaCtrller::SetState(bool isLocked) {
    if (!m_IsCollected) Collect();  // asked before the artwork woke
    const Engine::Color color = isLocked ? Engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    for (const auto& ref : m_BaseImgs) {
        if (Engine::Image* image = ref.Get()) image->SetColor(color);
    }
}

}  // namespace Fenmark::Game

/*
 * Passes a scene object's calls on to a floating-scene handler supplied from outside. Until
 * SetFloatSceenHandler has run, every call does nothing; after that, Show and Hide also wait for
 * the loaded flag.
 */
#include "cash/scenes/FloatSceneViewer.h"

#include "cash/scenes/OXSceneHandlers.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Fenmark::Game {

void FloatSceneViewer::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<FloatSceneViewer>(); }

void FloatSceneViewer::Start() {
    m_IconImg = GetGameObject()->GetComponent<Engine::Image>();
    // The object may have no image, so the reference is checked first.
    if (m_IconImg) m_IconImg->SetEnabled(false);
}

void FloatSceneViewer::SetFloatSceenHandler(std::shared_ptr<FloatSceneHandler> handler) {
    // A later handler is dropped silently, and the first one stays for the viewer's life.
    if (!m_Handler) m_Handler = std::move(handler);
}

void FloatSceneViewer::SetPositionRelative(int rel, int x, int y) {
    if (m_Handler) m_Handler->SetPositionRelative(rel, x, y);
}

void FloatSceneViewer::Load() {
    if (m_Handler && !m_Handler->floatSceneLoaded()) m_Handler->Load();
}

void FloatSceneViewer::Show() {
    if (m_Handler && m_Handler->floatSceneLoaded()) m_Handler->Show();
}

void FloatSceneViewer::Hide() {
    if (m_Handler && m_Handler->floatSceneLoaded()) m_Handler->Hide();
}

}  // namespace Fenmark::Game

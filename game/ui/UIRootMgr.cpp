/*
 * Registers the UI root with its panel transform and, on waking, marks its object to outlive scene
 * loads.
 */
#include "game/ui/UIRootMgr.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Fenmark::Game {

void UIRootMgr::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<UIRootMgr>().Field("m_PanelRoot", &UIRootMgr::m_PanelRoot);
}

void UIRootMgr::Awake() { Engine::Object::DontDestroyOnLoad(GetGameObject()); }

}  // namespace Fenmark::Game

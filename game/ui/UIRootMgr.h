#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/core/TComponentSingleton.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// The game's UI root object: a component singleton whose object survives scene loads.
// Main thread only.
class UIRootMgr : public Halvern::TComponentSingleton<UIRootMgr> {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Transform> m_PanelRoot;  // set in the template
};

}  // namespace Fenmark::Game

#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace WidgetTest {

// A UI object with a text label, under a parent when one is given.
inline Engine::Text* MakeLabel(const std::string& name, Engine::Transform* parent = nullptr) {
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    return go->AddComponent<Engine::Text>();
}

}  // namespace WidgetTest

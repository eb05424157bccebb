#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class ComponentRegistry;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// The battle HUD's skill description pop-up, shown above a held skill button. Part of the
// HUD's template; main thread only.
class GamingPanel_SkillInfo : public Engine::Behaviour {
public:
    static constexpr float kLocalXLimit = 210.f;  // the pop-up stays inside the screen's width
    static constexpr float kTweenDuration = 0.2f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void ShowDesc(Engine::Vector3 basePos, const std::string& desc);
    void HideDesc();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Text> m_TxtDesc;
};

}  // namespace Fenmark::Game

#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/WorldUIBindTransform.h"

namespace Engine {
class Transform;
}

namespace Fenmark::Game {

// The element marks over a hero: advantage or disadvantage against the focused monster.
// Follows its transform. Pooled by the world panel; main thread only.
class WorldUI_AttrInfo : public Halvern::WorldUIBindTransform {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // state: shown or shrunk away; promotionState -1 advantage, 1 disadvantage, 0 neither,
    // anything else leaves the marks as they are.
    void Show(bool state, int promotionState);
    void Hide(bool instance);

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Transform> m_ImgPromotion;
    Engine::Ref<Engine::Transform> m_ImgRestrain;
    float m_TweenDuration = 0.15f;
};

}  // namespace Fenmark::Game

#pragma once

#include "framework/ui/WorldUIBindTransform.h"

namespace Fenmark::Game {

// The mark over a monster whose skill is ready: pops in, and shrinks away (or goes at once)
// back to the world panel's pool. Follows its monster. Main thread only.
class WorldUI_WarningPoint : public Halvern::WorldUIBindTransform {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void Show();
    void Hide(bool instance);

protected:
    void OnEnable() override;

private:
    float m_TweenDuration = 0.2f;
};

}  // namespace Fenmark::Game

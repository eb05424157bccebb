#pragma once

#include "engine/render/Animation.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <vector>

namespace Fenmark::Game {

// Plays one star animation per star earned (open arguments: [star count]), kStarStepSeconds
// of game time apart, and leads to the level map when it closes. It has no record in the
// panel registry: a build that shows it registers it under UIID::ProcessWinPanel. Main
// thread only.
class ProcessWinPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr float kStarStepSeconds = 0.1f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;
    void OnClose() override;

private:
    void OnClickClose();
    Engine::Coroutine PlayStars(int starCount);

    std::vector<Engine::Ref<Engine::Animation>> m_StarAnimArray;  // one per star, star 1 first
    Engine::Ref<Engine::Button> m_CloseBtn;
};

}  // namespace Fenmark::Game

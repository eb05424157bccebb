/*
 * Shows the stars of a won fight one after another and then hands over to the level map. The star
 * count comes in with the open arguments and drives a coroutine, while the close button starts a
 * chain in which the hide animation runs first, its completion closes the panel, and closing
 * changes the scene.
 */
#include "game/boot/ProcessWinPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/GameEnums.h"

#include <algorithm>

namespace Fenmark::Game {

void ProcessWinPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ProcessWinPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_StarAnimArray", &ProcessWinPanel::m_StarAnimArray)
        .Field("m_CloseBtn", &ProcessWinPanel::m_CloseBtn);
}

void ProcessWinPanel::OnUIInit() {
    if (Engine::Button* close = m_CloseBtn.Get()) close->onClick.AddListener(this, &ProcessWinPanel::OnClickClose);
}

void ProcessWinPanel::OnPanelOpen(const Halvern::EventParam& args) {
    int starCount = 0;
    // With no argument the count stays 0 and no star plays.
    if (!args.empty()) args.front().TryGet(starCount);
    StartCoroutine(PlayStars(starCount));
}

Engine::Coroutine ProcessWinPanel::PlayStars(int starCount) {
    // A larger count than the panel has stars plays each star once.
    const int count = std::min(starCount, static_cast<int>(m_StarAnimArray.size()));
    for (int i = 0; i < count; ++i) {
        if (Engine::Animation* anim = m_StarAnimArray[static_cast<std::size_t>(i)].Get()) anim->Play();
        // An empty slot still takes its step, so the later stars keep their times: three stars
        // start at about 0, 0.1 and 0.2 seconds.
        co_await Engine::WaitForSeconds(kStarStepSeconds);
    }
}

void ProcessWinPanel::OnClickClose() { HideSelfWithAnim(); }

void ProcessWinPanel::OnPanelHideComplete() { CloseSelfPanel(); }

void ProcessWinPanel::OnClose() {
    if (SceneLogicMgr* flow = SceneLogicMgr::S()) flow->ChangeScene(SceneEnum::LevelMap, false, {});
}

}  // namespace Fenmark::Game

/*
 * Shows one achievement rank in a single placed item. Opening raises the mask panel and hands the
 * rank id to the item, whose Init result decides whether the panel stays open. Closing by click
 * and a failed opening both close the mask.
 */
#include "game/meta/AchievementGetRewardPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/core/Log.h"
#include "framework/ui/EngineUI.h"
#include "game/meta/ViewAchieveStageItem_HvRewards.h"

namespace Fenmark::Game {

void AchievementGetRewardPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AchievementGetRewardPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &AchievementGetRewardPanel::m_BtnClose)
        .Field("m_Item", &AchievementGetRewardPanel::m_Item);
}

void AchievementGetRewardPanel::OnUIInit() {
    // Bound at init rather than on opening, so no earlier listener has to be removed first.
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &AchievementGetRewardPanel::OnClickClose);
}

void AchievementGetRewardPanel::OnPanelOpen(const Halvern::EventParam& args) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    const int rankId = args.empty() ? 0 : args[0].Get<int>(0);
    ViewAchieveStageItem_HvRewards* item = m_Item.Get();
    // An unassigned item takes the same exit as a rank that Init refuses, since either way there
    // is nothing to show.
    if (item == nullptr || !item->Init(rankId, this)) {
        Halvern::Log::e("AchievementGetRewardPanel: rank {0} has no row; the panel closes", rankId);
        CloseSelfPanel();
        CloseDependPanel(Halvern::EngineUI::MaskPanel);
    }
}

void AchievementGetRewardPanel::OnClickClose() {
    HideSelfWithAnim();
    CloseSelfPanel();
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
}

void AchievementGetRewardPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game

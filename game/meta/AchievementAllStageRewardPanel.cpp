/*
 * Fills a scrolling list with the ranks of one main achievement type. Opening brings up the mask
 * panel, finds the type's row and sets the title, then BuildList matches the children of the items
 * root to the ranks. The row found on opening is kept in m_MainConf, which BuildList depends on.
 * The mask is closed on the failure path or once hiding is complete.
 */
#include "game/meta/AchievementAllStageRewardPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/Log.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/EngineUI.h"
#include "game/meta/ViewAchieveStageItem_HvRewards.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"

namespace Fenmark::Game {

void AchievementAllStageRewardPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    // The quoted names are what the registry knows these members by, so renaming a member does not
    // change them.
    registry.Add<AchievementAllStageRewardPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_TxtTitle", &AchievementAllStageRewardPanel::m_TxtTitle)
        .Field("m_BtnClose", &AchievementAllStageRewardPanel::m_BtnClose)
        .Field("m_GoItemPrefab", &AchievementAllStageRewardPanel::m_GoItemPrefab)
        .Field("m_TransItemsRoot", &AchievementAllStageRewardPanel::m_TransItemsRoot);
}

void AchievementAllStageRewardPanel::OnPanelOpen(const Halvern::EventParam& args) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    if (Engine::Button* close = m_BtnClose.Get()) {
        // The listener is added on each opening, so the earlier one is removed first; otherwise
        // reopening would stack listeners and one click would run the handler several times.
        close->onClick.RemoveListener(this, &AchievementAllStageRewardPanel::OnClickClose);
        close->onClick.AddListener(this, &AchievementAllStageRewardPanel::OnClickClose);
    }
    // A missing argument gives main type 0, which then goes through the same row check as an id
    // that was passed in.
    m_MainId = args.empty() ? 0 : args[0].Get<int>(0);
    m_MainConf = TDAchievementMainConfigTable::Find(m_MainId);
    if (m_MainConf == nullptr) {
        Halvern::Log::e("AchievementAllStageRewardPanel: main type {0} has no row; the panel closes", m_MainId);
        // The mask was opened before the row was checked, so this early exit has to close it as
        // well as the panel.
        CloseSelfPanel();
        CloseDependPanel(Halvern::EngineUI::MaskPanel);
        return;
    }
    if (Engine::Text* title = m_TxtTitle.Get()) title->SetText(Halvern::TDLanguageTable::Get(m_MainConf->title()));
    BuildList();
}

void AchievementAllStageRewardPanel::BuildList() {
    Engine::Transform* root = m_TransItemsRoot.Get();
    Engine::GameObject* prefab = m_GoItemPrefab.Get();
    if (root == nullptr || prefab == nullptr || m_MainConf == nullptr) return;
    int shown = 0;
    for (const TDAchievementStageConfig* rank : TDAchievementStageConfigTable::GetListConfByType(m_MainConf->type())) {
        if (rank->lv() == 0) continue;  // a big stage's first rank pays on the way up, not on its own
        // Children left from an earlier build are reused, and a copy is made only when the list
        // runs short. A reused entry keeps the object name of the rank it was created for, so the
        // name does not tell which rank it shows now.
        if (root->GetChildCount() < shown + 1) {
            Engine::GameObject* copy = Engine::Instantiate(*prefab, root);
            copy->SetName("stageItem_" + std::to_string(rank->id()));
            copy->SetActive(true);
        }
        Engine::GameObject* child = root->GetChild(shown)->GetGameObject();
        ++shown;
        if (auto* item = child->GetComponent<ViewAchieveStageItem_HvRewards>()) item->Init(rank->id(), this);
    }
    // Surplus entries go from the end, so the indexes still to be visited do not shift. With 5
    // children and 3 ranks, children 4 and 3 are destroyed.
    for (int i = root->GetChildCount() - 1; i >= shown; --i) Engine::Object::Destroy(root->GetChild(i)->GetGameObject());
}

// The mask is not closed here; OnPanelHideComplete does that.
void AchievementAllStageRewardPanel::OnClickClose() {
    HideSelfWithAnim();
    CloseSelfPanel();
}

void AchievementAllStageRewardPanel::OnPanelHideComplete() {
    CloseSelfPanel();
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
}

}  // namespace Fenmark::Game

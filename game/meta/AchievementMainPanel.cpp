/*
 * Pairs the open main achievement types with a fixed set of entries placed in the panel. OnUIInit
 * does the pairing in table order and hides entries left over; OnPanelOpen then decides from the
 * save which paired entries are visible and refreshes those. No entries are created here, so the
 * number placed limits how many types can appear.
 */
#include "game/meta/AchievementMainPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"
#include "game/meta/ViewAchieveStageItem_NoRewards.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDAchievementMainConfigTable.h"

namespace Fenmark::Game {

void AchievementMainPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AchievementMainPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnTestClose", &AchievementMainPanel::m_BtnTestClose)
        .Field("m_BtnTask", &AchievementMainPanel::m_BtnTask)
        .Field("m_ListItems", &AchievementMainPanel::m_ListItems);
}

void AchievementMainPanel::OnUIInit() {
    // Index of the next free entry; it advances only for rows that are open, so skipped rows leave
    // no gaps in the list.
    std::size_t next = 0;
    for (const TDAchievementMainConfig& row : TDAchievementMainConfigTable::dataList()) {
        if (!row.CanAddToAchivList()) continue;
        // Skips on instead of stopping, so each type without a place gets its own warning. With 3
        // entries and 5 open types, the last 2 are logged.
        if (next >= m_ListItems.size()) {
            Halvern::Log::w("AchievementMainPanel: {0} entries for more open main types; main type {1} is not shown",
                            m_ListItems.size(), row.id());
            continue;
        }
        if (ViewAchieveStageItem_NoRewards* item = m_ListItems[next].Get()) item->Init(row.id(), this, false);
        // The place is used up even when its reference is empty, so that type is not moved on to
        // the following entry.
        ++next;
    }
    // Continues from where the pairing stopped: with 2 open types and 4 entries, entries 2 and 3
    // are hidden.
    for (; next < m_ListItems.size(); ++next) {
        if (ViewAchieveStageItem_NoRewards* item = m_ListItems[next].Get()) item->GetGameObject()->SetActive(false);
    }
    if (Engine::Button* close = m_BtnTestClose.Get()) close->onClick.AddListener(this, &AchievementMainPanel::OnClickClose);
    if (Engine::Button* task = m_BtnTask.Get()) task->onClick.AddListener(this, &AchievementMainPanel::OnClickTask);
}

void AchievementMainPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    GameData* data = PlayerInfoMgr::data();
    // Checked before any entry is touched, because the loop below reads the save through data
    // without testing it again.
    if (data == nullptr || data->achieveStageDatas.GetAchieveMap().empty()) {
        Halvern::Log::e("AchievementMainPanel: the save has no achievement stage records; the panel closes");
        CloseSelfPanel();
        return;
    }
    for (const Engine::Ref<ViewAchieveStageItem_NoRewards>& ref : m_ListItems) {
        ViewAchieveStageItem_NoRewards* item = ref.Get();
        // A main id of 0 marks an entry that was not paired with a type; skipping it keeps it
        // hidden as OnUIInit left it.
        if (item == nullptr || item->mainId() == 0) continue;
        // A type the save holds no record of shows no entry rather than an empty one.
        const bool hasRecord = data->achieveStageDatas.GetAchieveRecorder(item->mainId()) != nullptr;
        // Set on every opening in both directions, so an entry hidden earlier comes back once the
        // save holds its record.
        item->GetGameObject()->SetActive(hasRecord);
        if (hasRecord) item->OnOpen();
    }
}

void AchievementMainPanel::OnClickClose() {
    HideSelfWithAnim();
    CloseSelfPanel();
}

void AchievementMainPanel::OnClickTask() {
    // The task panel is opened without closing this one.
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenPanel(UIID::TaskPanel);
}

void AchievementMainPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game

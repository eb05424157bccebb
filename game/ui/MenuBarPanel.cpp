/*
 * Binds the "Bottom" menu rows to the authored buttons by position and places the visible ones
 * side by side. Opening runs in a fixed order: bind the rows, open the items, subscribe to the
 * layout event, send the refresh events, then lay out once. Later layouts come through that event.
 */
#include "game/ui/MenuBarPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/Log.h"
#include "game/core/EventID.h"
#include "game/tables/TDMenuConfigTable.h"
#include "game/ui/ViewMenuButtonItem.h"

#include <string>

namespace Fenmark::Game {

void MenuBarPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<MenuBarPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_viewBtnsList", &MenuBarPanel::m_viewBtnsList)
        .Field("m_StartPosX", &MenuBarPanel::m_StartPosX);
}

void MenuBarPanel::OnPanelOpen(const Halvern::EventParam& args) {
    InitBtns();
    for (const auto& ref : m_viewBtnsList) {
        if (ViewMenuButtonItem* item = ref.Get()) item->OnOpen(args);
    }
    RegisterEvent(EventID::OnRefreshMenuBtnsPos, Halvern::OnEvent(this, &MenuBarPanel::OnRefreshBtnsPos));
    SendEvent(EventID::OnRefreshMenuButton);
    SendEvent(EventID::OnRefreshBottomMenuRedPoint);
    SendEvent(EventID::OnRefreshTopPanelHeadBtn, Halvern::EventParam{Engine::Value(true)});
    // Called directly and last, so the first layout sees the widths and active states the steps
    // above have left.
    OnRefreshBtnsPos(static_cast<int>(EventID::OnRefreshMenuBtnsPos), {});
}

void MenuBarPanel::InitBtns() {
    const auto rows = TDMenuConfigTable::GetMenuButtonListByType("Bottom");
    // This only logs; the loop below runs over the buttons, so surplus rows are simply not bound.
    if (static_cast<int>(rows.size()) > kMaxOpenButtons) {
        Halvern::Log::e("Bottom开放按钮超过5个，需要检查menu表中Bottom类型按钮开放状态");
    }
    for (std::size_t i = 0; i < m_viewBtnsList.size(); ++i) {
        ViewMenuButtonItem* item = m_viewBtnsList[i].Get();
        if (!item) continue;
        if (i >= rows.size()) {
            // A button no row is bound to would be an empty slot in the row.
            item->GetGameObject()->SetActive(false);
            continue;
        }
        item->Init(rows[i], this);
        item->GetGameObject()->SetName(std::string(rows[i]->type()));
    }
}

void MenuBarPanel::OnRefreshBtnsPos(int /*key*/, const Halvern::EventParam& /*args*/) {
    bool isFirst = true;
    float x = 0.f;
    float lastHalf = 0.f;
    for (const auto& ref : m_viewBtnsList) {
        ViewMenuButtonItem* item = ref.Get();
        // A skipped button changes neither x nor lastHalf, so the next visible one closes the gap.
        if (!item || item->IsClose() || !item->GetGameObject()->IsActiveSelf()) continue;
        const float half = item->GetHalfWidth();
        // Centres are one half width of each neighbour apart: from -375 with halves 60, 90 and 60
        // they fall at -315, -165 and -15.
        x = isFirst ? m_StartPosX + half : x + lastHalf + half;
        isFirst = false;
        lastHalf = half;
        item->GetTransform()->SetLocalPosition({x, 0.f, 0.f});
    }
}

const ViewMenuButtonItem* MenuBarPanel::FindButton(std::int64_t instanceId) const {
    for (const auto& ref : m_viewBtnsList) {
        const ViewMenuButtonItem* item = ref.Get();
        if (item && item->GetInstanceId() == instanceId) return item;
    }
    return nullptr;
}

// Closing takes two steps: this starts the hide animation, and OnPanelHideComplete closes the
// panel itself.
void MenuBarPanel::OnClickClose() { HideSelfWithAnim(); }

void MenuBarPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game

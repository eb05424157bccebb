/*
 * Frames the dungeon list with a title, a close button and the mask, and passes its own init, open
 * and close on to the list controller. The controller gets this panel in OnInit, before OnOpen
 * registers its click event.
 */
#include "game/meta/ChooseDungeonPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/EngineUI.h"
#include "game/meta/ChooseDungeonCtrller.h"

namespace Fenmark::Game {

void ChooseDungeonPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ChooseDungeonPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_TxtTitle", &ChooseDungeonPanel::m_TxtTitle)
        .Field("m_BtnClose", &ChooseDungeonPanel::m_BtnClose)
        .Field("m_ItemCtrller", &ChooseDungeonPanel::m_ItemCtrller);
}

void ChooseDungeonPanel::OnUIInit() {
    if (ChooseDungeonCtrller* list = m_ItemCtrller.Get()) list->OnInit(this);
}

// Removing the listener before adding it keeps a single one however often this runs, so one click
// never closes twice.
void ChooseDungeonPanel::OnPanelOpen(const Halvern::EventParam& args) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    if (Engine::Button* close = m_BtnClose.Get()) {
        close->onClick.RemoveListener(this, &ChooseDungeonPanel::OnClickClose);
        close->onClick.AddListener(this, &ChooseDungeonPanel::OnClickClose);
    }
    if (Engine::Text* title = m_TxtTitle.Get()) title->SetText("DUNGEON");
    if (ChooseDungeonCtrller* list = m_ItemCtrller.Get()) list->OnOpen(args);
}

// The mask was opened by OnPanelOpen as a dependent panel, so it is closed along with this one.
void ChooseDungeonPanel::OnClickClose() {
    HideSelfWithAnim();
    CloseSelfPanel();
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
}

// The end of the hide animation also closes the panel, not just the button.
void ChooseDungeonPanel::OnPanelHideComplete() { CloseSelfPanel(); }

void ChooseDungeonPanel::OnClose() {
    if (ChooseDungeonCtrller* list = m_ItemCtrller.Get()) list->OnClose();
}

}  // namespace Fenmark::Game

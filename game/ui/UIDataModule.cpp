#include "game/ui/UIDataModule.h"

#include "framework/ui/PageData.h"
#include "framework/ui/PanelData.h"
#include "framework/ui/PanelList.h"
#include "framework/ui/UIDataTable.h"
#include "game/ui/GamePanels.h"

namespace Fenmark::Game {

namespace {

constexpr const char* kPanelPrefix = "Resources/UI/Panels/{0}";

// The game registers without a class type: any panel component at a template's root is
// accepted, so a real panel can replace a placeholder's template on its own.
void AddRecord(const Halvern::PanelDeclaration& panel) {
    Halvern::UIDataTable::AddPanelData(panel.uiID(), nullptr, panel.path(), panel.settings().singleton,
                                       panel.settings().cacheCount);
}

}  // namespace

void UIDataModule::InitUIPath() {
    Halvern::PanelData::SetPrefixPath(kPanelPrefix);
    Halvern::PageData::SetPrefixPath(kPanelPrefix);
}

void UIDataModule::RegisterStaticPanel() {
    InitUIPath();
    Halvern::UIDataTable::SetABMode(false);
    AddRecord(GamePanels::Logo());
}

void UIDataModule::OnComAwake() {
    InitUIPath();
    RegisterAllPanel();
}

void UIDataModule::RegisterAllPanel() {
    Halvern::UIDataTable::SetABMode(true);
    const Halvern::PanelDeclaration* logo = &GamePanels::Logo();
    for (const Halvern::PanelDeclaration& panel : GamePanels::List().declarations()) {
        if (&panel != logo) AddRecord(panel);
    }
}

}  // namespace Fenmark::Game

#include "game/boot/UIDataModule.h"

#include "framework/ui/PageData.h"
#include "framework/ui/PanelData.h"
#include "framework/ui/PanelList.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/GamePanels.h"
#include "game/core/UIID.h"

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
    Halvern::UIMgr::SetGamePanelIDs({.mainPanel = static_cast<int>(UIID::MainPanel),
                                     .worldUIPanel = static_cast<int>(UIID::WorldUIPanel)});
    Halvern::UIDataTable::SetABMode(false);
    if (Halvern::UIDataTable::Get(GamePanels::Logo().uiID()) == nullptr) AddRecord(GamePanels::Logo());
}

void UIDataModule::OnComAwake() {
    // The game manager registered the logo when it woke; a module made on its own does it here.
    RegisterStaticPanel();
    RegisterAllPanel();
}

void UIDataModule::RegisterAllPanel() {
    const Halvern::PanelDeclaration* logo = &GamePanels::Logo();
    for (const Halvern::PanelDeclaration& panel : GamePanels::List().declarations()) {
        if (&panel == logo) continue;
        Halvern::UIDataTable::SetABMode(!GamePanels::IsBuiltIn(panel.uiID()));
        AddRecord(panel);
    }
    Halvern::UIDataTable::SetABMode(true);
}

}  // namespace Fenmark::Game

#include "game/boot/UIDataModule.h"

#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/PanelData.h"
#include "framework/ui/PanelList.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/GamePanels.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

namespace {

constexpr const char* kPanelPrefix = "Resources/UI/Panels/{0}";

// Adds a list's records in one registry mode; a record already there is kept as it is.
void AddRecords(const Halvern::PanelList& list, bool isBundle) {
    Halvern::UIDataTable::SetABMode(isBundle);
    for (const Halvern::PanelDeclaration& panel : list.declarations()) {
        if (Halvern::UIDataTable::Get(panel.uiID()) == nullptr) panel.AddRecord();
    }
}

}  // namespace

void UIDataModule::RegisterStaticPanel() {
    Halvern::PanelData::SetPrefixPath(kPanelPrefix);
    Halvern::UIMgr::SetGamePanelIDs({.mainPanel = static_cast<int>(UIID::MainPanel),
                                     .worldUIPanel = static_cast<int>(UIID::WorldUIPanel)});
    Halvern::UIDataTable::SetABMode(false);
    if (Halvern::UIDataTable::Get(UIID::LogoPanel) == nullptr) {
        if (const Halvern::PanelDeclaration* logo = GamePanels::List().Find(static_cast<int>(UIID::LogoPanel))) {
            logo->AddRecord();
        }
    }
}

void UIDataModule::OnComAwake() {
    RegisterStaticPanel();
    AddRecords(Halvern::FrameworkPanels::List(), true);
    AddRecords(GamePanels::List(), false);
}

}  // namespace Fenmark::Game

#include "cash/ui/CashUiPanels.h"

#include "cash/ui/CashoutPanelDanaOvo.h"
#include "cash/ui/CashoutPanelPaypal.h"
#include "framework/ui/PanelDeclaration.h"
#include "game/boot/GamePanels.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

void InstallCashPanels() {
    GamePanels::ProvidePanel(
        DECLARE_PANEL(CashoutPanelDanaOvo, UIID::CashoutPanelDanaOvo, "GamePanel/CashoutPanel/CashoutPanelDanaOvo"));
    GamePanels::ProvidePanel(
        DECLARE_PANEL(CashoutPanelPaypal, UIID::CashoutPanelPaypal, "GamePanel/CashoutPanel/CashoutPanelPaypal"));
}

}  // namespace Fenmark::Game

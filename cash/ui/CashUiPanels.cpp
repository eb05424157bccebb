/*
 * Plugs the cash-reward panels into the game's panel registry and supplies the hub's cash button
 * with its progress. InstallCashPanels hands GamePanels one declaration per panel, pairing its
 * class with a UIID and a template path, then gives CashoutBtn a pointer to LadderProgress. That
 * function keeps no state: it reads the current tier from SmallPaymentCtl and its goal from the
 * cash-out table on each call.
 */
#include "cash/ui/CashUiPanels.h"

#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/tables/TDCashoutTable.h"
#include "cash/ui/CashOutSuccessPanel.h"
#include "cash/ui/CashoutPanelDanaOvo.h"
#include "cash/ui/CashoutPanelPaypal.h"
#include "cash/ui/CashoutWarnPanel.h"
#include "cash/ui/GuideStoreLinkPanel.h"
#include "cash/ui/ReviewPanel.h"
#include "cash/ui/SmallPaymentItem.h"
#include "cash/ui/SmallPaymentPanel.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/PanelDeclaration.h"
#include "game/boot/GamePanels.h"
#include "game/core/UIID.h"
#include "game/ui/CashoutBtn.h"

#include <cmath>

namespace Fenmark::Game {

namespace {

// The hub's cash button: the current tier's progress in the kind it is asked for.
CashoutBtn::Progress LadderProgress(SmallCashoutTaskKind kind) {
    const SmallPaymentCtl& ladder = SmallPaymentCtl::S();
    const int tier = ladder.curShowItemId();
    // A tier id of 0 or less is not looked up in the table; its goal counts as 0.
    const float goal = tier > 0 ? TDCashoutTable::GetTaskGoalNumByIdAndKind(tier, kind) : 0.f;
    const float current = ladder.MeasureOf(kind);
    CashoutBtn::Progress out;
    // A goal of 0 gives a full bar and avoids a division by zero. With a goal of 20, a current
    // value of 5 fills 0.25 and one of 30 is capped at 1; the text below gets the uncapped value.
    out.fill = goal > 0.f ? std::fmin(current / goal, 1.f) : 1.f;
    out.text = SmallPaymentPanel::CurrentText(kind, current) + "/" + SmallPaymentPanel::GoalText(kind, goal);
    return out;
}

}  // namespace

void InstallCashPanels() {
    // The item has no UIID of its own, so it is registered directly and not through a panel
    // declaration.
    SmallPaymentItem::RegisterComponent(Engine::ComponentRegistry::Get());
    GamePanels::ProvidePanel(
        DECLARE_PANEL(SmallPaymentPanel, UIID::SmallPaymentPanel, "GamePanel/SmallPaymentPanel/SmallPaymentPanel"));
    GamePanels::ProvidePanel(DECLARE_PANEL(ReviewPanel, UIID::ReviewPanel, "GamePanel/ReviewPanel/ReviewPanel"));
    GamePanels::ProvidePanel(
        DECLARE_PANEL(CashoutWarnPanel, UIID::CashoutWarnPanel, "GamePanel/CashoutWarnPanel/CashoutWarnPanel"));
    GamePanels::ProvidePanel(DECLARE_PANEL(CashOutSuccessPanel, UIID::CashOutAccoutSuccessPanel,
                                           "GamePanel/CashOutSuccessPanel/CashOutSuccessPanel"));
    GamePanels::ProvidePanel(DECLARE_PANEL(GuideStoreLinkPanel, UIID::GuideStoreLinkPanel,
                                           "GamePanel/GuideStoreLinkPanel/GuideStoreLinkPanel"));
    GamePanels::ProvidePanel(
        DECLARE_PANEL(CashoutPanelDanaOvo, UIID::CashoutPanelDanaOvo, "GamePanel/CashoutPanel/CashoutPanelDanaOvo"));
    GamePanels::ProvidePanel(
        DECLARE_PANEL(CashoutPanelPaypal, UIID::CashoutPanelPaypal, "GamePanel/CashoutPanel/CashoutPanelPaypal"));
    CashoutBtn::SetProgressSource(&LadderProgress);
}

}  // namespace Fenmark::Game

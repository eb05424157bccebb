#include "cash/setup/CashSetup.h"

#include "cash/country/CountryMgr.h"
#include "cash/rewards/RichOXMgr.h"
#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/debug/RichOXDemo.h"
#include "cash/panels/CashPanels.h"
#include "cash/scenes/FloatSceneViewer.h"
#include "cash/tables/TDCashoutTable.h"
#include "cash/tables/TDStrategyTable.h"
#include "cash/ui/CashUiPanels.h"
#include "game/boot/GameBootHooks.h"
#include "game/tables/PreloadTableRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/ui/SpriteHandler.h"

namespace Fenmark::Game {

void RegisterCashComponents(Engine::ComponentRegistry& components) {
    FloatSceneViewer::RegisterComponent(components);
    BalancePanel::RegisterComponent(components);
    WithdrawalItem::RegisterComponent(components);
    RichOXDemo::RegisterComponent(components);
    // The grade panel's load name differs from the success panel's only by case, and the
    // bundle index finds names whatever their case: its class is here, its template is not.
    CashoutGradePanel::RegisterComponent(components);
    InstallCashPanels();  // the withdrawal forms replace their stand-ins in the panel registry
}

void InstallCashLayer() {
    using Slot = PreloadTableRegistry::Slot;
    PreloadTableRegistry::Install(Slot::Strategy, &TDStrategyTable::GetStrategyMetaData);
    PreloadTableRegistry::Install(Slot::Cashout, &TDCashoutTable::GetCashoutMetaData);

    GameBootHooks& hooks = GameBootHooks::Get();
    hooks.countryInit = [] { CountryMgr::S().Init(); };
    hooks.richOXInit = [] { RichOXMgr::S().Init(); };
    hooks.smallPaymentInit = [] { SmallPaymentCtl::S().Init(); };
    RegisterCashComponents(Engine::ComponentRegistry::Get());
    hooks.setSmallPaymentActive = [](bool isActive) { SmallPaymentCtl::S().SetIsActive(isActive); };
    // Country icons show the currency of the player's cash-out strategy.
    SpriteHandler::SetSymbolProvider([] {
        const TDStrategy* strategy = TDStrategyTable::GetCurStrategy(CountryMgr::S().countryCodeISO());
        return strategy ? std::string(strategy->symbol()) : std::string("$");
    });
}

}  // namespace Fenmark::Game

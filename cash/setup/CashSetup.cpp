#include "cash/setup/CashSetup.h"

#include "cash/tables/TDCashoutTable.h"
#include "cash/tables/TDStrategyTable.h"
#include "game/tables/PreloadTableRegistry.h"

namespace Fenmark::Game {

void InstallCashLayer() {
    using Slot = PreloadTableRegistry::Slot;
    PreloadTableRegistry::Install(Slot::Strategy, &TDStrategyTable::GetStrategyMetaData);
    PreloadTableRegistry::Install(Slot::Cashout, &TDCashoutTable::GetCashoutMetaData);
}

}  // namespace Fenmark::Game

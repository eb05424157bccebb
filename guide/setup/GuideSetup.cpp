#include "guide/setup/GuideSetup.h"

#include "game/tables/PreloadTableRegistry.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"

namespace Fenmark::Game {

void InstallGuideLayer() {
    PreloadTableRegistry::Install(PreloadTableRegistry::Slot::Guide, [] { return Halvern::TDGuideTable::metaData(); });
    PreloadTableRegistry::Install(PreloadTableRegistry::Slot::GuideStep,
                                  [] { return Halvern::TDGuideStepTable::metaData(); });
}

}  // namespace Fenmark::Game

#include "guide/setup/GuideSetup.h"

#include "game/boot/GameBootHooks.h"
#include "game/boot/GameMgr.h"
#include "game/tables/PreloadTableRegistry.h"
#include "guide/core/GuideModule.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"

namespace Fenmark::Game {

void InstallGuideLayer() {
    PreloadTableRegistry::Install(PreloadTableRegistry::Slot::Guide, [] { return Halvern::TDGuideTable::metaData(); });
    PreloadTableRegistry::Install(PreloadTableRegistry::Slot::GuideStep,
                                  [] { return Halvern::TDGuideStepTable::metaData(); });

    GameBootHooks& hooks = GameBootHooks::Get();
    hooks.addGuideModule = [](GameMgr& gameMgr) { gameMgr.AddCom<Halvern::GuideModule>(); };
    hooks.startGuide = [](GameMgr& gameMgr) {
        if (auto* guide = gameMgr.GetModule<Halvern::GuideModule>()) guide->StartGuide();
    };
}

}  // namespace Fenmark::Game

/*
 * Plugs the guide code into the game's registries and boot hooks. The lower layers receive
 * callables and panel declarations, so control comes back into the guide code through them instead
 * of through direct calls. Tables, panels, components, node operations and the bot are handed over
 * first. The boot hooks are filled last and do their work only when something calls them.
 */
#include "guide/setup/GuideSetup.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/PanelDeclaration.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/GameMgr.h"
#include "game/boot/GamePanels.h"
#include "game/tables/PreloadTableRegistry.h"
#include "guide/core/GuideMgr.h"
#include "guide/game/GameNodeOperations.h"
#include "guide/game/GuideBotAct.h"
#include "guide/game/GuideModule.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"
#include "game/core/UIID.h"
#include "guide/ui/GuideHandPanel.h"
#include "guide/ui/GuideHandler.h"
#include "guide/ui/GuideWordsPanel.h"
#include "guide/ui/MyGuideWordsPanel.h"
#include "guide/ui/SimpleGuideHandPanel.h"
#include "guide/ui/GuideUiComponents.h"
#include "guide/ui/HighlightMaskPanel.h"

namespace Fenmark::Game {

void InstallGuideLayer() {
    using Halvern::EngineUI;
    // The lambda delays metaData() until the registry asks for it, so installing does not touch
    // the table itself.
    PreloadTableRegistry::Install(PreloadTableRegistry::Slot::Guide, [] { return Halvern::TDGuideTable::metaData(); });
    PreloadTableRegistry::Install(PreloadTableRegistry::Slot::GuideStep,
                                  [] { return Halvern::TDGuideStepTable::metaData(); });

    // The guide's own panels take the place of the stand-ins the game's registry declares.
    GamePanels::ProvidePanel(
        DECLARE_PANEL(Halvern::HighlightMaskPanel, EngineUI::HighlightMaskPanel, "Guide/HighlightMaskPanel"));
    // Panel ids come from two sets: EngineUI for the Halvern panels and UIID for the Fenmark ones.
    // Each id must match the one the commands open the panel with.
    GamePanels::ProvidePanel(DECLARE_PANEL(Halvern::GuideHandPanel, EngineUI::GuideHandPanel, "Guide/GuideHandPanel"));
    GamePanels::ProvidePanel(DECLARE_PANEL(GuideWordsPanel, UIID::GuideWordsPanel, "GamePanel/GuidePanel/GuideWordsPanel"));
    GamePanels::ProvidePanel(DECLARE_PANEL(MyGuideWordsPanel, UIID::MyGuideWordsPanel, "Panels/Guide/MyGuideWordsPanel"));
    GamePanels::ProvidePanel(
        DECLARE_PANEL(SimpleGuideHandPanel, UIID::SimpleGuideHandPanel, "Panels/Guide/SimpleGuideHandPanel"));
    Halvern::RegisterGuideUiComponents(Engine::ComponentRegistry::Get());
    GuideHandler::RegisterComponent(Engine::ComponentRegistry::Get());
    GuideWordItem::RegisterComponent(Engine::ComponentRegistry::Get());
    // The game's nodes the guide tables reach by a component's named operation.
    Halvern::GameNodeOperations::Register();
    // The player bot follows the tutorial's forced and pointed targets.
    GuideBotAct::Install();

    // The lambdas capture nothing, so they depend on no object from this function, and installing
    // again just assigns the same hooks over the old ones.
    GameBootHooks& hooks = GameBootHooks::Get();
    // This hook has to run before the two start hooks, which look the module up and do nothing
    // when GetModule returns null.
    hooks.addGuideModule = [](GameMgr& gameMgr) { gameMgr.AddCom<Halvern::GuideModule>(); };
    hooks.startGuide = [](GameMgr& gameMgr) {
        if (auto* guide = gameMgr.GetModule<Halvern::GuideModule>()) guide->StartGuide();
    };
    hooks.startGuideTrack = [](GameMgr& gameMgr) {
        if (auto* guide = gameMgr.GetModule<Halvern::GuideModule>()) guide->StartGuideTrack();
    };
    // Goes to GuideMgr directly, so it needs neither a GameMgr nor the guide module.
    hooks.isGuideFinish = [](int guideID) { return Halvern::GuideMgr::IsGuideFinish(guideID); };
    hooks.finishAllGuides = [] {
        // Marks each row of the guide table as finished, whether or not that guide was ever
        // started; an empty table marks nothing.
        for (const Halvern::TDGuide& row : Halvern::TDGuideTable::dataList()) Halvern::GuideMgr::SaveFinishGuideID(row.Id());
    };
}

}  // namespace Fenmark::Game

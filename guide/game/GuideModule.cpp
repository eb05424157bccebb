/*
 * Joins the game's trigger and command classes to the guide registries and then starts the
 * tracking of guides. The two type lists are the single source for both registration and the name
 * queries, so a class added to a list appears in both. Two flags order the start: StartGuide must
 * have passed before StartGuideTrack does anything, and each takes effect once.
 */
#include "guide/game/GuideModule.h"

#include "framework/data/AppConfig.h"
#include "guide/core/OpenPanelCommand.h"
#include "guide/core/UINodeVisibleTrigger.h"
#include "guide/game/FlowCommands.h"
#include "guide/game/ForcingCommands.h"
#include "guide/game/GameTriggers.h"
#include "guide/game/GuidePointCommands.h"
#include "guide/game/HighlightUIsCommand.h"
#include "guide/game/WordsCommands.h"

namespace Halvern {

namespace {

namespace G = Fenmark::Game;

using CustomTriggers = GuideTriggerList<G::ChanceAddTrigger, UINodeInvisibleTrigger, G::MoveEnableTrigger, G::ExpMaxTrigger,
                                        G::TaskCompleteTrigger, G::GuidePropertyCompleteTrigger, G::EmptySlotTrigger,
                                        G::UICloseTrigger, G::LevelBeginTrigger, G::EnterSceneTrigger, G::PassStageTrigger,
                                        G::BoosterTrigger, G::SkillReadyTrigger, G::OreReadyTrigger, G::EnterChapterTrigger>;

// One class per line, in registration order.
using CustomCommands = GuideCommandList<
    G::WaitCommand,
    G::HighlightUIsCommand,
    G::ButtonDragCommand,
    G::CharaWordsCommand,
    G::FloatWordsCommand,
    OpenTopPanelCommand,
    G::GuideEliminateCommand,
    G::RefreshPauseCommand,
    G::MyGuideWordsCommand,
    G::GuideLevelCommand,
    G::MyButtonHackCommand,
    G::MyButtonClickHackCommand,
    G::FinishGuideStageCommand,
    G::GuideBoosterCommand,
    G::GuideSkillCommand,
    G::GuideChapterCommand,
    G::FinishStepCommand>;

}  // namespace

void GuideModule::StartGuide() {
    // The flag is set only after the switch was found on, so a call made with the switch off
    // changes nothing and a later call can still start the guide.
    if (m_IsGuideStarted || !AppConfig::S().isGuideActive()) return;
    m_IsGuideStarted = true;
    InitCustomTrigger();
    InitCustomCommand();
}

void GuideModule::StartGuideTrack() {
    // A call that comes too early is dropped, not remembered: the caller has to call again after
    // StartGuide.
    if (!m_IsGuideStarted || m_IsTracking) return;
    m_IsTracking = true;
    GuideMgr::S()->StartGuideTrack();
}

void GuideModule::InitCustomTrigger() { CustomTriggers::Register(); }

void GuideModule::InitCustomCommand() { CustomCommands::Register(); }

std::vector<std::string> GuideModule::CustomTriggerNames() { return CustomTriggers::Names(); }

std::vector<std::string> GuideModule::CustomCommandNames() { return CustomCommands::Names(); }

}  // namespace Halvern

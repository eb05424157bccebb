#include "guide/game/FlowCommands.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/AppLoopMgr.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "game/core/EventID.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "guide/core/IUINodeFinder.h"

namespace Fenmark::Game {

// --- the real-time wait

void WaitCommand::SetParam(const Halvern::GuideArgs& args) {
    if (Halvern::GuideArg::Count(args) == 0) {
        Halvern::Log::w("GuideHandCommand Init With Invalid Param.");
        return;
    }
    DelayCommand::SetParam(args);
}

// --- the pause button

void RefreshPauseCommand::SetParam(const Halvern::GuideArgs& args) {
    if (const auto text = Halvern::GuideArg::Text(args, 0)) m_Status = Halvern::Helper::String2Bool(*text);
}

void RefreshPauseCommand::OnStart() {
    Halvern::EventSystem::S().Send(EventID::OnRefreshPauseStatus, {Engine::Value(m_Status)});
}

// --- the first stage

void FinishGuideStageCommand::OnStart() {
    GameData* data = PlayerInfoMgr::data();
    CHECK_OR_WARN_RETURN_VOID(data != nullptr, "FinishGuideStageCommand: no player record; the first level stays open");
    // A step that runs again (a resumed guide) must not move the player on a second time.
    const bool isRaised = data->currentLevel == 1;
    const bool isTopped = data->GetLevelStar(1) < 3;
    if (isRaised) data->AddLevel(1);
    if (isTopped) data->SetLevelStar(1, 3);
    // Written at once, as a won level is: the guide's own record is, and a restart must not
    // find guide 1 finished over a first level the save never got.
    if (isRaised || isTopped) (void)PlayerInfoMgr::Save(false);
}

// --- finishing on a node

FinishStepCommand::~FinishStepCommand() { RemoveHook(); }

void FinishStepCommand::SetParam(const Halvern::GuideArgs& args) {
    if (Halvern::GuideArg::Count(args) == 0) return;
    m_Finder = Halvern::GuideArg::As<Halvern::IUINodeFinder>(args, 0);
}

void FinishStepCommand::OnStart() {
    m_Finish = false;
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!node) {
        m_Finish = true;
        return;
    }
    m_TargetNode = node;
    if (Halvern::AppLoopMgr* loop = Halvern::AppLoopMgr::S()) {
        loop->onUpdate += Halvern::Run<>(this, &FinishStepCommand::Update);
        m_IsHooked = true;
    }
}

void FinishStepCommand::Update() {
    if (m_Finish) return;
    const Engine::Transform* node = m_TargetNode.Get();
    if (!node || !node->GetGameObject()->IsActiveSelf()) return;  // a destroyed node is not active
    m_Finish = true;
    FinishStep();
}

void FinishStepCommand::OnFinish(bool forceClean) {
    (void)forceClean;
    RemoveHook();
}

void FinishStepCommand::RemoveHook() {
    if (!m_IsHooked) return;
    m_IsHooked = false;
    if (Halvern::AppLoopMgr* loop = Halvern::AppLoopMgr::Live()) loop->onUpdate -= Halvern::Run<>(this, &FinishStepCommand::Update);
}

}  // namespace Fenmark::Game

/*
 * Adds the game's modules to GameMgr, which must already exist, then sets up colours and sign-in
 * and finishes within OnBegin.
 */
#include "game/boot/InitModuleNode.h"

#include "framework/core/Log.h"
#include "framework/data/SignSystem.h"
#include "game/boot/CommonResModule.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/GameMgr.h"
#include "game/boot/InputModule.h"
#include "game/boot/UIDataModule.h"
#include "game/ui/ColorModule.h"

namespace Fenmark::Game {

void InitModuleNode::OnBegin() {
    Halvern::Log::i("ExecuteNode:InitModuleNode");
    GameBootHooks& hooks = GameBootHooks::Get();
    GameBootHooks::Call(hooks.initAllAdData);
    GameMgr* gameMgr = GameMgr::S();
    gameMgr->AddCom<UIDataModule>();
    gameMgr->AddCom<InputModule>();
    gameMgr->AddCom<CommonResModule>();
    // The guide modules come through an optional hook; when it is unset, the start goes on without
    // them.
    if (hooks.addGuideModule) hooks.addGuideModule(*gameMgr);
    ColorModule::Init();
    Halvern::SignSystem::S().InitSignSystem();
    SetIsFinish(true);
}

}  // namespace Fenmark::Game

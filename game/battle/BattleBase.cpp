/*
 * Adds the render component before the state machine, so the cast is built by the time the machine
 * enters Loading.
 */
#include "game/battle/BattleBase.h"

#include "game/battle/BattleFSMCompo.h"
#include "game/battle/BattleRenderCompo.h"

namespace Fenmark::Game {

BattleBase::BattleBase(Halvern::ResLoader* loader, const TDLevelConfig* levelConfig) : m_LvlConf(levelConfig) {
    m_Render = AddComponent(std::make_unique<BattleRenderCompo>(loader, levelConfig));
    m_Fsm = AddComponent(std::make_unique<BattleFSMCompo>());
}

}  // namespace Fenmark::Game

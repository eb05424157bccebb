#pragma once

#include "game/roles/EntityBase.h"

namespace Halvern {
class ResLoader;
}

namespace Fenmark::Game {

class BattleFSMCompo;
class BattleRenderCompo;
class TDLevelConfig;

// One level's fight as an entity: its render component builds the cast (scene model, heroes,
// every wave's monsters) as the entity is made, its state machine runs the waves and turns.
// Made by the battle manager at level start and ended by it at level end. Shared (see
// EntityBase); main thread only.
class BattleBase : public EntityBase {
public:
    // The whole cast is built and the machine is in Loading when this returns.
    BattleBase(Halvern::ResLoader* loader, const TDLevelConfig* levelConfig);

    [[nodiscard]] const TDLevelConfig* levelConfig() const { return m_LvlConf; }
    [[nodiscard]] BattleFSMCompo* fsm() const { return m_Fsm; }
    [[nodiscard]] BattleRenderCompo* render() const { return m_Render; }

private:
    const TDLevelConfig* m_LvlConf;       // the table's row; tables outlive fights
    BattleRenderCompo* m_Render = nullptr;  // owned by the component list
    BattleFSMCompo* m_Fsm = nullptr;        // owned by the component list
};

}  // namespace Fenmark::Game

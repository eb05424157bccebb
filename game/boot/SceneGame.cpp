#include "game/boot/SceneGame.h"

#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/save/PlayerInfoMgr.h"

namespace Fenmark::Game {

void SceneGame::OnSceneLoaded(const Halvern::EventParam& args) {
    int level = 0;
    if (!args.empty() && args[0].TryGet(level)) {
        m_LevelId = level;
    } else {
        const GameData* data = PlayerInfoMgr::data();
        m_LevelId = data ? data->currentLevel : 0;
    }
    int dungeon = -1;
    m_DungeonId = args.size() > 1 && args[1].TryGet(dungeon) ? dungeon : -1;
    Halvern::EventSystem::S().Send(EventID::OnSceneLoaded);
}

}  // namespace Fenmark::Game

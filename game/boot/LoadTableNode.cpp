#include "game/boot/LoadTableNode.h"

#include "framework/core/Log.h"
#include "game/boot/GameMgr.h"
#include "game/tables/TableModule.h"

namespace Fenmark::Game {

void LoadTableNode::OnBegin() {
    Halvern::Log::i("ExecuteNode:LoadTableNode");
    m_TableModule = GameMgr::S()->AddCom<TableModule>();
}

void LoadTableNode::OnExecute() {
    // A refused module (one was there already) reads nothing: take the one the manager has.
    if (!m_TableModule) m_TableModule = GameMgr::S()->GetModule<TableModule>();
    SetIsFinish(m_TableModule != nullptr && m_TableModule->isTableLoadFinish());
}

}  // namespace Fenmark::Game

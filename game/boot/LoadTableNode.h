#pragma once

#include "framework/core/ExecuteNode.h"

namespace Fenmark::Game {

class TableModule;

// Second start step: adds the table module (which starts reading the start-up tables on
// the worker) and holds the process until every table is read.
class LoadTableNode : public Halvern::ExecuteNode {
public:
    void OnBegin() override;
    void OnExecute() override;

private:
    TableModule* m_TableModule = nullptr;  // owned by the game manager, which outlives the process
};

}  // namespace Fenmark::Game

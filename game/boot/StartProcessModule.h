#pragma once

#include "framework/core/AbstractStartProcess.h"

namespace Fenmark::Game {

// The game's start process: environment, tables, modules, login, one after another. Added
// to the game manager when it starts; takes itself off when its last step ended.
class StartProcessModule : public Halvern::AbstractStartProcess {
protected:
    void InitExechuteContainer() override;
};

}  // namespace Fenmark::Game

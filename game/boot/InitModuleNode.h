#pragma once

#include "framework/core/ExecuteNode.h"

namespace Fenmark::Game {

// Third start step, once the tables are read: the ad data, the panel registry, input,
// common resources and the guide modules, the colour settings and the sign-in week; done
// at once.
class InitModuleNode : public Halvern::ExecuteNode {
public:
    void OnBegin() override;
};

}  // namespace Fenmark::Game

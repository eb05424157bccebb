#pragma once

#include "framework/core/ExecuteNode.h"

namespace Fenmark::Game {

// First start step: the bundle index, the application configuration and the shared random
// seed; done at once.
class InitEnvironmentNode : public Halvern::ExecuteNode {
public:
    void OnBegin() override;
};

}  // namespace Fenmark::Game

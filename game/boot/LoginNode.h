#pragma once

#include "framework/core/ExecuteNode.h"

namespace Fenmark::Game {

// Last start step: there is no account to sign in to; it logs and is done.
class LoginNode : public Halvern::ExecuteNode {
public:
    void OnExecute() override;
};

}  // namespace Fenmark::Game

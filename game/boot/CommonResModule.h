#pragma once

#include "framework/core/AbstractModule.h"

namespace Fenmark::Game {

// Loads the resources every screen shares (the default button sound) into the shared
// resource holder when the start process adds it.
class CommonResModule : public Halvern::AbstractModule {
protected:
    void OnComAwake() override;
};

}  // namespace Fenmark::Game

#pragma once

#include "framework/core/AbstractApplicationMgr.h"
#include "framework/core/TComponentSingletonAttribute.h"

namespace Fenmark::Game {

// The game's application object on "[App]/ApplicationMgr": after the framework is up it sets
// the frame rate and the tweening package, starts the SDKs, keeps the screen awake and
// makes the game manager. Lives for the whole process; main thread.
class ApplicationMgr : public Halvern::AbstractApplicationMgr<ApplicationMgr> {
public:
    static constexpr std::string_view kAbsolutePath = Halvern::SingletonPath::kApplicationMgr;

protected:
    void InitThirdLibConfig() override;
    void InitAppEnvironment() override;
    void StartGame() override;
};

}  // namespace Fenmark::Game

#pragma once

#include "framework/core/AbstractSceneCom.h"
#include "framework/core/IModule.h"

namespace Halvern {

// A scene component that a module manager files under its short class name.
class AbstractSceneModule : public AbstractSceneCom, public IModule {};

}  // namespace Halvern

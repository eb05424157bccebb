#pragma once

#include "framework/core/AbstractCom.h"
#include "framework/core/IModule.h"

namespace Halvern {

// A plain component that a module manager files under its short class name.
class AbstractModule : public AbstractCom, public IModule {};

}  // namespace Halvern

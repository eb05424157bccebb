#pragma once

#include "framework/core/TSingleton.h"
#include "guide/core/GuideCreatorMap.h"

#include <memory>

namespace Halvern {

class IRuntimeParam;

// Runtime parameters by class name (the names a CommonParam cell uses). Their objects are
// shared by the triggers and commands of the row that name them. Process-wide.
class RuntimeParamFactory : public TSingleton<RuntimeParamFactory>,
                            public GuideCreatorMap<std::shared_ptr<IRuntimeParam>> {
public:
    using GuideCreatorMap<std::shared_ptr<IRuntimeParam>>::Create;  // not the singleton's own
    using RuntimeParamCreator = Creator;
};

}  // namespace Halvern

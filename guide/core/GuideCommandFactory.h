#pragma once

#include "framework/core/TSingleton.h"
#include "guide/core/GuideCreatorMap.h"

#include <memory>

namespace Halvern {

class AbstractGuideCommand;

// Guide commands by class name (the names a step's Command cell uses). Process-wide.
class GuideCommandFactory : public TSingleton<GuideCommandFactory>,
                            public GuideCreatorMap<std::unique_ptr<AbstractGuideCommand>> {
public:
    using GuideCreatorMap<std::unique_ptr<AbstractGuideCommand>>::Create;  // not the singleton's own
    using GuideCommandCreator = Creator;
};

}  // namespace Halvern

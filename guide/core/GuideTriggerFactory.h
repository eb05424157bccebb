#pragma once

#include "framework/core/TSingleton.h"
#include "guide/core/GuideCreatorMap.h"

#include <memory>

namespace Halvern {

class ITrigger;

// Guide triggers by class name (the names a Trigger or JumpTrigger cell uses). Process-wide.
class GuideTriggerFactory : public TSingleton<GuideTriggerFactory>,
                            public GuideCreatorMap<std::unique_ptr<ITrigger>> {
public:
    using GuideCreatorMap<std::unique_ptr<ITrigger>>::Create;  // not the singleton's own
    using GuideTriggerCreator = Creator;
};

}  // namespace Halvern

#pragma once

#include "guide/core/GuideArgs.h"

namespace Halvern {

// A value built from a common-parameter entry of a guide row and handed to that row's
// triggers and commands as an argument object (a node finder, a node-returning call).
class IRuntimeParam {
public:
    virtual ~IRuntimeParam() = default;
    virtual void SetParam(const GuideArgs& args) = 0;
};

}  // namespace Halvern

#pragma once

#include "framework/res/IRes.h"

#include <string>

namespace Halvern {

// What code that holds resources asks of a loader.
class IResLoader {
public:
    virtual ~IResLoader() = default;

    virtual bool Add2Load(const std::string& name, const ResListener& listener = {}, bool lastOrder = true) = 0;
    virtual void ReleaseAllRes() = 0;
    virtual void UnloadImage(bool flag) = 0;
};

}  // namespace Halvern

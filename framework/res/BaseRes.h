#pragma once

#include "framework/res/AbstractRes.h"

namespace Halvern {

// Base of the kinds that hold one engine asset (built-in, bundle asset, scene): releasing
// unloads the asset through the engine, except a template of scene objects, and drops it.
class BaseRes : public AbstractRes {
protected:
    void OnReleaseRes() override;
};

}  // namespace Halvern

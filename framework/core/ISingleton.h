#pragma once

namespace Halvern {

// What every singleton offers its getter: one call right after creation, before anyone
// but the creating code can reach the instance.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

}  // namespace Halvern

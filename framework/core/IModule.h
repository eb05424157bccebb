#pragma once

namespace Halvern {

// Marks a component that a module manager files under its short class name.
class IModule {
public:
    virtual ~IModule() = default;
};

}  // namespace Halvern

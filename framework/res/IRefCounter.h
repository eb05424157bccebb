#pragma once

namespace Halvern {

// A reference count that loaders raise and lower on the resources they hold.
class IRefCounter {
public:
    virtual ~IRefCounter() = default;

    [[nodiscard]] virtual int refCount() const = 0;
    virtual void AddRef() = 0;
    virtual void SubRef() = 0;
};

}  // namespace Halvern

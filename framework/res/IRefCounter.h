#pragma once

#include "framework/core/LifeToken.h"

namespace Halvern {

// A reference count that the resource handles (ResRef) raise and lower on the resources they
// hold. Nothing else calls AddRef or SubRef: a reference is held by a handle and given back
// when the handle goes.
class IRefCounter {
public:
    virtual ~IRefCounter() = default;

    [[nodiscard]] virtual int refCount() const = 0;
    virtual void AddRef() = 0;
    virtual void SubRef() = 0;
    // Reads dead once the counted object is gone, so a handle outliving it gives nothing back.
    [[nodiscard]] virtual LifeWatch life() const = 0;
};

}  // namespace Halvern

#pragma once

#include "framework/core/LifeToken.h"

namespace Halvern {

class IRes;

// One reference on a resource, held for as long as the handle lives: taken when the handle
// is made from a resource, given back when it is reset, replaced or destroyed. The only way
// code holds a resource; nobody counts by hand. A handle whose resource object is gone (its
// manager died first) reads null and gives nothing back. Move-only; main thread only.
class ResRef {
public:
    ResRef() = default;
    // Takes one reference on res (none for null).
    explicit ResRef(IRes* res);
    ~ResRef() { Reset(); }
    ResRef(ResRef&& other) noexcept;
    ResRef& operator=(ResRef&& other) noexcept;
    ResRef(const ResRef&) = delete;
    ResRef& operator=(const ResRef&) = delete;

    // The resource, or null when the handle is empty or the resource is gone.
    [[nodiscard]] IRes* Get() const { return m_Life.IsAlive() ? m_Res : nullptr; }
    IRes* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool Holds(const IRes* res) const { return res && Get() == res; }

    // Gives the reference back now; the handle is empty afterwards.
    void Reset();

private:
    IRes* m_Res = nullptr;
    LifeWatch m_Life;
};

}  // namespace Halvern

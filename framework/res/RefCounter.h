#pragma once

#include "framework/core/LifeToken.h"
#include "framework/res/IRefCounter.h"

namespace Halvern {

// A plain reference count. OnZeroRef runs when a SubRef takes the count from exactly 1 to 0;
// counting below zero is not prevented and does not call it again. Main thread only.
class RefCounter : public IRefCounter {
public:
    [[nodiscard]] int refCount() const override { return m_RefCount; }
    void AddRef() override;
    void SubRef() override;
    [[nodiscard]] LifeWatch life() const override { return m_Life.Watch(); }

protected:
    virtual void OnZeroRef() {}
    // Back to zero without OnZeroRef (a pooled object being reset); handles from its last use
    // read dead.
    void ResetRefCount() {
        m_RefCount = 0;
        m_Life.Renew();
    }

private:
    int m_RefCount = 0;
    LifeToken m_Life;
};

}  // namespace Halvern

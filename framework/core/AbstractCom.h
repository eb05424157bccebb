#pragma once

#include "framework/core/ComOrderDefine.h"
#include "framework/core/ICom.h"

namespace Halvern {

// A plain component that an actor owns and ticks itself, in comOrder. Derive and fill
// the On... hooks (all empty). Main thread only.
class AbstractCom : public ICom {
public:
    [[nodiscard]] AbstractActor* actor() const final { return m_Actor; }
    [[nodiscard]] int comOrder() const override { return ComOrderDefine::DEFAULT; }
    // Binds to the actor, then OnActorBind and OnComAwake.
    void AwakeCom(AbstractActor* actor) final;
    // OnComDestroy, then unbinds.
    void DestroyCom() final;

    void OnComStart() override {}
    void OnComEnable() override {}
    void OnComUpdate(float /*dt*/) override {}
    void OnComLateUpdate(float /*dt*/) override {}
    void OnComDisable() override {}

protected:
    virtual void OnActorBind(AbstractActor* /*actor*/) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}

private:
    AbstractActor* m_Actor = nullptr;  // the owner while hosted
};

}  // namespace Halvern

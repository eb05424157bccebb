#pragma once

namespace Halvern {

class AbstractActor;

// Everything an actor hosts: plain components it ticks itself and scene components that
// sit on its object. The actor never calls OnComEnable or OnComDisable.
class ICom {
public:
    virtual ~ICom() = default;

    // The owning actor; nullptr before AwakeCom and after DestroyCom.
    [[nodiscard]] virtual AbstractActor* actor() const = 0;
    // Tick order among plain components: higher orders tick first.
    [[nodiscard]] virtual int comOrder() const = 0;
    virtual void AwakeCom(AbstractActor* actor) = 0;
    virtual void OnComStart() = 0;
    virtual void OnComEnable() = 0;
    virtual void OnComUpdate(float dt) = 0;
    virtual void OnComLateUpdate(float dt) = 0;
    virtual void OnComDisable() = 0;
    virtual void DestroyCom() = 0;
};

}  // namespace Halvern

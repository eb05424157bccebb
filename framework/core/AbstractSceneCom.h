#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/ComOrderDefine.h"
#include "framework/core/ICom.h"

namespace Halvern {

// A component an actor hosts that is also a scene component on the actor's object: the
// engine gives it its per-frame calls (Update, LateUpdate), never the actor. Removing it
// from the actor destroys it as a scene component; destroying it leaves its actor too.
// Main thread only.
class AbstractSceneCom : public Engine::Behaviour, public ICom {
public:
    ~AbstractSceneCom() override;

    [[nodiscard]] AbstractActor* actor() const final { return m_AbstractActor; }
    [[nodiscard]] int comOrder() const override { return ComOrderDefine::DEFAULT; }
    void AwakeCom(AbstractActor* actor) final;
    // OnComDestroy, unbind, then destroy this scene component.
    void DestroyCom() final;

    void OnComStart() override {}
    void OnComEnable() override {}
    void OnComDisable() override {}
    // Not offered: the engine ticks scene components. Throws NotSupportedException.
    void OnComUpdate(float dt) final;
    void OnComLateUpdate(float dt) final;

protected:
    virtual void OnActorBind(AbstractActor* /*actor*/) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}

    // Engine teardown: a component destroyed while still hosted is taken out of its actor
    // first, so the actor never keeps a destroyed component.
    void OnDestroy() final;

private:
    friend class AbstractActor;
    AbstractActor* m_AbstractActor = nullptr;  // the owner from AwakeCom to DestroyCom
    Engine::Ref<AbstractActor> m_Host;          // the actor hosting it, from AddCom to RemoveCom
};

}  // namespace Halvern

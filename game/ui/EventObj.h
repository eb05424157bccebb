#pragma once

#include <vector>

#include "framework/core/OnEvent.h"
#include "framework/res/PoolObjectComponent.h"

namespace Fenmark::Game {

// Base of pooled scene objects that listen to game events: the derived class names its
// events in SetInterestEvent; the object listens on the global bus from wake to destruction.
// Main thread only.
class EventObj : public Halvern::PoolObjectComponent {
public:
    [[nodiscard]] virtual const std::vector<int>& InterestEvents() const { return m_InteresetEvents; }
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    virtual void HandleEvent(int eventId, const Halvern::EventParam& args) { (void)eventId, (void)args; }
    virtual void SendEvent(int eventId, const Halvern::EventParam& args);

protected:
    virtual void SetInterestEvent() = 0;
    void Awake() override;
    void OnDestroy() override;

    std::vector<int> m_InteresetEvents;

private:
    void OnBusEvent(int key, const Halvern::EventParam& args) { HandleEvent(key, args); }
};

}  // namespace Fenmark::Game

#pragma once

#include "framework/core/OnEvent.h"
#include "game/ui/UIBaseCtrller.h"

namespace Fenmark::Game {

// The homeland panel's production clock and harvest: catches up with the time the panel was
// closed when it opens, lets the ready amounts grow every second while it is open, and
// harvests into the wallets, or opens the wallet-limit notice when a harvest would not fit.
// Part of the homeland panel's template; main thread.
class HomelandProduceCtrller : public UIBaseCtrller {
public:
    void OnOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

    virtual void OnGetProduceSource(int key, const Halvern::EventParam& args);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnDestroy() override;

private:
    void OnTick(int count);
    void StopTimer();

    int m_Timer = -1;  // the one-second production step, -1 when none runs
    Halvern::OnEvent m_OnGetProduceSource{this, &HomelandProduceCtrller::OnGetProduceSource};
};

}  // namespace Fenmark::Game

#pragma once

#include "framework/core/OnEvent.h"
#include "game/ui/UIBaseCtrller.h"

#include <string_view>

namespace Fenmark::Game {

// The homeland panel's build queue and upgrade clock: starts upgrades, announces finished
// ones, quickens running ones (free below the free time, once by a rewarded ad, else for
// diamonds) and, while the panel is open, checks the upgrades every second. Part of the
// homeland panel's template; main thread.
class HomelandBuildCtrller : public UIBaseCtrller {
public:
    void OnOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

    virtual void OnAddBuildList(int key, const Halvern::EventParam& args);
    virtual void OnOverBuild(int key, const Halvern::EventParam& args);
    virtual void OnQuickenBuild(int key, const Halvern::EventParam& args);

    // Takes seconds off the running upgrade of that building.
    static void SubBuildTime(std::string_view key, int seconds);
    // The quicken ad's reward: the building is found by its key when the answer comes, so
    // an answer after the panel closed still quickens the upgrade (and nothing else).
    static void OnAdQuickenRewarded(const std::string& key);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnDestroy() override;

private:
    void OnTick(int count);
    void StopTimer();
    void StopListening();

    int m_Timer = -1;  // the one-second check, -1 when none runs
    Halvern::OnEvent m_OnAddBuildList{this, &HomelandBuildCtrller::OnAddBuildList};
    Halvern::OnEvent m_OnOverBuild{this, &HomelandBuildCtrller::OnOverBuild};
    Halvern::OnEvent m_OnQuickenBuild{this, &HomelandBuildCtrller::OnQuickenBuild};
};

}  // namespace Fenmark::Game

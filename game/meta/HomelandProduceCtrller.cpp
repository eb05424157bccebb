/*
 * Drives production through events and does no arithmetic itself. Opening starts an endless
 * one-second timer, registers for harvest requests and sends the offline event once; each tick
 * then sends the online event. A harvest request names a building and ends either in the harvest
 * or in the limit notice.
 */
#include "game/meta/HomelandProduceCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Timer.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/meta/HomelandUiTools.h"
#include "game/save/HomelandData.h"

#include <string>

namespace Fenmark::Game {

void HomelandProduceCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<HomelandProduceCtrller>().Base<UIBaseCtrller>();
}

void HomelandProduceCtrller::OnOpen(const Halvern::EventParam& args) {
    UIBaseCtrller::OnOpen(args);
    // Opening twice without a close must not leave two timers running, or production would step
    // twice a second.
    StopTimer();
    if (Halvern::Timer* timer = Halvern::Timer::S()) {
        m_Timer = timer->Post2Really(Halvern::Run<int>(this, &HomelandProduceCtrller::OnTick), 1.f, -1);
    }
    // Removing the handler first keeps it registered once after a repeated opening; registered
    // twice, one request would harvest twice.
    Halvern::EventSystem::S().UnRegister(EventID::OnGetProduceSource, m_OnGetProduceSource);
    Halvern::EventSystem::S().Register(EventID::OnGetProduceSource, m_OnGetProduceSource);
    // Production of the time the panel was closed.
    Halvern::EventSystem::S().Send(EventID::OnProduceSourceOffline);
}

void HomelandProduceCtrller::OnClose() {
    UIBaseCtrller::OnClose();
    StopTimer();
    Halvern::EventSystem::S().UnRegister(EventID::OnGetProduceSource, m_OnGetProduceSource);
}

// The timer and the event system both call back into this object, so both ties are cut here even
// when OnClose was not run before.
void HomelandProduceCtrller::OnDestroy() {
    StopTimer();
    Halvern::EventSystem::S().UnRegister(EventID::OnGetProduceSource, m_OnGetProduceSource);
}

void HomelandProduceCtrller::OnTick(int /*count*/) { Halvern::EventSystem::S().Send(EventID::OnProduceSourceOnline); }

void HomelandProduceCtrller::StopTimer() { HomelandUiTools::CancelTimer(m_Timer); }

void HomelandProduceCtrller::OnGetProduceSource(int /*key*/, const Halvern::EventParam& args) {
    if (args.empty()) return;
    const std::string key = args[0].ToString();
    HomelandData* building = HomelandUiTools::Building(key);
    if (building == nullptr) return;
    // True means the harvest fits. Harvest shows its own error message on failure, so its result
    // is not needed.
    if (building->CheckedLikeLimit()) {
        (void)HomelandUiTools::Harvest(key);
        return;
    }
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) {
        ui->OpenTopPanel(UIID::SourceLimitTipsPanel, nullptr, {Engine::Value(key), Engine::Value(building->CheckedLimit())});
    }
}

}  // namespace Fenmark::Game

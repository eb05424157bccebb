#include "cash/rewards/SmallPaymentCtl.h"

#include "framework/core/EventSystem.h"
#include "game/boot/GameplayMgr.h"
#include "game/core/EventID.h"

namespace Fenmark::Game {

void SmallPaymentCtl::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    Halvern::EventSystem::S().Register(EventID::OnIsControlChanged,
                                       Halvern::OnEvent(this, &SmallPaymentCtl::OnIsControlChanged));
}

void SmallPaymentCtl::OnIsControlChanged(int /*key*/, const Halvern::EventParam& /*args*/) {
    const GameplayMgr* gameplay = GameplayMgr::S();
    m_IsActive = gameplay != nullptr && !gameplay->IsOrganic();
}

void SmallPaymentCtl::ResetForTest() {
    if (m_IsInit) {
        Halvern::EventSystem::S().UnRegister(EventID::OnIsControlChanged,
                                             Halvern::OnEvent(this, &SmallPaymentCtl::OnIsControlChanged));
    }
    m_IsInit = false;
    m_IsActive = false;
}

}  // namespace Fenmark::Game

#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/TSingleton.h"

namespace Fenmark::Game {

// The small cash-out ladder. It shows only to installs that are not organic: once started it
// follows EventID::OnIsControlChanged and reads the gameplay's organic flag; the manual
// override (GameplayMgr::SetIsControl) sets isActive directly. Main thread.
class SmallPaymentCtl : public Halvern::TSingleton<SmallPaymentCtl> {
public:
    // Starts the ladder: listens for the control change (once however often it is called).
    void Init();
    [[nodiscard]] bool isInit() const { return m_IsInit; }
    [[nodiscard]] bool isActive() const { return m_IsActive; }
    void SetIsActive(bool isActive) { m_IsActive = isActive; }

    // Stopped and hidden again (tests).
    void ResetForTest();

private:
    friend class Halvern::TSingleton<SmallPaymentCtl>;
    SmallPaymentCtl() = default;
    void OnIsControlChanged(int key, const Halvern::EventParam& args);

    bool m_IsInit = false;
    bool m_IsActive = false;  // the ladder is shown
};

}  // namespace Fenmark::Game

#pragma once

#include "engine/base/DateTime.h"
#include "framework/core/OnEvent.h"
#include "framework/core/TSingleton.h"
#include "game/core/SmallCashoutTaskKind.h"

#include <memory>
#include <string>

namespace Engine {
class NativeObject;
}

namespace Fenmark::Game {

// The current tier's conditions (nothing in the game reads it yet).
struct SmallPaymentTaskEntity {
    int allNum = 1;
    int goalKind = static_cast<int>(SmallCashoutTaskKind::none);
    float goalNum = 0.f;
};

// The small cash-out ladder: one tier per row of the country's cash-out table, each paid
// once its conditions (sign-in days, player level, money) are met. Counts sign-in days (one
// per new local calendar day, reported to the cash-reward service as the sign mission),
// picks the current tier, measures tiers for the panels, records paid tiers and holds the
// Brazilian wallet binding. Shown only to installs that are not organic: it follows
// EventID::OnIsControlChanged and the gameplay's organic flag; the manual override
// (GameplayMgr::SetIsControl) sets isActive directly. Main thread.
class SmallPaymentCtl : public Halvern::TSingleton<SmallPaymentCtl> {
public:
    static constexpr const char* kSignMissionId = "6940005";
    static constexpr const char* kSignDayKey = "CurSignDay";
    static constexpr const char* kLastSignDateKey = "LastSignDate";
    static constexpr float kDayCheckSeconds = 3.f;

    // Starts the ladder once however often it is called: the control change and paid-tier
    // listeners, the wallet callback, the sign-day count and its checker, the current tier.
    void Init();
    [[nodiscard]] bool isInit() const { return m_IsInit; }
    [[nodiscard]] bool isActive() const { return m_IsActive; }
    void SetIsActive(bool isActive) { m_IsActive = isActive; }

    // --- the ladder
    [[nodiscard]] int curSignDay() const { return m_CurSignDay; }
    // -1 before Init, -2 when every tier is paid, else the first unpaid tier's id.
    [[nodiscard]] int curShowItemId() const { return m_CurShowItemId; }
    [[nodiscard]] const SmallPaymentTaskEntity& curItemTaskInfo() const { return m_CurItemTaskInfo; }
    // The first open condition of a tier; none when all are met or every tier is paid.
    [[nodiscard]] SmallCashoutTaskKind GetTaskFirstUnCompleteKindById(int id) const;
    // How many conditions of a tier are met.
    [[nodiscard]] int GetTaskCompleteNumById(int id) const;
    // The measure of one condition kind now.
    [[nodiscard]] float MeasureOf(SmallCashoutTaskKind kind) const;
    // Whether a tier was paid (its "star<id>" preference).
    [[nodiscard]] static bool IsTierPaid(int id);
    // The tier's label in the service's success report: its cash amount past the named tiers.
    [[nodiscard]] static std::string TierLabel(int id);
    void SetCurShowTask(SmallCashoutTaskKind kind);
    [[nodiscard]] bool HaveNoTask() const { return m_CurShowItemId == -2; }
    void GetCurFirstUncompleteTask() const {}

    // --- the Brazilian wallet
    [[nodiscard]] bool IsBrazilianWalletBound() const { return m_IsBrazilianWalletBound; }
    void SetIsBrazilianWalletBound(bool isBound) { m_IsBrazilianWalletBound = isBound; }
    // Opens the wallet's binding screen (0) or the wallet (1) on the platform side.
    void OpenBrWalletUrl(int num);
    // The platform's current activity, fetched once.
    [[nodiscard]] std::shared_ptr<Engine::NativeObject> ActivityObject();
    // The platform class of the wallet screens: the application identifier + ".BRWalletAuthActivity".
    [[nodiscard]] static std::string WalletActivityClass();

    // The day checker's pass (every 3 s of real time once started).
    void OnPassDayEvent();
    void OnWithDrawTaskSuccess(int key, const Halvern::EventParam& args);

    // Stopped and hidden again (tests).
    void ResetForTest();

private:
    friend class Halvern::TSingleton<SmallPaymentCtl>;
    SmallPaymentCtl() = default;
    void OnIsControlChanged(int key, const Halvern::EventParam& args);
    void AddSignDay();
    void SaveDate();
    void DoSignMission();
    void UpdateNextShowItemId();
    void UpdateCurItemTaskInfo();
    void RigistBrazilianWalletCallBack();

    bool m_IsInit = false;
    bool m_IsActive = false;  // the ladder is shown
    std::string m_LastSignDateString;
    Engine::DateTime m_LastSignDate;
    int m_CurSignDay = 0;
    int m_CurShowItemId = -1;
    SmallPaymentTaskEntity m_CurItemTaskInfo;
    bool m_IsBrazilianWalletBound = false;
    std::shared_ptr<Engine::NativeObject> m_ActivityObject;
    int m_DayTimer = 0;
    int m_MissionTimer = 0;
    int m_ShowTimer = 0;
};

}  // namespace Fenmark::Game

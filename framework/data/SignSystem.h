#pragma once

#include "framework/core/EventSystem.h"
#include "framework/core/TSingleton.h"

#include <memory>
#include <string>
#include <string_view>

namespace Halvern {

// The weekly sign-in state: which day of the week's row the player may sign next, kept in
// two preferences keys per state ("signindex_key_week_1298", the last signed index, and
// "sign_key_week_1298", the day of the last sign in the fixed form of TimeHelper::ToDateText).
// Reloaded at each day change. Main thread only.
class SignSystem : public TSingleton<SignSystem> {
public:
    // One sign-in row of days 0 .. maxSignIndex.
    class SignState {
    public:
        // Loads once.
        SignState(std::string name, int maxSignIndex);

        void Check() { Load(); }
        void Load();
        void Save();
        // Signs today's index: false when nothing can be signed now.
        bool Sign();
        void Reset();
        // Marks today as signed without signing, then loads.
        void Reset2NextSignDay();

        [[nodiscard]] bool isSignAble() const { return m_SignAbleIndex >= 0; }
        [[nodiscard]] int lastSignIndex() const { return m_LastSignIndex; }
        [[nodiscard]] int signAbleIndex() const { return m_SignAbleIndex; }
        [[nodiscard]] int maxSignIndex() const { return m_MaxSignIndex; }
        [[nodiscard]] const std::string& lastSignDayIndexKey() const { return m_LastSignDayIndexKey; }
        [[nodiscard]] const std::string& lastSignDayKey() const { return m_LastSignDayKey; }

    private:
        void StartAgain();

        std::string m_Name;
        int m_MaxSignIndex = 0;
        std::string m_LastSignDayIndexKey;  // "signindex_key_{0}_1298"
        std::string m_LastSignDayKey;       // "sign_key_{0}_1298"
        int m_LastSignIndex = -1;
        int m_SignAbleIndex = -1;           // -1: cannot sign now
    };

    // Reloads the week state at each day change (EngineEventID::OnDateUpdate); calling it
    // again keeps one listener.
    void InitSignSystem();
    // Made on first use ("week", days 0 to 6).
    [[nodiscard]] SignState& weekSignState();

private:
    friend class TSingleton<SignSystem>;
    SignSystem() = default;

    // Loads the week state and sends EngineEventID::OnSignStateChange.
    void OnPassDayEvent(int key, const EventParam& param);
    // The bus listener: always the current instance, so one replaced by ResetInstance stops listening.
    static void OnDateUpdate(int key, const EventParam& param);

    std::unique_ptr<SignState> m_WeekSignState;
};

}  // namespace Halvern

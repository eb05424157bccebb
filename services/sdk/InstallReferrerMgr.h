#pragma once

#include "framework/core/TSingleton.h"

namespace Halvern {

// The install referrer: whether this install came through an ad campaign. The platform's
// answer arrives on one of its own threads (OnReferrerAnswer); it is handed to the main
// thread whole, and there the flags, the stored preference "AppsFlyerAttr" and the event
// SDKEventID::OnAFStatusFetched are set and sent together, so no reader on the main thread
// sees half an answer. Only the first answer counts. The desktop has no referrer, so it
// never answers by itself. Flags are read on the main thread.
class InstallReferrerMgr : public TSingleton<InstallReferrerMgr> {
public:
    static constexpr const char* kAttributionPreference = "AppsFlyerAttr";

    // Asks the platform for the referrer (nothing to ask on the desktop).
    void Init() {}

    // --- the answer
    // Any thread: the platform's callback (and tests). Dropped, with a warning, when there
    // is no main-thread handler to take it.
    void OnReferrerAnswer(bool isNonOrganicUser);
    // Main thread: the answer applied. A second answer is ignored.
    void ApplyAnswer(bool isNonOrganicUser);

    [[nodiscard]] bool isInit() const { return m_IsInit; }
    [[nodiscard]] bool isNonOrganicUser() const { return m_IsNonOrganicUser; }

    // Unanswered again (tests).
    void ResetForTest() {
        m_IsInit = false;
        m_IsNonOrganicUser = false;
    }

private:
    friend class TSingleton<InstallReferrerMgr>;
    InstallReferrerMgr() = default;

    bool m_IsInit = false;            // the referrer answered (main thread)
    bool m_IsNonOrganicUser = false;  // its answer; false until then
};

}  // namespace Halvern

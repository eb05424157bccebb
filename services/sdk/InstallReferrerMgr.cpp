#include "services/sdk/InstallReferrerMgr.h"

#include "engine/platform/Preferences.h"
#include "framework/core/EventSystem.h"
#include "framework/core/IThreadHandler.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/core/ThreadMgr.h"

namespace Halvern {

void InstallReferrerMgr::OnReferrerAnswer(bool isNonOrganicUser) {
    IThreadHandler* mainThread = ThreadMgr::S().mainThread();
    if (!mainThread) {
        Log::w("InstallReferrerMgr: no main thread to take the referrer's answer; dropped");
        return;
    }
    mainThread->PostAction(Run<>([isNonOrganicUser] { InstallReferrerMgr::S().ApplyAnswer(isNonOrganicUser); }));
}

void InstallReferrerMgr::ApplyAnswer(bool isNonOrganicUser) {
    if (m_IsInit) return;
    Log::i("install referer geted => {0}", isNonOrganicUser ? "non-organic" : "organic");
    m_IsNonOrganicUser = isNonOrganicUser;
    m_IsInit = true;
    if (Engine::Preferences::GetString(kAttributionPreference).empty()) {
        Engine::Preferences::SetString(kAttributionPreference, isNonOrganicUser ? "non-organic" : "organic");
        Engine::Preferences::Save();
    }
    EventSystem::S().Send(SDKEventID::OnAFStatusFetched);
}

}  // namespace Halvern

/*
 * Starts the services in two stages around the permission dialog. Init brings up remote
 * configuration and analytics, then asks for permissions. The second stage,
 * InitSDKAfterRequestPermission, is reached by an answer or by the wait timer, whichever comes
 * first, and m_PermissionChecked lets it run once. Each service starts inside RunStep, so a
 * failing one is logged and the next still gets its turn.
 */
#include "services/sdk/SDKMgr.h"

#include "engine/scene/Object.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/core/Timer.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/notify/NotificationMgr.h"
#include "services/sdk/AndroidPermissionDefine.h"
#include "services/sdk/FirebaseMgr.h"
#include "services/sdk/InstallReferrerMgr.h"
#include "services/social/SocialMgr.h"

namespace Halvern {

void SDKMgr::RunStep(const char* name, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Log::e(e, std::string("SDKMgr: ") + name);
    } catch (...) {
        Log::e("SDKMgr: {0} failed", name);
    }
}

void SDKMgr::Init() {
    if (m_IsInit) return;
    // Set before the steps run, so a call made from within one of them returns at once.
    m_IsInit = true;
    Log::i("Init[SDKMgr]");
    RunStep("FirebaseMgr.Init", [] {
        if (FirebaseMgr* firebase = FirebaseMgr::S()) firebase->Init();
    });
    RunStep("DataAnalysisMgr.Init", [] {
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->Init();
    });
    CheckPermission();
}

void SDKMgr::CheckPermission() {
    const std::vector<std::string> permissions{AndroidPermissionDefine::READ_PHONE_STATE,
                                               AndroidPermissionDefine::WRITE_EXTERNAL_STORAGE,
                                               AndroidPermissionDefine::ACCESS_COARSE_LOCATION};
    // A plugin that never answers must not hold every service back: after the wait the
    // start-up goes on as for a refusal.
    if (Timer* timer = Timer::S(); timer && s_PermissionWaitSeconds > 0.f) {
        m_PermissionWaitTimer = timer->Post2Really(Run<int>(this, &SDKMgr::OnPermissionWaitOver), s_PermissionWaitSeconds);
    }
    // The answer may come after this object is destroyed, so the callback holds a reference it
    // checks instead of a bare pointer.
    Engine::Ref<SDKMgr> self(this);
    const auto answered = [self](const std::string& /*permission*/) {
        if (SDKMgr* mgr = self.Get()) mgr->InitSDKAfterRequestPermission();
    };
    // The same callback serves all three outcomes, since the start-up goes on whatever the user
    // chose. If the request throws, the error is logged and the running timer still leads to the
    // second stage.
    RunStep("RequestPermissions",
            [&] { CustomExtensions::RequestPermissions(permissions, answered, answered, answered); });
    Log::i("Init[SDKMgr] Permissions");
}

void SDKMgr::OnPermissionWaitOver(int /*tick*/) {
    // Cleared first because this timer has fired; the call below then has nothing to cancel.
    m_PermissionWaitTimer = -1;
    if (m_PermissionChecked) return;
    Log::w("SDKMgr: no permission answer after {0} s; going on as for a refusal", s_PermissionWaitSeconds);
    InitSDKAfterRequestPermission();
}

void SDKMgr::InitSDKAfterRequestPermission() {
    // Three permissions can bring several answers; those after the first, or after the wait is
    // over, end here.
    if (m_PermissionChecked) return;
    m_PermissionChecked = true;
    if (m_PermissionWaitTimer > 0) {
        if (Timer* timer = Timer::S()) timer->Cancel(m_PermissionWaitTimer);
        m_PermissionWaitTimer = -1;
    }
    RunStep("InstallReferrerMgr.GetInstallReferer", [] { InstallReferrerMgr::S().GetInstallReferer(); });
    RunStep("DataAnalysisMgr.InitSupplement", [] {
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->InitSupplement();
    });
    RunStep("SocialMgr.Init", [] { SocialMgr::S().Init(); });
    RunStep("AdsMgr.Init", [] { AdsMgr::S().Init(); });
    // Runs even when AdsMgr.Init threw, because each step is guarded separately.
    RunStep("AdsMgr.InitAllAdData", [] { AdsMgr::S().InitAllAdData(); });
    RunStep("AdsMgr.PreloadAllAd", [] { AdsMgr::S().PreloadAllAd(); });
    RunStep("NotificationMgr.Init", [] {
        if (NotificationMgr* notifications = NotificationMgr::S()) notifications->Init();
    });
    // Sent last, so listeners run after every service above has had its attempt to start.
    RunStep("OnPemissionCallBack", [] { EventSystem::S().Send(SDKEventID::OnPemissionCallBack); });
    Log::i("Init[SDKMgr] After Permission");
}

void SDKMgr::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    // Looks for an existing hub instead of calling S(), and leaves retention alone until its
    // adapter is ready, as focus can arrive before the start-up has got that far.
    DataAnalysisMgr* hub = Engine::Object::FindObjectOfType<DataAnalysisMgr>();
    if (hub && hub->isAdapterInited()) hub->CheckRetention(true);
}

void SDKMgr::OnDestroy() {
    // Without the cancel the timer could still call into this destroyed object.
    if (m_PermissionWaitTimer > 0) {
        if (Timer* timer = Engine::Object::FindObjectOfType<Timer>()) timer->Cancel(m_PermissionWaitTimer);
        m_PermissionWaitTimer = -1;
    }
}

}  // namespace Halvern

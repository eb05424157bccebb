#pragma once

#include "framework/core/Run.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"

#include <functional>
#include <vector>

namespace Halvern {

// The SDK start-up on "[SDK]/SDKMgr", started once by the application object: the remote
// configuration (which starts the milestone managers when its fetch ends), the analytics
// hub, then one request for three runtime permissions. The first answer of any kind (or, when
// none comes within the bounded wait, a refusal) runs the rest once, in order: the install
// referrer, the analytics adapters, the ads' data and preload, the notification channel, then
// SDKEventID::OnPemissionCallBack. Each step runs in its own guard, so one that throws is
// logged and the later ones still run. A regained focus checks day-1 retention once the
// adapters exist. Main thread.
class SDKMgr : public TComponentSingleton<SDKMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kSDKMgr;
    // How long a permission request may stay unanswered (real time) before it counts as refused.
    static constexpr float kDefaultPermissionWaitSeconds = 10.f;

    // Logs "Init[SDKMgr]", starts the hub and asks for the permissions; a second call does nothing.
    void Init();
    void CheckPermission();
    // The start-up's continuation; runs at most once.
    void InitSDKAfterRequestPermission();
    void RegisterFilebaseDepInitCB(Run<> callback) { m_FirebaseDepFuncs.push_back(std::move(callback)); }

    [[nodiscard]] bool isInit() const { return m_IsInit; }
    [[nodiscard]] bool permissionChecked() const { return m_PermissionChecked; }
    [[nodiscard]] static float permissionWaitSeconds() { return s_PermissionWaitSeconds; }
    static void SetPermissionWaitSeconds(float seconds) { s_PermissionWaitSeconds = seconds; }

    void OnApplicationFocus(bool hasFocus) override;

protected:
    void OnDestroy() override;

private:
    // Runs one step in its own guard: a failure is logged with the step's name.
    static void RunStep(const char* name, const std::function<void()>& step);
    void OnPermissionWaitOver(int tick);

    bool m_IsInit = false;
    bool m_PermissionChecked = false;        // the continuation ran; never reset
    int m_PermissionWaitTimer = -1;          // the bounded wait for the first answer
    std::vector<Run<>> m_FirebaseDepFuncs;   // nothing calls or reads them
    static inline float s_PermissionWaitSeconds = kDefaultPermissionWaitSeconds;
};

}  // namespace Halvern

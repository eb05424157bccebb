/*
 * Passes permission checks and requests to the native permission plugin, and stands in for it with
 * refusals where it does not exist. Each call goes through GetPermissionService, which fills the
 * shared activity and plugin references on first use. Answers do not come back as return values
 * but through the AndroidPermissionCallback handed over with the request. The framework reaches
 * the same static methods through the hook object.
 */
#include "services/sdk/AndroidPermissionsManager.h"

#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeObject.h"
#include "framework/core/Log.h"
#include "services/sdk/AndroidPermissionCallback.h"

namespace Halvern {

std::shared_ptr<Engine::NativeObject> AndroidPermissionsManager::m_Activity;
std::shared_ptr<Engine::NativeObject> AndroidPermissionsManager::m_PermissionService;

namespace {

class PermissionHook : public IPermissionHook {
public:
    bool IsPermissionGranted(const std::string& permission) override {
        return AndroidPermissionsManager::IsPermissionGranted(permission);
    }
    void Request(const std::vector<std::string>& permissions, PermissionCallbacks callbacks) override {
        // The three actions are moved into a new callback object; shared ownership lets it outlive
        // this call until the answers have come.
        AndroidPermissionsManager::RequestPermission(
            permissions, std::make_shared<AndroidPermissionCallback>(std::move(callbacks.onGranted),
                                                                     std::move(callbacks.onDenied),
                                                                     std::move(callbacks.onDeniedAndDontAskAgain)));
    }
};

}  // namespace

std::shared_ptr<Engine::NativeObject> AndroidPermissionsManager::GetPermissionService() {
    if (!m_Activity) m_Activity = Engine::NativeBridge::CurrentActivity();
    // A null result is not remembered as final: the next call tries again.
    if (!m_PermissionService) m_PermissionService = Engine::NativeClass(kPluginClass).New();
    return m_PermissionService;
}

bool AndroidPermissionsManager::IsPermissionGranted(const std::string& name) {
    auto service = GetPermissionService();
    if (!service) return false;
    // An answer that holds no bool counts as not granted, the same as a missing plugin.
    return service->Call("IsPermissionGranted", m_Activity, name).Get<bool>(false);
}

void AndroidPermissionsManager::RequestPermission(const std::string& name,
                                                  const std::shared_ptr<AndroidPermissionCallback>& callback) {
    RequestPermission(std::vector<std::string>{name}, callback);
}

void AndroidPermissionsManager::RequestPermission(const std::vector<std::string>& names,
                                                  const std::shared_ptr<AndroidPermissionCallback>& callback) {
    auto service = GetPermissionService();
    if (!service) {
        // Nothing on this platform would ever answer; the request counts as refused.
        Log::w("AndroidPermissionsManager: no permission plugin on this platform; the request counts as refused");
        if (callback) {
            // Going through Invoke by method name uses the handler the callback registered for the
            // plugin, so the refusal is relayed to the main thread like a real answer. Two names
            // give two refusals.
            for (const std::string& name : names) callback->Invoke("OnPermissionDenied", Engine::MakeNativeArgs(name));
        }
        return;
    }
    // All names go to the plugin in one request with one callback.
    service->Call("RequestPermissionAsync", m_Activity, names, callback);
}

IPermissionHook& AndroidPermissionsManager::Hook() {
    static PermissionHook s_Hook;
    return s_Hook;
}

void AndroidPermissionsManager::ResetForTest() {
    // Both go together, so that the next call reads the activity and makes the plugin afresh.
    m_Activity.reset();
    m_PermissionService.reset();
}

}  // namespace Halvern

#pragma once

#include "framework/core/ServiceHooks.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class NativeObject;
}

namespace Halvern {

class AndroidPermissionCallback;

// The bridge to the platform's runtime-permission plugin: asks whether a permission is
// granted and requests permissions; the answers come later through the callback. A
// platform without the plugin (the desktop) has no runtime permissions: a request there is
// answered as refused, on the main thread. Main thread.
class AndroidPermissionsManager {
public:
    static constexpr const char* kPluginClass = "com.fenmark.permissions.PermissionPlugin";

    AndroidPermissionsManager() = delete;

    [[nodiscard]] static bool IsPermissionGranted(const std::string& name);
    static void RequestPermission(const std::string& name, const std::shared_ptr<AndroidPermissionCallback>& callback);
    // Returns at once.
    static void RequestPermission(const std::vector<std::string>& names,
                                  const std::shared_ptr<AndroidPermissionCallback>& callback);
    // The plugin as the framework's permission hook (CustomExtensions::RequestPermissions).
    [[nodiscard]] static IPermissionHook& Hook();
    // Forgets the cached activity and plugin (tests, after the bridge's reset).
    static void ResetForTest();

private:
    static std::shared_ptr<Engine::NativeObject> GetPermissionService();

    static std::shared_ptr<Engine::NativeObject> m_Activity;           // the current activity, read once
    static std::shared_ptr<Engine::NativeObject> m_PermissionService;  // the plugin's instance
};

}  // namespace Halvern

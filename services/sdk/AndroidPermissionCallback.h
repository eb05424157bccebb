#pragma once

#include "engine/platform/NativeProxy.h"
#include "framework/core/Run.h"

#include <functional>
#include <string>

namespace Halvern {

// The permission plugin's callback interface on this side. The plugin may answer on any
// thread: each answer (the permission's name) is carried whole to the main thread and only
// there reaches the listeners. A refusal for good with no listener of its own goes to the
// refusal listeners. Shared with the plugin for as long as it may answer.
class AndroidPermissionCallback : public Engine::NativeProxy {
public:
    static constexpr const char* kInterfaceName = "IPermissionRequestResult2";
    using Action = std::function<void(const std::string& permission)>;

    // Each given (non-empty) action joins its event.
    AndroidPermissionCallback(Action onGranted, Action onDenied, Action onDeniedAndDontAskAgain);

    // --- the plugin's calls (main thread; the bridge's handlers relay to them)
    void OnPermissionGranted(const std::string& name) const;
    void OnPermissionDenied(const std::string& name) const;
    void OnPermissionDeniedAndDontAskAgain(const std::string& name) const;

    Run<std::string> OnPermissionGrantedAction;
    Run<std::string> OnPermissionDeniedAction;
    Run<std::string> OnPermissionDeniedAndDontAskAgainAction;
};

}  // namespace Halvern

#pragma once

#include "engine/platform/NativeProxy.h"
#include "framework/core/Run.h"

namespace Halvern {

// The install-referrer class's callback interface on this side. The class may answer on
// any thread: the answer (organic or not) is carried whole to the main thread and only
// there raised, with this proxy as the sender (identity only). Shared with the platform.
class InstallResultAndroidProxy : public Engine::NativeProxy {
public:
    static constexpr const char* result_Interface_Name = "com.zozorezove.installreferer.IInstallRefererResult";
    using ResultEvent = Run<const InstallResultAndroidProxy*, bool>;

    // The listener joins the event before the platform can answer.
    explicit InstallResultAndroidProxy(ResultEvent listener);

    // Main thread: raises the event when it has listeners.
    void onReceiveRefererResult(bool isOrganic) const;

    ResultEvent OnReceiveRefererResult;
};

}  // namespace Halvern

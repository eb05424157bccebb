#include "services/sdk/InstallResultAndroidProxy.h"

#include "services/sdk/MainThreadRelay.h"

namespace Halvern {

InstallResultAndroidProxy::InstallResultAndroidProxy(ResultEvent listener) : NativeProxy(result_Interface_Name) {
    OnReceiveRefererResult = std::move(listener);
    // The event as it stands travels with the answer: the task needs nothing of the proxy.
    On("onReceiveRefererResult", [listeners = OnReceiveRefererResult, self = this](const Engine::NativeArgs& args) {
        const bool isOrganic = !args.empty() && args[0].Get<bool>(false);
        RelayToMainThread("InstallResultAndroidProxy", [listeners, self, isOrganic] {
            if (listeners) listeners(self, isOrganic);
        });
        return Engine::Value();
    });
}

void InstallResultAndroidProxy::onReceiveRefererResult(bool isOrganic) const {
    if (OnReceiveRefererResult) OnReceiveRefererResult(this, isOrganic);
}

}  // namespace Halvern

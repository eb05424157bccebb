#pragma once

#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"

namespace Halvern {

// The SDK start-up on "[SDK]/SDKMgr", started by the application object beside the boot.
// On the desktop there is no analytics hub or permission dialog: it logs and starts the
// install referrer. Main thread.
class SDKMgr : public TComponentSingleton<SDKMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kSDKMgr;

    // Logs "Init[SDKMgr]" and starts the SDKs; a second call does nothing.
    void Init();
    [[nodiscard]] bool isInit() const { return m_IsInit; }

private:
    bool m_IsInit = false;
};

}  // namespace Halvern

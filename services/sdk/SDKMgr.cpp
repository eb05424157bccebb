#include "services/sdk/SDKMgr.h"

#include "framework/core/Log.h"
#include "services/sdk/InstallReferrerMgr.h"

namespace Halvern {

void SDKMgr::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    Log::i("Init[SDKMgr]");
    InstallReferrerMgr::S().Init();
}

}  // namespace Halvern

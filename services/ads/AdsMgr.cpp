#include "services/ads/AdsMgr.h"

namespace Halvern {

void AdsMgr::InitAllAdData() { m_IsAdDataInit = true; }

void AdsMgr::PreloadAllAd() { ++m_PreloadCount; }

}  // namespace Halvern

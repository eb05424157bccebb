/*
 * Latches a started flag once, and only while the configuration has guides active; a refused call
 * may be repeated later.
 */
#include "guide/core/GuideModule.h"

#include "framework/data/AppConfig.h"

namespace Halvern {

void GuideModule::StartGuide() {
    if (m_IsGuideStarted || !AppConfig::S().isGuideActive()) return;
    m_IsGuideStarted = true;
}

}  // namespace Halvern

/*
 * Forwards both queries straight to the engine's device information, with no caching or fallback
 * of its own.
 */
#include "framework/core/DeviceInfoHelper.h"

#include "engine/platform/DeviceInfo.h"

namespace Halvern {

std::string DeviceInfoHelper::GetDeviceModel() { return Engine::DeviceInfo::GetDeviceModel(); }

std::string DeviceInfoHelper::GetUUID() { return Engine::DeviceInfo::GetDeviceUniqueIdentifier(); }

}  // namespace Halvern

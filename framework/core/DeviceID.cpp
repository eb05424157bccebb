/*
 * Joins a platform id, read through an optional callback, to the engine's device identifier with
 * an underscore. A missing callback, an empty result and a caught std::exception all give
 * "android".
 */
#include "framework/core/DeviceID.h"

#include <exception>

#include "engine/platform/DeviceInfo.h"
#include "framework/core/Log.h"

namespace Halvern {

std::string DeviceID::GetAndroidID() {
    std::string id;
    if (s_Reader) {
        try {
            id = s_Reader();
        } catch (const std::exception& e) {
            Log::e("{0}", e.what());
            id.clear();
        }
    }
    return id.empty() ? "android" : id;
}

std::string DeviceID::Get() { return GetAndroidID() + "_" + Engine::DeviceInfo::GetDeviceUniqueIdentifier(); }

}  // namespace Halvern

#pragma once

#include <string>

namespace Halvern {

// Device identifiers for analytics and ads. There is no advertising id on this platform.
class DeviceInfoHelper {
public:
    DeviceInfoHelper() = delete;

    [[nodiscard]] static std::string GetIDFA() { return {}; }
    [[nodiscard]] static bool HasIDFA() { return false; }
    [[nodiscard]] static std::string GetDeviceModel();
    [[nodiscard]] static std::string GetUUID();
};

}  // namespace Halvern

#pragma once

#include <string>

namespace Engine {

// What the game may know of the device: a stable unique id (made once and kept
// in the persistent folder as "device_id"), the model and the operating system.
// Static; any thread.
class DeviceInfo {
public:
    static constexpr const char* kIdFileName = "device_id";

    // 32 lower-case hex digits, the same on every run of this install.
    [[nodiscard]] static std::string GetDeviceUniqueIdentifier();
    [[nodiscard]] static std::string GetDeviceModel();     // such as "PC x86_64"
    [[nodiscard]] static std::string GetOperatingSystem();  // such as "Linux 6.1.0-18-amd64"

    // --- tests
    // Forgets the id read so far and keeps the id file in `folder` (empty: the data folder).
    static void ResetForTest(const std::string& folder);
};

}  // namespace Engine

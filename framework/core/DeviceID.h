#pragma once

#include <functional>
#include <string>

namespace Halvern {

// The device id the cash-reward services send: the platform's own id (or "android" when it
// has none) joined to the engine's device unique identifier.
class DeviceID {
public:
    // Reads the platform's secure device id; may throw when it cannot be read.
    using AndroidIdReader = std::function<std::string()>;

    DeviceID() = delete;

    [[nodiscard]] static std::string Get();
    [[nodiscard]] static std::string GetAndroidID();

    static void SetAndroidIdReader(AndroidIdReader reader) { s_Reader = std::move(reader); }

private:
    static inline AndroidIdReader s_Reader;
};

}  // namespace Halvern

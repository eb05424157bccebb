#pragma once

#include <cstdint>
#include <vector>

namespace Halvern {

// The device's vibrator, as the platform layer installs it.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void Vibrate() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

// Haptic feedback. Without an installed vibrator (desktop) every call does nothing.
class CustomVibration {
public:
    CustomVibration() = delete;

    static void SetVibrator(IVibrator* vibrator) { s_Vibrator = vibrator; }  // not owned

    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    [[nodiscard]] static bool HasVibrator() { return true; }
    static void Cancel();

private:
    static inline IVibrator* s_Vibrator = nullptr;
};

}  // namespace Halvern

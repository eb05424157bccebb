/*
 * Forwards each vibration request to the installed vibrator, testing the pointer on every call;
 * requests made before SetVibrator are dropped, not kept for later.
 */
#include "framework/core/CustomVibration.h"

namespace Halvern {

void CustomVibration::Vibrate() {
    if (s_Vibrator) s_Vibrator->Vibrate();
}

void CustomVibration::Vibrate(std::int64_t milliseconds) {
    if (s_Vibrator) s_Vibrator->Vibrate(milliseconds);
}

void CustomVibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (s_Vibrator) s_Vibrator->Vibrate(pattern, repeat);
}

void CustomVibration::Cancel() {
    if (s_Vibrator) s_Vibrator->Cancel();
}

}  // namespace Halvern

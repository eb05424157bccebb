/*
 * Sets the five service hooks back to null in one call.
 */
#include "framework/core/ServiceHooks.h"

namespace Halvern {

void ServiceHooks::ResetForTest() {
    s_Analytics = nullptr;
    s_Ads = nullptr;
    s_Permissions = nullptr;
    s_FloatMessage = nullptr;
    s_Share = nullptr;
}

}  // namespace Halvern

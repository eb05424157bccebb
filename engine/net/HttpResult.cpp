/*
 * Words a time-out in whole milliseconds: 1.5 seconds gives "Operation timed out after 1500
 * milliseconds".
 */
#include "engine/net/HttpResult.h"

#include <cmath>

namespace Engine {

std::string HttpResult::TimeOutText(double timeoutSeconds) {
    const long long milliseconds = std::llround(timeoutSeconds * 1000.0);
    return "Operation timed out after " + std::to_string(milliseconds) + " milliseconds";
}

}  // namespace Engine

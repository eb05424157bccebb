/*
 * Writes a batch of strings to the log, one call per string.
 */
#include "framework/core/LogHelper.h"

#include "framework/core/Log.h"

namespace Halvern {

void LogHelper::LogArray(std::span<const std::string> values) {
    for (const std::string& value : values) Log::i(value);
}

}  // namespace Halvern

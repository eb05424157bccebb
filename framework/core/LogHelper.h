#pragma once

#include <span>
#include <string>

namespace Halvern {

// Small log conveniences over Log. Any thread.
class LogHelper {
public:
    LogHelper() = delete;
    // Each value as an information line (a format without arguments), in order; nothing for an empty array.
    static void LogArray(std::span<const std::string> values);
};

}  // namespace Halvern

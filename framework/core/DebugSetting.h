#pragma once

#include <string>

namespace Halvern {

// The switches DebugLogger::InitDebuggerLog takes, as a development build stores them.
struct DebugSetting {
    std::string m_DumpPath;       // folder of the log file; empty: the persistent data folder
    bool m_DumpToScreen = false;
    bool m_DumpToFile = true;
};

}  // namespace Halvern

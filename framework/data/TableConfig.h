#pragma once

#include "framework/data/TDTableMetaData.h"

#include <vector>

namespace Halvern {

// The tables the application reads at start-up, in reading order, filled by its table
// module before the read starts. Main thread only.
class TableConfig {
public:
    TableConfig() = delete;

    static std::vector<TDTableMetaData>& preLoadTableArray();
    // Set to an empty list by the application; nothing reads it.
    static std::vector<TDTableMetaData>& delayLoadTableArray();
};

}  // namespace Halvern

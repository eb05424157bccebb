/*
 * Hands out two function-local static lists by reference, each built empty on first use and shared
 * by all callers.
 */
#include "framework/data/TableConfig.h"

namespace Halvern {

std::vector<TDTableMetaData>& TableConfig::preLoadTableArray() {
    static std::vector<TDTableMetaData> s_PreLoad;
    return s_PreLoad;
}

std::vector<TDTableMetaData>& TableConfig::delayLoadTableArray() {
    static std::vector<TDTableMetaData> s_DelayLoad;
    return s_DelayLoad;
}

}  // namespace Halvern

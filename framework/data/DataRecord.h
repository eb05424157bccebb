#pragma once

#include "framework/data/IDataRecord.h"

#include <memory>

namespace Halvern {

// The global key-value record: a DataRecord_Default, made and loaded on first use, kept in
// the preferences under "DataRecord". Main thread only.
class DataRecord {
public:
    DataRecord() = delete;

    [[nodiscard]] static IDataRecord& S();
    // Replaces the global record (tests, another store); null is ignored.
    static void SetInstance(std::unique_ptr<IDataRecord> record);
};

}  // namespace Halvern

#pragma once

#include "framework/data/DataDirtyHandler.h"

namespace Halvern {

// The root record of one save file (see DataClassHandler). A record type also declares its
// JSON field table (JsonFieldTable.h). Main thread only.
class IDataClass : public DataDirtyHandler {
public:
    virtual ~IDataClass() = default;

    // Fills a newly created record with its starting values.
    virtual void InitWithEmptyData() {}
    // Runs once after every load or reset, with the record already in place.
    virtual void OnDataLoadFinish() {}
};

}  // namespace Halvern

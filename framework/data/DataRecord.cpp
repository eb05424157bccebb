/*
 * Keeps the process-wide record in one static slot: S fills it on first use and runs Init before
 * handing it out, while SetInstance stores its record as it comes, without Init.
 */
#include "framework/data/DataRecord.h"

#include "framework/data/DataRecord_Default.h"

namespace Halvern {
namespace {

std::unique_ptr<IDataRecord>& Record() {
    static auto* s_Record = new std::unique_ptr<IDataRecord>();  // kept through static teardown
    return *s_Record;
}

}  // namespace

IDataRecord& DataRecord::S() {
    std::unique_ptr<IDataRecord>& record = Record();
    if (!record) {
        record = std::make_unique<DataRecord_Default>();
        record->Init();
    }
    return *record;
}

void DataRecord::SetInstance(std::unique_ptr<IDataRecord> record) {
    // The previous record is destroyed here, so references taken from S earlier dangle.
    if (record) Record() = std::move(record);
}

}  // namespace Halvern

#pragma once

#include "framework/res/ResPackage.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Halvern {

class AssetDataTable;

// The bundles an update has finished so far, one line each in the package's
// "update_config.bin" ("name:md5:fileSize:buildTime"), so that an interrupted update is not
// downloaded again: the next check applies the record to the running index. Main thread.
class ResUpdateRecord {
public:
    struct RecordCell {
        std::string name;
        std::string md5;
        std::int64_t buildTime = 0;
        std::int32_t fileSize = 0;
    };

    explicit ResUpdateRecord(ResPackage package) : m_Package(std::move(package)) {}

    [[nodiscard]] std::string recordFilePath() const;
    [[nodiscard]] const std::vector<RecordCell>& records() const { return m_UpdateRecordList; }

    // Reads the file when it exists; lines of fewer than 4 fields or unreadable numbers are skipped.
    void Load();
    // Appends and flushes the line, keeping the file open.
    void AddRecord(const std::string& name, const std::string& md5, std::int32_t fileSize, std::int64_t buildTime);
    // Each recorded bundle's md5, build time and size go into the table (added when missing).
    void ModifyAssetDataTable(AssetDataTable& table) const;
    void Close();
    void Delete();

private:
    std::vector<RecordCell> m_UpdateRecordList;
    std::ofstream m_RecordFileStream;
    ResPackage m_Package;
};

}  // namespace Halvern

/*
 * Keeps the finished bundles both in memory and as lines of a text file, so that a later run can
 * pick them up. Load fills the list from the file, AddRecord extends both, and
 * ModifyAssetDataTable copies the list into an index. The file is opened for writing on the first
 * AddRecord and stays open until Close or Delete.
 */
#include "framework/res/ResUpdateRecord.h"

#include "framework/core/Log.h"
#include "framework/data/FilePath.h"
#include "framework/res/AssetDataTable.h"

#include <charconv>
#include <filesystem>
#include <sstream>

namespace Halvern {

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field: "120" passes, while "120x", an empty field or a value
    // too large for T fails.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string ResUpdateRecord::recordFilePath() const {
    return FilePath::persistentDataPath4Res() + m_Package.relativePath() + m_Package.packageName() + "/update_config.bin";
}

void ResUpdateRecord::Load() {
    const std::string path = recordFilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    // Cleared only once the file is open, so a missing file leaves the list as it was.
    m_UpdateRecordList.clear();
    std::stringstream text;
    text << in.rdbuf();
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty()) continue;
        std::vector<std::string_view> fields;
        std::string_view rest(line);
        while (true) {
            const std::size_t colon = rest.find(':');
            // At the last field colon is npos and substr takes all that remains. "a:9f:120:7"
            // gives four fields, and any beyond the fourth are ignored.
            fields.push_back(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
        if (fields.size() < 4) continue;
        RecordCell cell{std::string(fields[0]), std::string(fields[1]), 0, 0};
        if (!ParseNumber(fields[2], cell.fileSize) || !ParseNumber(fields[3], cell.buildTime)) {
            LOG_W("Update record {0}: unreadable line skipped: {1}", path, line);
            continue;
        }
        m_UpdateRecordList.push_back(std::move(cell));
    }
}

void ResUpdateRecord::AddRecord(const std::string& name, const std::string& md5, std::int32_t fileSize,
                                std::int64_t buildTime) {
    if (!m_RecordFileStream.is_open()) {
        const std::string path = recordFilePath();
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        // Append mode keeps the lines of an earlier, interrupted run.
        m_RecordFileStream.open(path, std::ios::binary | std::ios::app);
    }
    m_RecordFileStream << name << ':' << md5 << ':' << fileSize << ':' << buildTime << '\n';
    // Flushed per line, so a finished bundle does not wait in the stream's buffer and get lost if
    // the process dies.
    m_RecordFileStream.flush();
    // The cell takes build time before size, the reverse of the order in the line above.
    m_UpdateRecordList.push_back({name, md5, buildTime, fileSize});
}

void ResUpdateRecord::ModifyAssetDataTable(AssetDataTable& table) const {
    // Applied in list order, so for a name recorded twice the later cell wins.
    for (const RecordCell& cell : m_UpdateRecordList) {
        if (ABUnit* unit = table.GetABUnit(cell.name)) {
            unit->md5 = cell.md5;
            unit->buildTime = cell.buildTime;
            unit->fileSize = cell.fileSize;
        } else {
            table.AddAssetBundleName(cell.name, {}, cell.md5, 1, cell.buildTime);
        }
    }
}

void ResUpdateRecord::Close() {
    if (m_RecordFileStream.is_open()) m_RecordFileStream.close();
}

void ResUpdateRecord::Delete() {
    // Closed first, because some platforms refuse to remove an open file. The list in memory
    // stays.
    Close();
    std::error_code ec;
    std::filesystem::remove(recordFilePath(), ec);
}

}  // namespace Halvern

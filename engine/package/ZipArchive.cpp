#include "engine/package/ZipArchive.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

#include <zip.h>

#include <sstream>

namespace Engine {
namespace {

void LogError(std::string_view text) { LOG_E("{0}", text); }

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(const std::string& path) {
    int errorCode = 0;
    zip* handle = zip_open(path.c_str(), ZIP_RDONLY, &errorCode);
    if (!handle) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        LogError("ZipArchive: cannot open " + path + ": " + zip_error_strerror(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    return std::unique_ptr<ZipArchive>(new ZipArchive(path, handle));
}

ZipArchive::ZipArchive(std::string path, zip* handle) : m_Path(std::move(path)), m_Handle(handle) {
    const zip_int64_t count = zip_get_num_entries(m_Handle, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(m_Handle, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!raw) continue;
        std::string name = raw;
        if (name.empty() || name.back() == '/') continue;
        const int position = static_cast<int>(m_Names.size());
        m_Exact.emplace(name, position);
        m_Folded.emplace(ToLower(name), position);  // keeps the first of names equal but for case
        m_Names.push_back(std::move(name));
        m_ZipIndex.push_back(static_cast<std::uint64_t>(i));
    }
}

ZipArchive::~ZipArchive() {
    if (m_Handle) zip_discard(m_Handle);  // read only: nothing to write back
}

int ZipArchive::FindIndex(std::string_view name, bool ignoreCase) const {
    if (auto it = m_Exact.find(std::string(name)); it != m_Exact.end()) return it->second;
    if (!ignoreCase) return -1;
    auto it = m_Folded.find(ToLower(name));
    return it == m_Folded.end() ? -1 : it->second;
}

std::optional<std::string> ZipArchive::FindEntry(std::string_view name, bool ignoreCase) const {
    const int position = FindIndex(name, ignoreCase);
    if (position < 0) return std::nullopt;
    return m_Names[static_cast<size_t>(position)];
}

std::optional<std::vector<std::uint8_t>> ZipArchive::Read(std::string_view name, bool ignoreCase) const {
    const int position = FindIndex(name, ignoreCase);
    if (position < 0) return std::nullopt;
    return ReadAt(position);
}

std::optional<std::vector<std::uint8_t>> ZipArchive::ReadAt(int position) const {
    const std::string& name = m_Names[static_cast<size_t>(position)];
    const zip_uint64_t index = m_ZipIndex[static_cast<size_t>(position)];
    std::lock_guard<std::mutex> lock(m_Lock);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_Handle, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        LogError("ZipArchive: no size for " + name + " in " + m_Path);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(m_Handle, index, 0);
    if (!file) {
        LogError("ZipArchive: cannot open " + name + " in " + m_Path + ": " + zip_strerror(m_Handle));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<size_t>(stat.size));
    zip_uint64_t done = 0;
    bool isBroken = false;
    while (done < stat.size) {
        const zip_int64_t n = zip_fread(file, bytes.data() + done, stat.size - done);
        if (n <= 0) {
            isBroken = true;
            break;
        }
        done += static_cast<zip_uint64_t>(n);
    }
    // One more read reaches the end of the entry, where libzip checks the checksum.
    std::uint8_t extra = 0;
    if (!isBroken && zip_fread(file, &extra, 1) != 0) isBroken = true;
    std::string problem = isBroken ? zip_file_strerror(file) : std::string();
    zip_fclose(file);
    if (isBroken) {
        LogError("ZipArchive: cannot read " + name + " in " + m_Path + ": " + problem);
        return std::nullopt;
    }
    return bytes;
}

std::unique_ptr<std::istream> ZipArchive::OpenEntry(std::string_view name, bool ignoreCase) const {
    auto bytes = Read(name, ignoreCase);
    if (!bytes) return nullptr;
    auto stream = std::make_unique<std::istringstream>(std::string(bytes->begin(), bytes->end()), std::ios::binary);
    return stream;
}

}  // namespace Engine

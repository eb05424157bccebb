/*
 * Indexes a zip once through libzip, then serves its entries by name or position. The constructor
 * fills three parallel lists (names, libzip indexes, claimed sizes) and two maps from a name to a
 * position in them; nothing changes these later, which is why look-ups need no lock. Reads by name
 * resolve to a position and end in one streaming loop, which holds the mutex while it uses the
 * shared handle and compares the bytes delivered with the claimed size.
 */
#include "engine/package/ZipArchive.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

#include <zip.h>

#include <algorithm>
#include <sstream>

namespace Engine {
namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;         // bytes handed to a sink at a time
constexpr std::uint64_t kReserveLimit = 1 << 20;       // most reserved ahead of the bytes for a read

void LogError(std::string_view text) { LOG_E("{0}", text); }

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(const std::string& path) {
    int errorCode = 0;
    zip* handle = zip_open(path.c_str(), ZIP_RDONLY, &errorCode);
    if (!handle) {
        // With no handle to ask, the reason is only a code; its text belongs to this error object,
        // so it must be copied into the message before zip_error_fini.
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        LogError("ZipArchive: cannot open " + path + ": " + zip_error_strerror(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. From here the object owns the
    // handle.
    return std::unique_ptr<ZipArchive>(new ZipArchive(path, handle));
}

ZipArchive::ZipArchive(std::string path, zip* handle) : m_Path(std::move(path)), m_Handle(handle) {
    const zip_int64_t count = zip_get_num_entries(m_Handle, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(m_Handle, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!raw) continue;
        std::string name = raw;
        // Skipped entries make positions differ from libzip's indexes: "a/", "a/x", "b" are stored
        // as "a/x" at 0 and "b" at 1, with libzip indexes 1 and 2.
        if (name.empty() || name.back() == '/') continue;
        zip_stat_t stat;
        zip_stat_init(&stat);
        const bool hasSize = zip_stat_index(m_Handle, static_cast<zip_uint64_t>(i), 0, &stat) == 0 &&
                             (stat.valid & ZIP_STAT_SIZE) != 0;
        const int position = static_cast<int>(m_Names.size());
        // emplace leaves an existing key alone, so a name stored twice resolves to its first
        // entry; the second is reachable by position only.
        m_Exact.emplace(name, position);
        // Keeps the first of names equal but for case.
        if (!m_Folded.emplace(ToLower(name), position).second && !m_RepeatedName) m_RepeatedName = name;
        // name is emptied by this move, so the maps and the repeated name have to be filled first.
        m_Names.push_back(std::move(name));
        m_ZipIndex.push_back(static_cast<std::uint64_t>(i));
        m_Sizes.push_back(hasSize ? stat.size : 0);
    }
}

ZipArchive::~ZipArchive() {
    if (m_Handle) zip_discard(m_Handle);  // read only: nothing to write back
}

int ZipArchive::FindIndex(std::string_view name, bool ignoreCase) const {
    // An exact match wins even when case is ignored: with "A.txt" before "a.txt", "a.txt" finds
    // the second and "A.TXT" the first.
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
    const auto at = static_cast<std::size_t>(position);
    std::vector<std::uint8_t> bytes;
    // Grown as the bytes arrive, never reserved past what a small archive can honestly hold.
    bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(m_Sizes[at], kReserveLimit)));
    std::string problem;
    // This sink accepts every piece, so a failure means the size limit or the entry itself; the
    // bytes gathered so far are then dropped.
    const bool isRead = StreamEntry(at, kMaxReadBytes, [&bytes](const std::uint8_t* data, std::size_t count) {
        bytes.insert(bytes.end(), data, data + count);
        return true;
    }, problem);
    if (!isRead) {
        LogError("ZipArchive: cannot read " + m_Names[at] + " in " + m_Path + ": " + problem);
        return std::nullopt;
    }
    return bytes;
}

bool ZipArchive::StreamEntry(std::size_t position, std::uint64_t maxBytes, const ByteSink& sink, std::string& error) const {
    const std::uint64_t size = m_Sizes[position];
    if (size > maxBytes) {
        error = "it claims " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
        return false;
    }
    // Held through the whole loop, sink calls included. The mutex is not recursive, so a sink must
    // not read from the same archive.
    std::lock_guard<std::mutex> lock(m_Lock);
    zip_file_t* file = zip_fopen_index(m_Handle, m_ZipIndex[position], 0);
    if (!file) {
        error = zip_strerror(m_Handle);
        return false;
    }
    // The extra byte keeps the buffer usable for an empty entry: size 0 gives 1 byte, size 10
    // gives 11, and large entries stop at 65536.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(size + 1, kPieceBytes)));
    std::uint64_t done = 0;
    for (;;) {
        // One byte more than is left: an entry longer than it claims shows itself, and the read
        // that finds the end is where libzip checks the checksum.
        const std::uint64_t want = std::min<std::uint64_t>(size - done + 1, buffer.size());
        // With full reads, an entry of 100000 bytes is asked for 65536, then 34465 (one more than
        // the 34464 left), then 1, which has to return 0.
        const zip_int64_t n = zip_fread(file, buffer.data(), want);
        if (n < 0) {
            error = zip_file_strerror(file);
            break;
        }
        if (n == 0) {
            if (done != size) error = "it ends after " + std::to_string(done) + " of the " + std::to_string(size) + " bytes it claims";
            break;
        }
        done += static_cast<std::uint64_t>(n);
        // Tested before the piece is handed on, so the sink never receives more than the claimed
        // size in total.
        if (done > size) {
            error = "it holds more than the " + std::to_string(size) + " bytes it claims";
            break;
        }
        if (!sink(buffer.data(), static_cast<std::size_t>(n))) {
            error = "the read was stopped";
            break;
        }
    }
    zip_fclose(file);
    // error is written only on failure, so callers must pass it in empty; text left from an
    // earlier call would turn a good read into false.
    return error.empty();
}

std::unique_ptr<std::istream> ZipArchive::OpenEntry(std::string_view name, bool ignoreCase) const {
    auto bytes = Read(name, ignoreCase);
    if (!bytes) return nullptr;
    auto stream = std::make_unique<std::istringstream>(std::string(bytes->begin(), bytes->end()), std::ios::binary);
    return stream;
}

}  // namespace Engine

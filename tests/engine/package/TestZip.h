#pragma once

#include <zip.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace PackageTest {

// One file of a zip a test makes: entry name and bytes.
struct ZipEntry {
    std::string name;
    std::string bytes;
    bool isStored = false;  // kept uncompressed, so a test can damage its bytes in the file
};

// Writes a zip with the entries in the given order (deflated; a name ending in "/" is a
// folder entry); false when libzip fails.
inline bool WriteTestZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const ZipEntry& entry : entries) {
        if (!entry.name.empty() && entry.name.back() == '/') {  // a folder entry
            if (zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
                zip_discard(archive);
                return false;
            }
            continue;
        }
        // libzip reads the buffer when the archive is closed; the entries outlive that.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        if (entry.isStored) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    return zip_close(archive) == 0;
}

namespace detail {

inline std::uint32_t Read32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
inline std::uint16_t Read16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
inline void Write32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Calls edit(bytes, headerStart, nameStart, isCentral) for the local and the central header
// of the entry called name; the count of headers found.
template <class Edit>
int ForEachHeader(std::string& b, const std::string& name, Edit edit) {
    int found = 0;
    for (std::size_t at = 0; at + 46 <= b.size(); ++at) {
        const std::uint32_t signature = Read32(b, at);
        const bool isLocal = signature == 0x04034b50;
        const bool isCentral = signature == 0x02014b50;
        if (!isLocal && !isCentral) continue;
        const std::size_t nameStart = at + (isLocal ? 30 : 46);
        const std::size_t nameLength = Read16(b, at + (isLocal ? 26 : 28));
        if (nameStart + nameLength > b.size() || b.compare(nameStart, nameLength, name) != 0 || nameLength != name.size()) {
            continue;
        }
        edit(b, at, nameStart, isCentral);
        ++found;
    }
    return found;
}

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline void Spill(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace detail

// Rewrites the uncompressed size an entry claims (in its local and its central header), as a
// crafted archive would; false when the entry's headers are not both found.
inline bool ClaimSize(const std::string& path, const std::string& name, std::uint32_t size) {
    std::string b = detail::Slurp(path);
    const int found = detail::ForEachHeader(b, name, [size](std::string& bytes, std::size_t at, std::size_t, bool isCentral) {
        detail::Write32(bytes, at + (isCentral ? 24 : 22), size);
    });
    detail::Spill(path, b);
    return found == 2;
}

// Renames an entry in place (the new name of the same length), so an archive can hold a
// name twice, which libzip would not write.
inline bool RenameEntry(const std::string& path, const std::string& from, const std::string& to) {
    if (from.size() != to.size()) return false;
    std::string b = detail::Slurp(path);
    const int found = detail::ForEachHeader(b, from, [&to](std::string& bytes, std::size_t, std::size_t nameStart, bool) {
        bytes.replace(nameStart, to.size(), to);
    });
    detail::Spill(path, b);
    return found == 2;
}

}  // namespace PackageTest

#pragma once

#include <zip.h>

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

}  // namespace PackageTest

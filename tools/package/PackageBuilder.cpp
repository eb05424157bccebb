/*
 * Gathers the files of one or more data folders under their entry names, sorts them, refuses
 * duplicates and writes them into a zip beside the target, which is renamed into place as the last
 * step. Nothing touches the package at the target path before that rename. Failures are returned
 * as false with a text in error.
 */
#include "tools/package/PackageBuilder.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace Tools {
namespace {

namespace fs = std::filesystem;

// 2000-01-01 00:00 UTC: zip times cannot go below 1980, and a fixed one keeps builds repeatable.
constexpr std::time_t kEntryTime = 946684800;

// Looks at the last path component only; hidden parent folders are dealt with by the walk in
// CollectEntries, which does not descend into them.
bool IsSkipped(const fs::path& name) {
    const std::string text = name.filename().string();
    return text.empty() || text.front() == '.' || text.back() == '~';
}

std::string LibzipError(zip_t* archive) { return archive ? zip_strerror(archive) : "libzip failed"; }

}  // namespace

std::vector<std::string> PackageBuilder::CollectEntries(const std::string& dataFolder) {
    std::vector<std::string> entries;
    for (const char* root : kRoots) {
        const fs::path folder = fs::path(dataFolder) / root;
        std::error_code ec;
        // A folder need not have both roots; one that holds only assets simply gives no Resources
        // entries.
        if (!fs::is_directory(folder, ec)) continue;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (IsSkipped(it->path())) {
                // Skipping the folder's own entry is not enough: without this call the iterator
                // would still descend and pack the files inside a hidden folder.
                if (it->is_directory(ec)) it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file(ec)) continue;
            // Names are relative to the data folder and use forward slashes on each platform:
            // Levels/12.txt under Resources becomes "Resources/Levels/12.txt".
            entries.push_back((fs::path(root) / fs::relative(it->path(), folder)).generic_string());
        }
    }
    // Directory iteration has no defined order, so the sort is what makes the list repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool PackageBuilder::Build(const std::string& dataFolder, const std::string& packagePath, std::string& error) {
    return Build(std::vector<std::string>{dataFolder}, packagePath, error);
}

bool PackageBuilder::Build(const std::vector<std::string>& dataFolders, const std::string& packagePath,
                           std::string& error) {
    // Entry name -> the file it is packed from, sorted by entry name.
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& folder : dataFolders) {
        for (const std::string& entry : CollectEntries(folder)) {
            files.emplace_back(entry, (fs::path(folder) / entry).string());
        }
    }
    // Sorting across the folders also puts equal entry names side by side, so comparing neighbours
    // finds each clash.
    std::sort(files.begin(), files.end());
    for (size_t i = 1; i < files.size(); ++i) {
        if (files[i].first == files[i - 1].first) {
            error = "two folders give the entry " + files[i].first;
            return false;
        }
    }

    const std::string temporary = packagePath + ".tmp";
    std::error_code ec;
    // A leftover from an earlier run must go, because the existence test after closing takes a
    // file at this path for the new zip.
    fs::remove(temporary, ec);
    if (const fs::path parent = fs::path(packagePath).parent_path(); !parent.empty()) fs::create_directories(parent, ec);

    int code = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        error = "cannot create " + temporary;
        return false;
    }
    for (const auto& [entry, file] : files) {
        // This only describes the file; libzip reads its content in zip_close, so the files must
        // stay in place until then.
        zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
        const zip_int64_t index = source ? zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            error = "cannot add " + file + ": " + LibzipError(archive);
            // A successful zip_file_add hands the source to the archive; after a failure it is
            // still ours to free, and null is accepted.
            zip_source_free(source);
            zip_discard(archive);
            fs::remove(temporary, ec);
            return false;
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
    }
    // A failed close leaves the archive open, so the error text is read first and the archive then
    // discarded.
    if (zip_close(archive) != 0) {
        error = "cannot write " + temporary + ": " + LibzipError(archive);
        zip_discard(archive);
        fs::remove(temporary, ec);
        return false;
    }
    if (!fs::exists(temporary, ec)) {
        // libzip writes nothing for an archive without entries; the game still wants a package.
        static const unsigned char kEmptyZip[22] = {0x50, 0x4b, 0x05, 0x06};
        std::FILE* out = std::fopen(temporary.c_str(), "wb");
        if (!out || std::fwrite(kEmptyZip, 1, sizeof kEmptyZip, out) != sizeof kEmptyZip) {
            if (out) std::fclose(out);
            error = "cannot write " + temporary;
            return false;
        }
        std::fclose(out);
    }
    // Both paths lie in the same folder, so the rename stays within one file system and replaces
    // an existing package.
    fs::rename(temporary, packagePath, ec);
    if (ec) {
        error = "cannot rename " + temporary + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace Tools

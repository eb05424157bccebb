/*
 * Reads and writes a save record as a file with one backup beside it, and derives the record's
 * file name from its C++ type. Load moves from the file to the backup and stops at the first text
 * that decodes and that the caller's function accepts. Write goes the other way: the current file
 * becomes the backup before the new bytes take its place.
 */
#include "framework/data/SaveFile.h"

#include "engine/platform/SafeFile.h"
#include "framework/core/Log.h"
#include "framework/data/FilePath.h"
#include "framework/data/SerializeHelper.h"

#include <cxxabi.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace Halvern {

std::string SaveFile::BackupPathFor(const std::string& path) { return path + ".bak"; }

std::string SaveFile::CacheFolder() {
    std::string folder = FilePath::persistentDataPath() + "cache/";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::e("Cannot create the save folder {0}: {1}", folder, ec.message());
    return folder;
}

std::int32_t SaveFile::StableHash32(std::string_view text) {
    // Unsigned, because the multiplication is meant to wrap at 32 bits. An empty text returns this
    // start value, which is -2128831035 as a signed number.
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would change the hash and with it the file name.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

std::string SaveFile::FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc, so it has to be released with std::free. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string_view demangled = status == 0 && text ? text.get() : type.name();
    std::string name;
    name.reserve(demangled.size());
    for (std::size_t i = 0; i < demangled.size(); ++i) {
        // "A::B" becomes "A.B"; a single ":" is copied as it is.
        if (demangled[i] == ':' && i + 1 < demangled.size() && demangled[i + 1] == ':') {
            name.push_back('.');
            ++i;
        } else {
            name.push_back(demangled[i]);
        }
    }
    return name;
}

std::string SaveFile::RecordBaseName(std::string_view fullName, bool encrypt) {
    return encrypt ? std::to_string(StableHash32(fullName)) : std::string(fullName);
}

SaveFile::LoadResult SaveFile::Load(const std::string& path, bool encrypt, const UseText& use) {
    LoadResult result;
    for (const Source source : {Source::kFile, Source::kBackup}) {
        const std::string candidate = source == Source::kFile ? path : BackupPathFor(path);
        std::string text;
        const Engine::SafeFile::ReadResult read = Engine::SafeFile::ReadAll(candidate, text);
        // A missing file is no fault, as on a first start: nothing is logged and isWritable stays
        // true.
        if (read == Engine::SafeFile::ReadResult::kMissing) continue;
        if (read == Engine::SafeFile::ReadResult::kOk) {
            std::string error;
            if (text.empty()) {
                error = "the file is empty";
            } else if (SerializeHelper::DecodeFileText(text, encrypt, error) && use(text)) {
                result.source = source;
                return result;
            }
            if (!error.empty()) SerializeHelper::LogReadFailure("Save file " + candidate + " is unreadable: " + error);
        }
        // The flag stays false even when the backup then loads, so a caller has to look at
        // isWritable as well as source.
        if (!MoveAside(candidate)) result.isWritable = false;
    }
    return result;
}

bool SaveFile::Write(const std::string& path, std::string_view bytes) {
    // This has to come first, since the next step replaces the file. A failed backup is only
    // logged and does not stop the save.
    KeepBackup(path);
    return Engine::SafeFile::WriteAtomically(path, bytes);
}

void SaveFile::KeepBackup(const std::string& path) {
    std::error_code ec;
    // With no current file, an existing backup stays: after Load moved a damaged file aside, it
    // may be the only good copy.
    if (!std::filesystem::exists(path, ec)) return;
    const std::string backup = BackupPathFor(path);
    // A second name for the current file, renamed over the old backup: the file itself is
    // never touched, and the backup is the old one or the new one at every moment.
    const std::string link = Engine::SafeFile::TempPathFor(backup);
    ::unlink(link.c_str());
    // Both names now share one file. The backup still keeps the old content, because the later
    // write renames a new file over path instead of changing this one. link() fails if its target
    // name exists, hence the unlink before it.
    if (::link(path.c_str(), link.c_str()) == 0) {
        if (::rename(link.c_str(), backup.c_str()) == 0) return;
        ::unlink(link.c_str());
    }
    // Folders without hard links get a copy instead.
    std::string bytes;
    if (Engine::SafeFile::ReadAll(path, bytes) == Engine::SafeFile::ReadResult::kOk &&
        Engine::SafeFile::WriteAtomically(backup, bytes)) {
        return;
    }
    Log::w("No backup of the save file {0} could be made: {1}", path, std::strerror(errno));
}

bool SaveFile::MoveAside(const std::string& path) {
    const std::string moved = Engine::SafeFile::MoveAside(path);
    // An empty name means that the file was not moved.
    if (moved.empty()) {
        Log::e("Save file {0} cannot be moved aside: it is kept, and saves are refused this run.", path);
        return false;
    }
    Log::e("Save file {0} moved aside to {1}.", path, moved);
    return true;
}

}  // namespace Halvern

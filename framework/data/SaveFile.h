#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Halvern {

// The files behind one save record in "cache/" under the persistent data folder: the
// record's file and its backup "<file>.bak", the good copy the last save replaced.
// Writes never leave a half-written file behind: whatever moment a crash or kill strikes,
// the file holds the old save or the new one. A damaged file is moved aside under
// "<file>.corrupt-<UTC stamp>" (Engine::SafeFile::MoveAside), never overwritten. Stateless;
// main thread.
class SaveFile {
public:
    SaveFile() = delete;

    // Where a load found its record.
    enum class Source { kNone, kFile, kBackup };
    struct LoadResult {
        Source source = Source::kNone;
        // False when a damaged file could not be moved aside: saving would replace it, so
        // the caller must not write this run.
        bool isWritable = true;
    };
    // Decodes nothing itself: maps the JSON text into a record and runs its load hook; false
    // (with the reason logged) when the record cannot be used.
    using UseText = std::function<bool(std::string_view json)>;

    // --- names
    [[nodiscard]] static std::string BackupPathFor(const std::string& path);
    // "cache/" under the persistent data folder, created when missing (ends with "/").
    [[nodiscard]] static std::string CacheFolder();
    // The signed 32-bit FNV-1a hash of the text's UTF-8 bytes: the same on every run, build
    // and machine, so a record type keeps its file name.
    [[nodiscard]] static std::int32_t StableHash32(std::string_view text);
    // A record type's name with its namespaces, joined by "." ("Fenmark.Game.GameData").
    [[nodiscard]] static std::string FullTypeName(const std::type_info& type);
    // The file name of a record type: the decimal text of StableHash32(fullName) (which may
    // start with "-") when the file is encrypted, else the full name itself.
    [[nodiscard]] static std::string RecordBaseName(std::string_view fullName, bool encrypt);

    // --- reading and writing
    // Tries the file, then its backup: each one that exists is read, decoded and handed to
    // `use`; one that fails is logged as an error and moved aside before the next is tried.
    static LoadResult Load(const std::string& path, bool encrypt, const UseText& use);
    // Keeps the current file as the backup, then replaces it with `bytes` (temporary file,
    // flushed, renamed over it, folder flushed). False (logged) when the new bytes could not
    // be written; the file then still holds the last save.
    static bool Write(const std::string& path, std::string_view bytes);

private:
    static void KeepBackup(const std::string& path);
    // False (logged) when the file stays where it is.
    static bool MoveAside(const std::string& path);
};

}  // namespace Halvern

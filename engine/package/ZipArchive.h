#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace Engine {

// A read-only zip archive (the application package, or a zip a test makes), over libzip.
// The entry names are indexed once at open, so look-ups take no lock; every read of entry
// bytes goes through the one libzip handle under the archive's lock, so the table worker
// thread and the main thread may read at the same time. Any thread.
class ZipArchive {
public:
    // The archive at path; nullptr (logged) when it is missing or not a readable zip.
    [[nodiscard]] static std::unique_ptr<ZipArchive> Open(const std::string& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    [[nodiscard]] const std::string& GetPath() const { return m_Path; }

    // --- entries (folder entries, whose names end with "/", are left out)
    // File entry names in archive order.
    [[nodiscard]] const std::vector<std::string>& GetEntryNames() const { return m_Names; }
    // The stored name of the entry asked for; with ignoreCase, letter case (ASCII) does not
    // count and the first such entry in archive order wins. Nothing when there is none.
    [[nodiscard]] std::optional<std::string> FindEntry(std::string_view name, bool ignoreCase) const;
    [[nodiscard]] bool HasEntry(std::string_view name, bool ignoreCase) const { return FindIndex(name, ignoreCase) >= 0; }

    // --- reads
    // The whole entry, uncompressed and checked against its stored size and checksum.
    // Nothing when there is no such entry; nothing (logged) when it cannot be read whole.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Read(std::string_view name, bool ignoreCase) const;
    // A stream over the whole entry (read at once, so the stream needs no lock); null as Read.
    [[nodiscard]] std::unique_ptr<std::istream> OpenEntry(std::string_view name, bool ignoreCase) const;

private:
    ZipArchive(std::string path, zip* handle);
    [[nodiscard]] int FindIndex(std::string_view name, bool ignoreCase) const;  // position in m_Names, -1 when none
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadAt(int position) const;

    std::string m_Path;
    zip* m_Handle = nullptr;                         // owned; used under m_Lock only
    std::vector<std::string> m_Names;                // file entries in archive order
    std::vector<std::uint64_t> m_ZipIndex;           // libzip index of each of m_Names
    std::unordered_map<std::string, int> m_Exact;    // name -> position in m_Names
    std::unordered_map<std::string, int> m_Folded;   // lower-case name -> first position
    mutable std::mutex m_Lock;                       // one reader of the handle at a time
};

}  // namespace Engine

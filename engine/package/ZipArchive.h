#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

// A read-only zip archive (the application package, a downloaded archive, or a zip a test
// makes), over libzip. The entry names and the sizes they claim are indexed once at open, so
// look-ups take no lock; every read of entry bytes goes through the one libzip handle under
// the archive's lock, so the table worker thread and the main thread may read at the same
// time. A claimed size is never trusted for an allocation: an entry larger than the limit of
// its read is refused before anything is read, and an entry is read only as far as it claims.
// Any thread.
class ZipArchive {
public:
    // The largest entry Read and OpenEntry take into memory.
    static constexpr std::uint64_t kMaxReadBytes = std::uint64_t{64} << 20;
    // Takes one piece of an entry's bytes; false stops the read.
    using ByteSink = std::function<bool(const std::uint8_t* bytes, std::size_t count)>;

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
    // The uncompressed size the archive claims for the entry at that position of
    // GetEntryNames(); a claim, checked only while the entry is read.
    [[nodiscard]] std::uint64_t GetEntrySize(std::size_t position) const { return m_Sizes[position]; }
    // The first file entry whose name repeats an earlier one, letter case (ASCII) not counting;
    // nothing when every name is unique.
    [[nodiscard]] const std::optional<std::string>& GetRepeatedName() const { return m_RepeatedName; }

    // --- reads
    // The whole entry, uncompressed and checked against its stored size and checksum.
    // Nothing when there is no such entry; nothing (logged) when it cannot be read whole.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Read(std::string_view name, bool ignoreCase) const;
    // A stream over the whole entry (read at once, so the stream needs no lock); null as Read.
    [[nodiscard]] std::unique_ptr<std::istream> OpenEntry(std::string_view name, bool ignoreCase) const;
    // Hands the entry at that position to sink piece by piece, uncompressed, and checks its
    // size and checksum at the end. An entry claiming more than maxBytes is refused unread.
    // False, with the reason in error, when it is refused, damaged, or the sink stopped; the
    // sink may then have had part of it.
    bool StreamEntry(std::size_t position, std::uint64_t maxBytes, const ByteSink& sink, std::string& error) const;

private:
    ZipArchive(std::string path, zip* handle);
    [[nodiscard]] int FindIndex(std::string_view name, bool ignoreCase) const;  // position in m_Names, -1 when none
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadAt(int position) const;

    std::string m_Path;
    zip* m_Handle = nullptr;                         // owned; used under m_Lock only
    std::vector<std::string> m_Names;                // file entries in archive order
    std::vector<std::uint64_t> m_ZipIndex;           // libzip index of each of m_Names
    std::vector<std::uint64_t> m_Sizes;              // claimed uncompressed size of each of m_Names
    std::optional<std::string> m_RepeatedName;       // first name repeating another, any case
    std::unordered_map<std::string, int> m_Exact;    // name -> position in m_Names
    std::unordered_map<std::string, int> m_Folded;   // lower-case name -> first position
    mutable std::mutex m_Lock;                       // one reader of the handle at a time
};

}  // namespace Engine

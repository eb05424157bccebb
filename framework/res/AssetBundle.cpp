/*
 * Packs files into one block of bytes, reads such a block back, and makes assets from the packed
 * files on request. LoadFromFile passes the file's bytes to Decode, which gives a bundle only when
 * each entry is whole and the last one ends exactly at the end of the data. Lookups use
 * lower-cased names: m_Index finds the packed entry and m_Loaded keeps the asset once it is made.
 * After Unload these are empty and requests find nothing.
 */
#include "framework/res/AssetBundle.h"

#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"
#include "framework/res/ResFileReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/FieldReader.h"

#include <cstring>

namespace Halvern {

namespace {

constexpr char kMagic[4] = {'H', 'A', 'B', 'F'};
// 256u << 20 is 268435456 bytes (256 MiB), the limit LoadFromFile gives the file reader.
constexpr std::size_t kMaxBundleBytes = 256u << 20;

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Lowest byte first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void PutStr(std::vector<std::uint8_t>& out, std::string_view text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

bool GetU32(std::span<const std::uint8_t> bytes, std::size_t& pos, std::uint32_t& v) {
    // pos never passes the end, so the subtraction cannot wrap; comparing what is left also avoids
    // the overflow that adding a large size to pos could bring.
    if (bytes.size() - pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes[pos + static_cast<std::size_t>(i)]) << (8 * i);
    pos += 4;
    return true;
}

bool GetBytes(std::span<const std::uint8_t> bytes, std::size_t& pos, std::uint32_t size, const std::uint8_t*& start) {
    if (bytes.size() - pos < size) return false;
    // start points into bytes and copies nothing, so it must not outlive them. A size of 0 is
    // accepted, even at the very end.
    start = bytes.data() + pos;
    pos += size;
    return true;
}

bool GetStr(std::span<const std::uint8_t> bytes, std::size_t& pos, std::string& text) {
    std::uint32_t size = 0;
    const std::uint8_t* start = nullptr;
    // A failure after the length was read leaves pos moved, so the caller has to give up, as
    // Decode does.
    if (!GetU32(bytes, pos, size) || size > AssetBundle::kMaxNameBytes || !GetBytes(bytes, pos, size, start)) return false;
    text.assign(reinterpret_cast<const char*>(start), size);
    return true;
}

}  // namespace

// Callers keep to the limits Decode enforces, 65536 entries and 1024 bytes for each name; a block
// beyond them is written but not read back.
std::vector<std::uint8_t> AssetBundle::Encode(const std::vector<Entry>& entries) {
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    out.push_back(static_cast<std::uint8_t>(kVersion & 0xFF));
    out.push_back(static_cast<std::uint8_t>(kVersion >> 8));
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        PutStr(out, entry.name);
        PutStr(out, entry.fileName);
        PutU32(out, static_cast<std::uint32_t>(entry.bytes.size()));
        out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
    }
    return out;
}

std::shared_ptr<AssetBundle> AssetBundle::Decode(std::string name, std::span<const std::uint8_t> bytes,
                                                 std::string& error) {
    // The size test comes first, because the comparison and the version read below need these 6
    // bytes.
    if (bytes.size() < sizeof(kMagic) + 2 || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
        error = "not a bundle file";
        return nullptr;
    }
    const unsigned version = bytes[4] | (static_cast<unsigned>(bytes[5]) << 8);
    if (version != kVersion) {
        error = Engine::Format("bundle version {0} is not {1}", version, kVersion);
        return nullptr;
    }
    std::size_t pos = 6;
    std::uint32_t count = 0;
    // Each entry takes at least its three length fields.
    if (!GetU32(bytes, pos, count) || count > kMaxEntries || static_cast<std::uint64_t>(count) * 12 > bytes.size() - pos) {
        error = "entry list is cut or too long";
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>(std::move(name));
    // The count was checked against the bytes left, so this cannot reserve more entries than the
    // data could hold: a count of 3 needs at least 36 bytes.
    bundle->m_Entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Entry entry;
        std::uint32_t size = 0;
        const std::uint8_t* start = nullptr;
        if (!GetStr(bytes, pos, entry.name) || !GetStr(bytes, pos, entry.fileName) || !GetU32(bytes, pos, size) ||
            !GetBytes(bytes, pos, size, start)) {
            error = Engine::Format("entry {0} is cut or too long", i);
            return nullptr;
        }
        entry.bytes.assign(start, start + size);
        const std::string key = Engine::ToLower(entry.name);
        // The first of several equal names wins: after "Icon", a later "icon" has the same key and
        // is not indexed, though it stays in m_Entries and GetAllAssetNames lists it. The size is
        // read before the push below, so it is the position this entry will get.
        if (!bundle->m_Index.contains(key)) bundle->m_Index.emplace(key, bundle->m_Entries.size());
        bundle->m_Entries.push_back(std::move(entry));
    }
    if (pos != bytes.size()) {
        error = Engine::Format("{0} bytes after the last entry", bytes.size() - pos);
        return nullptr;
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(std::string name, const std::string& path) {
    bool isTooLarge = false;
    const std::optional<std::vector<std::uint8_t>> bytes = ResFileReader::ReadAll(path, kMaxBundleBytes, &isTooLarge);
    if (!bytes) {
        if (isTooLarge) LOG_W("bundle {0} refused: larger than {1} bytes", path, kMaxBundleBytes);
        return nullptr;
    }
    std::string error;
    std::shared_ptr<AssetBundle> bundle = Decode(std::move(name), *bytes, error);
    if (!bundle) LOG_W("bundle {0} refused: {1}", path, error);
    return bundle;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return !m_IsUnloaded && m_Index.contains(Engine::ToLower(assetName));
}

std::shared_ptr<const Engine::Asset> AssetBundle::LoadAsset(std::string_view assetName) {
    if (m_IsUnloaded) return nullptr;
    const std::string key = Engine::ToLower(assetName);
    // Repeated requests share one asset, whatever letter case they use.
    if (auto loaded = m_Loaded.find(key); loaded != m_Loaded.end()) return loaded->second;
    auto found = m_Index.find(key);
    if (found == m_Index.end()) return nullptr;
    const Entry& entry = m_Entries[found->second];
    // The engine reads a packed file as it reads a built-in one, by its suffix.
    std::vector<Engine::TemplateProblem> problems;
    std::shared_ptr<const Engine::Asset> asset = Engine::Resources::ParseFile(
        entry.fileName, std::string(reinterpret_cast<const char*>(entry.bytes.data()), entry.bytes.size()), problems);
    for (const Engine::TemplateProblem& problem : problems) LOG_W("bundle {0}, {1}: {2}", name(), entry.fileName, problem.text);
    if (!asset) {
        LOG_W("bundle {0}: {1} does not make an asset", name(), entry.fileName);
        return nullptr;
    }
    // Successes alone are kept, so a file that makes no asset is parsed again, with its warnings,
    // on the next request.
    m_Loaded.emplace(key, asset);
    return asset;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (m_IsUnloaded) return names;
    names.reserve(m_Entries.size());
    for (const Entry& entry : m_Entries) names.push_back(entry.name);
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    m_IsUnloaded = true;
    // m_Index holds positions in m_Entries, so the two are emptied together.
    m_Entries.clear();
    m_Index.clear();
    // The bundle lets go of what it made; with unloadAllLoadedObjects the assets are gone
    // for it even when a holder still has one (that holder keeps its copy alive).
    (void)unloadAllLoadedObjects;
    m_Loaded.clear();
}

}  // namespace Halvern

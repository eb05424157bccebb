#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halvern {

// A loaded asset bundle: the files the bundle tool packed, each under its asset name (the
// file name without folder and extension, as the index lists it). Assets are made from
// their bytes on first request and kept until the bundle is unloaded. The byte form, little
// endian: "HABF", u16 version 1, u32 entry count, per entry: str name, str file name,
// u32 size and the bytes; a str is a u32 byte count and UTF-8 bytes. Bundles may be
// downloaded, so the decoder checks every length. Owned by its AssetBundleRes; main thread.
class AssetBundle final : public Engine::Asset {
public:
    struct Entry {
        std::string name;      // asset name
        std::string fileName;  // path inside the bundle folder, with its extension
        std::vector<std::uint8_t> bytes;
    };

    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::uint32_t kMaxEntries = 1u << 16;
    static constexpr std::uint32_t kMaxNameBytes = 1024;

    explicit AssetBundle(std::string name) : Engine::Asset(std::move(name)) {}

    // --- byte form
    [[nodiscard]] static std::vector<std::uint8_t> Encode(const std::vector<Entry>& entries);
    // Null with the reason in error when the bytes are not a whole bundle.
    [[nodiscard]] static std::shared_ptr<AssetBundle> Decode(std::string name, std::span<const std::uint8_t> bytes,
                                                             std::string& error);
    // The bundle file at a plain or package path; null when missing or broken (a warning says why).
    [[nodiscard]] static std::shared_ptr<AssetBundle> LoadFromFile(std::string name, const std::string& path);

    // --- assets
    [[nodiscard]] bool Contains(std::string_view assetName) const;
    // The asset of that name (letter case does not count); null when the bundle has no such
    // file or it does not make an asset.
    [[nodiscard]] std::shared_ptr<const Engine::Asset> LoadAsset(std::string_view assetName);
    [[nodiscard]] std::vector<std::string> GetAllAssetNames() const;
    // Drops the bundle's files; with unloadAllLoadedObjects also the assets made from them.
    void Unload(bool unloadAllLoadedObjects);

    [[nodiscard]] const std::string& name() const { return GetPath(); }
    [[nodiscard]] bool isUnloaded() const { return m_IsUnloaded; }

private:
    std::vector<Entry> m_Entries;                          // in packing order
    std::unordered_map<std::string, std::size_t> m_Index;  // lower-cased asset name -> entry
    std::unordered_map<std::string, std::shared_ptr<const Engine::Asset>> m_Loaded;  // made so far, by lower-cased name
    bool m_IsUnloaded = false;
};

}  // namespace Halvern

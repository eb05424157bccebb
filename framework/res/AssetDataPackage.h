#pragma once

#include "framework/res/ABUnit.h"
#include "framework/res/AssetData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halvern {

// One package of the asset-bundle index, as one index file holds it: a key, a build time,
// the bundles, and every asset name with its bundle and kind (looked up in lower case).
// Owned by its AssetDataTable; main thread only.
class AssetDataPackage {
public:
    // The stored form of a package (see AssetDataCodec for the bytes).
    struct SerializeData {
        std::string key;
        std::vector<ABUnit> abUnitArray;
        std::vector<AssetData> assetDataArray;
        std::int64_t buildTime = 0;
    };

    AssetDataPackage(std::string key, std::string exportPath, std::int64_t buildTime);
    AssetDataPackage(const SerializeData& data, std::string path);

    // --- stored form
    void SetSerizlizeData(const SerializeData& data);
    // Reads one index file (a package path or a plain file); false (logged) when it cannot
    // be read or decoded, leaving the package as it was.
    bool LoadFromFile(const std::string& path);
    [[nodiscard]] SerializeData GetSerializeData() const;
    // Writes "{outFolder}{exportPath}/{index file name}".
    bool Save(const std::string& outFolder) const;
    void Reset();

    // --- assets
    // Adds under the lower-cased name; an existing name is kept (false, logged).
    bool AddAssetData(const AssetData& data);
    [[nodiscard]] const AssetData* GetAssetData(std::string_view name) const;
    [[nodiscard]] const ABUnit* GetABUnit(std::string_view assetName) const;
    [[nodiscard]] ABUnit* GetABUnit(std::string_view assetName);
    [[nodiscard]] const std::vector<ABUnit>& GetAllABUnit() const { return m_ABUnitArray; }
    bool GetAssetBundleDepends(std::string_view abName, std::vector<std::string>& result) const;
    // The bundle name at index; false when the index is out of range or the map has no key
    // equal to assetName as given (no lower-casing).
    bool GetAssetBundleName(std::string_view assetName, int index, std::string& result) const;
    bool GetAssetBundlePath(std::string_view assetName, std::string& result) const;
    [[nodiscard]] int GetAssetBundleIndex(std::string_view name) const;
    // The bundle's index: existing, or appended together with its own asset entry (type 0);
    // -1 for an empty name.
    int AddAssetBundleName(const std::string& name, const std::vector<std::string>& depends, const std::string& md5,
                           std::int32_t fileSize, std::int64_t buildTime);
    void Dump() const;

    // --- package
    [[nodiscard]] const std::string& key() const { return m_Key; }
    [[nodiscard]] std::int64_t buildTime() const { return m_BuildTime; }
    [[nodiscard]] const std::string& exportPath() const { return m_ExportPath; }
    [[nodiscard]] const std::string& folderPath() const { return m_FolderPath; }
    [[nodiscard]] int assetCount() const { return static_cast<int>(m_AssetDataMap.size()); }

private:
    [[nodiscard]] const std::string* BundleNameAt(int index) const;

    std::string m_Key;
    std::int64_t m_BuildTime = 0;
    std::string m_ExportPath;   // folder the tools write the package's index file under
    std::string m_FolderPath;   // the index file it was read from
    std::vector<ABUnit> m_ABUnitArray;
    std::unordered_map<std::string, AssetData> m_AssetDataMap;  // by lower-cased asset name
    std::vector<std::string> m_AssetOrder;                      // keys in the order added (stored form, dumps)
};

}  // namespace Halvern

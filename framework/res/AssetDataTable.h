#pragma once

#include "framework/core/TSingleton.h"
#include "framework/res/AssetDataPackage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// The asset-bundle index: every package read from the index files, and the active ones
// that look-ups search (language packages of other languages are left out). The running
// index is the singleton; the new-install check and the updater build fresh tables of
// their own. Main thread only.
class AssetDataTable : public TSingleton<AssetDataTable> {
public:
    AssetDataTable() = default;

    // --- reading
    // Reads one index file. A package whose key is already loaded replaces it only when it
    // is not older; an unreadable file is logged and skipped.
    void LoadPackageFromFile(const std::string& path);
    void Reset();
    // Only language packages of this language (key "...i18res/[{0}]") stay active.
    void SwitchLanguage(const std::string& key);

    // --- look-ups over the active packages, from the end of the active list
    [[nodiscard]] const AssetData* GetAssetData(std::string_view assetName) const;
    // The bundle's name, or empty (warning) when no package resolves it.
    [[nodiscard]] std::string GetAssetBundleName(std::string_view assetName, int index) const;
    [[nodiscard]] std::string GetAssetBundlePath(std::string_view assetName) const;
    // Dependencies of the bundle at url (a built-in bundle path or a bundle name); empty when none.
    [[nodiscard]] std::vector<std::string> GetAllDependenciesByUrl(std::string_view url) const;

    // --- look-ups over every package, the last loaded first
    [[nodiscard]] const ABUnit* GetABUnit(std::string_view name) const;
    [[nodiscard]] ABUnit* GetABUnit(std::string_view name);
    [[nodiscard]] std::vector<const ABUnit*> GetAllABUnit() const;
    [[nodiscard]] AssetDataPackage* GetAssetDataPackage(std::string_view key) const;
    [[nodiscard]] const std::vector<std::unique_ptr<AssetDataPackage>>& allAssetDataPackages() const {
        return m_AllAssetDataPackages;
    }

    // --- building (the bundle tool, the updater)
    // Adds the bundle to the package of its key (made when missing); -1 for an empty name or key.
    int AddAssetBundleName(const std::string& name, const std::vector<std::string>& depends, const std::string& md5,
                           std::int32_t fileSize, std::int64_t buildTime, AssetDataPackage** package = nullptr);
    bool AddAssetData(std::string_view key, const AssetData& data);
    void Save(const std::string& outFolder) const;
    void Dump() const;

    // Package key and export folder of a bundle name: the first path segment, or for
    // language and sub-resource folders "{prefix}[{sub}]" and "{prefix}{sub}".
    static void GetPackageKey(std::string_view bundleName, std::string& key, std::string& exportPath);

private:
    std::vector<AssetDataPackage*> m_ActiveAssetDataPackages;             // searched from its end
    std::vector<std::unique_ptr<AssetDataPackage>> m_AllAssetDataPackages;  // in reading order
};

}  // namespace Halvern

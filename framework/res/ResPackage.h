#pragma once

#include <string>
#include <vector>

namespace Halvern {

// A group of bundles with its own index below a relative folder, the same locally and on
// the resource server. A value type.
class ResPackage {
public:
    ResPackage(std::string packageName, std::string relativePath);

    [[nodiscard]] const std::string& packageName() const { return m_PackageName; }
    [[nodiscard]] const std::string& relativePath() const { return m_RelativePath; }
    [[nodiscard]] std::vector<std::string>& updateBlackList() { return m_UpdateBlackList; }
    [[nodiscard]] const std::vector<std::string>& updateBlackList() const { return m_UpdateBlackList; }

    // "{relative}{package}/{index file}"
    [[nodiscard]] std::string configFile() const;
    // The package name with '/' as '_', then ".zip".
    [[nodiscard]] const std::string& zipFileName() const { return m_ZipFileName; }
    [[nodiscard]] std::string zipUrl() const;
    // The relative folder and the package name up to and with its last '/'.
    [[nodiscard]] std::string relativeLocalParentFolder() const;
    [[nodiscard]] std::string relativeLocalPackageFolder() const { return m_RelativePath + m_PackageName; }
    [[nodiscard]] std::string GetABLocalRelativePath(const std::string& abName) const { return m_RelativePath + abName; }
    [[nodiscard]] static std::string GetAssetUrl(const std::string& assetName);

private:
    std::string m_PackageName;
    std::string m_RelativePath;
    std::string m_ZipFileName;
    std::vector<std::string> m_UpdateBlackList;
};

}  // namespace Halvern

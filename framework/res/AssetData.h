#pragma once

#include <string>

namespace Halvern {

// One asset name of the index: the bundle that holds it (an index into its package's bundle
// list) and its kind (an eResType value: 0 the bundle itself, 1 an asset, 2 a scene).
class AssetData {
public:
    AssetData() = default;
    AssetData(std::string assetName, int abIndex, short assetType)
        : m_AssetName(std::move(assetName)), m_AbIndex(abIndex), m_AssetType(assetType) {}

    [[nodiscard]] const std::string& assetName() const { return m_AssetName; }
    [[nodiscard]] int assetBundleIndex() const { return m_AbIndex; }
    [[nodiscard]] short assetType() const { return m_AssetType; }

private:
    std::string m_AssetName;
    int m_AbIndex = -1;
    short m_AssetType = 0;
};

}  // namespace Halvern

#pragma once

namespace Halvern {

// The resource kinds by number. The asset-bundle index stores the first three as the type
// of each of its asset names.
class eResType {
public:
    eResType() = delete;

    static constexpr short kAssetBundle = 0;
    static constexpr short kABAsset = 1;
    static constexpr short kABScene = 2;
    static constexpr short kInternal = 3;
    static constexpr short kNetImageRes = 4;
    static constexpr short kHotUpdateRes = 5;
};

}  // namespace Halvern

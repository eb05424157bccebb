// The bundle index decoder: index files come from downloads. Whatever decodes must encode
// to bytes that decode to the same index, and must load into a package without a fault.
#include "framework/res/AssetDataCodec.h"
#include "framework/res/AssetDataPackage.h"
#include "tests/fuzz/FuzzSupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog();
    Halvern::AssetDataPackage::SerializeData decoded;
    std::string error;
    if (Halvern::AssetDataCodec::Decode({data, size}, decoded, error) != Halvern::AssetDataCodec::Result::kOk) return 0;
    const std::vector<std::uint8_t> encoded = Halvern::AssetDataCodec::Encode(decoded);
    Halvern::AssetDataPackage::SerializeData again;
    if (Halvern::AssetDataCodec::Decode(encoded, again, error) != Halvern::AssetDataCodec::Result::kOk) {
        FuzzSupport::Fail("an encoded index does not decode");
    }
    if (Halvern::AssetDataCodec::Encode(again) != encoded) FuzzSupport::Fail("an index decodes different");
    const Halvern::AssetDataPackage package(decoded, "fuzz/");
    for (const auto& asset : decoded.assetDataArray) {
        (void)package.GetAssetData(asset.assetName());
        (void)package.GetABUnit(asset.assetName());
    }
    return 0;
}

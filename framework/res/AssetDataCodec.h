#pragma once

#include "framework/res/AssetDataPackage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// The byte form of one index package, shared by the bundle tool and the game. Little-endian:
//   "HABI", u16 version 1, str key,
//   u32 bundle count, per bundle: str name, u32 depend count, str per depend, str md5,
//                                  i64 build time, i32 size,
//   u32 asset count, per asset: str name, i32 bundle index, i16 type,
//   i64 build time, and nothing after.
// A str is a u32 byte count and the UTF-8 bytes. Index files come from downloads too, so
// the decoder checks every length against what is left, caps every list, and refuses a
// bundle index outside the bundle list and any bundle name that is not a plain relative
// path inside the bundle folder. Stateless; any thread.
class AssetDataCodec {
public:
    enum class Result { kOk, kForeign, kBroken };

    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    static constexpr std::uint32_t kMaxNameBytes = 1024;
    static constexpr std::uint32_t kMaxBundles = 1u << 16;
    static constexpr std::uint32_t kMaxDepends = 1024;
    static constexpr std::uint32_t kMaxAssets = 1u << 20;

    AssetDataCodec() = delete;

    [[nodiscard]] static std::vector<std::uint8_t> Encode(const AssetDataPackage::SerializeData& data);
    // kForeign: not an index file at all; kBroken: an index file that is cut, too long or
    // hostile (why goes to error).
    static Result Decode(std::span<const std::uint8_t> bytes, AssetDataPackage::SerializeData& out, std::string& error);

    // A bundle name that may become a path: relative, "/"-separated, no empty, "." or ".."
    // segment, no backslash, colon or control character.
    [[nodiscard]] static bool IsSafeBundleName(std::string_view name);
};

}  // namespace Halvern

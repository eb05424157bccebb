/*
 * Builds download checks as closures that run the cheapest test first: size, then md5, then the
 * caller's own check, stopping at the first refusal. ForBundle goes through Expect too. The
 * closure holds its own size and md5, so it can outlive the index entry they came from.
 */
#include "framework/res/DownloadCheck.h"

#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"
#include "framework/data/EncryptUtil.h"
#include "framework/res/ABUnit.h"

namespace Halvern {

std::string DownloadCheck::Md5Of(std::span<const std::uint8_t> bytes) {
    return EncryptUtil::DigestHex(EncryptUtil::DigestKind::kMd5, bytes);
}

OnDownloadValidCheck DownloadCheck::Expect(std::int64_t size, std::string md5, OnDownloadValidCheck then) {
    // Lower-cased once here because the comparison below is exact and Md5Of gives lower-case hex.
    return [size, md5 = Engine::ToLower(md5), then = std::move(then)](std::span<const std::uint8_t> bytes) {
        const auto received = static_cast<std::int64_t>(bytes.size());
        if (size > 0 && received != size) {
            Log::e("DownloadCheck: {0} bytes received where {1} were expected", received, size);
            return false;
        }
        if (!md5.empty()) {
            const std::string digest = Md5Of(bytes);
            if (digest != md5) {
                Log::e("DownloadCheck: md5 {0} received where {1} was expected", digest, md5);
                return false;
            }
        }
        return !then || then(bytes);
    };
}

OnDownloadValidCheck DownloadCheck::ForBundle(const ABUnit& unit, OnDownloadValidCheck then) {
    return Expect(unit.fileSize, unit.md5, std::move(then));
}

}  // namespace Halvern

#pragma once

#include "framework/res/IDownloadTask.h"

#include <cstdint>
#include <span>
#include <string>

namespace Halvern {

class ABUnit;

// Checks for downloaded files against what the asset-bundle index says of them (size and
// md5), to put before a download's own check. A file that fails is rejected like any
// refused download: the last good copy stays. Stateless; any thread.
class DownloadCheck {
public:
    DownloadCheck() = delete;

    // The md5 digest in lower-case hex, as the bundle tool writes it.
    [[nodiscard]] static std::string Md5Of(std::span<const std::uint8_t> bytes);
    // Accepts bytes of exactly `size` bytes (not checked when 0 or less) whose md5 is `md5`
    // (not checked when empty; letter case ignored), then asks `then` when it is set. Each
    // refusal is logged with the expected and the received value.
    [[nodiscard]] static OnDownloadValidCheck Expect(std::int64_t size, std::string md5, OnDownloadValidCheck then = {});
    // The size and md5 of the bundle's index entry.
    [[nodiscard]] static OnDownloadValidCheck ForBundle(const ABUnit& unit, OnDownloadValidCheck then = {});
};

}  // namespace Halvern

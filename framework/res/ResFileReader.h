#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Halvern {

// Reads a whole resource file (index, bundle) behind a package path ("<package>/!/assets/...")
// or a plain path, through FileMgr. Stateless; main thread.
class ResFileReader {
public:
    ResFileReader() = delete;

    // Nothing when the file cannot be opened or read, or holds more than maxBytes
    // (then isTooLarge is set, when given).
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path, std::size_t maxBytes,
                                                                          bool* isTooLarge = nullptr);
};

}  // namespace Halvern

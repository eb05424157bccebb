#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halvern {

// One asset bundle of the index: its name (relative to the bundle folder), the bundles it
// needs, and the digest, build time and size the bundle tool wrote. Plain value.
class ABUnit {
public:
    ABUnit() = default;
    ABUnit(std::string name, std::vector<std::string> depends, std::string digest, std::int64_t time, std::int32_t size)
        : abName(std::move(name)), abDepends(std::move(depends)), md5(std::move(digest)), buildTime(time), fileSize(size) {}

    // "ABName:{name}<{md5}>-<{buildTime}>-<{fileSize}B>" and " #:{depend}" per dependency.
    [[nodiscard]] std::string ToString() const;

    std::string abName;
    std::vector<std::string> abDepends;  // empty when the bundle needs none
    std::string md5;
    std::int64_t buildTime = 0;
    std::int32_t fileSize = 0;  // bytes
};

}  // namespace Halvern

#pragma once

#include "engine/assets/Asset.h"

#include <cstddef>
#include <span>
#include <string>

namespace Engine {

// A built-in text or binary file ("Levels/1001" from Levels/1001.txt or .bytes),
// kept byte for byte: the text is not re-encoded and a byte-order mark stays.
class TextAsset final : public Asset {
public:
    TextAsset(std::string path, std::string bytes) : Asset(std::move(path)), m_Bytes(std::move(bytes)) {}

    [[nodiscard]] const std::string& GetText() const { return m_Bytes; }
    [[nodiscard]] std::span<const std::byte> GetBytes() const {
        return std::as_bytes(std::span<const char>(m_Bytes.data(), m_Bytes.size()));
    }

private:
    std::string m_Bytes;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine {
class RenderTexture;
}

namespace Fenmark::Game {

// Captures render textures as PNG portraits under "portrait/" in the persistent data
// folder and reads them back as sprites at their own size. A name must be a plain file name
// (no folder separator, no ".."). Main thread only; reads and writes are synchronous.
class PortraitSaver {
public:
    PortraitSaver() = delete;

    // The portrait folder (ending with "/"), created when missing.
    [[nodiscard]] static const std::string& persistentDataPath4Portrait();

    // Reads the whole texture back and writes it as "<name>.png" (the name kept when it
    // already ends with ".png" in any case). False, with an error, for a refused name or a
    // failed write.
    static bool Save(const std::shared_ptr<Engine::RenderTexture>& texture, std::string_view fileName);
    // A sprite (pivot bottom-left) over a copy of the texture's pixels; nothing is written.
    [[nodiscard]] static Engine::Sprite GetSprite(const std::shared_ptr<Engine::RenderTexture>& texture);
    // Writes the sprite's whole texture as the portrait.
    static bool SaveSprite(const Engine::Sprite& sprite, std::string_view fileName);
    static void Delete(std::string_view fileName);
    // The file's bytes, or nothing when there is no such portrait.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> GetImageByte(std::string_view fileName);
    // A sprite (pivot bottom-left) of the portrait at its own size; invalid when there is none.
    [[nodiscard]] static Engine::Sprite LoadTexture2Sprite(std::string_view fileName);

private:
    // The full path, or empty (with an error) when the name could leave the folder.
    [[nodiscard]] static std::string PathOf(std::string_view fileName);
    static bool WritePng(const std::vector<std::uint8_t>& png, std::string_view fileName);

    static inline std::string m_PersistentDataPath4Portrait;
};

}  // namespace Fenmark::Game

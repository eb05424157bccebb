#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class Shader;

// The engine's look-up of shaders by name: the few built into the 2D drawing
// ("Sprites/Default", "UI/Default", "Particles/Default"), then the shader files of the
// built-in resources under "Shaders/" (the name is the path below that folder). An
// unknown name logs a warning and gives null. Main thread only.
class ShaderLibrary {
public:
    [[nodiscard]] static std::shared_ptr<const Shader> Find(std::string_view name);
    // Whether a built-in shader or a shader file carries that name, without a log.
    [[nodiscard]] static bool Exists(std::string_view name);
};

}  // namespace Engine

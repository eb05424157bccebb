#pragma once

#include <memory>
#include <string>

namespace Engine {
class Shader;
}

namespace Halvern {

// Finds shaders by name: among the loaded resources, or through the common shaders
// and the engine's own. Main thread only.
class ShaderFinder {
public:
    // The shaders held by ResHolder, else the engine's look-up; null when neither knows it.
    [[nodiscard]] static std::shared_ptr<const Engine::Shader> FindShader(const std::string& name);
    // The shader asset of the registered resource of that name (nothing is loaded or made).
    // None: error "Not Find Shader:" + name and null. One this device cannot draw: error
    // "Shader Not Support:" + name, and it is still returned.
    [[nodiscard]] static std::shared_ptr<const Engine::Shader> FindShaderByFileName(const std::string& name);
};

}  // namespace Halvern

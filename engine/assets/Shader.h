#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A named drawing effect as the 2D drawing knows it: its name, whether this device can
// draw it, and the material properties it reads. Loaded from "<path>.shader.json"
// (shaders live under "Shaders/"):
//   { "name": "Halvern/ParticleClip", "isSupported": true, "properties": ["_MinX", "_MinY", "_MaxX", "_MaxY"] }
// Without a name the file's name is used.
class Shader final : public Asset {
public:
    static constexpr std::string_view kFolder = "Shaders";

    static std::shared_ptr<const Shader> Parse(std::string path, std::string_view json,
                                               std::vector<TemplateProblem>& problems);

    [[nodiscard]] const std::string& GetShaderName() const { return m_ShaderName; }
    [[nodiscard]] bool IsSupported() const { return m_IsSupported; }
    [[nodiscard]] const std::vector<std::string>& GetProperties() const { return m_Properties; }

    Shader(std::string path, std::string shaderName, bool isSupported, std::vector<std::string> properties);

private:
    std::string m_ShaderName;
    bool m_IsSupported = true;
    std::vector<std::string> m_Properties;
};

}  // namespace Engine

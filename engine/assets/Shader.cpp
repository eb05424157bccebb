/*
 * Reads a shader's JSON descriptor into an immutable Shader asset. ShaderFile receives the written
 * values, and Parse moves them into the Shader, or returns nullptr when the descriptor can't be
 * read.
 */
#include "engine/assets/Shader.h"

#include "engine/assets/DescriptorReader.h"

namespace Engine {
namespace {

struct ShaderFile {
    std::string name;
    bool isSupported = true;
    std::vector<std::string> properties;

    static void RegisterFields(StructFields<ShaderFile>& fields) {
        fields.Field("name", &ShaderFile::name)
            .Field("isSupported", &ShaderFile::isSupported)
            .Field("properties", &ShaderFile::properties);
    }
};

}  // namespace

Shader::Shader(std::string path, std::string shaderName, bool isSupported, std::vector<std::string> properties)
    : Asset(std::move(path)),
      m_ShaderName(std::move(shaderName)),
      m_IsSupported(isSupported),
      m_Properties(std::move(properties)) {}

std::shared_ptr<const Shader> Shader::Parse(std::string path, std::string_view json,
                                            std::vector<TemplateProblem>& problems) {
    ShaderFile file;
    if (!ReadDescriptor(json, file, problems)) return nullptr;
    if (file.name.empty()) {
        // Needs path intact, so it comes before the move below. In "Shaders/UI/Glow" the last
        // slash is at 10 and the name becomes "Glow"; a path without a slash is used whole.
        const std::size_t slash = path.rfind('/');
        file.name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    return std::make_shared<const Shader>(std::move(path), std::move(file.name), file.isSupported,
                                          std::move(file.properties));
}

}  // namespace Engine

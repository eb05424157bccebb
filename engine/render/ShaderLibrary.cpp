#include "engine/render/ShaderLibrary.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Shader.h"
#include "engine/base/Log.h"

#include <array>
#include <string>

namespace Engine {
namespace {

// What the 2D drawing does without any effect: sprites, UI pictures and particles as they are.
const std::array<std::shared_ptr<const Shader>, 3>& BuiltIns() {
    static const std::array<std::shared_ptr<const Shader>, 3> shaders{
        std::make_shared<const Shader>("Shaders/Sprites/Default", "Sprites/Default", true, std::vector<std::string>{"_Color"}),
        std::make_shared<const Shader>("Shaders/UI/Default", "UI/Default", true, std::vector<std::string>{"_Color"}),
        std::make_shared<const Shader>("Shaders/Particles/Default", "Particles/Default", true,
                                       std::vector<std::string>{"_Color"}),
    };
    return shaders;
}

std::shared_ptr<const Shader> FindBuiltIn(std::string_view name) {
    for (const auto& shader : BuiltIns()) {
        if (shader->GetShaderName() == name) return shader;
    }
    return nullptr;
}

// The resource path of a shader file, or empty when the name cannot be a safe path.
std::string FilePathOf(std::string_view name) {
    std::string path;
    if (name.empty() || !Resources::NormalizePath(std::string(Shader::kFolder) + "/" + std::string(name), path)) return {};
    return path;
}

bool FileExists(const std::string& path) {
    return !path.empty() && Resources::FileExists(path + std::string(Resources::GetSuffix(typeid(Shader))));
}

}  // namespace

std::shared_ptr<const Shader> ShaderLibrary::Find(std::string_view name) {
    if (auto shader = FindBuiltIn(name)) return shader;
    const std::string path = FilePathOf(name);
    if (FileExists(path)) {
        if (auto shader = Resources::Load<Shader>(path)) return shader;  // a broken file logged its problems
    }
    LOG_W("ShaderLibrary: no shader named '{0}'", name);
    return nullptr;
}

bool ShaderLibrary::Exists(std::string_view name) { return FindBuiltIn(name) || FileExists(FilePathOf(name)); }

}  // namespace Engine

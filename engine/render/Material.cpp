#include "engine/render/Material.h"

namespace Engine {
namespace {

template <class Map>
auto Lookup(const Map& map, std::string_view name) -> typename Map::mapped_type {
    auto it = map.find(name);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

template <class Map, class V>
void Store(Map& map, std::string_view name, V value) {
    auto it = map.find(name);
    if (it == map.end()) {
        map.emplace(std::string(name), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

}  // namespace

Material::Material(std::string shaderName, std::string name)
    : m_Name(std::move(name)), m_ShaderName(std::move(shaderName)) {}

bool Material::HasProperty(std::string_view name) const {
    return m_Floats.contains(name) || m_Vectors.contains(name) || m_Colors.contains(name) || m_Textures.contains(name);
}

float Material::GetFloat(std::string_view name) const { return Lookup(m_Floats, name); }
void Material::SetFloat(std::string_view name, float value) { Store(m_Floats, name, value); }

Vector4 Material::GetVector(std::string_view name) const { return Lookup(m_Vectors, name); }
void Material::SetVector(std::string_view name, Vector4 value) { Store(m_Vectors, name, value); }

Color Material::GetColor(std::string_view name) const {
    auto it = m_Colors.find(name);
    return it == m_Colors.end() ? Color::Clear() : it->second;
}
void Material::SetColor(std::string_view name, Color value) { Store(m_Colors, name, value); }

std::string Material::GetTexture(std::string_view name) const { return Lookup(m_Textures, name); }
void Material::SetTexture(std::string_view name, std::string textureName) {
    Store(m_Textures, name, std::move(textureName));
}

}  // namespace Engine

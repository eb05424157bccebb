#include "engine/render/Material.h"

#include "engine/assets/MaterialDescriptor.h"

#include <algorithm>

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

std::shared_ptr<Material> Material::FromAsset(const MaterialDescriptor& asset) {
    const MaterialDescriptor::Data& data = asset.GetData();
    auto material = std::make_shared<Material>(data.shader, std::string(asset.GetName()));
    material->SetRenderQueue(data.renderQueue);
    for (const MaterialDescriptor::FloatValue& value : data.floats) material->SetFloat(value.name, value.value);
    for (const MaterialDescriptor::ColorValue& value : data.colors) material->SetColor(value.name, value.value);
    return material;
}

bool Material::TryGetClipRect(Rect& worldRect) const {
    const auto minX = m_Floats.find(kClipMinX);
    const auto minY = m_Floats.find(kClipMinY);
    const auto maxX = m_Floats.find(kClipMaxX);
    const auto maxY = m_Floats.find(kClipMaxY);
    if (minX == m_Floats.end() || minY == m_Floats.end() || maxX == m_Floats.end() || maxY == m_Floats.end()) {
        return false;
    }
    // A rectangle given backwards clips everything away rather than flipping.
    worldRect = {minX->second, minY->second, std::max(maxX->second - minX->second, 0.f),
                 std::max(maxY->second - minY->second, 0.f)};
    return true;
}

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

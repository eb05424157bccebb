/*
 * Keeps a shader name and its property values by name, with separate maps for floats, vectors,
 * colours and textures. The typed getters and setters share two small helpers, and integers are
 * stored among the floats. On top of the floats it assembles two compound values, a clip rectangle
 * and an overlay hole, each reported only when all its required floats are set. The UI reaches the
 * hole through a reader function registered during static initialisation.
 */
#include "engine/render/Material.h"

#include "engine/assets/MaterialDescriptor.h"
#include "engine/ui/UIRenderQuery.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool ReadOverlayHole(const Material& material, Vector2 screenSize, UIOverlayHole& hole) {
    return material.TryGetOverlayHole(screenSize, hole);
}

// The UI's draw list reads overlay holes from materials through this module; every
// program that sets a material property links this file, and so installs it.
[[maybe_unused]] const bool s_IsHoleReaderInstalled = (UIRenderQuery::SetHoleReader(&ReadOverlayHole), true);

// A missing name yields a value-initialised result, such as 0 for a float or an empty string, and
// adds nothing to the map. Callers that must tell unset from zero have to look in the map
// themselves or use HasProperty.
template <class Map>
auto Lookup(const Map& map, std::string_view name) -> typename Map::mapped_type {
    auto it = map.find(name);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

template <class Map, class V>
void Store(Map& map, std::string_view name, V value) {
    auto it = map.find(name);
    // The key string is built only for a new name; overwriting an existing property reuses its
    // entry.
    if (it == map.end()) {
        map.emplace(std::string(name), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

}  // namespace

Material::Material(std::string shaderName, std::string name)
    : m_Name(std::move(name)), m_ShaderName(std::move(shaderName)) {}

// Each call makes a separate material, so changing one leaves others from the same asset alone.
// Only floats and colours are copied, through the normal setters, so a name listed twice ends with
// its last value.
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
    // All four edges are required; with any of them unset the caller's rectangle is left
    // untouched.
    if (minX == m_Floats.end() || minY == m_Floats.end() || maxX == m_Floats.end() || maxY == m_Floats.end()) {
        return false;
    }
    // A rectangle given backwards clips everything away rather than flipping.
    worldRect = {minX->second, minY->second, std::max(maxX->second - minX->second, 0.f),
                 std::max(maxY->second - minY->second, 0.f)};
    return true;
}

// Takes fractions of the screen and gives pixels. The result is built in a local and written to
// the caller's hole only on success.
bool Material::TryGetOverlayHole(Vector2 screenSize, UIOverlayHole& hole) const {
    const auto centreX = m_Floats.find(kHoleCenterX);
    const auto centreY = m_Floats.find(kHoleCenterY);
    const auto width = m_Floats.find(kHoleWidth);
    const auto height = m_Floats.find(kHoleHeight);
    if (centreX == m_Floats.end() || centreY == m_Floats.end() || width == m_Floats.end() || height == m_Floats.end()) {
        return false;
    }
    UIOverlayHole out;
    // An unset shape counts as 1 and so gives a square, as does an unknown number. The explicit
    // check is needed because GetInt alone would return 0 for an unset shape, which means no hole
    // shape.
    switch (m_Floats.contains(kHoleShape) ? GetInt(kHoleShape) : 1) {
        case 0: out.shape = UIHoleShape::kNone; break;
        case 2: out.shape = UIHoleShape::kCircle; break;
        case 3: out.shape = UIHoleShape::kRounded; break;
        default: out.shape = UIHoleShape::kSquare; break;
    }
    // The stored width and height act as half extents: a width of 0.1 on a screen 1000 pixels wide
    // gives a half size of 100, so the hole spans 200.
    out.centre = {centreX->second * screenSize.x, centreY->second * screenSize.y};
    // A size given backwards closes the hole rather than turning it inside out.
    out.halfSize = {std::max(width->second, 0.f) * screenSize.x, std::max(height->second, 0.f) * screenSize.y};
    if (out.shape == UIHoleShape::kCircle) {
        // This is the distance from centre to corner: half sizes of 300 and 400 give 500.
        out.cornerRadius = std::hypot(out.halfSize.x, out.halfSize.y);  // the whole box shows
    } else if (out.shape == UIHoleShape::kRounded) {
        // The radius is scaled by screen height and held to the shorter half side. At 0.05 of 1000
        // pixels it would be 50, but half sizes of 200 and 30 cut it to 30. The half sizes were
        // floored at zero above, so for a screen size that is not negative the upper bound cannot
        // fall below the lower one, which std::clamp requires.
        out.cornerRadius = std::clamp(GetFloat(kHoleCornerRadius) * screenSize.y, 0.f,
                                      std::min(out.halfSize.x, out.halfSize.y));
    }
    // An unset flag reads as 0 and leaves the hole unlimited. The edge vector holds the low corner
    // in x and y and the high corner in z and w; a reversed pair gives a limit of zero size.
    if (GetFloat(kHoleCheckEdge) > 0.f) {
        const Vector4 edge = GetVector(kHoleEdge);
        out.isLimited = true;
        const Vector2 low{edge.x * screenSize.x, edge.y * screenSize.y};
        const Vector2 high{edge.z * screenSize.x, edge.w * screenSize.y};
        out.limit = {low.x, low.y, std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)};
    }
    hole = out;
    return true;
}

// Rounds instead of truncating, so a stored 1.9999 reads as 2. Whole numbers beyond 2^24 may not
// survive the trip through a float exactly.
int Material::GetInt(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }
void Material::SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }

// A name counts as present if any of the maps holds it, even with a zero value. The maps are
// independent, so one name can carry both a float and a colour.
bool Material::HasProperty(std::string_view name) const {
    return m_Floats.contains(name) || m_Vectors.contains(name) || m_Colors.contains(name) || m_Textures.contains(name);
}

float Material::GetFloat(std::string_view name) const { return Lookup(m_Floats, name); }
void Material::SetFloat(std::string_view name, float value) { Store(m_Floats, name, value); }

Vector4 Material::GetVector(std::string_view name) const { return Lookup(m_Vectors, name); }
void Material::SetVector(std::string_view name, Vector4 value) { Store(m_Vectors, name, value); }

// Does not use Lookup, so that the fallback for an unset colour is explicitly Clear and not
// whatever a default Color holds.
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

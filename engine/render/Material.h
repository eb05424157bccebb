#pragma once

#include "engine/base/Math.h"
#include "engine/ui/UIOverlayHole.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class MaterialDescriptor;

// A shader name with named properties (floats, vectors, colours, texture names),
// as effects and particle clips set them ("_Radium", "_MinX"). Assets share one
// material through std::shared_ptr; a renderer that changes its own look takes a
// per-renderer copy (Renderer::GetMaterial). Reading a property that was never set
// gives 0 (black, empty name) without a log, as shaders read unset uniforms.
// Main thread only.
class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName, std::string name = {});
    [[nodiscard]] std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
    // A live material with the authored shader and starting values.
    [[nodiscard]] static std::shared_ptr<Material> FromAsset(const MaterialDescriptor& asset);

    // --- identity
    [[nodiscard]] const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    [[nodiscard]] const std::string& GetShaderName() const { return m_ShaderName; }
    void SetShaderName(std::string shaderName) { m_ShaderName = std::move(shaderName); }
    [[nodiscard]] int GetRenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    // --- properties
    [[nodiscard]] bool HasProperty(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Whole numbers ("_Shape"): shaders read them as floats, so they are stored as floats
    // and read back rounded.
    [[nodiscard]] int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    [[nodiscard]] Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    [[nodiscard]] Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    // The main colour property ("_Color").
    [[nodiscard]] Color GetMainColor() const { return GetColor(kMainColor); }
    void SetMainColor(Color value) { SetColor(kMainColor, value); }
    [[nodiscard]] std::string GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::string textureName);

    static constexpr std::string_view kMainColor = "_Color";

    // --- effects the 2D drawing honours
    // A world rectangle that what the material draws is cut to, from the four floats
    // "_MinX", "_MinY", "_MaxX", "_MaxY" (world units); false unless all four are set.
    [[nodiscard]] bool TryGetClipRect(Rect& worldRect) const;
    static constexpr std::string_view kClipMinX = "_MinX";
    static constexpr std::string_view kClipMinY = "_MinY";
    static constexpr std::string_view kClipMaxX = "_MaxX";
    static constexpr std::string_view kClipMaxY = "_MaxY";
    // The radius of the circular wipe of a UI picture, in fractions of its rectangle.
    static constexpr std::string_view kWipeRadius = "_Radium";

    // A dark overlay with a hole where one node of the UI shows through (the tutorial's
    // highlight mask), for a screen of that size (pixels): the hole's centre "_CenterX",
    // "_CenterY" and half extents "_Width", "_Height" in fractions of the screen (the
    // four must be set), its shape "_Shape" (0 none, 1 box, 2 circle round the box,
    // 3 box with corners of radius "_Radium", in fractions of the screen's height; other
    // values draw the box), and with "_CheckEdge" above 0 only inside "_Edge" (min x,
    // min y, max x, max y in fractions of the screen). "_Radio", the screen's height
    // over its width, is implied by the screen size. False unless it is such an overlay.
    [[nodiscard]] bool TryGetOverlayHole(Vector2 screenSize, UIOverlayHole& hole) const;
    static constexpr std::string_view kHoleCenterX = "_CenterX";
    static constexpr std::string_view kHoleCenterY = "_CenterY";
    static constexpr std::string_view kHoleWidth = "_Width";
    static constexpr std::string_view kHoleHeight = "_Height";
    static constexpr std::string_view kHoleAspect = "_Radio";
    static constexpr std::string_view kHoleShape = "_Shape";
    static constexpr std::string_view kHoleCornerRadius = "_Radium";
    static constexpr std::string_view kHoleCheckEdge = "_CheckEdge";
    static constexpr std::string_view kHoleEdge = "_Edge";

private:
    std::string m_Name;
    std::string m_ShaderName;
    int m_RenderQueue = 2000;  // the geometry queue; transparent effects use 3000
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Vector4, std::less<>> m_Vectors;
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, std::string, std::less<>> m_Textures;  // texture name by property
};

}  // namespace Engine

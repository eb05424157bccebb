#pragma once

#include "engine/base/Math.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

// Draws a texture by name (a render texture, a downloaded picture) over its
// rectangle, through a UV rectangle. Main thread only.
class RawImage : public Graphic {
public:
    [[nodiscard]] const std::string& GetTexture() const { return m_Texture; }
    // The texture's name and its size in pixels (for SetNativeSize); an empty name shows the colour only.
    void SetTexture(std::string name, Vector2 size = {});
    [[nodiscard]] Vector2 GetTextureSize() const { return m_TextureSize; }
    [[nodiscard]] Rect GetUVRect() const { return m_UVRect; }
    void SetUVRect(Rect uvRect);
    // Sizes the rectangle to the texture's pixels times the UV rectangle's size.
    void SetNativeSize();

private:
    std::string m_Texture;
    Vector2 m_TextureSize;
    Rect m_UVRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace Engine

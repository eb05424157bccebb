/*
 * Holds a texture's name, size and UV rectangle, and marks the graphic dirty only when a setter
 * changes something.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void RawImage::SetTexture(std::string name, Vector2 size) {
    if (m_Texture == name && m_TextureSize == size) return;
    m_Texture = std::move(name);
    m_TextureSize = size;
    SetLayoutDirty();
}

void RawImage::SetUVRect(Rect uvRect) {
    if (m_UVRect == uvRect) return;
    m_UVRect = uvRect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || m_Texture.empty()) return;
    rect->SetAnchorMax(rect->GetAnchorMin());
    // A 200 by 100 texture with a UV rectangle 0.5 wide and 1 high gives 100 by 100.
    rect->SetSizeDelta({m_TextureSize.x * m_UVRect.width, m_TextureSize.y * m_UVRect.height});
}

}  // namespace Engine
